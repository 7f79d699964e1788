-- Payable titles as the payables list reads them: the tables and columns its rules read beside
-- TITULO_PAGAR (20_tulva_fin/400_titulo_pagar.sql), the one definition of what a title paid, and
-- TULVA_FIN.PKG_TITULO_PAGAR's values as rules over a row (`*_regra`) that the list writes into
-- its own statement, with the one-title functions over them. Columns of tables other features own
-- are added only when missing.

-- The title species a database user may use (USUARIO upper-cased, as the session names him).
CREATE TABLE IF NOT EXISTS tulva_fin.especie_titulo_usuario (
  id_especie_titulo numeric NOT NULL,
  usuario           varchar(128) NOT NULL,
  PRIMARY KEY (id_especie_titulo, usuario)
);

-- Contracts a payable of origin "T" is drawn on; TIPO_CONTRATO.TIPO "FO", "DP" and "CG" are the
-- kinds a supplier's title may use. A contract without supplier serves any supplier.
CREATE TABLE IF NOT EXISTS tulva_fin.tipo_contrato (
  id_tipo_contrato numeric PRIMARY KEY,
  descricao        varchar(100),
  tipo             varchar(2)
);
CREATE TABLE IF NOT EXISTS tulva_fin.contrato (
  id_contrato numeric PRIMARY KEY
);
ALTER TABLE tulva_fin.contrato
  ADD COLUMN IF NOT EXISTS descricao         varchar(1000),
  ADD COLUMN IF NOT EXISTS id_tipo_contrato  numeric,
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;

-- The company's payables settings: the local company new titles are paid at, whether an approved
-- or endorsed title may still be changed (not 0), and how many days after emission a title with
-- a cost split may fall due (0 or less: no limit).
ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric,
  ADD COLUMN IF NOT EXISTS altera_titulo_pagar            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar   numeric DEFAULT 0;

-- 1: the payables list offers the payment receipt.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS recibo_titulo_pagar numeric(1) DEFAULT 0;
-- 0 (or no staff row): the user sees only the payables he created.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1) DEFAULT 0;
-- "I": the supplier is inactive for new payables.
ALTER TABLE tulva_mat.fornecedor ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'A';

-- A payable's occurrences (its history of changes); an occurrence of TIPO_COMPLEMENTO "N",
-- CAMPO_MODIFICACAO "A", TIPO_MODIFICACAO "A" and ATUALIZA_TITULO 1 carries a rebate as its
-- COMPLEMENTO, which the title's ABATIMENTO adds up.
CREATE TABLE IF NOT EXISTS tulva_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric PRIMARY KEY
);
ALTER TABLE tulva_fin.ocorrencia_pagar
  ADD COLUMN IF NOT EXISTS descricao         varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_complemento  varchar(1),
  ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_modificacao  varchar(1),
  ADD COLUMN IF NOT EXISTS atualiza_titulo   numeric(1) DEFAULT 0;
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_historico_ocorrencia;
CREATE TABLE IF NOT EXISTS tulva_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_historico_ocorrencia')
);
ALTER TABLE tulva_fin.historico_ocorrencia
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric,
  ADD COLUMN IF NOT EXISTS id_ocorrencia_pagar     numeric,
  ADD COLUMN IF NOT EXISTS complemento             varchar(100),
  ADD COLUMN IF NOT EXISTS data                    timestamp(0) DEFAULT localtimestamp(0);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo ON tulva_fin.historico_ocorrencia (sequencial_titulo_pagar);

-- A payment of a payable through an invoice of several titles (no bank movement of its own).
CREATE TABLE IF NOT EXISTS tulva_fin.pagamento_fatura (
  sequencial_pagamento_fatura numeric PRIMARY KEY
);
ALTER TABLE tulva_fin.pagamento_fatura
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric,
  ADD COLUMN IF NOT EXISTS data                    timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_bruto             numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_liquido           numeric(15,2) DEFAULT 0;
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo ON tulva_fin.pagamento_fatura (sequencial_titulo_pagar);

-- The species of the payables an entry category's notes make.
ALTER TABLE tulva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric;

-- An index's edit mask and currency sign.
ALTER TABLE tulva_fin.indice
  ADD COLUMN IF NOT EXISTS mascara varchar(30),
  ADD COLUMN IF NOT EXISTS cifra   varchar(10);

-- The bank accounts a supplier's entity has registered for paying a payee entity.
CREATE TABLE IF NOT EXISTS tulva_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric PRIMARY KEY
);
ALTER TABLE tulva_fin.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS id_entidade            numeric,
  ADD COLUMN IF NOT EXISTS id_entidade_favorecido numeric,
  ADD COLUMN IF NOT EXISTS tipo_pessoa            varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf               varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_banco           numeric,
  ADD COLUMN IF NOT EXISTS agencia                varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia         varchar(2),
  ADD COLUMN IF NOT EXISTS conta                  varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta           varchar(2);

