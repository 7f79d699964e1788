-- What happened to a receivable title's money and what it is tied to: its receipts by bank, by
-- pre-dated cheque and by invoice (with the invoice receipts waiting for approval in the finance
-- workflow), the settlement transactions, exchange-contract movements, borderô details, the
-- conversions' items, agent commissions and cancelled settlements. The title detail's read-only
-- tabs read them; the settlement forms write them.

-- Receipts carry their currency, rate, addition and discount 2, and who made them when.
ALTER TABLE tulva_fin.recebimento_titulo
  ADD COLUMN IF NOT EXISTS acrescimo2                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS conta_acrescimo2            numeric,
  ADD COLUMN IF NOT EXISTS desconto2                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS conta_desconto2             numeric,
  ADD COLUMN IF NOT EXISTS moeda_recebimento           numeric,
  ADD COLUMN IF NOT EXISTS valor_cotacao               numeric(18,8),
  ADD COLUMN IF NOT EXISTS numero_comprovante_retencao varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao                timestamp(0) DEFAULT localtimestamp(0);
ALTER TABLE tulva_fin.recebimento_titulo
  ALTER COLUMN id_recebimento_titulo SET DEFAULT nextval('tulva_fin.sq_receb_titulo');

ALTER TABLE tulva_fin.recebimento_fatura
  ADD COLUMN IF NOT EXISTS usuario                     varchar(128),
  ADD COLUMN IF NOT EXISTS data_criacao                timestamp(0) DEFAULT localtimestamp(0),
  ADD COLUMN IF NOT EXISTS valor_cotacao               numeric(18,8),
  ADD COLUMN IF NOT EXISTS numero_comprovante_retencao varchar(30),
  ADD COLUMN IF NOT EXISTS data_pagamento              timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_fatura               varchar(30),
  ADD COLUMN IF NOT EXISTS observacao                  varchar(4000);
-- The database assigns an invoice receipt's key (the settlement posting inserts without one).
ALTER TABLE tulva_fin.recebimento_fatura
  ALTER COLUMN sequencial_recebimento_fatura SET DEFAULT nextval('tulva_fin.sq_recebimento_fatura');

-- GERAR_ESTORNO_COMISSAO 2: a conversion of this type moves the origin titles' commission to
-- the destination titles. RECEBER 1: a type the settlement console offers.
ALTER TABLE tulva_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS gerar_estorno_comissao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS receber                numeric(1) DEFAULT 1;

-- Pre-dated cheques received, as the cheque settlement writes them.
CREATE SEQUENCE tulva_fin.sq_cheque_pre;
CREATE TABLE tulva_fin.cheque_pre (
  sequencial_cheque_pre     numeric PRIMARY KEY,
  sequencial_cobranca       numeric,
  codigo_cliente            numeric,
  codigo_empenho            numeric,
  codigo_tipo_baixa         numeric,
  codigo_banco              numeric,
  codigo_agencia            varchar(10),
  numero_conta              varchar(20),
  numero_cheque             varchar(20),
  tipo_pessoa               varchar(1),
  cpf                       varchar(20),
  valor                     numeric(15,2),
  data                      timestamp(0),
  vencimento_original       timestamp(0),
  vencimento                timestamp(0),
  data_devolucao            timestamp(0),
  numero_cobranca           numeric,
  acrescimo                 numeric(15,2),
  desconto                  numeric(15,2),
  codigo_empresa            numeric,
  sequencial_agencia        numeric,
  portador                  varchar(60),
  codigo_representante      numeric,
  codigo_empresa_local      numeric,
  sequencial_conta_corrente numeric,
  sequencial_especie_titulo numeric,
  codigo_barra              varchar(60)
);

