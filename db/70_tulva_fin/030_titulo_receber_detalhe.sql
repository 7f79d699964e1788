-- What the receivable title detail reads beside the title row: the settings that shape the window,
-- the charge species' type, bank and percentages, the company's default charge species, the user's
-- right to change titles. Columns other scripts may define too are added only when missing.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS utiliza_empresa_local         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_cooperativa            numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS controla_lucro_perda          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_emitente_titulo       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_corrente_titulo_receber numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_academico             numeric(1) DEFAULT 0;

ALTER TABLE tulva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS tipo                   varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_banco           numeric,
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(15,4),
  ADD COLUMN IF NOT EXISTS multa                  numeric(15,4);

ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_especie_cobranca  numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obrigatorio_objeto_custo numeric(1) DEFAULT 0;

ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_titulo varchar(1);

-- A supplier advance's reimbursement titles and the accounting parameters, where no other script
-- made them: the detail reads whether a title reimburses an advance and the manual title's
-- emission-date window.
CREATE TABLE IF NOT EXISTS tulva_fin.adiantamento_resarcimento (
  id_adiantamento_resarcimento numeric PRIMARY KEY,
  id_adiantamento_fornecedor   numeric,
  sequencial_titulo_receber    numeric
);
CREATE TABLE IF NOT EXISTS tulva_fis.parametro_contabil (
  nome    varchar(60) PRIMARY KEY,
  valor_n numeric
);
