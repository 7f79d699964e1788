-- The materials' stock movements, one row a movement keyed by SEQUENCIAL_MATERIAL: the material,
-- its stock room, the direction ("E" in, "S" out) and the quantity. A composed item's component
-- names the movement its entry made (TULVA_MAT.ITEM_ENTRADA_COMPOSTO.SEQUENCIAL_ESTOQUE).
CREATE TABLE IF NOT EXISTS tulva_mat.conta_corrente_estoque (
  sequencial_material numeric PRIMARY KEY,
  codigo_material     numeric NOT NULL,
  codigo_almoxarifado numeric,
  operacao            varchar(1),
  quantidade          numeric(15,4)
);
