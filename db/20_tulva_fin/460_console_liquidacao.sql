-- What the settlement console reads and stages: the open titles, the fine and the interest of
-- the updated value as parts of their own, the settlement types a user may use, and the staging
-- table of the settlement being prepared.

-- The fine and the daily interest the updated value adds (valor_atualizado_regra): the fine is
-- the rule with no interest, the interest what the rule adds beyond the fine, so the open value,
-- the fine and the interest always add up to the updated value.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_multa(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((
    SELECT tulva_fin_pkg_titulo_receber.valor_atualizado_regra(a.aberto, t.valor, t.multa, 0,
             CASE WHEN e.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END::date,
             coalesce(p_data::date, current_date), NULL) - a.aberto
      FROM tulva_fin.titulo_receber t
      LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
     CROSS JOIN LATERAL (SELECT tulva_fin_pkg_titulo_receber.valor_aberto(p_titulo, coalesce(p_data::date, current_date)) AS aberto) a
     WHERE t.sequencial_titulo_receber = p_titulo), 0)
$$;

CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_mora(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT tulva_fin_pkg_titulo_receber.valor_atualizado(p_titulo, p_data)
         - tulva_fin_pkg_titulo_receber.valor_aberto(p_titulo, coalesce(p_data::date, current_date))
         - tulva_fin_pkg_titulo_receber.valor_multa(p_titulo, p_data)
$$;

-- TULVA_FIN.V_TITULO_RECEBER_ABERTO: the titles not written off with something open today, with
-- the favoured party (DESCRICAO), the species code and the days overdue.
CREATE VIEW tulva_fin.v_titulo_receber_aberto AS
  SELECT t.*, c.razao_social AS descricao, s.codigo_especie,
         greatest(current_date - t.data_vencimento::date, 0) AS dias_atraso,
         tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) AS valor_aberto
    FROM tulva_fin.titulo_receber t
    LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN tulva_fin.especie_titulo s ON s.sequencial_especie_titulo = t.sequencial_especie_titulo
   WHERE t.data_baixa IS NULL
     AND tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) > 0;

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
CREATE TABLE tulva_fin.work_recebimento_linha (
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
   WHERE sessao = tulva.sessao_banco()
  WITH CASCADED CHECK OPTION;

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
