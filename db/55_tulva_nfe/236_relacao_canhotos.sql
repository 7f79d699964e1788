-- The stubs of outgoing notes brought back signed: a note with a stub number has its receipt
-- filed. Stand-in with the columns the stub lists read, until the delivery control brings its own.
CREATE TABLE IF NOT EXISTS tulva_mat.nota_saida_canhoto (
  sequencial_nota_saida numeric PRIMARY KEY,
  numero_canhoto        numeric,
  data_canhoto          timestamp(0),
  usuario               varchar(30)
);

-- The pending stub list of the Documents run: IMPRIME_CANHOTO_PENDENTE_FAT 1 lists the notes of
-- the romaneios' customers still without a stub whose exit lies CANHOTO_PENDENTE_DIAS days back.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_canhoto_pendente_fat numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS canhoto_pendente_dias        numeric;

-- The pending list reads a customer's notes.
CREATE INDEX IF NOT EXISTS nota_saida_cliente ON tulva_mat.nota_saida (codigo_cliente);
