-- The billing types of outgoing notes and the printer port each one's notes print on: a form that
-- prints by billing type sends a note's job to the port of its type (a print queue's name, or a
-- Windows port for the default queue).
CREATE TABLE IF NOT EXISTS tulva_ven.tipo_faturamento (
  id_tipo_faturamento numeric PRIMARY KEY,
  descricao           varchar(60),
  porta_impressora    varchar(100)
);
