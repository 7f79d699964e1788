-- Whom a manifest's e-mail goes to, beyond the recipients of its CT-e and notes: the recipient
-- entity of a document that is neither, and the manifest's emitter entity.
ALTER TABLE tulva_fis.mdfe_documento ADD COLUMN IF NOT EXISTS destinatario_id_entidade numeric;
ALTER TABLE tulva_fis.mdfe ADD COLUMN IF NOT EXISTS id_entidade_emit numeric;
