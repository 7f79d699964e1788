-- Receivable titles: the columns of the title row the earlier scripts have not added, the rows
-- that hang off a title, the look-ups the titles list joins, the rates of the indices, and the
-- title's values: what it has received, its open, updated, settled and cancelled values, and its
-- profit-and-loss value. Columns other scripts may also add are added IF NOT EXISTS.

ALTER TABLE tulva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_titulo_anterior numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem      numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente_emitente    numeric,
  ADD COLUMN IF NOT EXISTS codigo_representante_baixa numeric,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo        numeric,
  ADD COLUMN IF NOT EXISTS valor_recebido             numeric(15,2),
  ADD COLUMN IF NOT EXISTS comissao                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_comissao              timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_cambio_faturamento   numeric(15,6),
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio     timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio    numeric(15,6),
  ADD COLUMN IF NOT EXISTS data_lucro_perda           timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_indice_lucro_perda  numeric,
  ADD COLUMN IF NOT EXISTS valor_lucro_perda          numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa          numeric,
  ADD COLUMN IF NOT EXISTS usuario_baixa              varchar(128),
  ADD COLUMN IF NOT EXISTS justificativa              varchar(4000),
  ADD COLUMN IF NOT EXISTS data_reabertura            timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_reabertura         numeric,
  ADD COLUMN IF NOT EXISTS data_criacao               timestamp(0) DEFAULT localtimestamp(0),
  ADD COLUMN IF NOT EXISTS data_aprovacao             timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao          varchar(128),
  ADD COLUMN IF NOT EXISTS manual                     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS termo_responsabilidade     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_cobranca        numeric,
  ADD COLUMN IF NOT EXISTS numero_cobranca            numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida      numeric,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio        numeric,
  ADD COLUMN IF NOT EXISTS sequencial_ad              numeric,
  ADD COLUMN IF NOT EXISTS id_contrato                numeric,
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex      numeric;
-- The list reads a company's titles at once.
CREATE INDEX IF NOT EXISTS titulo_receber_empresa ON tulva_fin.titulo_receber (codigo_empresa);

-- A title's relation to its notes and orders gets its key.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_relacionamento_titulo_receb;
ALTER TABLE tulva_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS id_relacionamento_titulo_receb numeric
      DEFAULT nextval('tulva_fin.sq_relacionamento_titulo_receb') PRIMARY KEY;

-- Why the last boleto attempt for a title failed; cleared before a new attempt.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_titulo_receb_inconsistencia;
CREATE TABLE IF NOT EXISTS tulva_fin.titulo_receb_inconsistencia (
  id_titulo_receb_inconsistencia numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_titulo_receb_inconsistencia'),
  sequencial_titulo_receber      numeric NOT NULL,
  mensagem                       varchar(4000)
);
CREATE INDEX IF NOT EXISTS titulo_receb_inconsistencia_titulo
  ON tulva_fin.titulo_receb_inconsistencia (sequencial_titulo_receber);

-- The manual-title report sent for approval, as a PDF: one row per title.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_titulo_receber_anexo;
CREATE TABLE IF NOT EXISTS tulva_fin.titulo_receber_anexo (
  id_titulo_receber_anexo   numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_titulo_receber_anexo'),
  sequencial_titulo_receber numeric NOT NULL UNIQUE,
  nome_relatorio            varchar(400),
  relatorio_aprovacao       bytea
);

-- The look-ups of the list: the index's mask and symbol, the customer's entity, the cost objects.
ALTER TABLE tulva_fin.indice
  ADD COLUMN IF NOT EXISTS mascara varchar(30),
  ADD COLUMN IF NOT EXISTS cifra   varchar(10);
ALTER TABLE tulva_fin.cliente ADD COLUMN IF NOT EXISTS id_entidade numeric;
CREATE TABLE IF NOT EXISTS tulva_ger.objeto_custo (
  codigo_objeto_custo numeric PRIMARY KEY,
  descricao           varchar(100)
);

-- The installation's currencies (indices of TULVA_FIN.INDICE): the national one and two foreign
-- ones; every other index is a correction index. CALCULO_FATURAMENTO is read by the list.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS moeda_nacional      numeric DEFAULT 1,
  ADD COLUMN IF NOT EXISTS moeda_estrangeira1  numeric,
  ADD COLUMN IF NOT EXISTS moeda_estrangeira2  numeric,
  ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20);

