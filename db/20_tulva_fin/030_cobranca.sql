-- Banks, agencies, accounts, wallets and species of the collection.
CREATE TABLE tulva_fin.banco (
  codigo_banco                numeric PRIMARY KEY,
  nome                        varchar(60),
  sequencial_conta_corrente   numeric,          -- the bank's default account
  remessa_cobranca_eletronica varchar(100),     -- the writer's export name
  prefixo_remessa             varchar(60),
  extensao_remessa            varchar(20),
  retorno_cobranca_eletronica varchar(100),
  prefixo_retorno             varchar(60),
  extensao_retorno            varchar(20),
  layout_arquivo_remessa      varchar(20),
  densidade_gravacao          varchar(5),
  versao_leiaute_arquivo      varchar(3),
  versao_leiaute_lote         varchar(3),
  -- The boleto message the users write for the bank, with tags ("<numero nota>") filled per title.
  observacao_boleto           varchar(4000)
);

CREATE TABLE tulva_fin.agencia (
  sequencial_agencia numeric PRIMARY KEY,
  codigo_banco       numeric NOT NULL,
  codigo_agencia     varchar(10),
  digito_agencia     varchar(2),
  nome               varchar(60),
  cnpj               varchar(20)
);

-- TIPO_REMESSA: "TM" file by a writer, "PM"/"PA" boleto web service (manual/automatic).
-- LAYOUT_REMESSA: 0 CNAB240 Febraban, 1 CNAB 400, 2 CNAB 444, 3 CNAB240 Autbank.
CREATE TABLE tulva_fin.conta_corrente (
  sequencial_conta_corrente      numeric PRIMARY KEY,
  sequencial_agencia             numeric NOT NULL,
  codigo_empresa                 numeric NOT NULL,
  numero_conta                   varchar(20) NOT NULL,
  digito_conta                   varchar(2),
  nome                           varchar(60),
  ativa                          varchar(1) DEFAULT 'S',
  tipo_remessa                   varchar(2),
  numeracao_remessa_anual        numeric(1) DEFAULT 0,
  layout_remessa                 numeric(1) DEFAULT 1,
  remessa_cobranca_eletronica    varchar(100),
  prefixo_remessa                varchar(60),
  extensao_remessa               varchar(20),
  ignorar_prefixo_remessa        numeric(1),
  ignorar_extensao_remessa       numeric(1),
  retorno_cobranca_eletronica    varchar(100),
  prefixo_retorno                varchar(60),
  extensao_retorno               varchar(20),
  codigo_cedente                 varchar(20),
  digito_cedente                 varchar(2),
  codigo_empresa_banco           varchar(20),
  identificacao_empresa_cobranca varchar(20),
  aceite_cobranca                varchar(1),
  imprime_sacador_avalista       numeric(1) DEFAULT 0,
  sacador_avalista               varchar(60),
  tipo_pessoa_avalista           varchar(1),
  cpf_cnpj_avalista              varchar(20),
  nome_empresa_mae               varchar(60),
  nome_beneficiario              varchar(60),
  utiliza_cobrebemx              numeric(1) DEFAULT 0,
  prefixo_boleto                 varchar(20),
  uso_banco_cobranca             varchar(30),
  tipo_cnpj_remessa              varchar(1),
  dias_receb_apos_vencimento     numeric,
  posto_agencia                  varchar(5),
  diretorio_remessa_conta        varchar(400),
  email_notificacao              varchar(400),
  id_auto_texto                  numeric,
  gerar_remessa_xml_nfe          numeric(1),
  seq_conta_credito              numeric,
  cobranca_caucionada            numeric(1),
  retorno_data_baixa_titulo      numeric(1),
  dias_credito_caucionada        numeric,
  valida_prefixo_ext_retorno     numeric(1)
);

-- TIPO_COBRANCA: 0 simple, 1 pledged, 2 discounted, 4 linked. IMPRIME_BOLETO 1: the company
-- prints the boleto (and so gives the nosso número).
CREATE TABLE tulva_fin.carteira (
  codigo_carteira    numeric PRIMARY KEY,
  carteira_remessa   varchar(5),
  carteira_impressao varchar(5),
  instrucao_1        varchar(2),
  instrucao_2        varchar(2),
  variacao           varchar(5),
  especie_boleto     varchar(5),
  tipo_cobranca      numeric(1) DEFAULT 0,
  imprime_boleto     numeric(1) DEFAULT 0,
  dias_protesto      numeric,
  dias_devolucao     numeric
);

