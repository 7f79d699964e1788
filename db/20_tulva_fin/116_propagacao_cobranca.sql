-- What saving a collection account writes besides its own row: its wallet, its charge species,
-- the bank's wallets and the species of each bank account (those two tables are made in
-- 112_cadastros_cobranca.sql). Columns another script may also add are added only when missing.
ALTER TABLE tulva_fin.carteira
  ADD COLUMN IF NOT EXISTS descricao      varchar(100),
  ADD COLUMN IF NOT EXISTS prefixo_boleto varchar(20);

-- TIPO 'CO' with COBRANCA_ELETRONICA 1: a species collected by the bank through remittances;
-- MEIO_PAGAMENTO_SEFAZ 15 is the fiscal documents' "Boleto Bancário".
ALTER TABLE tulva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS codigo_empenho            numeric,
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric,
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric,
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca numeric,
  ADD COLUMN IF NOT EXISTS cobranca_eletronica       numeric(1),
  ADD COLUMN IF NOT EXISTS meio_pagamento_sefaz      numeric(2);
-- A species takes the account's description, which may have up to 100 characters.
ALTER TABLE tulva_fin.especie_cobranca ALTER COLUMN descricao TYPE varchar(100);

CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_especie_cobranca;
