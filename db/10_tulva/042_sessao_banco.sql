-- The database user as the product's SQL knows it (Oracle's USER): the login of the session in
-- upper case, whatever role the session has taken since (after SET ROLE, PostgreSQL's own
-- "user" names the role). Rows keyed by user name (TULVA_RH.FUNCIONARIO.USERNAME,
-- PREFERENCIA_USUARIO.USERNAME) hold it in upper case.
CREATE FUNCTION tulva.usuario_banco() RETURNS varchar
LANGUAGE sql STABLE AS $$ SELECT upper(session_user::text)::varchar $$;

-- Oracle's UID: the numeric id of the login.
CREATE FUNCTION tulva.codigo_usuario_banco() RETURNS bigint
LANGUAGE sql STABLE AS $$ SELECT oid::bigint FROM pg_catalog.pg_roles WHERE rolname = session_user $$;

-- An identity of the database session that no later session takes over (a backend's pid is
-- reused). It is a random key kept in a session setting; a setting made inside a transaction that
-- rolls back goes with it, and so do the rows written under it, so rows and key stay together.
-- tulva.sessao_banco_nova makes the key the first time; tulva.sessao_banco reads the setting and
-- calls it only while there is none. The reader is one SQL expression that the planner inlines:
-- a column default or a filter that runs it for every row (staging 5,000 rows) reads a setting
-- instead of entering PL/pgSQL each time. Both stable, so that a query evaluates the key once and
-- the selection table's index serves it.
CREATE FUNCTION tulva.sessao_banco_nova() RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_sessao varchar := nullif(current_setting('tulva.sessao_banco', true), '');
BEGIN
  IF v_sessao IS NULL THEN
    v_sessao := gen_random_uuid()::varchar;
    PERFORM set_config('tulva.sessao_banco', v_sessao, false);
  END IF;
  RETURN v_sessao;
END $$;

CREATE FUNCTION tulva.sessao_banco() RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(coalesce(nullif(current_setting('tulva.sessao_banco', true), ''), tulva.sessao_banco_nova()) AS varchar)
$$;

-- The login that owns the product's schemas (the schema owner's audit rows are never written).
CREATE FUNCTION tulva.usuario_dono_esquema() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_namespace n JOIN pg_catalog.pg_roles r ON r.oid = n.nspowner
                  WHERE n.nspname = 'tulva' AND r.rolname = session_user)
$$;

-- Installation name: the smallest NAME of this table.
CREATE TABLE tulva.parameters (
  name varchar(100) NOT NULL
);
