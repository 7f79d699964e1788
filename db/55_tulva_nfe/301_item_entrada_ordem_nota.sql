-- A note's items in the order they were entered: a new item takes the CFOP and ICMS situation of
-- the note's last one (the highest SEQUENCIAL_ITEM_ENTRADA of the note), and the item list reads
-- them in that order. Without this index the planner walks the primary key backwards over every
-- other note's newer items until it meets one of this note, or over the whole table for a note
-- still without items.
CREATE INDEX IF NOT EXISTS item_entrada_nota_item ON tulva_mat.item_entrada (sequencial_nota_entrada, sequencial_item_entrada);
