-- What the freight title dialog proposes: the company's receivable cost object, charge species and
-- accounts for freight inside the state ('DE') and outside it, and its payable freight account.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS objeto_custo_receber_frete numeric,
  ADD COLUMN IF NOT EXISTS especie_cobranca_frete     numeric,
  ADD COLUMN IF NOT EXISTS empenho_receber_de_frete   numeric,
  ADD COLUMN IF NOT EXISTS empenho_receber_fe_frete   numeric,
  ADD COLUMN IF NOT EXISTS empenho_frete              numeric;

-- The export name of a freight-bill print routine; empty prints on the built-in layout.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS imprime_ctrc varchar(100);
