-- The items of entry notes (the quantity an item brought in), and the romaneio an outgoing note
-- was shipped in.
CREATE TABLE tulva_mat.item_entrada (
  sequencial_nota_entrada numeric NOT NULL,
  codigo_material         numeric NOT NULL,
  quantidade              numeric(15,4),
  PRIMARY KEY (sequencial_nota_entrada, codigo_material)
);
ALTER TABLE tulva_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric;
