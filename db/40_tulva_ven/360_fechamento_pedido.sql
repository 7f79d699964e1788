-- Closing and reopening an order: the flag a reopened order carries until it is closed again, the
-- category's automatic approval, the customer's sales block, and the stand-ins of
-- TULVA_VEN.PKG_PEDIDO.VALIDAR_PEDIDO, GERA_PEDIDO_DISTRIBUICAO_REDE and DESFAZ_PEDIDO_DISTRIB_REDE.
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS revalidar_pedido               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_motivo_cancelamento numeric;
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS aprovacao_automatica numeric(1) DEFAULT 0;
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS bloqueado numeric(1) DEFAULT 0;

CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_pedido;

-- VALIDAR_PEDIDO, stand-in: the first reason the order may not be closed (an unknown order, no
-- items, an item of quantity or price 0, a blocked customer), or Null when it may; a valid order
-- of a category marked for automatic approval is approved ('A'), any other waits for approval
-- ('E').
CREATE OR REPLACE FUNCTION tulva_ven_pkg_pedido.validar_pedido(p_sequencial_pedido numeric)
RETURNS varchar LANGUAGE plpgsql AS $$
DECLARE
  v_pedido   record;
  v_produto  numeric;
BEGIN
  SELECT p.numero_pedido, p.codigo_cliente, c.bloqueado, coalesce(g.aprovacao_automatica, 0) AS automatica
    INTO v_pedido
    FROM tulva_ven.pedido p
    LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
    LEFT JOIN tulva_ven.categoria_pedido g ON g.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   WHERE p.sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND THEN
    RETURN 'Pedido ' || p_sequencial_pedido || ' não encontrado.';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM tulva_ven.item_pedido i WHERE i.sequencial_pedido = p_sequencial_pedido) THEN
    RETURN 'O pedido ' || v_pedido.numero_pedido || ' não possui itens.';
  END IF;
  SELECT pr.codigo_produto INTO v_produto
    FROM tulva_ven.item_pedido i JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = p_sequencial_pedido
     AND (coalesce(i.quantidade, 0) = 0 OR coalesce(i.valor_unitario, 0) = 0)
   ORDER BY i.sequencial_item_pedido LIMIT 1;
  IF FOUND THEN
    RETURN 'O produto ' || v_produto || ' do pedido ' || v_pedido.numero_pedido || ' está com quantidade ou preço zerado.';
  END IF;
  IF v_pedido.bloqueado = 1 THEN
    RETURN 'O cliente ' || v_pedido.codigo_cliente || ' está bloqueado para vendas.';
  END IF;
  UPDATE tulva_ven.pedido SET situacao = CASE WHEN v_pedido.automatica = 1 THEN 'A' ELSE 'E' END
   WHERE sequencial_pedido = p_sequencial_pedido;
  RETURN NULL;
END;
$$;

-- GERA_PEDIDO_DISTRIBUICAO_REDE, stand-in: an approved order with DISTRIBUICAO_REDE 1 that is
-- itself no child gets one child order per store of its distribution rows (under its company's
-- order sequence, SEQUENCIAL_PEDIDO_ORIGEM the parent, closed and approved), each with the
-- parent's items in the store's quantities; the parent is cancelled by the system (reason 1).
-- Any other order, or one whose children exist already, changes nothing.
CREATE OR REPLACE PROCEDURE tulva_ven_pkg_pedido.gera_pedido_distribuicao_rede(p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_sequencia varchar;
  v_loja      record;
  v_filho     numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM tulva_ven.pedido p
                  WHERE p.sequencial_pedido = p_sequencial_pedido AND p.distribuicao_rede = 1 AND p.situacao = 'A'
                    AND p.sequencial_pedido_origem IS NULL)
     OR EXISTS (SELECT 1 FROM tulva_ven.pedido f WHERE f.sequencial_pedido_origem = p_sequencial_pedido) THEN
    RETURN;
  END IF;
  SELECT coalesce(nullif(trim(pa.sq_pedido), ''), 'tulva_ven.sq_pedido') INTO v_sequencia
    FROM tulva_ven.pedido p LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = p.codigo_empresa
   WHERE p.sequencial_pedido = p_sequencial_pedido;
  FOR v_loja IN
    SELECT d.codigo_cliente
      FROM tulva_ven.pedido_distribuicao_rede d
      JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = d.sequencial_item_pedido
     WHERE i.sequencial_pedido = p_sequencial_pedido AND coalesce(d.quantidade, 0) > 0
     GROUP BY d.codigo_cliente ORDER BY d.codigo_cliente
  LOOP
    v_filho := nextval(CAST(v_sequencia AS regclass));
    INSERT INTO tulva_ven.pedido
    SELECT (jsonb_populate_record(NULL::tulva_ven.pedido,
              to_jsonb(p) || jsonb_build_object('sequencial_pedido', v_filho, 'numero_pedido', v_filho,
                                                'codigo_cliente', v_loja.codigo_cliente,
                                                'sequencial_pedido_origem', p_sequencial_pedido,
                                                'distribuicao_rede', 0, 'fechado', 1, 'revalidar_pedido', 0,
                                                'situacao', 'A', 'id_link', NULL, 'order_number_link', NULL))).*
      FROM tulva_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido;
    INSERT INTO tulva_ven.item_pedido
    SELECT (jsonb_populate_record(NULL::tulva_ven.item_pedido,
              to_jsonb(i) || jsonb_build_object('sequencial_item_pedido', nextval('tulva_ven.sq_item_pedido'),
                                                'sequencial_pedido', v_filho,
                                                'quantidade', d.quantidade, 'quantidade_original', d.quantidade))).*
      FROM tulva_ven.item_pedido i
      JOIN tulva_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = i.sequencial_item_pedido
     WHERE i.sequencial_pedido = p_sequencial_pedido AND d.codigo_cliente = v_loja.codigo_cliente
       AND coalesce(d.quantidade, 0) > 0
     ORDER BY i.sequencial_item_pedido;
  END LOOP;
  UPDATE tulva_ven.pedido
     SET situacao = 'C', data_cancelamento = localtimestamp(0), sequencial_motivo_cancelamento = 1,
         usuario_cancelamento = tulva.usuario_banco()
   WHERE sequencial_pedido = p_sequencial_pedido;
END;
$$;

-- DESFAZ_PEDIDO_DISTRIB_REDE, stand-in: the child orders of the order removed with their items;
-- a child already invoiced or on a romaneio is refused, so nothing shipped is lost.
CREATE OR REPLACE PROCEDURE tulva_ven_pkg_pedido.desfaz_pedido_distrib_rede(p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_numero numeric;
BEGIN
  SELECT f.numero_pedido INTO v_numero FROM tulva_ven.pedido f
   WHERE f.sequencial_pedido_origem = p_sequencial_pedido
     AND (f.situacao = 'F' OR f.sequencial_romaneio IS NOT NULL)
   ORDER BY f.sequencial_pedido LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'O pedido distribuído % já está em romaneio ou faturado.', v_numero;
  END IF;
  DELETE FROM tulva_ven.item_pedido i
   USING tulva_ven.pedido f
   WHERE i.sequencial_pedido = f.sequencial_pedido AND f.sequencial_pedido_origem = p_sequencial_pedido;
  DELETE FROM tulva_ven.pedido f WHERE f.sequencial_pedido_origem = p_sequencial_pedido;
END;
$$;
