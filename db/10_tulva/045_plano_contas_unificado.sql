-- PLANO_CONTAS_UNIFICADO 1: the accounting plan is shared by the companies, and a collection
-- account's accounting account must be a leaf of it. Added only when missing.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1) DEFAULT 0;