-- The value of an index on a day (an exchange rate, a correction index).
CREATE TABLE IF NOT EXISTS tulva_fin.indice_cotacao (
  codigo_indice numeric NOT NULL,
  data          date NOT NULL,
  valor         numeric(18,8) NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);

-- TULVA_FIN.VALOR_INDICE: the value of an index on a day; 0 when none is recorded (the callers
-- take 0 as no value). The national currency is worth 1 on a day with no row of its own.
CREATE FUNCTION tulva_fin.valor_indice(p_indice numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT c.valor FROM tulva_fin.indice_cotacao c
                    WHERE c.codigo_indice = p_indice AND c.data = p_data::date),
                  CASE WHEN p_indice = (SELECT cfg.moeda_nacional FROM tulva.config_tulva cfg LIMIT 1) THEN 1 END,
                  0)
$$;

-- What a title has received: its receipts and those through its borderô, one row each, in the
-- title's index. The one reading of it: the settled and open values below and the return run's
-- check of a settlement read their sums from here. Its whole definition, with every receipt kind,
-- is 440_liquidacao.sql's, once the cheque and abatement tables exist; this first form, its
-- leading columns, lets the routines below be made.
CREATE VIEW tulva_fin.v_recebido_titulo_receber AS
  SELECT r.sequencial_titulo_receber, r.data, r.valor_bruto, CAST('T' AS varchar(1)) AS tipo, r.codigo_tipo_baixa
    FROM tulva_fin.recebimento_titulo r
  UNION ALL
  SELECT f.sequencial_titulo_receber, f.data, f.valor_bruto, 'F', f.codigo_tipo_baixa FROM tulva_fin.recebimento_fatura f;

-- What the title received up to the day of p_data (everything when p_data is null).
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_recebido(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(v.valor_bruto), 0)
    FROM tulva_fin.v_recebido_titulo_receber v
   WHERE v.sequencial_titulo_receber = p_titulo
     AND (p_data IS NULL OR v.data::date <= p_data::date)
$$;

-- The open value, the one rule: nothing when the title was written off on or before the day of
-- p_data (at all, when p_data is null); else its value less its abatement and less what it
-- received up to that day, never below 0. Over a row's values, so that a query reading many
-- titles has it written into its plan (no call per row).
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_aberto_regra(
  p_valor numeric, p_abatimento numeric, p_data_baixa timestamp, p_recebido numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_data_baixa IS NOT NULL AND (p_data IS NULL OR p_data_baixa::date <= p_data::date) THEN 0
              ELSE greatest(coalesce(p_valor, 0) - coalesce(p_abatimento, 0) - coalesce(p_recebido, 0), 0) END
$$;

-- The rule over a title's row, for the queries that read the row anyway and what it received.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_aberto_titulo(
  t tulva_fin.titulo_receber, p_recebido numeric DEFAULT 0, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_titulo_receber.valor_aberto_regra(t.valor, t.abatimento, t.data_baixa, p_recebido, p_data)
$$;

-- TULVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO: what was still owed on a day; without a day, what
-- is owed today (the boleto query's and the titles list's open value).
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_aberto(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT tulva_fin_pkg_titulo_receber.valor_aberto_regra(
                            t.valor, t.abatimento, t.data_baixa,
                            tulva_fin_pkg_titulo_receber.valor_recebido(p_titulo, p_data), p_data)
                     FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo), 0)
$$;

CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_aberto(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT tulva_fin_pkg_titulo_receber.valor_aberto(p_titulo, CAST(current_date AS timestamp))
$$;

-- The updated value, the one rule: up to the due date the open value; after it, the open value
-- plus the fine (MULTA percent of the value) and the daily interest for every day late
-- (MORA_DIARIA as an amount, or as a percentage of the value with the setting CALCULO_MORA
-- "METODO_C"), rounded to cents. A title with nothing open owes nothing more.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_atualizado_regra(
  p_aberto numeric, p_valor numeric, p_multa numeric, p_mora_diaria numeric, p_vencimento date, p_data_base date,
  p_calculo_mora text)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_aberto <= 0 OR p_vencimento IS NULL OR p_data_base <= p_vencimento THEN p_aberto
              ELSE round(p_aberto + coalesce(p_valor, 0) * coalesce(p_multa, 0) / 100
                         + CASE WHEN upper(p_calculo_mora) = 'METODO_C' THEN coalesce(p_valor, 0) * coalesce(p_mora_diaria, 0) / 100
                                ELSE coalesce(p_mora_diaria, 0) END * (p_data_base - p_vencimento), 2) END
$$;

-- TULVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO: what the payer owes on a day (today when none
-- is given), counted from the due date the charge species prints (the original one with
-- IMPRESSAO_VENCIMENTO_FAT "O").
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_atualizado(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((
    SELECT tulva_fin_pkg_titulo_receber.valor_atualizado_regra(
             tulva_fin_pkg_titulo_receber.valor_aberto(p_titulo, coalesce(p_data::date, current_date)),
             t.valor, t.multa, t.mora_diaria,
             CASE WHEN e.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END::date,
             coalesce(p_data::date, current_date),
             (SELECT c.calculo_mora FROM tulva.config_tulva c LIMIT 1))
      FROM tulva_fin.titulo_receber t
      LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
     WHERE t.sequencial_titulo_receber = p_titulo), 0)
$$;

-- A received amount in the title's index, given in another: through both indices' values of
-- the day (0 when either has none).
CREATE FUNCTION tulva_fin_pkg_titulo_receber.converte_indice(
  p_valor numeric, p_indice_titulo numeric, p_indice numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_indice IS NULL OR p_indice IS NOT DISTINCT FROM p_indice_titulo THEN p_valor
              ELSE coalesce(p_valor * tulva_fin.valor_indice(p_indice_titulo, p_data)
                            / nullif(tulva_fin.valor_indice(p_indice, p_data), 0), 0) END
$$;

-- TULVA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO: what the title received up to the day of
-- p_data, in the index p_indice (the title's own when null).
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_liquidado(p_titulo numeric, p_data timestamp, p_indice numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT tulva_fin_pkg_titulo_receber.converte_indice(
                            tulva_fin_pkg_titulo_receber.valor_recebido(p_titulo, p_data), t.codigo_indice, p_indice, p_data)
                     FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo), 0)
$$;

-- The cancelled value, the one rule: a title written off by a write-off type of TIPO "N" (the
-- settlement console's cancellation; "C" is the pre-dated cheque) had cancelled what was still
-- open of it: its value less its abatement and what it received otherwise (p_recebido: its
-- receipts but those of a cancellation type, the receipt by which the cancellation writes it
-- off); any other title none.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_cancelado_regra(
  p_valor numeric, p_abatimento numeric, p_data_baixa timestamp, p_tipo_baixa text, p_recebido numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_data_baixa IS NOT NULL AND p_tipo_baixa = 'N'
              THEN greatest(coalesce(p_valor, 0) - coalesce(p_abatimento, 0) - coalesce(p_recebido, 0), 0)
              ELSE 0 END
$$;

-- What a title received by receipts other than a cancellation's (write-off types of TIPO "N").
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_recebido_sem_cancelamento(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(v.valor_bruto), 0)
    FROM tulva_fin.v_recebido_titulo_receber v
    LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = v.codigo_tipo_baixa
   WHERE v.sequencial_titulo_receber = p_titulo AND tb.tipo IS DISTINCT FROM 'N'
$$;

-- TULVA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_cancelado(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT tulva_fin_pkg_titulo_receber.valor_cancelado_regra(
                            t.valor, t.abatimento, t.data_baixa, tb.tipo,
                            tulva_fin_pkg_titulo_receber.valor_recebido_sem_cancelamento(p_titulo))
                     FROM tulva_fin.titulo_receber t
                     LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = t.codigo_tipo_baixa
                    WHERE t.sequencial_titulo_receber = p_titulo), 0)
$$;

-- TULVA_FIN.VALOR_TITULO_LUCRO_PERDA: a title converted for profit and loss into another index
-- is worth, on a day, its converted value (VALOR_LUCRO_PERDA, in CODIGO_INDICE_LUCRO_PERDA) at
-- that index's value of the day.
CREATE FUNCTION tulva_fin.valor_titulo_lucro_perda(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT coalesce(t.valor_lucro_perda, 0) * tulva_fin.valor_indice(t.codigo_indice_lucro_perda, p_data)
                     FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo), 0)
$$;
