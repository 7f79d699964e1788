-- An entry batch's production and expiry dates, its total tare and its quantity of units (what a
-- trip's item tells the trip-monitoring service of the batches shipped).
ALTER TABLE tulva_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS data_producao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_validade timestamp(0),
  ADD COLUMN IF NOT EXISTS tara_total    numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade    numeric(15,4);
