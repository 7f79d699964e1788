-- A romaneio's transferred loads: the romaneios whose master it is, as an entry note relates the
-- outgoing notes of a whole romaneio.
CREATE INDEX IF NOT EXISTS romaneio_mestre ON tulva_ven.romaneio (sequencial_romaneio_mestre);
