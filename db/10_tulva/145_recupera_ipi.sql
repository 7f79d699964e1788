-- 1 when the installation recovers IPI: the outside emitter's NF-e text then writes each item's
-- IPI records (O, O07/O08, O10).
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS recupera_ipi numeric(1);
