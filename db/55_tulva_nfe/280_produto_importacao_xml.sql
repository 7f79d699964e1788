-- What the supplier-document import reads when a row's company product changes: the material as
-- the sales side and the import read it, the linked purchase orders' items and their requests.

-- The materials: the lot-and-validity flag as "S" or "N" (the manual notes), the material's own
-- unit and its state ('D': free to use; any other: blocked). Its one definition, after the
-- columns it reads (MATERIAL.SITUACAO: 278_mapeamento_importacao_xml.sql).
-- The code the product has in the import (the grids' product lookup shows it).
ALTER TABLE tulva_mat.material ADD COLUMN IF NOT EXISTS codigo_produto_importacao varchar(20);
-- Whether the item's IPI joins its ICMS base (the import's save copies it into each item).
ALTER TABLE tulva_mat.material ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms numeric(1) DEFAULT 0;
CREATE OR REPLACE VIEW tulva_mat.v_material AS
SELECT m.codigo_material, m.nome,
       CASE WHEN m.utiliza_lote_validade = 1 THEN 'S' ELSE 'N' END AS utiliza_lote_validade,
       m.codigo_unidade_medida, m.situacao, m.codigo_produto_importacao, m.destaca_ipi_base_calculo_icms
  FROM tulva_mat.material m;

-- A purchase order item's application ('A' direct, 'E' stock) and its key, which its purchase
-- request names.
ALTER TABLE tulva_mat.item_compra
  ADD COLUMN IF NOT EXISTS tipo_aplicacao varchar(1),
  ADD COLUMN IF NOT EXISTS id_item_compra numeric;
CREATE UNIQUE INDEX IF NOT EXISTS item_compra_id ON tulva_mat.item_compra (id_item_compra);

-- The purchase request of an order item: its kind (2: for direct application) and the warehouse
-- it asks for.
CREATE TABLE IF NOT EXISTS tulva_mat.solicitacao_compra (
  id_solicitacao_compra numeric PRIMARY KEY,
  id_item_compra        numeric,
  tipo                  numeric(1),
  codigo_almoxarifado   numeric
);
CREATE INDEX IF NOT EXISTS solicitacao_compra_item ON tulva_mat.solicitacao_compra (id_item_compra);
