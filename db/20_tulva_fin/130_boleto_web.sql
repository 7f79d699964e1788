-- What the boleto web client writes besides the tables of collection: the charges the service
-- reported for a title in its last return reading.
ALTER TABLE tulva_fin.titulo_receber ADD COLUMN IF NOT EXISTS despesas numeric(15,2);
