-- Return road of the collection: returns, their imported items, logs, and what processing writes
-- (bank movements, receipts, abatement links).

CREATE OR REPLACE FUNCTION tulva.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g')
$$;

ALTER TABLE tulva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS layout_retorno numeric(1) DEFAULT 1;

-- A return occurrence of the bank (CODIGO_INSTRUCAO_RETORNO) that settles the title.
ALTER TABLE tulva_fin.instrucao_banco
  ADD COLUMN IF NOT EXISTS liquida_titulo numeric(1) DEFAULT 0;

ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS id_parametro                  numeric,
  ADD COLUMN IF NOT EXISTS diretorio_retorno             varchar(400),
  ADD COLUMN IF NOT EXISTS instrucao_abatimento_cobranca numeric,
  ADD COLUMN IF NOT EXISTS tipo_acrescimo_cobranca       varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_desconto_cobranca        varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_historico              numeric,
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa             numeric,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1                numeric,
  ADD COLUMN IF NOT EXISTS rec_desconto1                 numeric,
  ADD COLUMN IF NOT EXISTS tipo_baixa_desconto_duplicata numeric;

ALTER TABLE tulva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS carteira_retorno_banco       numeric,
  ADD COLUMN IF NOT EXISTS retornado_carteira_cobranca  numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_retorno_carteira     varchar(128),
  ADD COLUMN IF NOT EXISTS data_retorno_carteira        timestamp(0);

ALTER TABLE tulva_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS sequencial_retorno numeric,
  ADD COLUMN IF NOT EXISTS observacao         varchar(1024);

ALTER TABLE tulva_fin.bordero
  ADD COLUMN IF NOT EXISTS codigo_factoring numeric,
  ADD COLUMN IF NOT EXISTS codigo_banco     numeric;

CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_instrucao_titulo;

CREATE TABLE tulva_fin.factoring (
  codigo_factoring numeric PRIMARY KEY,
  razao_social     varchar(100)
);

-- Bank histories: the movement species a receipt's bank movement carries.
CREATE TABLE tulva_fin.historico_bancario (
  codigo_historico         numeric PRIMARY KEY,
  descricao                varchar(60),
  codigo_especie_movimento varchar(5)
);

-- Write-off types; TIPO "N" is a normal write-off (a borderô title is then received through the
-- borderô).
CREATE TABLE tulva_fin.tipo_baixa (
  codigo_tipo_baixa numeric PRIMARY KEY,
  descricao         varchar(60),
  tipo              varchar(1)
);

CREATE TABLE tulva_fin.desconto_duplicata_factoring (
  id_parametro     numeric NOT NULL,
  codigo_factoring numeric NOT NULL,
  tipo_baixa       numeric
);

-- Return configuration of an account, per wallet (CARTEIRA_BANCO null: any wallet).
CREATE TABLE tulva_fin.conta_corrente_retorno (
  sequencial_conta_corrente   numeric NOT NULL,
  carteira_banco              numeric,
  codigo_historico_bancario   numeric,
  codigo_tipo_baixa           numeric,
  codigo_carteira             numeric,
  sequencial_conta_liquidacao numeric
);

CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_conta_corrente;

-- TULVA_FIN.PKG_CONTA_CORRENTE.PPL_CONTA_CORRENTE_RETORNO: the return configuration of an
-- account for a wallet; the wallet's own row wins over the any-wallet row.
CREATE FUNCTION tulva_fin_pkg_conta_corrente.ppl_conta_corrente_retorno(
  p_sequencial_conta_corrente numeric, p_sequencial_titulo_receber numeric, p_carteira_banco numeric)
RETURNS TABLE (codigo_historico_bancario numeric, codigo_tipo_baixa numeric, codigo_carteira numeric,
               sequencial_conta_liquidacao numeric)
LANGUAGE sql STABLE AS $$
  SELECT r.codigo_historico_bancario, r.codigo_tipo_baixa, r.codigo_carteira, r.sequencial_conta_liquidacao
    FROM tulva_fin.conta_corrente_retorno r
   WHERE r.sequencial_conta_corrente = p_sequencial_conta_corrente
     AND (r.carteira_banco IS NULL OR r.carteira_banco = p_carteira_banco)
   ORDER BY r.carteira_banco NULLS LAST
   LIMIT 1
$$;

