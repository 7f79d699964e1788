-- The settings that shape the receivable title detail: the cooperative's observations tab, the
-- profit-and-loss tab, the title's current account, data replication (the company of a saved
-- title locked), the academic origin "Mensalidades", and which agents a title's lookup offers.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS codigo_cooperativa            numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS controla_lucro_perda          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_corrente_titulo_receber numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_academico             numeric(1) DEFAULT 0;

-- The company's currency, which a new title of the company takes.
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS codigo_indice numeric;

-- The agent lookup offers only the customer's own agents when FILTRA_AGENTE_TITULO_RECEBER is 1.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS filtra_agente_titulo_receber numeric(1) DEFAULT 0;

-- The agents of each customer.
CREATE TABLE IF NOT EXISTS tulva_fin.cliente_representante (
  codigo_cliente       numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  PRIMARY KEY (codigo_cliente, codigo_representante)
);
