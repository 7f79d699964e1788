-- The columns a payable's payment history shows besides what its totals read: the payment's
-- currency and quotation and its note, the additions and discounts of the invoice settlements
-- (approved or waiting) and of the reversals, and whether a bank movement was reconciled
-- (SITUACAO 'C').
ALTER TABLE tulva_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS moeda_pagamento numeric,
  ADD COLUMN IF NOT EXISTS valor_cotacao   numeric(15,6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao      varchar(500);
ALTER TABLE tulva_fin.pagamento_fatura
  ADD COLUMN IF NOT EXISTS acrescimo1 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo2 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto1  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto2  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao varchar(500);
ALTER TABLE tulva_ger.pagamento_fatura_wf
  ADD COLUMN IF NOT EXISTS acrescimo1 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo2 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto1  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto2  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao varchar(500);
ALTER TABLE tulva_fin.estorno_pagamento_titulo
  ADD COLUMN IF NOT EXISTS acrescimo1      numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo2      numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto1       numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto2       numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS moeda_pagamento numeric,
  ADD COLUMN IF NOT EXISTS valor_cotacao   numeric(15,6) DEFAULT 0;
ALTER TABLE tulva_fin.movimento_bancario ADD COLUMN IF NOT EXISTS situacao varchar(1);

-- An electronic payment's cancellation: the return it had and its settlement date at that moment.
ALTER TABLE tulva_fin.historico_cancelamento_pagfor
  ADD COLUMN IF NOT EXISTS retorno    varchar(1),
  ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);

-- A cancelled settlement (TIPO 'P' of a payable, 'R' of a receivable, ID_DOCUMENTO its title):
-- the settlement's date and value, who cancelled it and when.
CREATE TABLE IF NOT EXISTS tulva_fin.historico_cancelamento_liquida (
  id_historico_cancelamento numeric PRIMARY KEY,
  tipo                      varchar(1) NOT NULL,
  id_documento              numeric NOT NULL,
  data                      timestamp(0),
  valor                     numeric(15,2),
  usuario                   varchar(30),
  data_criacao              timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX IF NOT EXISTS historico_cancelamento_liquida_documento
  ON tulva_fin.historico_cancelamento_liquida (tipo, id_documento);

-- A conversion of payables: its company, date and value; each item names an origin title, a
-- destination title and the origin's value taken.
CREATE TABLE IF NOT EXISTS tulva_fin.conversao_titulo_pagar (
  sequencial_conversao numeric PRIMARY KEY,
  codigo_empresa       numeric NOT NULL,
  data                 timestamp(0),
  valor                numeric(15,2)
);
ALTER TABLE tulva_fin.item_conversao_pagar
  ADD COLUMN IF NOT EXISTS sequencial_conversao numeric,
  ADD COLUMN IF NOT EXISTS valor                numeric(15,2);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_conversao ON tulva_fin.item_conversao_pagar (sequencial_conversao);

-- A supplier advance paid for a trip: such an advance is not compensated on the payable.
CREATE TABLE IF NOT EXISTS tulva_ven.adiantamento_viagem (
  id_adiantamento_viagem     numeric PRIMARY KEY,
  id_adiantamento_fornecedor numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS adiantamento_viagem_fornecedor ON tulva_ven.adiantamento_viagem (id_adiantamento_fornecedor);
-- The occurrence type that marks a payable advance as compensated.
ALTER TABLE tulva_fin.parametros ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric;
