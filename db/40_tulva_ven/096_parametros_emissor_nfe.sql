-- The outside NF-e emitter of a company: TIPO_EMISSOR 1 a web emitter at IP_NFE:PORTA_NFE, 2 a
-- text-file emitter reading PASTA_DESTINO_NFE; IMPRIME_DANFE_CONFERENCIA 1 shows the check print
-- after a run.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS pasta_destino_nfe          varchar(255),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS ip_nfe                     varchar(100),
  ADD COLUMN IF NOT EXISTS porta_nfe                  numeric(5),
  ADD COLUMN IF NOT EXISTS tipo_emissor               numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_danfe_conferencia  numeric(1);
