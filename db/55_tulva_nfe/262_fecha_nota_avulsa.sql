-- What closing a manual note for emission runs in the database: the divergence check
-- (TULVA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA) and the freight apportionment over the items
-- (TULVA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE).
ALTER TABLE tulva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2);

CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_nota_saida;
CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_item_nota_servico;

-- The note's divergences, written afresh: no items; the items' total against TOTAL_PRODUTOS; the
-- titles' total against VALOR_TOTAL (when the note has titles); each item without a nature.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_nota_saida.validar_nota_avulsa(p_nota numeric)
LANGUAGE sql AS $$
  DELETE FROM tulva_mat.nota_saida_divergencia WHERE sequencial_nota_saida = p_nota;
  INSERT INTO tulva_mat.nota_saida_divergencia (sequencial_nota_saida, divergencia)
  SELECT n.sequencial_nota_saida, d.texto
    FROM tulva_mat.nota_saida n
    CROSS JOIN LATERAL (SELECT count(*) AS itens, COALESCE(sum(i.valor_total), 0) AS total
                          FROM tulva_mat.item_nota_servico i WHERE i.sequencial_nota_saida = n.sequencial_nota_saida) it
    CROSS JOIN LATERAL (SELECT count(*) AS titulos, COALESCE(sum(t.valor), 0) AS total
                          FROM tulva_fin.relacionamento_titulo_receber r
                          JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
                         WHERE r.sequencial_nota_saida = n.sequencial_nota_saida) ti
    CROSS JOIN LATERAL (
      SELECT 1 AS ordem, 'Nota sem itens.' AS texto WHERE it.itens = 0
      UNION ALL
      SELECT 2, 'Total dos itens (' || tulva.valor_brasileiro(it.total) || ') difere do total dos produtos da nota ('
                || tulva.valor_brasileiro(COALESCE(n.total_produtos, 0)) || ').'
       WHERE it.itens > 0 AND it.total <> COALESCE(n.total_produtos, 0)
      UNION ALL
      SELECT 3, 'Total dos títulos (' || tulva.valor_brasileiro(ti.total) || ') difere do valor total da nota ('
                || tulva.valor_brasileiro(COALESCE(n.valor_total, 0)) || ').'
       WHERE ti.titulos > 0 AND ti.total <> COALESCE(n.valor_total, 0)
      UNION ALL
      SELECT 4, 'Item ' || i.sequencial_item_nota_servico || ' sem natureza de operação.'
        FROM tulva_mat.item_nota_servico i
       WHERE i.sequencial_nota_saida = n.sequencial_nota_saida AND i.codigo_natureza_operacao IS NULL) d
   WHERE n.sequencial_nota_saida = p_nota
   ORDER BY d.ordem;
$$;

-- The note's freight over its items by their value, in cents; what the rounding leaves goes to the
-- last item, so the items' freight always adds up to the note's. Items of a note without value
-- share it evenly.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_nota_servico.rateio_valor_frete(p_nota numeric)
LANGUAGE sql AS $$
  UPDATE tulva_mat.item_nota_servico i
     SET valor_frete = CASE WHEN r.ultimo THEN r.frete - r.anteriores ELSE r.parte END
    FROM (SELECT x.sequencial_item_nota_servico, x.frete, x.parte, x.ultimo,
                 COALESCE(sum(x.parte) OVER (ORDER BY x.sequencial_item_nota_servico
                                             ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS anteriores
            FROM (SELECT i2.sequencial_item_nota_servico, COALESCE(n.frete, 0) AS frete,
                         round(COALESCE(n.frete, 0) * CASE WHEN sum(COALESCE(i2.valor_total, 0)) OVER () = 0
                                                           THEN 1.0 / count(*) OVER ()
                                                           ELSE COALESCE(i2.valor_total, 0) / sum(COALESCE(i2.valor_total, 0)) OVER () END, 2) AS parte,
                         row_number() OVER (ORDER BY i2.sequencial_item_nota_servico DESC) = 1 AS ultimo
                    FROM tulva_mat.item_nota_servico i2
                    JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = i2.sequencial_nota_saida
                   WHERE i2.sequencial_nota_saida = p_nota) x) r
   WHERE i.sequencial_item_nota_servico = r.sequencial_item_nota_servico;
$$;
