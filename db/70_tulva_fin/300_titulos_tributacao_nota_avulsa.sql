-- A manual note's automatic titles (TULVA_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA) and
-- automatic tax lines (TULVA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA); here, after the payment
-- conditions' instalments (57_tulva_pec) they read.
ALTER TABLE tulva_fis.tributacao_saida
  ADD COLUMN IF NOT EXISTS sequencial_tributacao_saida numeric,
  ADD COLUMN IF NOT EXISTS aliquota_icms_corresp numeric,
  ADD COLUMN IF NOT EXISTS origem varchar(1);
CREATE SEQUENCE IF NOT EXISTS tulva_fis.sq_tributacao_saida;
CREATE SCHEMA IF NOT EXISTS tulva_fis_pkg_tributacao_saida;

-- The titles of a note without titles: one an instalment of its payment condition
-- (TULVA_VEN.PARCELA_CONDICAO, due its days after the emission), the total shared in cents with
-- the remainder on the last; a condition without instalments, one title due at emission. Each
-- title is tied to the note and takes the title species of the note's charge species, as the
-- invoiced notes' titles do (the titles lists read a title through its species). A note that has
-- titles keeps them.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_nota_saida.gerar_titulo_nota_saida_avulsa(p_nota numeric)
LANGUAGE sql AS $$
  WITH parcelas AS (
    SELECT n.sequencial_nota_saida, n.codigo_empresa, n.nota_saida, n.codigo_cliente, n.data_emissao, n.codigo_indice,
           n.id_especie_cobranca, ec.sequencial_especie_titulo, COALESCE(n.valor_total, 0) AS total,
           COALESCE(p.parcela, 1) AS parcela, COALESCE(p.quantidade_dias, 0) AS dias,
           count(*) OVER () AS quantidade,
           row_number() OVER (ORDER BY COALESCE(p.parcela, 1)) AS ordem
      FROM tulva_mat.nota_saida n
      LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = n.id_especie_cobranca
      LEFT JOIN tulva_ven.condicao_pagamento c ON c.sequencial_condicao_pagamento = n.sequencial_condicao_pagamento
      LEFT JOIN tulva_ven.parcela_condicao p ON p.codigo_condicao_pagamento = c.codigo_condicao_pagamento
     WHERE n.sequencial_nota_saida = p_nota
       AND NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber r
                         JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
                        WHERE r.sequencial_nota_saida = n.sequencial_nota_saida)),
  valores AS (
    SELECT x.*, CASE WHEN x.ordem = x.quantidade THEN x.total - trunc(x.total / x.quantidade, 2) * (x.quantidade - 1)
                     ELSE trunc(x.total / x.quantidade, 2) END AS valor
      FROM parcelas x),
  titulos AS (
    INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
                                          data_emissao, data_vencimento, data_vencimento_original, valor, codigo_indice,
                                          id_especie_cobranca, sequencial_especie_titulo, origem, sequencial_nota_saida)
    SELECT nextval('tulva_fin.sq_titulo_receber'), v.codigo_empresa, v.nota_saida::text, v.parcela, v.codigo_cliente,
           v.data_emissao, v.data_emissao + v.dias * interval '1 day', v.data_emissao + v.dias * interval '1 day', v.valor,
           v.codigo_indice, v.id_especie_cobranca, v.sequencial_especie_titulo, 'F', v.sequencial_nota_saida
      FROM valores v
    RETURNING sequencial_titulo_receber, sequencial_nota_saida)
  INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT t.sequencial_titulo_receber, t.sequencial_nota_saida FROM titulos t;
$$;

-- The note's automatic tax lines (ORIGEM 'A') made again from its items, one a nature and tax type:
-- 1 ICMS, 2 IPI, 3 PIS, 4 COFINS, 11 ICMS ST, with their bases, the rate of the first item and
-- the tax debited. Lines typed by hand stay.
CREATE OR REPLACE PROCEDURE tulva_fis_pkg_tributacao_saida.gera_tributacao_nota_avulsa(p_nota numeric)
LANGUAGE sql AS $$
  DELETE FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota AND origem = 'A';
  INSERT INTO tulva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_natureza_operacao,
                                          codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota,
                                          imposto_debitado, origem)
  SELECT nextval('tulva_fis.sq_tributacao_saida'), g.sequencial_nota_saida, g.codigo_natureza_operacao, g.tipo,
         CASE WHEN g.imposto > 0 THEN 1 ELSE 2 END, g.base, g.aliquota, g.imposto, 'A'
    FROM (SELECT i.sequencial_nota_saida, i.codigo_natureza_operacao, t.tipo,
                 sum(COALESCE(t.base, 0)) AS base, (array_agg(COALESCE(t.aliquota, 0) ORDER BY i.sequencial_item_nota_servico))[1] AS aliquota,
                 sum(COALESCE(t.imposto, 0)) AS imposto
            FROM tulva_mat.item_nota_servico i
            CROSS JOIN LATERAL (VALUES (1, i.base_calculo_icms, i.aliquota_icms_nfe, i.valor_icms_nfe),
                                       (2, i.base_calculo_ipi, i.aliquota_ipi_nfe, i.valor_ipi_nfe),
                                       (3, i.base_calculo_pis, i.aliquota_percentual_pis, i.valor_pis_nfe),
                                       (4, i.base_calculo_cofins, i.aliquota_percentual_cofins, i.valor_cofins_nfe),
                                       (11, i.base_calculo_icms_st, i.aliquota_icms_st, i.valor_icms_st)) t(tipo, base, aliquota, imposto)
           WHERE i.sequencial_nota_saida = p_nota AND i.codigo_natureza_operacao IS NOT NULL
             AND (COALESCE(t.base, 0) <> 0 OR COALESCE(t.imposto, 0) <> 0)
           GROUP BY i.sequencial_nota_saida, i.codigo_natureza_operacao, t.tipo) g
   ORDER BY g.codigo_natureza_operacao, g.tipo;
$$;
