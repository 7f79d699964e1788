-- The right to correct a return item that the bank did not register (occurrence 16 made 12).
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS corrige_retorno_cobranca numeric(1);
