-- The cold store's pallets and what the reservations read of a box: its product, the pallet it
-- lies on, its own warehouse address, the dates printed on it and whether it left or was dropped.
CREATE TABLE tulva_pcp.pallet (
  id_pallet                numeric PRIMARY KEY,
  situacao                 varchar(1),
  id_endereco_almoxarifado numeric
);

ALTER TABLE tulva_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS sequencial_produto       numeric,
  ADD COLUMN IF NOT EXISTS id_pallet                numeric,
  ADD COLUMN IF NOT EXISTS id_endereco_almoxarifado numeric,
  ADD COLUMN IF NOT EXISTS data_impressa            timestamp(0),
  ADD COLUMN IF NOT EXISTS data_etiqueta            timestamp(0),
  ADD COLUMN IF NOT EXISTS expedido                 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelado                numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS lote_entrada_produto ON tulva_pcp.lote_entrada (sequencial_produto);
CREATE INDEX IF NOT EXISTS lote_entrada_pallet ON tulva_pcp.lote_entrada (id_pallet);