-- Returns: one row per return batch of a company and bank.
CREATE TABLE tulva_fin.retorno (
  sequencial_retorno        numeric PRIMARY KEY,
  codigo_banco              numeric NOT NULL,
  codigo_empresa            numeric NOT NULL,
  data                      timestamp(0) NOT NULL,
  nome_arquivo              varchar(400),
  sequencial_conta_corrente numeric,
  situacao_plugboleto       varchar(30),
  token_retorno_plugboleto  varchar(200),
  arquivo_retorno           bytea,
  excluido                  numeric(1) DEFAULT 0
);
CREATE SEQUENCE tulva_fin.sq_retorno;
CREATE INDEX retorno_empresa_banco ON tulva_fin.retorno (codigo_empresa, codigo_banco, data);

-- Imported items of a return.
CREATE TABLE tulva_fin.arquivo_retorno (
  id_arquivo_retorno          numeric PRIMARY KEY,
  sequencial_retorno          numeric NOT NULL REFERENCES tulva_fin.retorno,
  linha                       numeric,
  seu_numero                  varchar(60),
  nosso_numero                varchar(60),
  nosso_numero_correspondente varchar(60),
  sequencial_titulo_receber   numeric,
  sequencial_conta_corrente   numeric,
  sequencial_conta_original   numeric,
  codigo_empresa_banco        numeric,
  identificacao_empresa       varchar(60),
  carteira_banco              numeric,
  codigo_ocorrencia           numeric,
  descricao_ocorrencia        varchar(100),
  motivo_rejeicao             text,        -- a record's reasons joined, never cut
  motivo_protesto             varchar(200),
  data_movimento              timestamp(0),
  data_operacao               timestamp(0),
  data_credito                timestamp(0),
  valor_pago                  numeric(15,2),
  valor_despesa               numeric(15,2),
  valor_encargos              numeric(15,2),
  valor_desconto              numeric(15,2),
  valor_acrescimo             numeric(15,2),
  valor_bruto                 numeric(15,2),
  valor_titulo                numeric(15,2),
  executa_mov_bancario        numeric(1) DEFAULT 0,
  executa_ret_instrucao       numeric(1) DEFAULT 0,
  atualiza_nosso_numero       numeric(1) DEFAULT 0,
  vencido                     numeric(1),
  data_vencimento             timestamp(0),
  carteira_titulo             numeric,
  numero_titulo               varchar(30),
  numero_conta_corrente       varchar(20),
  digito_conta_corrente       varchar(2),
  numero_agencia              varchar(10),
  digito_agencia              varchar(2),
  codigo_empresa              numeric,
  conta_acrescimo1            numeric,
  conta_desconto1             numeric,
  codigo_tipo_baixa           numeric,
  codigo_historico            numeric,
  codigo_especie_movimento    varchar(5),
  obs_importacao              varchar(1024),
  identificador_titulo_banco  numeric,
  tipo_cobranca1              numeric,
  tipo_cobranca2              numeric,
  complemento                 varchar(100),
  seleciona                   numeric(1) DEFAULT 0,
  excluido                    numeric(1) DEFAULT 0,
  rejeitado                   numeric(1) DEFAULT 0,
  processado                  numeric(1) DEFAULT 0,
  situacao                    varchar(1),
  conciliado                  varchar(1) DEFAULT 'S',
  data_baixa                  timestamp(0)
);
CREATE SEQUENCE tulva_fin.sq_arquivo_retorno;
CREATE INDEX arquivo_retorno_retorno ON tulva_fin.arquivo_retorno (sequencial_retorno, linha);
CREATE INDEX arquivo_retorno_titulo ON tulva_fin.arquivo_retorno (sequencial_retorno, sequencial_titulo_receber);

CREATE TABLE tulva_fin.log_retorno (
  id_log_retorno     numeric PRIMARY KEY,
  sequencial_retorno numeric NOT NULL,
  data               timestamp(0),
  arquivo            varchar(400),
  estrutura          varchar(20),
  registros          numeric,
  importados         numeric DEFAULT 0,
  rejeitados         numeric DEFAULT 0,
  processado         numeric(1) DEFAULT 0,
  excluido           numeric DEFAULT 0
);
CREATE SEQUENCE tulva_fin.sq_log_retorno;
CREATE INDEX log_retorno_retorno ON tulva_fin.log_retorno (sequencial_retorno);

