-- orafce brings DUAL, NVL, DECODE, SYSDATE, ADD_MONTHS and the other Oracle functions that the
-- product's SQL is written with. They live in schema oracle, searched after the product's own.
CREATE EXTENSION IF NOT EXISTS orafce;
GRANT USAGE ON SCHEMA oracle TO PUBLIC;
GRANT SELECT ON oracle.dual TO PUBLIC;

DO $$
BEGIN
  EXECUTE format('ALTER DATABASE %I SET search_path = "$user", public, oracle', current_database());
  EXECUTE format('GRANT CREATE ON DATABASE %I TO tulva', current_database());
END $$;
SET search_path = "$user", public, oracle;
