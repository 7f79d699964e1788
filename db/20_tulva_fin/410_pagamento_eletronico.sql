-- Electronic supplier payments: a payment of one of the company's accounts, its items (payable
-- titles through one of their modalities, transfers to the company's own accounts), the account's
-- payment parameters, the banks' payment-file routines and the faults of the files being sent.

-- The bank's payment-file routines (the names of the exports the host calls) and layout.
ALTER TABLE tulva_fin.banco
  ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico  varchar(100),
  ADD COLUMN IF NOT EXISTS retorno_pagamento_eletronico  varchar(100),
  -- "CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500" or "CNAB 600".
  ADD COLUMN IF NOT EXISTS leiaute_pagfor                varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_ispb                   varchar(8),
  ADD COLUMN IF NOT EXISTS versao_leiaute_arquivo_pagfor varchar(3),
  ADD COLUMN IF NOT EXISTS densidade_gravacao_pagfor     varchar(5),
  ADD COLUMN IF NOT EXISTS numero_inicial_remessa_pagfor varchar(5);

-- The account's agreement for supplier payments and its complementary account (PAGFOR).
ALTER TABLE tulva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagfor varchar(20),
  ADD COLUMN IF NOT EXISTS conta_complementar     varchar(7),
  ADD COLUMN IF NOT EXISTS identificacao_empresa  varchar(20);

-- The payment parameters of an account: approvals, the write-off it makes, the folders of its
-- remittance and return files, and the count of the files it sent (SEQUENCIAL_PAGA_ELETRONICO).
CREATE TABLE tulva_fin.parametro_pagamento_eletronico (
  sequencial_conta_corrente  numeric PRIMARY KEY,
  quantidade_aprovacao       numeric,
  codigo_tipo_baixa          numeric,
  codigo_especie_movimento   varchar(5),
  codigo_historico_bancario  numeric,
  diretorio_arquivo_remessa  varchar(400),
  diretorio_arquivo_retorno  varchar(400),
  sequencial_paga_eletronico numeric DEFAULT 0
);

CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_pagamento_eletronico;

-- TIPO 'E' electronic. SITUACAO 'A' approved (ready to go), 'E' sent; NOME_ARQUIVO the file's
-- name without folder and extension, whose last two characters number the files of a day.
CREATE TABLE tulva_fin.pagamento_eletronico (
  sequencial_pagamento      numeric PRIMARY KEY,
  codigo_empresa            numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL,
  numero_pagamento          numeric,
  data_pagamento            timestamp(0) NOT NULL,
  tipo                      varchar(1) DEFAULT 'E',
  situacao                  varchar(1) DEFAULT 'A',
  nome_arquivo              varchar(100),
  usuario                   varchar(128),
  data_criacao              timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX pagamento_eletronico_data ON tulva_fin.pagamento_eletronico (data_pagamento);

CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_item_pagamento_eletronico;

-- A payable title in a payment, through one of its modalities. RETORNO: E sent, O confirmed by
-- the bank, R refused, F finished.
CREATE TABLE tulva_fin.item_pagamento_eletronico (
  sequencial_item_pagamento  numeric PRIMARY KEY,
  sequencial_pagamento       numeric NOT NULL,
  sequencial_titulo_pagar    numeric NOT NULL,
  id_titulo_pagar_modalidade numeric,
  retorno                    varchar(1)
);
CREATE INDEX item_pagamento_eletronico_pagamento ON tulva_fin.item_pagamento_eletronico (sequencial_pagamento);

CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_item_pagamento_transf;

-- A transfer of the payment to another account of the company.
CREATE TABLE tulva_fin.item_pagamento_transferencia (
  id_item_pagamento_transf          numeric PRIMARY KEY,
  sequencial_pagamento              numeric NOT NULL,
  sequencial_conta_corrente_destino numeric NOT NULL,
  valor                             numeric(15,2) NOT NULL,
  modalidade_pagamento              varchar(3),
  finalidade_doc                    varchar(5),
  retorno                           varchar(1)
);
CREATE INDEX item_pagamento_transferencia_pagamento ON tulva_fin.item_pagamento_transferencia (sequencial_pagamento);

CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_execucao_remessa_pagfor;

-- The faults found in the titles of a payment file being prepared, one row each, kept by the
-- run that found them (ID_EXECUCAO, from SQ_EXECUCAO_REMESSA_PAGFOR): a run reads and shows its
-- own rows, so that two runs never see each other's and an older run's rows never cancel a new
-- one. The rows of a cancelled run stay.
CREATE TABLE tulva_fin.log_remessa_pagfor (
  id_execucao             numeric NOT NULL,
  sequencial_titulo_pagar numeric,
  codigo_fornecedor       numeric,
  observacao              varchar(4000),
  data                    timestamp(0) DEFAULT localtimestamp(0),
  usuario                 varchar(128) DEFAULT current_user
);
CREATE INDEX log_remessa_pagfor_execucao ON tulva_fin.log_remessa_pagfor (id_execucao);