-- Academic registrations: a payable of origin "C" names one in DOCUMENTO, of a course of the
-- title's company.
CREATE TABLE IF NOT EXISTS tulva_acad.curso (
  id_curso       numeric PRIMARY KEY,
  codigo_empresa numeric,
  descricao      varchar(100)
);
CREATE TABLE IF NOT EXISTS tulva_acad.serie (
  id_serie numeric PRIMARY KEY,
  id_curso numeric
);
CREATE TABLE IF NOT EXISTS tulva_acad.matricula (
  id_matricula numeric PRIMARY KEY,
  id_serie     numeric
);

-- An exchange contract's title link and the approval history's reading by title.
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo ON tulva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo);
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_titulo ON tulva_fin.item_pagamento_eletronico (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa_vencimento ON tulva_fin.titulo_pagar (codigo_empresa, data_vencimento);

-- What a payable title paid: its payments by bank movement and through invoices, one row each,
-- in the national currency. The one reading of it: the values below, the list's derived columns,
-- the detail's payment history and the receipts read their sums from here. VALOR_BRUTO is what the
-- payment settled of the title's value, VALOR_LIQUIDO what left the bank.
CREATE OR REPLACE VIEW tulva_fin.v_pago_titulo_pagar AS
  SELECT p.sequencial_titulo_pagar, p.data, coalesce(p.valor_bruto, 0) AS valor_bruto,
         coalesce(p.valor_liquido, 0) AS valor_liquido, p.sequencial_movimento_bancario,
         CAST('T' AS varchar(1)) AS tipo
    FROM tulva_fin.pagamento_titulo p
  UNION ALL
  SELECT f.sequencial_titulo_pagar, f.data, coalesce(f.valor_bruto, 0), coalesce(f.valor_liquido, 0), NULL, 'F'
    FROM tulva_fin.pagamento_fatura f;

CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_titulo_pagar;

-- An index's value on a day for converting a payment: the latest recorded on or before the day;
-- the national currency is worth 1 when it has none, any other index 0 (no conversion possible).
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.valor_indice_ate(p_indice numeric, p_data date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT c.valor FROM tulva_fin.indice_cotacao c
                    WHERE c.codigo_indice = p_indice AND c.data <= p_data
                    ORDER BY c.data DESC LIMIT 1),
                  CASE WHEN p_indice IS NULL
                         OR p_indice = (SELECT cfg.moeda_nacional FROM tulva.config_tulva cfg LIMIT 1) THEN 1 END,
                  0)
$$;

-- TULVA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO: the net amount of every payment of the title.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.valor_pago(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(v.valor_liquido), 0) FROM tulva_fin.v_pago_titulo_pagar v WHERE v.sequencial_titulo_pagar = p_titulo
$$;

-- TULVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO: what the payments up to the day of p_data settled,
-- in the unit of p_indice: each payment divided by the index's value on its own day (the latest
-- value up to that day). A payment whose day has no value of the index counts 0.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.valor_liquidado(p_titulo numeric, p_data timestamp, p_indice numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(coalesce(v.valor_bruto
                               / nullif(tulva_fin_pkg_titulo_pagar.valor_indice_ate(p_indice, CAST(v.data AS date)), 0), 0)), 0)
    FROM tulva_fin.v_pago_titulo_pagar v
   WHERE v.sequencial_titulo_pagar = p_titulo AND (p_data IS NULL OR CAST(v.data AS date) <= CAST(p_data AS date))
$$;

