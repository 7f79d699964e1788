-- The address the payers' boletos and notices name for the company's finance department.
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS email_financeiro varchar(400);
-- The company's telephone and state registration, printed in the duplicata's issuer block.
ALTER TABLE tulva_fis.empresa
  ADD COLUMN IF NOT EXISTS fone               varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
