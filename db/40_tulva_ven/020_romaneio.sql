-- Load folders (romaneios) and their orders; a folder with DATA_BAIXA is closed.
CREATE TABLE tulva_ven.romaneio (
  sequencial_romaneio numeric PRIMARY KEY,
  data_baixa          timestamp(0)
);

CREATE TABLE tulva_ven.item_romaneio (
  sequencial_romaneio numeric NOT NULL,
  sequencial_pedido   numeric NOT NULL
);

-- Goods-return occurrence reports: the order they return and the entry note that received them.
CREATE TABLE tulva_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric PRIMARY KEY,
  sequencial_pedido         numeric,
  sequencial_nota_entrada   numeric
);

-- The items of an occurrence report, by the order they return (a note whose order is here may not
-- be cancelled).
CREATE TABLE tulva_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev numeric NOT NULL,
  sequencial_pedido         numeric NOT NULL,
  sequencial_item_pedido    numeric
);
CREATE INDEX boletim_ocorrencia_dev_item_pedido ON tulva_ven.boletim_ocorrencia_dev_item (sequencial_pedido);
