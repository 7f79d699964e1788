-- The stock account of a material group for a company (TULVA_FIS.CONTA_CONTABIL's key): the
-- import's freight distribution takes a referenced entry note's accounts from it.
ALTER TABLE tulva_mat.grupo_conta_contabil ADD COLUMN IF NOT EXISTS conta_estoque numeric;