CREATE TABLE tulva_fin.log_retorno_item (
  id_log_retorno_item       numeric PRIMARY KEY,
  id_log_retorno            numeric NOT NULL,
  sequencial_titulo_receber numeric,
  codigo_ocorrencia         numeric,
  descricao_ocorrencia      varchar(100),
  data_vencimento           timestamp(0),
  data_liquidacao           timestamp(0),
  acrescimo                 numeric(15,2),
  desconto                  numeric(15,2),
  valor_titulo              numeric(15,2),
  valor_pago                numeric(15,2),
  motivo                    varchar(100),
  liquidado                 numeric(1),
  carteira_banco            numeric
);
CREATE SEQUENCE tulva_fin.sq_log_retorno_item;
CREATE INDEX log_retorno_item_log ON tulva_fin.log_retorno_item (id_log_retorno);

CREATE TABLE tulva_fin.log_retorno_erro (
  id_log_retorno_erro numeric PRIMARY KEY,
  id_log_retorno      numeric NOT NULL,
  linha               numeric,
  mensagem            varchar(4000)
);
CREATE SEQUENCE tulva_fin.sq_log_retorno_erro;

-- Bank movements (ORIGEM 'R': a collection receipt).
CREATE TABLE tulva_fin.movimento_bancario (
  sequencial_movimento_bancario numeric PRIMARY KEY,
  origem                        varchar(1),
  codigo_historico              numeric,
  valor                         numeric(15,2),
  sequencial_conta_corrente     numeric,
  data                          timestamp(0),
  documento                     varchar(30),
  codigo_especie_movimento      varchar(5),
  codigo_empresa                numeric
);
CREATE SEQUENCE tulva_fin.sq_movimento_bancario;

CREATE TABLE tulva_fin.recebimento_titulo (
  id_recebimento_titulo         numeric PRIMARY KEY,
  sequencial_titulo_receber     numeric NOT NULL,
  sequencial_movimento_bancario numeric,
  codigo_tipo_baixa             numeric,
  data                          timestamp(0),
  valor_bruto                   numeric(15,2),
  valor_liquido                 numeric(15,2),
  acrescimo1                    numeric(15,2),
  conta_acrescimo1              numeric,
  desconto1                     numeric(15,2),
  conta_desconto1               numeric,
  usuario                       varchar(128)
);
CREATE SEQUENCE tulva_fin.sq_receb_titulo;
CREATE INDEX recebimento_titulo_titulo ON tulva_fin.recebimento_titulo (sequencial_titulo_receber);

-- A title received through its discounting borderô.
CREATE TABLE tulva_fin.recebimento_fatura (
  sequencial_recebimento_fatura numeric PRIMARY KEY,
  sequencial_titulo_receber     numeric NOT NULL,
  codigo_tipo_baixa             numeric,
  data                          timestamp(0),
  data_base                     timestamp(0),
  valor_bruto                   numeric(15,2),
  valor_liquido                 numeric(15,2),
  acrescimo1                    numeric(15,2),
  conta_acrescimo1              numeric,
  desconto1                     numeric(15,2),
  conta_desconto1               numeric,
  acrescimo2                    numeric(15,2),
  conta_acrescimo2              numeric,
  desconto2                     numeric(15,2),
  conta_desconto2               numeric
);
CREATE SEQUENCE tulva_fin.sq_recebimento_fatura;

-- The abatement instruction a receipt recorded, and that receipt (title or borderô receipt).
CREATE TABLE tulva_fin.relac_abatimento_cobranca (
  id_relac_abatimento_cobranca  numeric PRIMARY KEY,
  sequencial_instrucao_receber  numeric NOT NULL,
  id_recebimento_titulo         numeric,
  sequencial_recebimento_fatura numeric
);
CREATE SEQUENCE tulva_fin.sq_relac_abatimento_cobranca;
CREATE INDEX relac_abatimento_instrucao ON tulva_fin.relac_abatimento_cobranca (sequencial_instrucao_receber);
CREATE INDEX recebimento_fatura_titulo ON tulva_fin.recebimento_fatura (sequencial_titulo_receber);
CREATE INDEX IF NOT EXISTS instrucao_titulo_titulo ON tulva_fin.instrucao_titulo (sequencial_titulo_receber);

