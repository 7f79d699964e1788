-- TULVA.PERMISSAO_EMPRESA(company): 1 when the database user may see the company (a row of
-- TULVA.EMPRESAS_PERMITIDAS for the user), else 0.
CREATE OR REPLACE FUNCTION tulva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM tulva.empresas_permitidas p
                            WHERE p.username = tulva.usuario_banco()
                              AND p.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END
$$;
