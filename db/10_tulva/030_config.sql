-- Single-row configuration of the installation: one column per setting, read one column at a
-- time. Later features add their columns.
CREATE TABLE tulva.config_tulva (
  -- 0 records the audit log (every audit writer of the product reads it so); any other value,
  -- or none, records nothing.
  ativa_log_auditoria numeric(1)
);
INSERT INTO tulva.config_tulva DEFAULT VALUES;

-- Automatic entry taxes: the first day they apply to incoming documents; empty leaves them off
-- (src/entry_notes/tax_rules/).
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS inicio_imposto_entrada_auto timestamp(0);
