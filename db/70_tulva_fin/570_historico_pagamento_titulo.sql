-- What a payable's payment history reads besides its bank payments and invoice settlements: the
-- modality row a bank payment went out through, the invoice settlements awaiting approval, the
-- reversals of payments (each with the movement it reversed and the movement it generated) and the
-- goods-return notes an invoice settlement offsets.
ALTER TABLE tulva_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric,
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa          numeric,
  ADD COLUMN IF NOT EXISTS usuario                    varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao               timestamp(0) DEFAULT localtimestamp(0);
CREATE INDEX IF NOT EXISTS pagamento_titulo_modalidade ON tulva_fin.pagamento_titulo (id_titulo_pagar_modalidade);

ALTER TABLE tulva_fin.pagamento_fatura
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric,
  ADD COLUMN IF NOT EXISTS usuario           varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao      timestamp(0) DEFAULT localtimestamp(0);

-- An invoice settlement of a payable waiting in the approval workflow (SITUACAO 'P' pending).
CREATE TABLE IF NOT EXISTS tulva_ger.pagamento_fatura_wf (
  sequencial_pagamento_fatura_wf numeric PRIMARY KEY,
  sequencial_titulo_pagar        numeric NOT NULL,
  data                           timestamp(0),
  codigo_tipo_baixa              numeric,
  valor_bruto                    numeric(15,2) DEFAULT 0,
  valor_liquido                  numeric(15,2) DEFAULT 0,
  situacao                       varchar(1),
  usuario                        varchar(30),
  data_criacao                   timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_wf_titulo ON tulva_ger.pagamento_fatura_wf (sequencial_titulo_pagar);

-- A reversal of payments: the bank movement it reversed and the one it generated.
CREATE TABLE IF NOT EXISTS tulva_fin.estorno_pagamento (
  id_estorno_pagamento   numeric PRIMARY KEY,
  id_movimento_estornado numeric NOT NULL,
  id_movimento_gerado    numeric NOT NULL,
  data                   timestamp(0),
  usuario                varchar(30),
  data_criacao           timestamp(0) DEFAULT localtimestamp(0)
);
-- The payable titles a reversal touched, each with the amounts reversed.
CREATE TABLE IF NOT EXISTS tulva_fin.estorno_pagamento_titulo (
  id_estorno_pagamento    numeric NOT NULL,
  sequencial_titulo_pagar numeric NOT NULL,
  codigo_tipo_baixa       numeric,
  valor_bruto             numeric(15,2) DEFAULT 0,
  valor_liquido           numeric(15,2) DEFAULT 0,
  PRIMARY KEY (id_estorno_pagamento, sequencial_titulo_pagar)
);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_titulo ON tulva_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

-- The goods-return note an invoice settlement offsets.
CREATE TABLE IF NOT EXISTS tulva_mat.nota_devolucao_abatimento (
  sequencial_pagamento_fatura numeric NOT NULL,
  sequencial_nota_devolucao   numeric NOT NULL,
  PRIMARY KEY (sequencial_pagamento_fatura, sequencial_nota_devolucao)
);

-- Whether a supplier entity's account is still in use: a new modality row takes its bank data from
-- the first active one.
ALTER TABLE tulva_fin.conta_corrente_entidade ADD COLUMN IF NOT EXISTS ativa numeric(1) DEFAULT 1;
