-- The product's schemas, owned by tulva. Whatever tulva creates in them later is granted to the
-- application role by default, so a new table or sequence needs no grant of its own.
-- A stored package P of schema S becomes the schema s_p (TULVA.PKG_TULVA is tulva_pkg_tulva):
-- PostgreSQL has no packages, and two schemas carry packages of the same name.
DO $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['tulva', 'tulva_fin', 'tulva_ven', 'tulva_mat', 'tulva_fis', 'tulva_nfe',
                           'tulva_rh', 'tulva_ger', 'tulva_pec', 'tulva_pdv', 'tulva_fro', 'tulva_pcp',
                           'tulva_coop', 'tulva_agr', 'tulva_acad', 'tulva_man']
  LOOP
    EXECUTE format('CREATE SCHEMA IF NOT EXISTS %I AUTHORIZATION tulva', s);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO tulva_user', s);
  END LOOP;
END $$;

ALTER DEFAULT PRIVILEGES FOR ROLE tulva GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO tulva_user;
ALTER DEFAULT PRIVILEGES FOR ROLE tulva GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO tulva_user;
ALTER DEFAULT PRIVILEGES FOR ROLE tulva REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;
ALTER DEFAULT PRIVILEGES FOR ROLE tulva GRANT EXECUTE ON FUNCTIONS TO tulva_user;
ALTER DEFAULT PRIVILEGES FOR ROLE tulva GRANT USAGE ON SCHEMAS TO tulva_user;
