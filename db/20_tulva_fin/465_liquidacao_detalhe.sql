-- Which addition and discount fields of a settlement row the user may change, by company: its
-- ledger account (PERMITE_CONTA) and its amount (PERMITE_VALOR); 1 leaves the field open.
ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_conta  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_conta  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_valor numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_valor numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_valor  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_valor  numeric(1) DEFAULT 1;
