-- The print routines outgoing invoicing dispatches to by name (imprime_nota_saida,
-- imprime_duplicata), and whether the note's first form number is typed (controla_formulario > 0).
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS imprime_nota_saida  varchar(100),
  ADD COLUMN IF NOT EXISTS imprime_duplicata   varchar(100),
  ADD COLUMN IF NOT EXISTS controla_formulario numeric DEFAULT 0;
