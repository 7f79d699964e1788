-- The entry note's financial distribution from an apportionment table:
-- TULVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO adds the table's items as lines of
-- the note (ORIGEM "M": lines the user chose, changeable as typed ones), each its share of the
-- note's VALOR_TOTAL to the cent, the last (in the table's order) the cents' rest, so the lines
-- always add up to the total. Nothing is committed here: the caller's unit decides.
CREATE SCHEMA IF NOT EXISTS tulva_ger_pkg_tabela_rateio_item;
CREATE OR REPLACE PROCEDURE tulva_ger_pkg_tabela_rateio_item.incluir_nota_entrada_custo(
  p_id_tabela_rateio numeric, p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                            codigo_objeto_custo, valor, origem)
  SELECT nextval('tulva_mat.sq_nota_entrada_custo'), p_sequencial_nota_entrada, x.codigo_empenho, x.codigo_objeto_custo,
         CASE WHEN x.n = x.total THEN n.valor_total - x.anteriores ELSE x.parte END, 'M'
    FROM tulva_mat.nota_entrada n,
         LATERAL (SELECT i.codigo_empenho, i.codigo_objeto_custo, round(n.valor_total * i.percentual / s.soma, 2) AS parte,
                         row_number() OVER (ORDER BY i.item) AS n, count(*) OVER () AS total,
                         COALESCE(sum(round(n.valor_total * i.percentual / s.soma, 2))
                                  OVER (ORDER BY i.item ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS anteriores
                    FROM tulva_ger.tabela_rateio_item i,
                         (SELECT sum(percentual) AS soma FROM tulva_ger.tabela_rateio_item
                           WHERE id_tabela_rateio = p_id_tabela_rateio) s
                   WHERE i.id_tabela_rateio = p_id_tabela_rateio AND s.soma > 0) x
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
END
$$;