-- IMPRESSAO_VENCIMENTO_FAT "O": boletos carry the original due date.
CREATE TABLE tulva_fin.especie_cobranca (
  id_especie_cobranca      numeric PRIMARY KEY,
  descricao                varchar(60),
  codigo_carteira          numeric,
  impressao_vencimento_fat varchar(1),
  cobranca_registrada      numeric(1)
);

CREATE TABLE tulva_fin.especie_titulo (
  sequencial_especie_titulo numeric PRIMARY KEY,
  codigo_especie            varchar(5) NOT NULL,
  descricao                 varchar(60),
  remessa_bancaria          numeric(1) DEFAULT 1
);

-- Municipalities. ID_CIDADE (from SQ_CIDADE) is the key the postal-code lookup writes, CODIGO
-- the same number, CODIGO_MUNICIPIO_IBGE the municipality's IBGE code.
CREATE TABLE tulva_fin.cidade (
  codigo_cidade         numeric PRIMARY KEY,
  descricao             varchar(60),
  uf                    varchar(2),
  id_cidade             numeric UNIQUE,
  codigo                numeric,
  codigo_municipio_ibge numeric
);
CREATE SEQUENCE tulva_fin.sq_cidade;
CREATE INDEX cidade_uf_ibge ON tulva_fin.cidade (uf, codigo_municipio_ibge);

-- Postal codes (hyphenated); CODIGO_CIDADE the city's key. The postal-code lookup adds the codes
-- it meets with their street and district.
CREATE TABLE tulva_fin.cep (
  cep           varchar(10) PRIMARY KEY,
  codigo_cidade numeric,
  logradouro    varchar(200),
  bairro        varchar(100)
);

-- Payers. The *_cobranca columns are the billing address, used when given.
CREATE TABLE tulva_fin.cliente (
  codigo_cliente     numeric PRIMARY KEY,
  razao_social       varchar(100),
  tipo_pessoa        varchar(1),
  cpf_cnpj           varchar(20),
  endereco           varchar(100),
  numero             varchar(20),
  bairro             varchar(60),
  cidade             varchar(60),
  uf                 varchar(2),
  cep                varchar(10),
  fone               varchar(20),
  endereco_cobranca  varchar(100),
  numero_cobranca    varchar(20),
  bairro_cobranca    varchar(60),
  cidade_cobranca    varchar(60),
  uf_cobranca        varchar(2),
  cep_cobranca       varchar(10),
  fone_cobranca      varchar(20)
);

-- Per company: default bank, remittance folder, the bank write-off instruction kind.
CREATE TABLE tulva_fin.parametros (
  codigo_empresa               numeric PRIMARY KEY,
  banco_padrao                 numeric,
  diretorio_remessa            varchar(400),
  codigo_instrucao_baixa_banco numeric
);

CREATE TABLE tulva_fin.bordero (
  sequencial_bordero numeric PRIMARY KEY,
  data               timestamp(0),
  codigo_empresa     numeric
);

-- Receivable titles.
CREATE TABLE tulva_fin.titulo_receber (
  sequencial_titulo_receber      numeric PRIMARY KEY,
  codigo_empresa                 numeric NOT NULL,
  codigo_empresa_local           numeric,
  numero_titulo                  varchar(30) NOT NULL,
  parcela                        numeric,
  codigo_cliente                 numeric,
  codigo_representante           numeric,
  data_emissao                   timestamp(0),
  data_vencimento                timestamp(0),
  data_vencimento_original       timestamp(0),
  valor                          numeric(15,2),
  multa                          numeric(15,4),
  mora_diaria                    numeric(15,4),
  desconto                       numeric(15,4),
  data_desconto                  timestamp(0),
  abatimento                     numeric(15,2),
  observacao                     varchar(4000),
  codigo_banco                   numeric,
  banco_correspondente           numeric,
  sequencial_conta_corrente      numeric,
  seq_conta_correspondente       numeric,
  sequencial_especie_titulo      numeric,
  id_especie_cobranca            numeric,
  codigo_indice                  numeric DEFAULT 1,
  data_baixa                     timestamp(0),
  numero_titulo_banco            varchar(30),
  nosso_numero_bcocorrespondente varchar(30),
  identificador_titulo_banco     varchar(30),
  situacao_aprovacao             varchar(1),
  sequencial_bordero             numeric,
  homologacao                    numeric(1) DEFAULT 0,
  id_integracao_plugboleto       varchar(60),
  tipo_remessa                   varchar(2)
);

