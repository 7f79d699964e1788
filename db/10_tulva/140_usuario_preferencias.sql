-- A user's preferences of the document manager: the emission server's printer the user prints on
-- (used when UTILIZA_IMPRESSAO_EDOC is 1). USUARIO is the login as tulva.usuario_banco() gives it.
CREATE SEQUENCE tulva.sq_usuario_preferencias;
CREATE TABLE tulva.usuario_preferencias (
  id_usuario_preferencias numeric PRIMARY KEY DEFAULT nextval('tulva.sq_usuario_preferencias'),
  usuario                 varchar(128) NOT NULL UNIQUE,
  impressora              varchar(200),
  utiliza_impressao_edoc  numeric(1) DEFAULT 0
);
