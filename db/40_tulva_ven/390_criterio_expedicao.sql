-- An order item's expedition criteria (the item window's page "Critério Expedição"): date ranges
-- of production ('P') or validity ('V') dates, or a batch ('L'), each with the quantity served
-- under it; AUTOMATICO 1 marks the rows a FIFO campaign wrote, which the window never changes.
CREATE TABLE tulva_ven.criterio_expedicao (
  id_criterio_expedicao  numeric PRIMARY KEY,
  sequencial_item_pedido numeric NOT NULL,
  data_inicial           timestamp(0),
  data_final             timestamp(0),
  quantidade             numeric(15,4),
  usuario_criacao        varchar(30),
  automatico             numeric(1) DEFAULT 0,
  numero_lote            varchar(30),
  criterio               varchar(1)
);
CREATE INDEX criterio_expedicao_item ON tulva_ven.criterio_expedicao (sequencial_item_pedido);
CREATE SEQUENCE tulva_ven.sq_criterio_expedicao;

-- The products a sales order (ORDEM_VENDA of 55_tulva_nfe/060) covers: the item's sales-order
-- lookup lists the orders holding its product.
CREATE TABLE tulva_ven.ordem_venda_item (
  id_ordem_venda_item numeric PRIMARY KEY,
  id_ordem_venda      numeric NOT NULL,
  sequencial_produto  numeric NOT NULL
);
CREATE INDEX ordem_venda_item_produto ON tulva_ven.ordem_venda_item (sequencial_produto);

-- What the reservations read of a product: only main products are reserved (PRINCIPAL 1); a box
-- is free once TEMPO_INCUBACAO hours passed since its production; FORMA_MOVIMENTACAO 'L' counts a
-- pallet by its boxes' quantities, any other value by its boxes.
ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS principal          numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS tempo_incubacao    numeric,
  ADD COLUMN IF NOT EXISTS forma_movimentacao varchar(1);

-- The company's separation chamber: its boxes are never offered for a reservation.
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS id_camara_separacao numeric;
