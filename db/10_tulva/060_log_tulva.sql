-- Audit log: who did what in which window, and when.
CREATE TABLE tulva.log_tulva (
  usuario    varchar(128),
  data       timestamp(0),
  form       varchar(100),
  action     varchar(100),
  observacao varchar(4000)
);
CREATE INDEX log_tulva_data ON tulva.log_tulva (data);
