-- What the boleto title query reads besides the collection tables of 030_cobranca.sql: the
-- columns of the title, payer, charge species, bank and accounts a boleto is filled from, the
-- payer's standing instruction, the collection parameters of the Daycoval accounts, and the
-- stored routines the query calls. Columns other scripts may also add are added IF NOT EXISTS.

ALTER TABLE tulva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS supplier_codigo_autorizacao varchar(60);

-- PERCENTUAL_MORA_DIARIA: the payer's own daily interest percentage, used instead of the charge
-- species' when UTILIZA_MORA_DIARIA is 1.
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(15,4),
  ADD COLUMN IF NOT EXISTS utiliza_mora_diaria    numeric(1) DEFAULT 0;

-- TIPO "CO": a species collected by the bank (only those get boletos). The defaults of a boleto
-- (identifier type 4, registered collection) apply where the species leaves them empty.
ALTER TABLE tulva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS tipo                         varchar(2),
  ADD COLUMN IF NOT EXISTS valor_minimo                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional               numeric(15,2),
  ADD COLUMN IF NOT EXISTS multa                        numeric(15,4),
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria       numeric(15,4),
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_identificador_boleto    numeric(2);

-- NUMERO_DOCUMENTO_BOLETO: what the boleto shows as the document number, "P" the order's
-- number, "N" the note's, anything else the title's. TIPO_NUMERACAO_BOLETO "B": the bank numbers
-- the boletos, and the beneficiary code is the bank's CODIGO_EMPRESA_BANCO and its digit.
ALTER TABLE tulva_fin.banco
  ADD COLUMN IF NOT EXISTS numero_documento_boleto varchar(1),
  ADD COLUMN IF NOT EXISTS local_pagamento         varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco    varchar(20),
  ADD COLUMN IF NOT EXISTS digito_empresa_banco    numeric(2),
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto   varchar(1);

-- The account's boleto settings: its own address (printed as the beneficiary's when
-- IMPRIME_ENDERECO_CEDENTE is 1), the nosso-número range and its warning threshold, the
-- beneficiary codes of the boleto web service and of the Daycoval operation.
ALTER TABLE tulva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_digito_verificador    numeric(1),
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao     numeric(1),
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador varchar(1),
  ADD COLUMN IF NOT EXISTS nosso_numero_ini              numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_fim              numeric,
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg          numeric,
  ADD COLUMN IF NOT EXISTS flag_mensagem                 numeric(1),
  ADD COLUMN IF NOT EXISTS id_tipo_conta                 numeric,
  ADD COLUMN IF NOT EXISTS cip                           varchar(3),
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade       varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto     numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento     varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_operacao               varchar(20),
  ADD COLUMN IF NOT EXISTS endereco                      varchar(100),
  ADD COLUMN IF NOT EXISTS numero                        varchar(20),
  ADD COLUMN IF NOT EXISTS bairro                        varchar(60),
  ADD COLUMN IF NOT EXISTS cidade                        varchar(60),
  ADD COLUMN IF NOT EXISTS uf                            varchar(2),
  ADD COLUMN IF NOT EXISTS cep                           varchar(10);

-- The collection parameters of an account (the Daycoval operation and beneficiary code).
ALTER TABLE tulva_fin.parametros_cobranca
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
  ADD COLUMN IF NOT EXISTS codigo_operacao           varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_cedente            varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente            varchar(2);
CREATE INDEX IF NOT EXISTS parametros_cobranca_conta ON tulva_fin.parametros_cobranca (sequencial_conta_corrente);

-- A payer's standing instruction: one row per payer, its COMPLEMENTO shown with the boleto.
CREATE TABLE tulva_fin.instrucao_cliente (
  codigo_cliente numeric PRIMARY KEY,
  complemento    varchar(400)
);

-- TULVA.RETIRA_ESPACOS: the text without any blank (spaces, tabs, line breaks), so that a typed
-- amount such as "1 250,00" reads as a number; an empty result is Null, as an empty text is.
CREATE FUNCTION tulva.retira_espacos(p_texto text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN nullif(regexp_replace(p_texto, '[[:space:]]', '', 'g'), '');
END $$;

-- The open and updated values the query reads (VALOR_ABERTO, VALOR_ATUALIZADO) are in
-- 350_titulos_receber.sql.
