-- The tag and code columns every item query of the outside emitter's NF-e text computes the same
-- way, from the item's situation codes (each its last two digits of the code padded to three) and
-- its ICMS base modality; one definition for every kind's item query:
--   CROSS JOIN LATERAL tulva_nfe.tags_item_texto(icms, ipi, pis, cofins, mod_bc) t
CREATE OR REPLACE FUNCTION tulva_nfe.situacao_item_texto(p_codigo text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nullif(trim(p_codigo), '') IS NULL THEN NULL
              ELSE right(lpad(trim(p_codigo), 3, '0'), 2) END
$$;

CREATE OR REPLACE FUNCTION tulva_nfe.tags_item_texto(p_icms text, p_ipi text, p_pis text, p_cofins text,
                                                    p_mod_bc text)
RETURNS TABLE (cst text, tag_n text, orig text, cst_ipi text, tag_o07_o08 text, cria_tag_o text,
               clenq text, cnpjprod text, cselo text, qselo text, cenq text,
               cst_pis text, cst_confins text, tag_q text, tag_s text, modbc text,
               ex_tipi text, genero text, cean text, ceantrib text, pmvast text, vfrete text, vseg text)
LANGUAGE sql STABLE AS $$
  WITH s AS (
    SELECT coalesce(tulva_nfe.situacao_item_texto(p_icms), '40') AS icms,
           coalesce(tulva_nfe.situacao_item_texto(p_ipi), '52') AS ipi,
           coalesce(tulva_nfe.situacao_item_texto(p_pis), '07') AS pis,
           coalesce(tulva_nfe.situacao_item_texto(p_cofins), '07') AS cofins)
  SELECT s.icms,
         CASE s.icms WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05'
                     WHEN '40' THEN '06' WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09'
                     WHEN '90' THEN '10' ELSE '06' END,
         '0',
         s.ipi,
         CASE WHEN s.ipi IN ('00', '49', '50', '99') THEN '07' ELSE '08' END,
         CASE WHEN (SELECT max(c.recupera_ipi) FROM tulva.config_tulva c) = 1 THEN 'SIM' ELSE 'NAO' END,
         ' ', ' ', ' ', ' ', '999',
         s.pis, s.cofins,
         CASE WHEN s.pis IN ('01', '02') THEN '02' WHEN s.pis = '03' THEN '03' WHEN s.pis = '99' THEN '05'
              ELSE '04' END,
         CASE WHEN s.cofins IN ('01', '02') THEN '02' WHEN s.cofins = '03' THEN '03' WHEN s.cofins = '99' THEN '05'
              ELSE '04' END,
         coalesce(nullif(left(trim(p_mod_bc), 1), ''), '3'),
         ' ', ' ', ' ', ' ', ' ', ' ', ' '
    FROM s
$$;