-- A title's receipt by cheque, and the cheques that pay it.
CREATE SEQUENCE tulva_fin.sq_recebimento_titulo_cheque;
CREATE TABLE tulva_fin.recebimento_titulo_cheque (
  id_recebimento_titulo_cheque numeric PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL,
  codigo_tipo_baixa            numeric,
  valor_bruto                  numeric(15,2),
  valor_liquido                numeric(15,2),
  acrescimo1                   numeric(15,2),
  acrescimo2                   numeric(15,2),
  desconto1                    numeric(15,2),
  desconto2                    numeric(15,2),
  data                         timestamp(0),
  conta_acrescimo1             numeric,
  conta_acrescimo2             numeric,
  conta_desconto1              numeric,
  conta_desconto2              numeric,
  moeda_recebimento            numeric,
  valor_cotacao                numeric(18,8),
  numero_comprovante_retencao  varchar(30),
  usuario                      varchar(128) DEFAULT user,
  data_criacao                 timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX recebimento_titulo_cheque_titulo ON tulva_fin.recebimento_titulo_cheque (sequencial_titulo_receber);

CREATE SEQUENCE tulva_fin.sq_link_recebimento_cheque;
CREATE TABLE tulva_fin.link_recebimento_cheque (
  id_link_recebimento_cheque   numeric PRIMARY KEY,
  id_recebimento_titulo_cheque numeric NOT NULL,
  sequencial_cheque_pre        numeric NOT NULL
);
CREATE INDEX link_recebimento_cheque_recebimento ON tulva_fin.link_recebimento_cheque (id_recebimento_titulo_cheque);

-- The receipts a promissory note stands for: the note's title and each receipt it replaced.
CREATE SEQUENCE tulva_fin.sq_link_recebimento_nota;
CREATE TABLE tulva_fin.link_recebimento_nota (
  id_link_recebimento_nota  numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_link_recebimento_nota'),
  sequencial_titulo_receber numeric NOT NULL,
  id_recebimento_titulo     numeric NOT NULL
);
CREATE INDEX link_recebimento_nota_titulo ON tulva_fin.link_recebimento_nota (sequencial_titulo_receber);

-- Invoice receipts of the finance workflow: SITUACAO "P" waits for approval, "A" was approved
-- (and is then a row of RECEBIMENTO_FATURA).
CREATE SEQUENCE tulva_ger.sq_recebimento_fatura_wf;
CREATE TABLE tulva_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf    numeric PRIMARY KEY DEFAULT nextval('tulva_ger.sq_recebimento_fatura_wf'),
  sequencial_titulo_receber   numeric NOT NULL,
  codigo_tipo_baixa           numeric,
  situacao                    varchar(1) DEFAULT 'P',
  data                        timestamp(0),
  valor_bruto                 numeric(15,2),
  valor_liquido               numeric(15,2),
  acrescimo1                  numeric(15,2),
  acrescimo2                  numeric(15,2),
  desconto1                   numeric(15,2),
  desconto2                   numeric(15,2),
  valor_cotacao               numeric(18,8),
  numero_comprovante_retencao varchar(30),
  data_pagamento              timestamp(0),
  numero_fatura               varchar(30),
  observacao                  varchar(4000),
  usuario                     varchar(128) DEFAULT user,
  data_criacao                timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX recebimento_fatura_wf_titulo ON tulva_ger.recebimento_fatura_wf (sequencial_titulo_receber);

-- Exchange contracts and the movements that settle an invoice receipt in foreign currency.
CREATE TABLE tulva_fin.contrato_cambio (
  id_contrato_cambio numeric PRIMARY KEY,
  numero_contrato    varchar(30),
  data               timestamp(0),
  taxa_conversao     numeric(18,8),
  valor_cambio       numeric(18,8)
);
CREATE TABLE tulva_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio  numeric PRIMARY KEY,
  id_contrato_cambio            numeric NOT NULL,
  sequencial_recebimento_fatura numeric NOT NULL,
  valor                         numeric(15,2),
  taxa_conversao                numeric(18,8)
);
CREATE INDEX movimento_contrato_cambio_recebimento ON tulva_fin.movimento_contrato_cambio (sequencial_recebimento_fatura);

