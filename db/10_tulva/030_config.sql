-- Single-row configuration of the installation: one column per setting, read one column at a
-- time. Later features add their columns.
CREATE TABLE tulva.config_tulva (
  ativa_log_auditoria varchar(1) DEFAULT 'N'
);
INSERT INTO tulva.config_tulva DEFAULT VALUES;
