-- The user sees the item window's page "Critério Expedição".
ALTER TABLE tulva_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualiza_criterio_expedicao numeric(1) DEFAULT 0;
