-- The order list's cancel: the reasons, the order's card-payment link, the routing service's
-- returns and integration rows an order may have, and the stand-in of TULVA_VEN.PKG_PEDIDO.CANCELAR.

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

-- What the routing service returned for an order (a route and the order's place in it).
CREATE TABLE IF NOT EXISTS tulva_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric PRIMARY KEY,
  id_retorno_roteirizador        numeric NOT NULL,
  sequencial_pedido              numeric NOT NULL,
  codigo_empresa                 numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS retorno_roteirizador_pedido_pedido
  ON tulva_ven.retorno_roteirizador_pedido (sequencial_pedido, codigo_empresa);

-- An order's rows at the outside order platforms.
CREATE TABLE IF NOT EXISTS tulva_ven.pedido_integracao (
  id_pedido_integracao numeric PRIMARY KEY,
  sequencial_pedido    numeric NOT NULL,
  id_integracao        numeric,
  data_integracao      timestamp(0)
);
CREATE INDEX IF NOT EXISTS pedido_integracao_pedido ON tulva_ven.pedido_integracao (sequencial_pedido);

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