-- Settlement transactions: a settlement of a type (TRANSACAO_TIPO_BAIXA) and the write-offs it
-- made (TRANSACAO_BAIXAS_EFETUADAS: a title's, or a cheque's).
CREATE SEQUENCE tulva_fin.sq_transacao_tipo_baixa;
CREATE TABLE tulva_fin.transacao_tipo_baixa (
  id_transacao_tipo_baixa  numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_transacao_tipo_baixa'),
  id_transacao_liquidacao  numeric NOT NULL,
  codigo_tipo_baixa        numeric,
  data                     timestamp(0) DEFAULT localtimestamp(0)
);
CREATE SEQUENCE tulva_fin.sq_transacao_baixas_efetuadas;
CREATE TABLE tulva_fin.transacao_baixas_efetuadas (
  id_transacao_baixas_efetuadas numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_transacao_baixas_efetuadas'),
  id_transacao_tipo_baixa       numeric NOT NULL,
  sequencial_titulo_receber     numeric,
  sequencial_cheque_pre         numeric
);
CREATE INDEX transacao_baixas_efetuadas_titulo ON tulva_fin.transacao_baixas_efetuadas (sequencial_titulo_receber);
CREATE INDEX transacao_baixas_efetuadas_cheque ON tulva_fin.transacao_baixas_efetuadas (sequencial_cheque_pre);

-- The settlement transaction of a title's latest write-off by a type of that letter; null when none.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.codigo_transacao(p_titulo numeric, p_tipo text)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT tt.id_transacao_liquidacao
    FROM tulva_fin.transacao_baixas_efetuadas te
    JOIN tulva_fin.transacao_tipo_baixa tt ON tt.id_transacao_tipo_baixa = te.id_transacao_tipo_baixa
    JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = tt.codigo_tipo_baixa
   WHERE te.sequencial_titulo_receber = p_titulo AND tb.tipo = p_tipo
   ORDER BY te.id_transacao_baixas_efetuadas DESC
   LIMIT 1
$$;