-- Title to outgoing note and to order.
CREATE TABLE tulva_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric NOT NULL,
  sequencial_nota_saida     numeric,
  sequencial_pedido         numeric
);
-- The remittance queries look up each title's notes: without this, one scan per title.
CREATE INDEX relacionamento_titulo_receber_titulo ON tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber);

CREATE TABLE tulva_fin.conversao_titulo_receber (
  sequencial_conversao numeric PRIMARY KEY
);

-- An item names either the origin title (converted) or the destination title (made).
CREATE TABLE tulva_fin.item_conversao_receber (
  sequencial_conversao      numeric NOT NULL,
  sequencial_titulo_origem  numeric,
  sequencial_titulo_destino numeric
);

-- Instruction kinds. CAMPO_MODIFICACAO "A" with TIPO_COMPLEMENTO "N": an abatement whose amount
-- is the instruction's complement. OCORRENCIA_PLUGBOLETO: the web-service occurrence.
CREATE TABLE tulva_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric PRIMARY KEY,
  descricao                 varchar(60),
  gera_remessa              numeric(1) DEFAULT 1,
  atualiza_titulo           numeric(1) DEFAULT 0,
  campo_modificacao         varchar(1),
  tipo_modificacao          varchar(1),
  tipo_complemento          varchar(1),
  ocorrencia_plugboleto     numeric
);

-- A bank's mapping of an instruction kind: its occurrence code in remittances and returns.
CREATE TABLE tulva_fin.instrucao_banco (
  codigo_banco                  numeric NOT NULL,
  codigo_instrucao_cobranca     numeric NOT NULL,
  codigo_instrucao_remessa      varchar(5),
  codigo_instrucao_retorno      varchar(5),
  nao_enviar                    numeric(1) DEFAULT 0,
  aguarda_confirmacao_entrada   numeric(1),
  instrucao_confirmacao_entrada numeric,
  retorna_tit_carteira_cobranca numeric(1),
  tipo_cobranca1                varchar(5),
  tipo_cobranca2                varchar(5),
  PRIMARY KEY (codigo_banco, codigo_instrucao_cobranca)
);

-- Remittances. Numbers go per company and account (per year with annual numbering).
CREATE TABLE tulva_fin.remessa (
  sequencial_remessa        numeric PRIMARY KEY,
  codigo_empresa            numeric NOT NULL,
  codigo_banco              numeric NOT NULL,
  sequencial_conta_corrente numeric,
  data                      timestamp(0) NOT NULL,
  numero_remessa            numeric NOT NULL,
  nome_arquivo              varchar(400),
  data_envio                timestamp(0),
  usuario                   varchar(128),
  id_layout_rem             numeric,
  situacao                  varchar(1),
  arquivo                   text,
  mensagem                  varchar(4000)
);
CREATE SEQUENCE tulva_fin.sq_remessa;
CREATE INDEX remessa_conta ON tulva_fin.remessa (codigo_empresa, sequencial_conta_corrente, numero_remessa);

-- Instructions of titles; pending while SEQUENCIAL_REMESSA is null.
CREATE TABLE tulva_fin.instrucao_titulo (
  sequencial_instrucao_receber numeric PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL,
  codigo_instrucao_cobranca    numeric NOT NULL,
  data                         timestamp(0),
  usuario                      varchar(128),
  complemento                  varchar(100),
  sequencial_remessa           numeric,
  sequencial_bordero           numeric,
  situacao_aprovacao           varchar(1),
  id_boletim_ocorrencia_dev    numeric
);
CREATE INDEX instrucao_titulo_remessa ON tulva_fin.instrucao_titulo (sequencial_remessa);
CREATE INDEX instrucao_titulo_titulo ON tulva_fin.instrucao_titulo (sequencial_titulo_receber);

