-- Session hand-over: the host writes its connection parameters here before handing its
-- connection to a library, which reads and deletes them. Rows are private to the database
-- session that wrote them (the parameters may carry a user and password), so the table is reached
-- only through a view filtered on the session.
CREATE TABLE tulva.tulva_session_linha (
  sessao  integer       NOT NULL DEFAULT pg_backend_pid(),
  name    varchar(200)  NOT NULL,
  n_value numeric,
  value   varchar(4000)
);
CREATE INDEX tulva_session_linha_sessao ON tulva.tulva_session_linha (sessao);
REVOKE ALL ON tulva.tulva_session_linha FROM tulva_user;

CREATE VIEW tulva.tulva_session AS
  SELECT name, n_value, value
    FROM tulva.tulva_session_linha
   WHERE sessao = pg_backend_pid()
  WITH CASCADED CHECK OPTION;

-- The host writes the rows before any role is enabled.
GRANT USAGE ON SCHEMA tulva TO PUBLIC;
GRANT SELECT, INSERT, DELETE ON tulva.tulva_session TO PUBLIC;
