-- The note's carrier, whose billing addresses get the authorised NF-e's e-mail in copy
-- (TULVA_VEN.TRANSPORTADORA by SEQUENCIAL_TRANSPORTADORA).
ALTER TABLE tulva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
CREATE INDEX IF NOT EXISTS entidade_email_entidade ON tulva_ven.entidade_email (id_entidade);
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON tulva_mat.nota_saida (sequencial_romaneio);