-- Collection parameters may refer to a remittance (the web-service wizard's).
CREATE TABLE tulva_fin.parametros_cobranca (
  id_parametros_cobranca numeric PRIMARY KEY,
  sequencial_remessa     numeric
);

-- Errors the boleto web service returned for a remittance.
CREATE TABLE tulva_fin.erros_remessa_plugboleto (
  id_erros_remessa_plugboleto numeric PRIMARY KEY,
  sequencial_remessa          numeric NOT NULL,
  erro                        varchar(4000),
  data                        timestamp(0)
);
CREATE SEQUENCE tulva_fin.sq_erros_remessa_plugboleto;

-- Remittance numbers come from MAX + 1 when the row is made, so two users adding a remittance
-- to the same account at once would propose the same number. Every insert takes its turn on the
-- company and account (until its transaction ends) and, when its number is already taken (in
-- the same year, for accounts numbered by year), gets the next free one.
CREATE FUNCTION tulva_fin.remessa_numeracao() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  anual boolean;
BEGIN
  PERFORM pg_advisory_xact_lock(7571, hashtext(trunc(NEW.codigo_empresa)::text || '/'
                                               || trunc(coalesce(NEW.sequencial_conta_corrente, 0))::text));
  SELECT coalesce(c.numeracao_remessa_anual, 0) = 1 INTO anual
    FROM tulva_fin.conta_corrente c WHERE c.sequencial_conta_corrente = NEW.sequencial_conta_corrente;
  IF EXISTS (SELECT 1 FROM tulva_fin.remessa r
              WHERE r.codigo_empresa = NEW.codigo_empresa
                AND r.sequencial_conta_corrente IS NOT DISTINCT FROM NEW.sequencial_conta_corrente
                AND r.numero_remessa = NEW.numero_remessa
                AND (NOT coalesce(anual, false) OR extract(year FROM r.data) = extract(year FROM NEW.data))) THEN
    SELECT coalesce(max(r.numero_remessa), 0) + 1 INTO NEW.numero_remessa
      FROM tulva_fin.remessa r
     WHERE r.codigo_empresa = NEW.codigo_empresa
       AND r.sequencial_conta_corrente IS NOT DISTINCT FROM NEW.sequencial_conta_corrente
       AND (NOT coalesce(anual, false) OR extract(year FROM r.data) = extract(year FROM NEW.data));
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER remessa_numeracao BEFORE INSERT ON tulva_fin.remessa
  FOR EACH ROW EXECUTE FUNCTION tulva_fin.remessa_numeracao();

-- What the bank register keeps of a bank besides the collection: its web page, the cheque
-- columns of the second and third cheque of a sheet and of a post-dated cheque's due date
-- (ANO_QUANTIDADE_CASAS: 4 or 2 digits of the year; DESCRICAO_VENCIMENTO printed before the due
-- date), the cheque printer's digit, and the settings other windows keep (rate, address, the
-- guaranteed and collection accounts, whether the bank enters the cash flow).
ALTER TABLE tulva_fin.banco
  ADD COLUMN IF NOT EXISTS home_page                  varchar(100),
  ADD COLUMN IF NOT EXISTS coluna_valor_cheque2       numeric,
  ADD COLUMN IF NOT EXISTS coluna_valor_cheque3       numeric,
  ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque2    numeric,
  ADD COLUMN IF NOT EXISTS coluna_extenso1_cheque3    numeric,
  ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque2    numeric,
  ADD COLUMN IF NOT EXISTS coluna_extenso2_cheque3    numeric,
  ADD COLUMN IF NOT EXISTS coluna_nominal_cheque2     numeric,
  ADD COLUMN IF NOT EXISTS coluna_nominal_cheque3     numeric,
  ADD COLUMN IF NOT EXISTS coluna_data_cheque2        numeric,
  ADD COLUMN IF NOT EXISTS coluna_data_cheque3        numeric,
  ADD COLUMN IF NOT EXISTS coluna_ano_cheque2         numeric,
  ADD COLUMN IF NOT EXISTS coluna_ano_cheque3         numeric,
  ADD COLUMN IF NOT EXISTS linha_vencimento           numeric,
  ADD COLUMN IF NOT EXISTS coluna_vencimento          numeric,
  ADD COLUMN IF NOT EXISTS ano_quantidade_casas       numeric(1),
  ADD COLUMN IF NOT EXISTS descricao_vencimento       varchar(30),
  ADD COLUMN IF NOT EXISTS digito_impressora_cheque   varchar(10),
  ADD COLUMN IF NOT EXISTS taxa                       numeric(15,4),
  ADD COLUMN IF NOT EXISTS endereco                   varchar(100),
  ADD COLUMN IF NOT EXISTS cidade                     varchar(60),
  ADD COLUMN IF NOT EXISTS cep                        varchar(10),
  ADD COLUMN IF NOT EXISTS sequencial_conta_garantida numeric,
  ADD COLUMN IF NOT EXISTS incide_fluxo               numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_conta_cobranca  numeric;
