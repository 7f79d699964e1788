-- What the invoicing windows read of an outgoing note: its company, exit date, agent and totals
-- (its charge species is 100's); SITUACAO "G" generated, "I" printed.
ALTER TABLE tulva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_empresa       numeric,
  ADD COLUMN IF NOT EXISTS data_saida           timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_representante numeric,
  ADD COLUMN IF NOT EXISTS total_produtos       numeric(15,2);

-- The last note number a company printed on its pre-printed forms.
CREATE TABLE IF NOT EXISTS tulva_mat.nota_saida_sequencia (
  codigo_empresa numeric PRIMARY KEY,
  sequencia_nota numeric NOT NULL DEFAULT 0
);
