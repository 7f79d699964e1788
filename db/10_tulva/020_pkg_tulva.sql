-- Session context of the product: the current company and the program's rights.
-- The package's variables are custom settings of the database session (set_config).
CREATE SCHEMA tulva_pkg_tulva;

CREATE PROCEDURE tulva_pkg_tulva.set_empresa(p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('tulva.empresa', coalesce(p_empresa::text, ''), false);
END $$;

CREATE FUNCTION tulva_pkg_tulva.get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('tulva.empresa', true), '')::numeric
$$;

-- The user a routine of the database acts for (the note cancellation sets it before cancelling).
CREATE PROCEDURE tulva_pkg_tulva.set_usuario(p_usuario varchar)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('tulva.usuario', coalesce(p_usuario, ''), false);
END $$;

CREATE FUNCTION tulva_pkg_tulva.get_usuario() RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('tulva.usuario', true), '')
$$;

-- Rights of the current program: 1 denies the action. A program sets them when it starts;
-- until then nothing is denied.
CREATE PROCEDURE tulva_pkg_tulva.set_direitos(p_no_insert numeric, p_no_update numeric, p_no_delete numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('tulva.no_insert', coalesce(p_no_insert, 0)::text, false);
  PERFORM set_config('tulva.no_update', coalesce(p_no_update, 0)::text, false);
  PERFORM set_config('tulva.no_delete', coalesce(p_no_delete, 0)::text, false);
END $$;

CREATE FUNCTION tulva_pkg_tulva.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce(nullif(current_setting('tulva.no_insert', true), ''), '0')::numeric $$;
CREATE FUNCTION tulva_pkg_tulva.get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce(nullif(current_setting('tulva.no_update', true), ''), '0')::numeric $$;
CREATE FUNCTION tulva_pkg_tulva.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce(nullif(current_setting('tulva.no_delete', true), ''), '0')::numeric $$;

-- Dates travel as day/month/year, as the product's screens and texts expect; the Oracle
-- functions of orafce are found after the product's own.
CREATE PROCEDURE tulva.set_nls_parameters()
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('search_path', '"$user", public, oracle', false);
  PERFORM set_config('datestyle', 'ISO, DMY', false);
  PERFORM set_config('orafce.nls_date_format', 'DD/MM/YYYY', false);
END $$;