-- Financial products a bank offers (a borderô's product).
CREATE TABLE IF NOT EXISTS tulva_fin.produto_financeiro (
  id_produto_financeiro numeric PRIMARY KEY,
  descricao             varchar(100)
);

-- What a borderô records: the counterpart (bank account and product, factoring firm or an
-- associated company), its rate and costs, and the amounts of the discount.
ALTER TABLE tulva_fin.bordero
  ADD COLUMN IF NOT EXISTS sequencial_agencia        numeric,
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
  ADD COLUMN IF NOT EXISTS id_produto_financeiro     numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa_coligada   numeric,
  ADD COLUMN IF NOT EXISTS codigo_representante      numeric,
  ADD COLUMN IF NOT EXISTS taxa                      numeric(15,4),
  ADD COLUMN IF NOT EXISTS custo_registro            numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_bruto               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_juros               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_tarifa              numeric(15,2),
  ADD COLUMN IF NOT EXISTS recompra                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_taxas              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_liquido             numeric(15,2);

-- The wallet a title is in now: the wallet of its charge species; null without one.
CREATE FUNCTION tulva_fin.carteira_atual(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT ec.codigo_carteira
    FROM tulva_fin.titulo_receber t
    JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
   WHERE t.sequencial_titulo_receber = p_titulo
$$;

-- Conversion items: their own key, the settlement type that converted the origin, and the
-- conversion's origin ("B" a boleto conversion).
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_conversao_titulo_receber;
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_item_conversao_receber;
ALTER TABLE tulva_fin.conversao_titulo_receber
  ADD COLUMN IF NOT EXISTS data           timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric;
ALTER TABLE tulva_fin.item_conversao_receber
  ADD COLUMN IF NOT EXISTS sequencial_item_conversao numeric DEFAULT nextval('tulva_fin.sq_item_conversao_receber'),
  ADD COLUMN IF NOT EXISTS tipo_baixa                numeric,
  ADD COLUMN IF NOT EXISTS origem                    varchar(1);
CREATE INDEX IF NOT EXISTS item_conversao_receber_origem ON tulva_fin.item_conversao_receber (sequencial_titulo_origem);
CREATE INDEX IF NOT EXISTS item_conversao_receber_destino ON tulva_fin.item_conversao_receber (sequencial_titulo_destino);

-- The agents' commission account: one movement per title or order and agent (TIPO_LIBERACAO "D"
-- a debit, the commission reversed by a return), with its base value, rate and commission species
-- (ESPECIE_COMISSAO, whose OPERACAO "D" is a discount of the commission).
CREATE TABLE tulva_fin.especie_comissao (
  id_especie_comissao numeric PRIMARY KEY,
  descricao           varchar(60),
  operacao            varchar(1)
);

CREATE TABLE tulva_fin.conta_corrente_agente (
  id_conta_corrente_agente    numeric PRIMARY KEY,
  sequencial_titulo_receber   numeric,
  sequencial_pedido           numeric,
  codigo_empresa              numeric,
  data_criacao                timestamp(0) DEFAULT localtimestamp(0),
  usuario_criacao             varchar(128),
  data_liberacao              timestamp(0),
  tipo_liberacao              varchar(1),
  status                      varchar(20),
  codigo_representante        numeric,
  id_especie_comissao         numeric,
  documento                   varchar(60),
  valor_base                  numeric(15,2),
  aliquota                    numeric(15,4),
  valor                       numeric(15,2),
  tipo_comissao               varchar(5),
  descricao_tipo_comissao     varchar(60),
  operacao                    varchar(20),
  numero_pedido               numeric,
  codigo_instrucao            numeric,
  descricao_instrucao         varchar(60),
  sequencial_titulo_pagar     numeric
);
CREATE INDEX conta_corrente_agente_titulo ON tulva_fin.conta_corrente_agente (sequencial_titulo_receber);
CREATE INDEX conta_corrente_agente_pedido ON tulva_fin.conta_corrente_agente (sequencial_pedido);

CREATE VIEW tulva_fin.v_titulo_conta_corrente_agente AS
  SELECT c.id_conta_corrente_agente, c.sequencial_titulo_receber, c.codigo_empresa, c.data_criacao,
         c.data_liberacao, c.status, c.codigo_representante, c.id_especie_comissao AS especie_comissao,
         e.descricao AS descricao_especie_comissao,
         c.documento, c.valor_base, c.aliquota, c.valor AS valor_comissao, c.tipo_comissao, c.descricao_tipo_comissao,
         c.operacao, c.numero_pedido, c.codigo_instrucao, c.descricao_instrucao,
         tp.numero_titulo AS titulo_pagar, tp.data_emissao AS emissao_titulo_pagar,
         tp.data_vencimento AS vencimento_titulo_pagar
    FROM tulva_fin.conta_corrente_agente c
    LEFT JOIN tulva_fin.especie_comissao e ON e.id_especie_comissao = c.id_especie_comissao
    LEFT JOIN tulva_fin.titulo_pagar tp ON tp.sequencial_titulo_pagar = c.sequencial_titulo_pagar;

-- Settlements of a title that were cancelled: when, by whom, and the write-off they undid.
CREATE SEQUENCE tulva_fin.sq_cancelamento_baixa_receber;
CREATE TABLE tulva_fin.cancelamento_baixa_receber (
  id_cancelamento_baixa_receber numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_cancelamento_baixa_receber'),
  sequencial_titulo_receber     numeric NOT NULL,
  data_cancelamento             timestamp(0) DEFAULT localtimestamp(0),
  usuario                       varchar(128) DEFAULT user,
  data_baixa                    timestamp(0),
  valor                         numeric(15,2)
);
CREATE INDEX cancelamento_baixa_receber_titulo ON tulva_fin.cancelamento_baixa_receber (sequencial_titulo_receber);

CREATE VIEW tulva_fin.v_cancelamento_tit_receber AS
  SELECT c.id_cancelamento_baixa_receber, c.sequencial_titulo_receber, t.numero_titulo,
         c.data_cancelamento, c.usuario, c.data_baixa, c.valor
    FROM tulva_fin.cancelamento_baixa_receber c
    JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = c.sequencial_titulo_receber;

-- CONTA_MOEDA_INTERNACIONAL 1: the received totals in a foreign currency are those of the
-- currencies the title was actually received in.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(1) DEFAULT 0;
