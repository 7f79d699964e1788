-- Roles are shared by every database of a cluster: create them only once.
--   tulva       owns the schemas and their objects (the product's schema owner)
--   tulva_user  the application role: every grant on the product's objects goes to it; the
--               libraries enable it after connecting, with its password
--   operador    the login the host and the tests connect with; it holds the application
--               role's rights only after enabling it (NOINHERIT)
--   tulva_admin the administrators' role: a direct grant of it lets a login unlock the general
--               collection parameters
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tulva') THEN
    CREATE ROLE tulva NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tulva_user') THEN
    CREATE ROLE tulva_user NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'operador') THEN
    CREATE ROLE operador LOGIN NOINHERIT;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'tulva_admin') THEN
    CREATE ROLE tulva_admin NOLOGIN;
  END IF;
END $$;

GRANT tulva_user TO operador;
