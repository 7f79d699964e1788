-- The order list's cancel: the reasons, the order's card-payment link and the stand-in of
-- TULVA_VEN.PKG_PEDIDO.CANCELAR. The routing service's returns and an order's integration rows the
-- cancel removes are the monitoring console's (430_retorno_roteirizador.sql, 420_monitoramento_cadastros.sql).

CREATE TABLE IF NOT EXISTS tulva_ven.motivo_cancelamento (
  sequencial_motivo_cancelamento numeric PRIMARY KEY,
  descricao                      varchar(100) NOT NULL
);

-- The checkout's payment link of a card order and the checkout's order number once known; the
-- reason an order was cancelled for.
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS id_link                        varchar(100),
  ADD COLUMN IF NOT EXISTS order_number_link              varchar(100),
  ADD COLUMN IF NOT EXISTS sequencial_motivo_cancelamento numeric;

-- TULVA_VEN.PKG_PEDIDO.CANCELAR, stand-in: the order cancelled (SITUACAO 'C') at the given date
-- for the given reason, by the session's user. An unknown order or reason is refused, so a
-- cancel never reports success without writing it.
CREATE OR REPLACE PROCEDURE tulva_ven_pkg_pedido.cancelar(p_sequencial_pedido numeric, p_data timestamp,
                                                         p_sequencial_motivo numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM tulva_ven.motivo_cancelamento m WHERE m.sequencial_motivo_cancelamento = p_sequencial_motivo) THEN
    RAISE EXCEPTION 'Motivo de cancelamento % não cadastrado.', p_sequencial_motivo;
  END IF;
  UPDATE tulva_ven.pedido
     SET situacao = 'C', data_cancelamento = p_data, sequencial_motivo_cancelamento = p_sequencial_motivo,
         usuario_cancelamento = tulva.usuario_banco()
   WHERE sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Pedido % não encontrado.', p_sequencial_pedido;
  END IF;
END;
$$;
