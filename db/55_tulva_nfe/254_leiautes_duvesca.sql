-- What the Duvesca forms read beside the note's text: the classification's own code, listed with
-- its NCM and printed in the item rows.
ALTER TABLE tulva_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS codigo_classificacao varchar(10);
