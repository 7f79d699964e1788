-- The bank history a company's receipts are posted under, which the bank settlement proposes.
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS codigo_historico_recebimento numeric;
