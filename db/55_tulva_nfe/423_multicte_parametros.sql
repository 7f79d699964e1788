-- The Multi CT-e import's settings of a company (TULVA_VEN.PARAMETROS): the entry categories of
-- ordinary and complementary CT-e, the ledger account and the cost object of the freight.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS multicte_categoria       numeric,
  ADD COLUMN IF NOT EXISTS multicte_comp_categoria  numeric,
  ADD COLUMN IF NOT EXISTS multicte_conta_contabil  numeric,
  ADD COLUMN IF NOT EXISTS multicte_objeto_custo    numeric;
