-- The return settings of a collection account's "Retorno" tab: the pledged collection per wallet
-- and the settlement per wallet (a row of CONTA_CORRENTE_RETORNO now has a key of its own, the
-- bank's wallet and the criterion that picks the wallet: 'T' the title's, 'B' the bank's).
CREATE TABLE IF NOT EXISTS tulva_fin.conta_carteira_caucionada (
  id_conta_carteira_caucionada numeric PRIMARY KEY,
  sequencial_conta_corrente    numeric NOT NULL,
  numero_carteira              varchar(20),
  dias_credito                 numeric DEFAULT 0
);
CREATE INDEX IF NOT EXISTS conta_carteira_caucionada_conta ON tulva_fin.conta_carteira_caucionada (sequencial_conta_corrente);
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_conta_carteira_caucionada;

ALTER TABLE tulva_fin.conta_corrente_retorno
  ADD COLUMN IF NOT EXISTS id_conta_corrente_retorno numeric,
  ADD COLUMN IF NOT EXISTS codigo_carteira_banco     varchar(20),
  ADD COLUMN IF NOT EXISTS criterio_carteira         varchar(1) DEFAULT 'T';
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_conta_corrente_retorno;
UPDATE tulva_fin.conta_corrente_retorno SET id_conta_corrente_retorno = nextval('tulva_fin.sq_conta_corrente_retorno')
 WHERE id_conta_corrente_retorno IS NULL;
CREATE UNIQUE INDEX IF NOT EXISTS conta_corrente_retorno_id ON tulva_fin.conta_corrente_retorno (id_conta_corrente_retorno);

-- The account of a collection account's credits and a settlement row's account are found by
-- their number.
CREATE INDEX IF NOT EXISTS conta_corrente_numero ON tulva_fin.conta_corrente (numero_conta);
