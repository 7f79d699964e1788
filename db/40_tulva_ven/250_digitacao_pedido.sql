-- What the return order's entry reads and writes besides the header of 205: the order columns
-- its update object writes, the romaneio it makes on closing (and its sequence), the item
-- columns its grid shows, the compositions' quantities, the customer's credit and discount
-- flags, the agent's discount flags, the company's order-entry filter, and the stand-in of the pending-orders function of the credit panel.
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_cota          numeric,
  ADD COLUMN IF NOT EXISTS sequencial_redespacho    numeric,
  ADD COLUMN IF NOT EXISTS preferencia_faturamento  varchar(1),
  ADD COLUMN IF NOT EXISTS valor_frete              numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric,
  ADD COLUMN IF NOT EXISTS codigo_natureza_remessa  numeric;

ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS data                      timestamp(0),
  ADD COLUMN IF NOT EXISTS data_saida                timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda   numeric,
  ADD COLUMN IF NOT EXISTS usuario_visto             varchar(128),
  ADD COLUMN IF NOT EXISTS observacoes               varchar(2000),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric,
  ADD COLUMN IF NOT EXISTS liberado                  numeric(1);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_romaneio;

ALTER TABLE tulva_ven.item_pedido ADD COLUMN IF NOT EXISTS data_validade timestamp(0);
ALTER TABLE tulva_ven.composicao ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS limite_credito             numeric(15,2),
  ADD COLUMN IF NOT EXISTS limite_pedido              numeric(15,2),
  ADD COLUMN IF NOT EXISTS permitir_desconto_especial numeric(1) DEFAULT 0;
ALTER TABLE tulva_fin.representante
  ADD COLUMN IF NOT EXISTS desconto_promocional numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_concedido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_especial    numeric(1) DEFAULT 0;

-- "R" by sales region, "E" by sales team, anything else no filter.
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS filtro_digitacao_pedido varchar(1);

-- PKG_CLIENTE: its functions are written beside what they read (PEDIDOS_PENDENTES, LIMITE_CREDITO
-- and VALOR_DEBITO in db/70_tulva_fin/290_credito_cliente.sql).
CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_cliente;

-- The agents of each sales team and a customer's default charge species.
CREATE TABLE IF NOT EXISTS tulva_ven.equipe_venda_membro (
  id_equipe_venda      numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  PRIMARY KEY (id_equipe_venda, codigo_representante)
);
ALTER TABLE tulva_fin.especie_cobranca_cliente ADD COLUMN IF NOT EXISTS padrao numeric(1) DEFAULT 0;
