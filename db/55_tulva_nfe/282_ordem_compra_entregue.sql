-- TULVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE: the purchase orders an entry note delivered
-- (ORDEM_COMPRA_ENTREGUE, 237_impressao_nota_entrada.sql) as one text, for the lists that show a
-- note's orders in one column (the payable's "Nota Entrada" tab).

CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_ordem_compra_entregue;

-- Each order as number "/" year, by year then number, joined by "; "; Null for a note without
-- orders. The caller cuts it to its column's width.
CREATE OR REPLACE FUNCTION tulva_mat_pkg_ordem_compra_entregue.concatena_ordem_compra(p_sequencial_nota_entrada numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(e.numero_ordem_compra || '/' || e.ano_ordem_compra, '; '
                    ORDER BY e.ano_ordem_compra, e.numero_ordem_compra)::varchar
    FROM tulva_mat.ordem_compra_entregue e
   WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
