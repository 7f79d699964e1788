-- What the transport-management console writes when it registers a CT-e the platform issued for
-- the company's load in the register of received documents (TULVA_FIS.MDE_CONSULTARETORNO, whose
-- other columns are the entry-note console's): whether the key was typed by hand, the service's
-- answer ("Inserção Multi Cte" for these rows) and when the row was made; a row's key from its
-- sequence.
ALTER TABLE tulva_fis.mde_consultaretorno
  ADD COLUMN IF NOT EXISTS chave_importadamanual varchar(1),
  ADD COLUMN IF NOT EXISTS webservice_retorno    varchar(512),
  ADD COLUMN IF NOT EXISTS data_hora_criacao     timestamp(0);
CREATE SEQUENCE IF NOT EXISTS tulva_fis.sq_mde_consultaretorno START WITH 100000000;
