-- A return occurrence report as the supplier-document import finds and ties it: the customer that
-- returns the goods, and whether an entry note has received it (0 not yet, 1 received).
ALTER TABLE tulva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric,
  ADD COLUMN IF NOT EXISTS nota_entrada   numeric(1) DEFAULT 0;
