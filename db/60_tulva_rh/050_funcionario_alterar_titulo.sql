-- ALTERAR_TITULO "1": the user may change every field of an existing receivable title.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_titulo varchar(1);