-- The open value, the one rule: nothing once settled by the day; otherwise the value less what
-- the payments up to that day settled, never below 0.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.valor_aberto_regra(
  p_valor numeric, p_data_baixa timestamp, p_liquidado numeric, p_data date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_data_baixa IS NOT NULL AND (p_data IS NULL OR CAST(p_data_baixa AS date) <= p_data) THEN 0
              ELSE greatest(coalesce(p_valor, 0) - coalesce(p_liquidado, 0), 0) END
$$;

-- The updated value on a day, the one rule, over the open value: a title settled by the day, or
-- with nothing open, owes nothing;
-- the base is the open value less a rebate; after DATA_VENCIMENTO_ORIGINAL (a Saturday or Sunday
-- due date moved to the Monday when the day is a Monday) the fine and the daily interest per day
-- late are added; the fixed interest always; the discount (DESCONTO percent of the value for type
-- "P", the amount otherwise) while the discount date is not past, and the daily discount for every
-- day before DATA_VENCIMENTO_ORIGINAL; with a rebate only one of the two discounts is taken (the
-- discount when there is one); the boleto fee last.
-- The due date the charges count from on a day: DATA_VENCIMENTO_ORIGINAL, a Saturday or Sunday one moved
-- to the Monday when the day is a Monday.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.vencimento_cobrado(p_vencimento timestamp, p_data date)
RETURNS date LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(p_vencimento AS date)
         + CASE WHEN extract(isodow FROM p_data) = 1 AND extract(isodow FROM p_vencimento) = 6 THEN 2
                WHEN extract(isodow FROM p_data) = 1 AND extract(isodow FROM p_vencimento) = 7 THEN 1 ELSE 0 END
$$;

-- The discount on a day: DESCONTO percent of the value (type "P") or the amount, while the
-- discount date is not past.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.desconto_ate(
  p_valor numeric, p_data_desconto timestamp, p_desconto numeric, p_tipo_desconto text, p_data date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_data_desconto IS NOT NULL AND CAST(p_data_desconto AS date) >= p_data AND coalesce(p_desconto, 0) > 0
              THEN CASE WHEN p_tipo_desconto = 'P' THEN p_desconto / 100 * coalesce(p_valor, 0) ELSE p_desconto END
              ELSE 0 END
$$;

-- The daily discount on a day: DESCONTO_DIARIO for every day before DATA_VENCIMENTO_ORIGINAL.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.desconto_diario_ate(
  p_vencimento timestamp, p_desconto_diario numeric, p_data date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_vencimento IS NOT NULL AND CAST(p_vencimento AS date) > p_data AND coalesce(p_desconto_diario, 0) > 0
              THEN p_desconto_diario * (CAST(p_vencimento AS date) - p_data) ELSE 0 END
$$;

CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.valor_atualizado_regra(
  p_aberto numeric, p_valor numeric, p_abatimento numeric, p_data_baixa timestamp, p_vencimento_original timestamp,
  p_multa numeric, p_mora_diaria numeric, p_valor_juros numeric, p_data_desconto timestamp, p_desconto numeric,
  p_tipo_desconto text, p_desconto_diario numeric, p_taxa_boleto numeric, p_data date)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  -- One expression, no FROM: a statement over many titles has it written into its plan.
  SELECT CASE WHEN coalesce(p_aberto, 0) <= 0 OR (p_data_baixa IS NOT NULL AND CAST(p_data_baixa AS date) <= p_data) THEN 0
         ELSE round(
           coalesce(p_aberto, 0) - greatest(coalesce(p_abatimento, 0), 0)
           + CASE WHEN p_vencimento_original IS NOT NULL AND coalesce(p_multa, 0) > 0
                   AND p_data > tulva_fin_pkg_titulo_pagar.vencimento_cobrado(p_vencimento_original, p_data)
                  THEN p_multa ELSE 0 END
           + CASE WHEN p_vencimento_original IS NOT NULL AND coalesce(p_mora_diaria, 0) > 0
                   AND p_data > tulva_fin_pkg_titulo_pagar.vencimento_cobrado(p_vencimento_original, p_data)
                  THEN (p_data - tulva_fin_pkg_titulo_pagar.vencimento_cobrado(p_vencimento_original, p_data)) * p_mora_diaria
                  ELSE 0 END
           + greatest(coalesce(p_valor_juros, 0), 0)
           - CASE WHEN coalesce(p_abatimento, 0) <= 0
                  THEN tulva_fin_pkg_titulo_pagar.desconto_ate(p_valor, p_data_desconto, p_desconto, p_tipo_desconto, p_data)
                       + tulva_fin_pkg_titulo_pagar.desconto_diario_ate(p_vencimento_original, p_desconto_diario, p_data)
                  WHEN tulva_fin_pkg_titulo_pagar.desconto_ate(p_valor, p_data_desconto, p_desconto, p_tipo_desconto, p_data) > 0
                  THEN tulva_fin_pkg_titulo_pagar.desconto_ate(p_valor, p_data_desconto, p_desconto, p_tipo_desconto, p_data)
                  ELSE tulva_fin_pkg_titulo_pagar.desconto_diario_ate(p_vencimento_original, p_desconto_diario, p_data) END
           + coalesce(p_taxa_boleto, 0), 2) END
$$;

-- TULVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO: what was still open on a day; without a day, today.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.valor_aberto(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT tulva_fin_pkg_titulo_pagar.valor_aberto_regra(
                            t.valor, t.data_baixa,
                            tulva_fin_pkg_titulo_pagar.valor_liquidado(p_titulo, p_data, t.codigo_indice), CAST(p_data AS date))
                     FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo), 0)
$$;

CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.valor_aberto(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT tulva_fin_pkg_titulo_pagar.valor_aberto(p_titulo, CAST(current_date AS timestamp))
$$;

-- TULVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO: what the company owes on the title on a day.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.valor_atualizado(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((
    SELECT tulva_fin_pkg_titulo_pagar.valor_atualizado_regra(
             tulva_fin_pkg_titulo_pagar.valor_aberto(p_titulo, coalesce(p_data, CAST(current_date AS timestamp))),
             t.valor, t.abatimento, t.data_baixa, t.data_vencimento_original, t.multa, t.mora_diaria, t.valor_juros,
             t.data_desconto, t.desconto, t.tipo_desconto, t.desconto_diario, t.taxa_boleto,
             CAST(coalesce(p_data, current_date) AS date))
      FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo), 0)
$$;
