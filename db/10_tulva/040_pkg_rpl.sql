-- Replication mode of TULVA.PKG_RPL: changes made while it is on are the replication's own and
-- are not replicated again. The package variable is a setting of the database session.
CREATE SCHEMA tulva_pkg_rpl;

CREATE PROCEDURE tulva_pkg_rpl.enable_replication_mode()
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('tulva.replication_mode', '1', false);
END $$;

CREATE PROCEDURE tulva_pkg_rpl.disable_replication_mode()
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('tulva.replication_mode', '0', false);
END $$;

CREATE FUNCTION tulva_pkg_rpl.replication_mode() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT coalesce(current_setting('tulva.replication_mode', true), '0') = '1'
$$;
