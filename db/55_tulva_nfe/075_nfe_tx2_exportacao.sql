-- Where an export sale's items came from, beside the containers of 060: the entry notes a manual
-- note's service item exports (TULVA_MAT.ITEM_NOTA_EXPORTACAO, for a note of an indirect-export
-- sale, VENDA_EXPORTACAO_INDIRETA 1) and those an order item exports
-- (TULVA_VEN.ITEM_PEDIDO_EXPORTACAO), each with its quantity and export registration (R.E.).
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN venda_exportacao_indireta numeric(1);

-- The note item's service item (a manual note's) and order item.
ALTER TABLE tulva_nfe.nota_fiscal_item
  ADD COLUMN sequencial_item_nota_servico numeric,
  ADD COLUMN sequencial_item_pedido       numeric;
CREATE OR REPLACE VIEW tulva_nfe.vw_item_nfe2 AS SELECT * FROM tulva_nfe.nota_fiscal_item;

-- A service item's references: an entry note (indirect export) or a shipment note (export lot).
CREATE TABLE tulva_mat.item_nota_exportacao (
  id_item_nota_exportacao      numeric PRIMARY KEY,
  sequencial_item_nota_servico numeric NOT NULL,
  sequencial_nota_entrada      numeric,
  sequencial_nota_saida        numeric,
  codigo_material              numeric,
  quantidade_exportada         numeric(15,4),
  numero_re                    varchar(20)
);
CREATE INDEX item_nota_exportacao_item ON tulva_mat.item_nota_exportacao (sequencial_item_nota_servico);
CREATE SEQUENCE tulva_mat.sq_item_nota_exportacao;

-- An order item's entry notes bought for export.
CREATE TABLE tulva_ven.item_pedido_exportacao (
  id_item_pedido_exportacao numeric PRIMARY KEY,
  sequencial_item_pedido    numeric NOT NULL,
  sequencial_nota_entrada   numeric NOT NULL,
  codigo_material           numeric,
  quantidade_exportada      numeric(15,4),
  numero_re                 varchar(20)
);
CREATE INDEX item_pedido_exportacao_item ON tulva_ven.item_pedido_exportacao (sequencial_item_pedido);
CREATE SEQUENCE tulva_ven.sq_item_pedido_exportacao;
