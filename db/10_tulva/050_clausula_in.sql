-- Selection hand-over: the records a user selected, under a key (0 is the common selection,
-- other keys belong to particular features). Rows are private to the database session that wrote
-- them, as a global temporary table's are, so two users working with the same key never see or
-- delete each other's selections: the table is reached only through the view, which shows and
-- takes the rows of the current session.
CREATE TABLE tulva.clausula_in_linha (
  sessao   varchar(40)   NOT NULL DEFAULT tulva.sessao_banco(),
  pid      integer       NOT NULL DEFAULT pg_backend_pid(),
  chave    integer       NOT NULL,
  numero   numeric,
  data     timestamp(0),
  caracter varchar(4000)
);
-- The number too, so "x IN (SELECT numero ... WHERE chave = k)" probes one entry per row however
-- many the selection holds.
CREATE INDEX clausula_in_linha_sessao ON tulva.clausula_in_linha (sessao, chave, numero);
CREATE INDEX clausula_in_linha_pid ON tulva.clausula_in_linha (pid);
REVOKE ALL ON tulva.clausula_in_linha FROM tulva_user;

CREATE VIEW tulva.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM tulva.clausula_in_linha
   WHERE sessao = tulva.sessao_banco()
  WITH CASCADED CHECK OPTION;

-- Rows left by an ended session whose process id this session now has: that session is gone
-- (a live process id belongs to one session only), so its selections can never be read again.
CREATE PROCEDURE tulva.limpa_clausula_in_orfa()
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog AS $$
  DELETE FROM tulva.clausula_in_linha WHERE pid = pg_backend_pid() AND sessao <> tulva.sessao_banco()
$$;
