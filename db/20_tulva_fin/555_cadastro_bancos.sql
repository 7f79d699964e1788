-- The bank register's own rows: how a bank's statement texts map to bank histories, and the
-- financial products a bank offers; and the columns of the bank it reads but leaves to others.

ALTER TABLE tulva_fin.banco
  ADD COLUMN IF NOT EXISTS pos_id_titulo_codigo_barra numeric,
  ADD COLUMN IF NOT EXISTS tam_id_titulo_codigo_barra numeric,
  ADD COLUMN IF NOT EXISTS prefixo_boleto             varchar(20);

-- One statement text of a bank (upper case, as the statement shows it) with the histories of a
-- credit and of a debit line; either, both or neither may be given. FORMA_BUSCA_HIST_BANCARIO:
-- 0 the exact text, 1 a text that starts with it.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_histor_conciliacao_extrato;
CREATE TABLE IF NOT EXISTS tulva_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato  numeric PRIMARY KEY,
  codigo_banco                   numeric NOT NULL REFERENCES tulva_fin.banco (codigo_banco),
  historico_correspondente       varchar(100) NOT NULL,
  codigo_historico_bancario      numeric,
  codigo_historico_bancario_deb  numeric,
  atualiza_extrato               numeric(1) DEFAULT 1,
  forma_busca_hist_bancario      numeric(1) DEFAULT 0
);

-- A financial product a bank offers; a product once per bank.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_banco_produto_financeiro;
CREATE TABLE IF NOT EXISTS tulva_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric PRIMARY KEY,
  id_produto_financeiro       numeric NOT NULL REFERENCES tulva_fin.produto_financeiro (id_produto_financeiro),
  codigo_banco                numeric NOT NULL REFERENCES tulva_fin.banco (codigo_banco),
  UNIQUE (codigo_banco, id_produto_financeiro)
);

-- A bank's barcode types; at most one is the bank's default (CODIGO_BARRA_PADRAO 1), which the
-- partial unique index holds also against two sessions saving at once.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_tipo_codbar;
CREATE TABLE IF NOT EXISTS tulva_fin.tipo_codbar (
  id_tipo_codbar      numeric PRIMARY KEY,
  codigo_banco        numeric NOT NULL REFERENCES tulva_fin.banco (codigo_banco),
  descricao           varchar(100),
  codigo_barra_padrao numeric(1) NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IF NOT EXISTS tipo_codbar_padrao ON tulva_fin.tipo_codbar (codigo_banco)
  WHERE codigo_barra_padrao = 1;

-- One field of a type's layout: the column of TITULO_PAGAR_MODALIDADE it fills, where it starts
-- in the code and how long it is; TIPO 0 the barcode, 1 the digitable line.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_config_boleto;
CREATE TABLE IF NOT EXISTS tulva_fin.config_boleto (
  sequencial_config_boleto numeric PRIMARY KEY,
  id_tipo_codbar           numeric NOT NULL REFERENCES tulva_fin.tipo_codbar (id_tipo_codbar),
  codigo_banco             numeric,
  tipo                     numeric(1) NOT NULL DEFAULT 0,
  ordem                    numeric,
  nome_campo               varchar(30),
  descricao                varchar(60),
  posicao                  numeric,
  tamanho                  numeric
);
CREATE OR REPLACE VIEW tulva_fin.v_config_boleto AS
SELECT c.*, CASE c.tipo WHEN 0 THEN 'Código Barra' ELSE 'Linha Digitável' END AS descricao_tipo
  FROM tulva_fin.config_boleto c;
