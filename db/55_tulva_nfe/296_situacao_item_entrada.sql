-- What the entry item's situation run reads of its three situations and its CFOP: the ICMS
-- situation's tax type (1 taxed), substitution, reduction type (0 none) and deferral; the IPI and
-- PIS/COFINS situations' tax types (PIS/COFINS 1 or 3 with values) and whether PIS/COFINS bear on
-- the average cost; the CFOP's nature type ("DE" in-state, "FE" out-of-state, "EI" import/export).
ALTER TABLE tulva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao  numeric,
  ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao     numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS diferimento             numeric DEFAULT 0;
ALTER TABLE tulva_fis.situacao_tributaria_ipi
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao  numeric;
ALTER TABLE tulva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao  numeric,
  ADD COLUMN IF NOT EXISTS incide_custo_medio      numeric(1) DEFAULT 0;
ALTER TABLE tulva_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS tipo_natureza           varchar(2);
