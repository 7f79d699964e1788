-- TULVA_VEN.NOTAS_PEDIDO: the numbers of an order's outgoing notes, in issue order, separated by
-- commas (Null when it has none).
CREATE FUNCTION tulva_ven.notas_pedido(p_sequencial_pedido numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(CAST(n.nota_saida AS text), ', ' ORDER BY n.data_emissao, n.nota_saida)
    FROM tulva_mat.nota_saida n
   WHERE n.sequencial_pedido = p_sequencial_pedido
$$;
