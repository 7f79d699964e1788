-- The observation texts the document manager edits while a document is typed: the CT-e's general
-- observations and the manifest's complementary information (the notes' columns are in
-- 55_tulva_nfe/115 and 117; the CT-e table is 115_cte_impressao.sql's).
ALTER TABLE tulva_fis.cte ADD COLUMN IF NOT EXISTS observacoes_gerais varchar(2000);
ALTER TABLE tulva_fis.mdfe ADD COLUMN IF NOT EXISTS informacao_complementar varchar(5000);
