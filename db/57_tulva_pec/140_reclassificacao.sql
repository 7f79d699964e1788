-- What the item-reclassification document (src/integrations/registry/) reads beside the tables
-- of production (45_tulva_pcp/030_tabela_pcp.sql): the boning weighings of a production order; a
-- material's EFD item type (a material without one is never reclassified); the warehouse a product
-- is stored in; the note a product reception came with, its items' weight and warehouse; and the
-- stock movements (TULVA_VEN.CONTA_CORRENTE_PRODUTO) with their product, document, direction,
-- quantities and type, whose classification "R" marks a reclassification.
CREATE TABLE tulva_pec.pesagem_desossa (
  id_pesagem_desossa numeric PRIMARY KEY,
  id_ordem_producao  numeric NOT NULL,
  peso               numeric(15,4),
  data_pesagem       timestamp(0)
);
CREATE INDEX pesagem_desossa_ordem ON tulva_pec.pesagem_desossa (id_ordem_producao);

ALTER TABLE tulva_mat.material ADD COLUMN IF NOT EXISTS codigo_tipo_item_efd varchar(2);
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric;

ALTER TABLE tulva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS numero_nota_fiscal numeric,
  ADD COLUMN IF NOT EXISTS serie_nota_fiscal  varchar(5),
  ADD COLUMN IF NOT EXISTS id_entidade        numeric;
ALTER TABLE tulva_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS peso                numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric;
CREATE INDEX IF NOT EXISTS item_recepcao_produto_recepcao ON tulva_ven.item_recepcao_produto (id_recepcao_produto);

CREATE TABLE tulva_ven.tipo_movimento_produto (
  codigo_tipo_movimento numeric PRIMARY KEY,
  descricao             varchar(60),
  classificacao         varchar(1)
);

-- OPERACAO "E" entry, "S" exit; DOCUMENTO the document that moved the stock (a production
-- table's id, a note's number).
ALTER TABLE tulva_ven.conta_corrente_produto
  ADD COLUMN IF NOT EXISTS sequencial_produto    numeric,
  ADD COLUMN IF NOT EXISTS documento             numeric,
  ADD COLUMN IF NOT EXISTS operacao              varchar(1),
  ADD COLUMN IF NOT EXISTS quantidade            numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso                  numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_tipo_movimento numeric,
  ADD COLUMN IF NOT EXISTS id_pesagem_desossa    numeric;
CREATE INDEX IF NOT EXISTS conta_corrente_produto_documento ON tulva_ven.conta_corrente_produto (documento);
