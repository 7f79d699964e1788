-- What the order list reads of the connected user: whether he sees only the orders he typed or
-- whose agent he is (VISUALIZA_PEDIDOS_USUARIO), may change approved orders, cancel orders,
-- see the regions, and release sale prices.
ALTER TABLE tulva_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualiza_pedidos_usuario   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS altera_pedido_aprovado      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelar_pedido             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visualizar_regioes          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_liberar_preco_venda numeric(1) DEFAULT 0;
