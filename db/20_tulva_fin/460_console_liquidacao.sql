-- What the settlement console reads and stages: the open titles, the fine and the interest of
-- the updated value as parts of their own, the settlement types a user may use, and the staging
-- table of the settlement being prepared.

-- The open value, the fine, the daily interest and the updated value of a title on a day, from
-- one reading of the title and its receipts: the fine is the updated value's rule
-- (valor_atualizado_regra) with no interest, the interest what the rule adds beyond the fine, so
-- the open value, the fine and the interest always add up to the updated value. From the
-- title's columns (valores_titulo) for a query that reads the rows anyway, or by its key; both
-- set-returning SQL functions, so that a query over many titles has them written into its plan
-- (OFFSET 0 keeps each sum of receipts a single step of the row, not one per use). A query that
-- has the title's receipts of today already (v_titulo_receber_aberto's RECEBIDO) passes them as
-- p_recebido_hoje: on today they are the receipts of the day, and the title's receipts are not
-- read again; on another day they are read for it.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valores_titulo(
  p_titulo numeric, p_valor numeric, p_abatimento numeric, p_data_baixa timestamp, p_multa numeric, p_mora_diaria numeric,
  p_vencimento timestamp, p_vencimento_original timestamp, p_especie_cobranca numeric, p_data date,
  p_recebido_hoje numeric DEFAULT NULL)
RETURNS TABLE (valor_aberto numeric, valor_multa numeric, valor_mora numeric, valor_atualizado numeric)
LANGUAGE sql STABLE AS $$
  SELECT x.aberto, x.com_multa - x.aberto, x.atualizado - x.com_multa, x.atualizado
    FROM (SELECT a.aberto,
                 tulva_fin_pkg_titulo_receber.valor_atualizado_regra(a.aberto, p_valor, p_multa, 0, a.vencimento, p_data, NULL)
                   AS com_multa,
                 tulva_fin_pkg_titulo_receber.valor_atualizado_regra(a.aberto, p_valor, p_multa, p_mora_diaria, a.vencimento,
                   p_data, (SELECT c.calculo_mora FROM tulva.config_tulva c LIMIT 1)) AS atualizado
            FROM (SELECT tulva_fin_pkg_titulo_receber.valor_aberto_regra(p_valor, p_abatimento, p_data_baixa,
                           CASE WHEN p_recebido_hoje IS NOT NULL AND p_data = current_date THEN p_recebido_hoje
                                ELSE (SELECT coalesce(sum(v.valor_bruto), 0) FROM tulva_fin.v_recebido_titulo_receber v
                                       WHERE v.sequencial_titulo_receber = p_titulo AND v.data::date <= p_data) END,
                           p_data) AS aberto,
                         CAST(CASE WHEN (SELECT e.impressao_vencimento_fat FROM tulva_fin.especie_cobranca e
                                          WHERE e.id_especie_cobranca = p_especie_cobranca) = 'O'
                                   THEN p_vencimento_original ELSE p_vencimento END AS date) AS vencimento
                   OFFSET 0) a
           OFFSET 0) x
$$;

CREATE FUNCTION tulva_fin_pkg_titulo_receber.valores_na_data(p_titulo numeric, p_data date)
RETURNS TABLE (valor_aberto numeric, valor_multa numeric, valor_mora numeric, valor_atualizado numeric)
LANGUAGE sql STABLE AS $$
  SELECT x.*
    FROM tulva_fin.titulo_receber t
   CROSS JOIN LATERAL tulva_fin_pkg_titulo_receber.valores_titulo(
           t.sequencial_titulo_receber, t.valor, t.abatimento, t.data_baixa, t.multa, t.mora_diaria, t.data_vencimento,
           t.data_vencimento_original, t.id_especie_cobranca, p_data) x
   WHERE t.sequencial_titulo_receber = p_titulo
$$;

CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_multa(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT v.valor_multa
                     FROM tulva_fin_pkg_titulo_receber.valores_na_data(p_titulo, coalesce(p_data::date, current_date)) v), 0)
$$;

CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_mora(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT v.valor_mora
                     FROM tulva_fin_pkg_titulo_receber.valores_na_data(p_titulo, coalesce(p_data::date, current_date)) v), 0)
$$;

-- TULVA_FIN.V_TITULO_RECEBER_ABERTO: the titles not written off with something open today, with
-- the favoured party (DESCRICAO), the species code and the days overdue; the title's receipts of
-- today (RECEBIDO) summed once per title, in the view's plan (OFFSET 0: one sum of receipts for
-- the test, the open value and a caller's valores_titulo of today).
CREATE VIEW tulva_fin.v_titulo_receber_aberto AS
  SELECT t.*, c.razao_social AS descricao, s.codigo_especie,
         greatest(current_date - t.data_vencimento::date, 0) AS dias_atraso,
         tulva_fin_pkg_titulo_receber.valor_aberto_regra(t.valor, t.abatimento, t.data_baixa, r.recebido, current_date)
           AS valor_aberto,
         r.recebido
    FROM tulva_fin.titulo_receber t
    LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN tulva_fin.especie_titulo s ON s.sequencial_especie_titulo = t.sequencial_especie_titulo
   CROSS JOIN LATERAL (
         SELECT (SELECT coalesce(sum(v.valor_bruto), 0) FROM tulva_fin.v_recebido_titulo_receber v
                  WHERE v.sequencial_titulo_receber = t.sequencial_titulo_receber AND v.data::date <= current_date)
                  AS recebido
          OFFSET 0) r
   WHERE t.data_baixa IS NULL
     AND tulva_fin_pkg_titulo_receber.valor_aberto_regra(t.valor, t.abatimento, t.data_baixa, r.recebido, current_date) > 0;

