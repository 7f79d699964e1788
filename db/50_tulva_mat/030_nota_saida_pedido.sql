-- The boleto title query finds the notes of a title's order: without this, one scan per title.
CREATE INDEX IF NOT EXISTS nota_saida_pedido ON tulva_mat.nota_saida (sequencial_pedido);
-- The note's customer: the payer of the duplicatas of the note's titles.
ALTER TABLE tulva_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_cliente numeric;
