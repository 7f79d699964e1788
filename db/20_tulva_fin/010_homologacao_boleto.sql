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
