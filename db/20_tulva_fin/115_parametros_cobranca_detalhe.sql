-- What the account registry keeps of a collection account's return settings (the account row's
-- columns are in 110_parametros_cobranca.sql), which the check of a row compares against.
ALTER TABLE tulva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS tipo_cobranca            varchar(1),
  ADD COLUMN IF NOT EXISTS identificacao_empresa    varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_cobranca_caucionada varchar(1);
