-- Suppliers: the creditors of the payable titles, with their registered bank account (the
-- payment modality of a title may name another) and their contacts.
CREATE TABLE tulva_mat.fornecedor (
  codigo_fornecedor     numeric PRIMARY KEY,
  id_entidade           numeric,
  razao_social          varchar(100),
  nome_fantasia         varchar(100),
  -- 'F' natural person (CGC holds a CPF), 'J' legal person (a CNPJ).
  tipo_pessoa           varchar(1),
  cgc                   varchar(20),
  cgc_matriz            varchar(20),
  inscricao_estadual    varchar(20),
  endereco              varchar(100),
  numero                varchar(20),
  complemento           varchar(60),
  bairro                varchar(60),
  cidade                varchar(60),
  uf                    varchar(2),
  cep                   varchar(10),
  fone                  varchar(20),
  email                 varchar(400),
  codigo_banco          numeric,
  codigo_agencia        varchar(10),
  digito_agencia        varchar(2),
  conta_corrente        varchar(20),
  digito_conta_corrente varchar(2),
  tipo_conta            varchar(2),
  tipo_chave            varchar(2),
  chave_pix             varchar(100),
  codigo_empenho        numeric,
  ativo                 numeric(1) DEFAULT 1
);
CREATE INDEX fornecedor_cgc ON tulva_mat.fornecedor (cgc);