-- Settlement types: RECEBER 1 for the types of receivables. A type with rows in
-- TIPO_BAIXA_USUARIO is open to the users listed only; one without rows to every user.
ALTER TABLE tulva_fin.tipo_baixa ADD COLUMN IF NOT EXISTS receber numeric(1) DEFAULT 1;
CREATE TABLE tulva_fin.tipo_baixa_usuario (
  codigo_tipo_baixa numeric     NOT NULL,
  username          varchar(60) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, username)
);

CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_tipo_baixa;
CREATE FUNCTION tulva_fin_pkg_tipo_baixa.permissao_usuario(p_codigo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM tulva_fin.tipo_baixa_usuario u WHERE u.codigo_tipo_baixa = p_codigo)
                OR EXISTS (SELECT 1 FROM tulva_fin.tipo_baixa_usuario u
                            WHERE u.codigo_tipo_baixa = p_codigo AND upper(u.username) = upper(tulva.usuario_banco()))
              THEN 1 ELSE 0 END
$$;

-- WORK_RECEBIMENTO: the titles of the settlement being prepared, private to the database session
-- that staged them (as TULVA.CLAUSULA_IN's rows are): the table is reached only through the view,
-- which shows and takes the rows of the current session, so two consoles never share a staging.
-- The view leaves the session column out, so a row written through it always takes the
-- session's default and no check of each row is needed. Unlogged: its rows live no longer than
-- the session that staged them, so they are not written to the log (a crash leaves it empty).
CREATE UNLOGGED TABLE tulva_fin.work_recebimento_linha (
  sessao                        varchar(40)  NOT NULL DEFAULT tulva.sessao_banco(),
  sequencial_movimento_bancario numeric      NOT NULL,
  sequencial_cheque_pre         numeric      NOT NULL,
  sequencial_titulo_receber     numeric      NOT NULL,
  conta_acrescimo1              numeric,
  codigo_tipo_baixa             numeric(3),
  valor_bruto                   numeric(12,2),
  valor_liquido                 numeric(12,2),
  acrescimo1                    numeric(8,2),
  acrescimo2                    numeric(8,2),
  desconto1                     numeric(8,2),
  desconto2                     numeric(8,2),
  data                          timestamp(0),
  conta_acrescimo2              numeric,
  conta_desconto1               numeric,
  conta_desconto2               numeric,
  observacao                    varchar(512),
  PRIMARY KEY (sessao, sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber)
);
REVOKE ALL ON tulva_fin.work_recebimento_linha FROM tulva_user;

CREATE VIEW tulva_fin.work_recebimento AS
  SELECT sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber, conta_acrescimo1,
         codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data,
         conta_acrescimo2, conta_desconto1, conta_desconto2, observacao
    FROM tulva_fin.work_recebimento_linha
   WHERE sessao = tulva.sessao_banco();

-- The financial parameters of a settlement: the default ledger accounts of the additions and
-- discounts, and which of a title's fine, interest, early discount and abatement go into each.
ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS rec_acrescimo2             numeric,
  ADD COLUMN IF NOT EXISTS rec_desconto2              numeric,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_multa       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_mora        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_multa       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_mora        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_desconto_ate numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_desconto_ate numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_abatimento   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_abatimento   numeric(1) DEFAULT 0;

-- A settlement type that may not settle titles of a collection species.
CREATE TABLE tulva_fin.tipo_baixa_especie_cobranca (
  codigo_tipo_baixa   numeric NOT NULL,
  id_especie_cobranca numeric NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);

-- The bank settlement's defaults: a type's history and account (and whether the user may change
-- them), a history's movement species (and whether it may be changed), and the setting that
-- makes the movement's key its document number.
ALTER TABLE tulva_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS codigo_historico_bancario numeric,
  ADD COLUMN IF NOT EXISTS permite_alterar_historico numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
  ADD COLUMN IF NOT EXISTS permite_alterar_conta     numeric(1) DEFAULT 1;
ALTER TABLE tulva_fin.historico_bancario
  ADD COLUMN IF NOT EXISTS permite_alterar_especie numeric(1) DEFAULT 1;
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS gera_doc_sequencial_bancario numeric(1) DEFAULT 0;

-- The accounts a settlement type may receive into: a type with rows in TIPO_BAIXA_CONTA_CORRENTE
-- the accounts listed only; one without rows every account.
CREATE TABLE tulva_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa         numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);
CREATE FUNCTION tulva_fin_pkg_tipo_baixa.permissao_conta_corrente(p_tipo numeric, p_conta numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM tulva_fin.tipo_baixa_conta_corrente c WHERE c.codigo_tipo_baixa = p_tipo)
                OR EXISTS (SELECT 1 FROM tulva_fin.tipo_baixa_conta_corrente c
                            WHERE c.codigo_tipo_baixa = p_tipo AND c.sequencial_conta_corrente = p_conta)
              THEN 1 ELSE 0 END
$$;
