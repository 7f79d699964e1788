-- The template (TULVA.AUTO_TEXTO) of the e-mail that carries a customer's shipping-data file.
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS id_auto_texto_exped_fat_email numeric;
