-- TULVA_FIN.PKG_TITULO_RECEBER: numbering of receivable titles.
CREATE SCHEMA tulva_fin_pkg_titulo_receber;

-- Number of one instalment of a title: the title number, the separator and the instalment,
-- written with as many digits as the format has characters (at least), or plainly when there
-- is no format.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.formatanumerotituloreceber(
  p_codigo_empresa numeric, p_numero_titulo text, p_parcela numeric, p_separador text, p_formato text)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(p_numero_titulo, '') || coalesce(p_separador, '')
         || CASE WHEN p_parcela IS NULL THEN ''
                 WHEN coalesce(p_formato, '') = '' THEN trunc(p_parcela)::text
                 ELSE lpad(trunc(p_parcela)::text, greatest(length(p_formato), length(trunc(p_parcela)::text)), '0')
            END
$$;
