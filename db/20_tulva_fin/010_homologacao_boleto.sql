-- Boleto homologation record: one row per charge species and bank account. While a row is
-- missing, boletos of that pair are not homologated.
CREATE TABLE tulva_fin.homologacao_boleto (
  id_homologacao_boleto     numeric PRIMARY KEY,
  id_especie_cobranca       numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL,
  versao_patch              varchar(30),
  homologado                varchar(1),
  chave_remessa_retorno     text,
  data_chave_remessa_ret    timestamp(0),
  usuario_chave_remessa_ret varchar(128),
  versao_chave_remessa_ret  numeric,
  chave_boleto              text,
  data_chave_boleto         timestamp(0),
  usuario_chave_boleto      varchar(128),
  versao_chave_boleto       numeric,
  CONSTRAINT homologacao_boleto_par UNIQUE (sequencial_conta_corrente, id_especie_cobranca)
);
CREATE SEQUENCE tulva_fin.sq_homologacao_boleto;

-- Divergences found by a remittance's homologation check. Each check takes its own number
-- (id_verificacao), writes its rows under it and reads and removes only those, so two
-- generations running at once never see or erase each other's divergences.
CREATE SEQUENCE tulva_fin.sq_verificacao_homologacao;
CREATE TABLE tulva_fin.divergencia_homologacao_boleto (
  id_verificacao            numeric NOT NULL,
  sequencial_conta_corrente numeric,
  id_especie_cobranca       numeric,
  sequencial_titulo_receber numeric,
  campo_alterado            varchar(200),
  valor_antigo              text,
  valor_novo                text
);
CREATE INDEX divergencia_homologacao_verificacao ON tulva_fin.divergencia_homologacao_boleto (id_verificacao);

-- Every key stored while a pair is in homologation.
CREATE SEQUENCE tulva_fin.sq_historico_homologacao;
CREATE TABLE tulva_fin.historico_homologacao (
  id_historico_homologacao  numeric PRIMARY KEY,
  sequencial_conta_corrente numeric,
  id_especie_cobranca       numeric,
  tipo                      varchar(1),
  sequencial_titulo_receber numeric,
  sequencial_remessa        numeric,
  usuario                   varchar(128),
  data                      timestamp(0)
);
