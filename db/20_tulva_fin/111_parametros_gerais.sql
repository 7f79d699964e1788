-- The company's general collection parameters (one TULVA_FIN.PARAMETROS row per company): the
-- default bank, history, account and write-off type of the returns, the remittance and return
-- folders, the settlement rules of discounts and surcharges, the boleto printing options, the
-- lock PARAMETROS_COB_BLOQUEADOS (1 locked, 0 unlocked) and the test-title settings of the boleto
-- homologation.
ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_boleto_laser          numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS enviar_email_boleto           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_auto_texto                 numeric,
  ADD COLUMN IF NOT EXISTS banco_padrao                  numeric,
  ADD COLUMN IF NOT EXISTS codigo_historico              numeric,
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente     numeric,
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa             numeric,
  ADD COLUMN IF NOT EXISTS diretorio_remessa             varchar(400),
  ADD COLUMN IF NOT EXISTS diretorio_retorno             varchar(400),
  -- 'N' no settlement, 'D' discount 1, 'I' abatement instruction, 'P' partial settlement.
  ADD COLUMN IF NOT EXISTS tipo_desconto_cobranca        varchar(1),
  -- 'T' no settlement, 'N' only when received late, 'A' surcharge 1.
  ADD COLUMN IF NOT EXISTS tipo_acrescimo_cobranca       varchar(1),
  ADD COLUMN IF NOT EXISTS instrucao_abatimento_cobranca numeric,
  ADD COLUMN IF NOT EXISTS parametros_cob_bloqueados     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS n_prefixo_homolog             varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_cliente_homolog        numeric,
  ADD COLUMN IF NOT EXISTS codigo_agente_homolog         numeric,
  ADD COLUMN IF NOT EXISTS codigo_moeda_homolog          numeric,
  ADD COLUMN IF NOT EXISTS conta_contabil_homolog        numeric,
  ADD COLUMN IF NOT EXISTS qt_titulos_homolog            numeric;
