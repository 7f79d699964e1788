-- The IPI rate of a fiscal classification, printed on the order's items (model B).
ALTER TABLE tulva_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,2);
