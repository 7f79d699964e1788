-- TULVA_FIN.PKG_TITULO_RECEBER: numbering of receivable titles.
CREATE SCHEMA tulva_fin_pkg_titulo_receber;

-- Number of one instalment of a title: the title number, the separator and the instalment,
-- written with as many digits as the format has characters (at least), or plainly when there
-- is no format. Without a separator of the caller's, a title number is parted from its
-- instalment by the company's SEPARADOR_SUFIXO_PARCELA, when it has one ("123" and 2 give
-- "123-2", not "1232", which would read back as instalment 1232); an empty number takes none.
-- PL/pgSQL, so that the company's parameters (a later script's table) are read at run time.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.formatanumerotituloreceber(
  p_codigo_empresa numeric, p_numero_titulo text, p_parcela numeric, p_separador text, p_formato text)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_separador text := coalesce(p_separador, '');
BEGIN
  IF v_separador = '' AND coalesce(p_numero_titulo, '') <> '' AND p_parcela IS NOT NULL THEN
    SELECT coalesce(max(p.separador_sufixo_parcela), '') INTO v_separador
      FROM tulva_fin.parametros p WHERE p.codigo_empresa = p_codigo_empresa;
  END IF;
  RETURN coalesce(p_numero_titulo, '') || v_separador
         || CASE WHEN p_parcela IS NULL THEN ''
                 WHEN coalesce(p_formato, '') = '' THEN trunc(p_parcela)::text
                 ELSE lpad(trunc(p_parcela)::text, greatest(length(p_formato), length(trunc(p_parcela)::text)), '0')
            END;
END
$$;
