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
