-- The registries the collection parameters window reads and that no other part of the system
-- has made yet: account types, currencies (indices), representatives, the bank's wallets and the
-- species of each account, and the columns of existing tables it shows. Made IF NOT EXISTS, so
-- that the part of the system that owns a registry may make it first.

-- The account's type ("Conta Corrente", "Poupança" ...), by CONTA_CORRENTE.ID_TIPO_CONTA.
CREATE TABLE IF NOT EXISTS tulva_fin.tipo_conta_corrente (
  id_tipo_conta numeric PRIMARY KEY,
  descricao     varchar(60)
);

-- Currencies and indices of the titles (1 is the real).
CREATE TABLE IF NOT EXISTS tulva_fin.indice (
  codigo_indice numeric PRIMARY KEY,
  descricao     varchar(60)
);

-- Sales representatives (agents), each an entity of the installation.
CREATE TABLE IF NOT EXISTS tulva_fin.representante (
  codigo_representante numeric PRIMARY KEY,
  razao_social         varchar(100),
  id_entidade          numeric
);
-- How a representative is reached (the seller of a note announced to the trip-monitoring service).
ALTER TABLE tulva_fin.representante
  ADD COLUMN IF NOT EXISTS fone   varchar(30),
  ADD COLUMN IF NOT EXISTS e_mail varchar(200);

-- The wallets a bank works with, and the charge species each bank account collects.
CREATE TABLE IF NOT EXISTS tulva_fin.carteira_banco (
  id_carteira_banco numeric PRIMARY KEY,
  codigo_banco      numeric NOT NULL,
  codigo_carteira   numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_carteira_banco;
CREATE TABLE IF NOT EXISTS tulva_fin.conta_corrente_especie (
  id_conta_corrente_especie numeric PRIMARY KEY,
  codigo_empresa            numeric,
  id_especie_cobranca       numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_conta_corrente_especie;

-- Who homologated an account's boletos, and when.
ALTER TABLE tulva_fin.homologacao_boleto
  ADD COLUMN IF NOT EXISTS data_homologacao    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_homologacao varchar(128);

-- The auto text's name, as the lookups list it.
ALTER TABLE tulva.auto_texto ADD COLUMN IF NOT EXISTS nome varchar(200);

-- The client's tax number under its old name, as the lookups show it.
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS cgc varchar(20) GENERATED ALWAYS AS (cpf_cnpj) STORED;

-- Financial commitments: the accounting account of a charge species.
CREATE TABLE IF NOT EXISTS tulva_ger.empenho (
  codigo_empenho           numeric PRIMARY KEY,
  descricao                varchar(100),
  ativo                    numeric(1) DEFAULT 1,
  tipo_empenho_financeiro  numeric(1) DEFAULT 1
);

-- The account through which a correspondent bank collects for this one.
ALTER TABLE tulva_fin.conta_corrente ADD COLUMN IF NOT EXISTS seq_conta_correspondente numeric;
