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

-- TULVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO at a date: what was still owed on that day. Nothing
-- when the title was written off on or before it; else its value less its abatement and less
-- the principal received up to that day (receipts of the title and of its borderô), never
-- below 0.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_aberto(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  t tulva_fin.titulo_receber;
  recebido numeric;
BEGIN
  SELECT * INTO t FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = p_titulo;
  IF NOT FOUND THEN
    RETURN 0;
  END IF;
  IF t.data_baixa IS NOT NULL AND (p_data IS NULL OR t.data_baixa::date <= p_data::date) THEN
    RETURN 0;
  END IF;
  SELECT coalesce(sum(r.valor_bruto), 0) INTO recebido
    FROM (SELECT rt.valor_bruto, rt.data FROM tulva_fin.recebimento_titulo rt WHERE rt.sequencial_titulo_receber = p_titulo
          UNION ALL
          SELECT rf.valor_bruto, rf.data FROM tulva_fin.recebimento_fatura rf WHERE rf.sequencial_titulo_receber = p_titulo) r
   WHERE p_data IS NULL OR r.data::date <= p_data::date;
  RETURN greatest(coalesce(t.valor, 0) - coalesce(t.abatimento, 0) - recebido, 0);
END $$;

-- TULVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO: what the payer owes on a date (today when none
-- is given). Up to the due date (the original one when the charge species prints it) that is the
-- open value; after it, the open value plus the title's fine (MULTA percent of its value, as the
-- boleto shows it) and the daily interest for every day late (MORA_DIARIA as an amount, or as a
-- percentage of the value with the setting CALCULO_MORA "METODO_C", as the boleto reads it),
-- rounded to cents. A title with nothing open owes nothing more.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_atualizado(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  t tulva_fin.titulo_receber;
  data_base date := coalesce(p_data::date, current_date);
  vencimento date;
  aberto numeric;
  metodo_mora text;
  juros_dia numeric;
BEGIN
  SELECT * INTO t FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = p_titulo;
  IF NOT FOUND THEN
    RETURN 0;
  END IF;
  aberto := tulva_fin_pkg_titulo_receber.valor_aberto(p_titulo, data_base);
  SELECT CASE WHEN e.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END::date
    INTO vencimento
    FROM (SELECT 1) x LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca;
  IF aberto <= 0 OR vencimento IS NULL OR data_base <= vencimento THEN
    RETURN aberto;
  END IF;
  SELECT upper(c.calculo_mora) INTO metodo_mora FROM tulva.config_tulva c LIMIT 1;
  juros_dia := CASE WHEN metodo_mora = 'METODO_C' THEN coalesce(t.valor, 0) * coalesce(t.mora_diaria, 0) / 100
                    ELSE coalesce(t.mora_diaria, 0) END;
  RETURN round(aberto + coalesce(t.valor, 0) * coalesce(t.multa, 0) / 100 + juros_dia * (data_base - vencimento), 2);
END $$;
