-- A manual note's fixed assets: each asset an item moves (TULVA_MAT.ITEM_NOTA_SERVICO_BEM, one row a
-- link, keyed from its own sequence), the places an asset may go to (TULVA_FIS.LOCAL, of a cost
-- object or of none) and an asset's write-off date (a written-off asset is never linked again).
CREATE TABLE IF NOT EXISTS tulva_mat.item_nota_servico_bem (
  id_item_nota_servico_bem     numeric PRIMARY KEY,
  sequencial_item_nota_servico numeric NOT NULL,
  id_bem                       numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS item_nota_servico_bem_item ON tulva_mat.item_nota_servico_bem (sequencial_item_nota_servico);
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_item_nota_servico_bem;

CREATE TABLE IF NOT EXISTS tulva_fis.local (
  id_local            numeric PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  codigo_objeto_custo numeric
);

ALTER TABLE tulva_fis.bem ADD COLUMN IF NOT EXISTS data_baixa date;
