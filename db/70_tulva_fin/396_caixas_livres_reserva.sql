-- The boxes an order item may reserve, read by the box and pallet dialogs and by the reserving
-- unit alike, so that what the dialogs list and what a reservation may take never differ.
--
-- A box is free when its product is a main product, its incubation time (hours, Null 0) has
-- passed since its production date (the printed date, else the label's, else production's), it
-- lies on a pallet in situation 'C' or 'I' at an address (the pallet's, else its own) of a chamber
-- offered for sale that is not the separation chamber of the address warehouse's company, it has
-- neither shipped nor been dropped, and its pallet has no open separation occurrence.
-- CAIXA_RESERVADA: any reservation row names the box (a cancelled one too: the box stays out of
-- the lists); QUANTIDADE_MOVIMENTO is what the box counts on its pallet (its quantity for a
-- product moved by quantity, 'L', else 1).
CREATE OR REPLACE VIEW tulva_ven.v_caixa_livre_reserva AS
SELECT le.id_lote_entrada, le.numero_caixa, le.sequencial_produto, pr.codigo_produto, pr.descricao AS descricao_produto,
       coalesce(le.data_impressa, le.data_etiqueta, le.data_producao) AS data_producao, le.data_validade,
       c.codigo_camara, c.id_camara, c.descricao AS camara_descricao, e.descricao AS endereco_descricao,
       le.id_pallet, e.id_endereco_almoxarifado,
       CASE WHEN pr.forma_movimentacao = 'L' THEN coalesce(le.quantidade, 0) ELSE 1 END AS quantidade_movimento,
       EXISTS (SELECT 1 FROM tulva_ven.item_reserva_caixa rc WHERE rc.id_lote_entrada = le.id_lote_entrada) AS caixa_reservada
  FROM tulva_pcp.lote_entrada le
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto
  JOIN tulva_pcp.pallet pa ON pa.id_pallet = le.id_pallet
  JOIN tulva_mat.endereco_almoxarifado e ON e.id_endereco_almoxarifado = coalesce(pa.id_endereco_almoxarifado, le.id_endereco_almoxarifado)
  JOIN tulva_mat.camara c ON c.id_camara = e.id_camara
  LEFT JOIN tulva_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
  LEFT JOIN tulva_ven.parametros par ON par.codigo_empresa = a.codigo_empresa
 WHERE pr.principal = 1
   AND coalesce(le.data_impressa, le.data_etiqueta, le.data_producao)
       <= localtimestamp - make_interval(secs => coalesce(pr.tempo_incubacao, 0) * 3600)
   AND pa.situacao IN ('C', 'I')
   AND coalesce(c.nao_disponivel_venda, 0) = 0
   AND c.id_camara IS DISTINCT FROM par.id_camara_separacao
   AND coalesce(le.expedido, 0) = 0
   AND coalesce(le.cancelado, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM tulva_ven.lote_separacao_ocorrencia o
                    WHERE o.id_pallet = le.id_pallet AND o.data_estorno IS NULL);

-- What a pallet still offers of a product: its free boxes of the product not reserved, net of the
-- active pallet reservations of the items of that product (a pallet may hold several products). The pallet dialog lists it and the reserving unit checks a pallet's
-- reservation against it under the pallet's lock.
CREATE OR REPLACE FUNCTION tulva_ven.disponivel_pallet_reserva(p_pallet numeric, p_produto numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT sum(v.quantidade_movimento) FROM tulva_ven.v_caixa_livre_reserva v
                    WHERE v.id_pallet = p_pallet AND v.sequencial_produto = p_produto AND NOT v.caixa_reservada), 0)
       - coalesce((SELECT sum(r.quantidade_reservada) FROM tulva_ven.item_reserva_pallet r
                     JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = r.sequencial_item_pedido
                    WHERE r.id_pallet = p_pallet AND r.data_cancelamento IS NULL
                      AND i.sequencial_produto = p_produto), 0)
$$;
