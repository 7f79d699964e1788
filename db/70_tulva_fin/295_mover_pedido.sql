-- TULVA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA, stand-in: the order cancelled in its company and
-- copied, with its items, into the destination company under that company's order sequence
-- (PARAMETROS.SQ_PEDIDO) and new item keys; a missing destination or sequence is refused.
CREATE OR REPLACE PROCEDURE tulva_ven_pkg_pedido.mover_pedido_empresa(p_sequencial_pedido_origem numeric,
                                                                     p_codigo_empresa_destino numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_sequencia varchar;
  v_novo numeric;
BEGIN
  IF p_codigo_empresa_destino IS NULL THEN
    RAISE EXCEPTION 'Empresa de destino não informada.';
  END IF;
  SELECT sq_pedido INTO v_sequencia FROM tulva_ven.parametros WHERE codigo_empresa = p_codigo_empresa_destino;
  IF v_sequencia IS NULL THEN
    RAISE EXCEPTION 'Sequência de pedidos não configurada para a empresa %.', p_codigo_empresa_destino;
  END IF;
  v_novo := nextval(CAST(v_sequencia AS regclass));
  INSERT INTO tulva_ven.pedido
  SELECT (jsonb_populate_record(NULL::tulva_ven.pedido,
            to_jsonb(p) || jsonb_build_object('sequencial_pedido', v_novo, 'numero_pedido', v_novo,
                                              'codigo_empresa', p_codigo_empresa_destino, 'sequencial_romaneio', NULL))).*
    FROM tulva_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido_origem;
  INSERT INTO tulva_ven.item_pedido
  SELECT (jsonb_populate_record(NULL::tulva_ven.item_pedido,
            to_jsonb(i) || jsonb_build_object('sequencial_item_pedido', nextval('tulva_ven.sq_item_pedido'),
                                              'sequencial_pedido', v_novo))).*
    FROM tulva_ven.item_pedido i WHERE i.sequencial_pedido = p_sequencial_pedido_origem
   ORDER BY i.sequencial_item_pedido;
  UPDATE tulva_ven.pedido SET situacao = 'C', data_cancelamento = localtimestamp(0), usuario_cancelamento = tulva.usuario_banco()
   WHERE sequencial_pedido = p_sequencial_pedido_origem;
END;
$$;
