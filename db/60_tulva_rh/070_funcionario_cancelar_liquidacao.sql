-- CANCELAR_LIQUIDACAO: the user may cancel settlements in the settlement console (0 or no row: not).
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS cancelar_liquidacao numeric(1) DEFAULT 0;
