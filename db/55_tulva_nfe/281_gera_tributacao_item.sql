-- TULVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM: the note's automatic tax lines (ORIGEM
-- "A") made from its items, one line per CFOP, tax type and tax treatment: 1 ICMS, 2 IPI, 3 PIS,
-- 4 COFINS, 11 ISS, the treatment that of the item's situation for the tax (TULVA_FIS.
-- SITUACAO_TRIBUTARIA, 1 when it names none), the bases and values summed; the rate the items'
-- when they share one, else the value over the base. A type whose base and value are both 0 gives
-- no line. The automatic lines the note held go first (their origin "A" or none), so a second run
-- gives the same lines; the lines typed by hand ("M") stay. The taxes tab's "Processar", the item
-- posting and the totals' recalculation call it; it commits nothing.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_tributacao_entrada.gera_tributacao_item(p_sequencial_nota_entrada numeric)
LANGUAGE sql AS $$
  DELETE FROM tulva_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND COALESCE(t.origem, 'A') = 'A';
  INSERT INTO tulva_mat.tributacao_entrada
         (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado,
          codigo_tipo_tributacao, origem)
  SELECT p_sequencial_nota_entrada, x.tipo, i.codigo_natureza_operacao, sum(x.base),
         CASE WHEN count(DISTINCT x.aliquota) = 1 THEN max(x.aliquota)
              WHEN sum(x.base) <> 0 THEN round(100 * sum(x.valor) / sum(x.base), 2) ELSE 0 END,
         sum(x.valor), COALESCE(st.codigo_tipo_tributacao, 1), 'A'
    FROM tulva_mat.item_entrada i
   CROSS JOIN LATERAL (VALUES (1, i.situacao_icms, COALESCE(i.base_calculo_icms, 0), COALESCE(i.icms, 0), COALESCE(i.valor_icms_nfe, 0)),
                              (2, i.situacao_ipi, COALESCE(i.base_calculo_ipi, 0), COALESCE(i.ipi, 0), COALESCE(i.valor_ipi_nfe, 0)),
                              (3, i.situacao_pis, COALESCE(i.base_calculo_pis, 0), COALESCE(i.aliquota_pis, 0), COALESCE(i.valor_pis_nfe, 0)),
                              (4, i.situacao_cofins, COALESCE(i.base_calculo_cofins, 0), COALESCE(i.aliquota_cofins, 0),
                               COALESCE(i.valor_cofins_nfe, 0)),
                              (11, NULL, COALESCE(i.base_calculo_iss, 0), COALESCE(i.aliquota_iss, 0), COALESCE(i.valor_iss, 0)))
                       AS x(tipo, situacao, base, aliquota, valor)
    LEFT JOIN tulva_fis.situacao_tributaria st ON st.codigo = x.situacao
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND i.codigo_natureza_operacao IS NOT NULL
   GROUP BY i.codigo_natureza_operacao, x.tipo, COALESCE(st.codigo_tipo_tributacao, 1)
  HAVING sum(x.base) <> 0 OR sum(x.valor) <> 0;
$$;
