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

-- The species of a bank movement (TIPO 'C' credit, 'D' debit), offered by the bank settlement.
CREATE TABLE IF NOT EXISTS tulva_fin.especie_movimento (
  codigo_especie_movimento varchar(5) PRIMARY KEY,
  descricao                varchar(60),
  tipo                     char(1) NOT NULL DEFAULT 'C'
);

-- A representative's trade name, shown by the console's lookup of representatives.
ALTER TABLE tulva_fin.representante ADD COLUMN IF NOT EXISTS nome_fantasia varchar(100);
