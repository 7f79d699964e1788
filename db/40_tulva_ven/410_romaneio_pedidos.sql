-- Building romaneios from closed orders (the romaneio windows of the order list): the romaneio's
-- and the category's cost object, the sales parameters of the send and the customer check, the
-- weight of an order's items as one definition, the loading-sequence moves of PKG_PEDIDO (the
-- marchant rule, v_pedido_marchant, is 095's). The user's right over a routed romaneio is db/60_tulva_rh/410.
ALTER TABLE tulva_ven.romaneio ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_ordem_entrega       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valida_cliente_dev_romaneio numeric(1) DEFAULT 0;

-- An order's place on the romaneio is set only while it has none: the assignment's
-- "WHERE sequencial_romaneio IS NULL" reads this index.
CREATE INDEX IF NOT EXISTS pedido_romaneio_empresa_emissao
    ON tulva_ven.pedido (codigo_empresa, data_emissao) WHERE sequencial_romaneio IS NULL;

-- The weight of one item on a romaneio: kilos as they stand, units by the product's gross weight.
CREATE OR REPLACE FUNCTION tulva_ven.peso_item_romaneio(p_tipo_unidade varchar, p_quantidade numeric, p_peso_bruto numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(CASE WHEN p_tipo_unidade = 'P' THEN p_quantidade ELSE p_peso_bruto * p_quantidade END, 0)
$$;

-- The weight of each order's items, grouped once: the lists join it, never call per row.
CREATE OR REPLACE VIEW tulva_ven.v_peso_pedido AS
  SELECT i.sequencial_pedido, sum(tulva_ven.peso_item_romaneio(i.tipo_unidade_medida, i.quantidade, pr.peso_bruto)) AS peso
    FROM tulva_ven.item_pedido i
    LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   GROUP BY i.sequencial_pedido;

-- CALCULA_PESO_ITENS_PEDIDO: the weight of one order's items, by the same rule.
CREATE OR REPLACE FUNCTION tulva_ven.calcula_peso_itens_pedido(p_sequencial_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT peso FROM tulva_ven.v_peso_pedido WHERE sequencial_pedido = p_sequencial_pedido), 0)
$$;

-- PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO / RETARDA_ORDEM_CARREGAMENTO: the order swaps its loading
-- number with its neighbour's, one place earlier or later, both rows locked first so that two
-- sessions moving orders of one romaneio never leave two orders with one number. At the first or
-- last place nothing changes. The caller's unit commits.
CREATE OR REPLACE PROCEDURE tulva_ven_pkg_pedido.move_ordem_carregamento(p_sequencial_romaneio numeric,
    p_sequencial_pedido numeric, p_passo integer)
LANGUAGE plpgsql AS $$
DECLARE
  v_ordem numeric;
  v_vizinho numeric;
  v_ordem_vizinho numeric;
BEGIN
  PERFORM 1 FROM tulva_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio ORDER BY sequencial_pedido FOR UPDATE;
  SELECT coalesce(ordem_carregamento, 0) INTO v_ordem
    FROM tulva_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_romaneio = p_sequencial_romaneio;
  IF NOT FOUND THEN RETURN; END IF;
  IF p_passo < 0 THEN
    SELECT sequencial_pedido, coalesce(ordem_carregamento, 0) INTO v_vizinho, v_ordem_vizinho
      FROM tulva_ven.pedido
     WHERE sequencial_romaneio = p_sequencial_romaneio AND coalesce(ordem_carregamento, 0) < v_ordem
     ORDER BY coalesce(ordem_carregamento, 0) DESC, sequencial_pedido DESC LIMIT 1;
  ELSE
    SELECT sequencial_pedido, coalesce(ordem_carregamento, 0) INTO v_vizinho, v_ordem_vizinho
      FROM tulva_ven.pedido
     WHERE sequencial_romaneio = p_sequencial_romaneio AND coalesce(ordem_carregamento, 0) > v_ordem
     ORDER BY coalesce(ordem_carregamento, 0), sequencial_pedido LIMIT 1;
  END IF;
  IF v_vizinho IS NULL THEN RETURN; END IF;
  UPDATE tulva_ven.pedido SET ordem_carregamento = v_ordem_vizinho WHERE sequencial_pedido = p_sequencial_pedido;
  UPDATE tulva_ven.pedido SET ordem_carregamento = v_ordem WHERE sequencial_pedido = v_vizinho;
END $$;

CREATE OR REPLACE PROCEDURE tulva_ven_pkg_pedido.adianta_ordem_carregamento(p_sequencial_romaneio numeric, p_sequencial_pedido numeric)
LANGUAGE sql AS $$ CALL tulva_ven_pkg_pedido.move_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, -1) $$;

CREATE OR REPLACE PROCEDURE tulva_ven_pkg_pedido.retarda_ordem_carregamento(p_sequencial_romaneio numeric, p_sequencial_pedido numeric)
LANGUAGE sql AS $$ CALL tulva_ven_pkg_pedido.move_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, 1) $$;
