-- The address the payers' boletos and notices name for the company's finance department.
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS email_financeiro varchar(400);
