-- The chart of accounts of each company, and the one question the collection windows ask of it:
-- TULVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(code), 1 when another account hangs below it.
CREATE TABLE IF NOT EXISTS tulva_fis.conta_contabil (
  codigo_conta_contabil numeric PRIMARY KEY,
  codigo_empresa        numeric,
  conta                 varchar(40),
  descricao             varchar(100),
  codigo_conta_pai      numeric,
  ativa                 numeric(1) DEFAULT 1
);
CREATE INDEX IF NOT EXISTS conta_contabil_pai ON tulva_fis.conta_contabil (codigo_conta_pai);

CREATE SCHEMA IF NOT EXISTS tulva_fis_pkg_conta_contabil;

CREATE OR REPLACE FUNCTION tulva_fis_pkg_conta_contabil.possui_filhos(p_codigo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM tulva_fis.conta_contabil c WHERE c.codigo_conta_pai = p_codigo)
              THEN 1 ELSE 0 END
$$;
