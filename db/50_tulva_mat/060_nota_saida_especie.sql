-- The species of an outgoing note, as the titles list shows it beside the note's number.
ALTER TABLE tulva_mat.nota_saida ADD COLUMN IF NOT EXISTS especie varchar(10);
