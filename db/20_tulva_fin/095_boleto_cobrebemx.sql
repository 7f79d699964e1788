-- The outside boleto engine's HTML template of a bank's boleto: a bank with one prints with the
-- engine's personalised-receipt layout, a bank without with its booklet layout (both on the
-- system's own boleto form, the template kept but not rendered).
ALTER TABLE tulva_fin.banco
  ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx text;
