-- TULVA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC: an item's cost distribution (its
-- TULVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA rows by note, material and stock room) moved by the change
-- of its shares of the note's expenses (up) and discount (down), from the old shares to the new:
-- each row by its part of the item's distribution, to the cent, what rounding leaves on the row
-- with the highest key. An item without distribution, or without change, is left alone. The
-- recalculation calls it over all its items in one statement.
CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_item_entrada;
CREATE OR REPLACE FUNCTION tulva_mat_pkg_item_entrada.atualizar_distribuicao_financ(
    p_sequencial_item_entrada numeric, p_old_desconto_nota numeric, p_old_despesas_acessorias numeric,
    p_new_desconto_nota numeric, p_new_despesas_acessorias numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_variacao numeric := (COALESCE(p_new_despesas_acessorias, 0) - COALESCE(p_old_despesas_acessorias, 0))
                        - (COALESCE(p_new_desconto_nota, 0) - COALESCE(p_old_desconto_nota, 0));
  v_item     tulva_mat.item_entrada%ROWTYPE;
  v_total    numeric;
  v_ultimo   numeric;
BEGIN
  IF v_variacao = 0 THEN RETURN; END IF;
  SELECT * INTO v_item FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  IF NOT FOUND THEN RETURN; END IF;
  SELECT sum(o.valor), max(o.id_objeto_custo_item_entrada) INTO v_total, v_ultimo
    FROM tulva_mat.objeto_custo_item_entrada o
   WHERE o.sequencial_nota_entrada = v_item.sequencial_nota_entrada AND o.codigo_material = v_item.codigo_material
     AND o.codigo_almoxarifado IS NOT DISTINCT FROM v_item.codigo_almoxarifado;
  IF v_ultimo IS NULL THEN RETURN; END IF;
  WITH linhas AS (
         SELECT o.id_objeto_custo_item_entrada AS id,
                CASE WHEN o.id_objeto_custo_item_entrada = v_ultimo OR COALESCE(v_total, 0) = 0 THEN NULL
                     ELSE round(v_variacao * COALESCE(o.valor, 0) / v_total, 2) END AS parte
           FROM tulva_mat.objeto_custo_item_entrada o
          WHERE o.sequencial_nota_entrada = v_item.sequencial_nota_entrada AND o.codigo_material = v_item.codigo_material
            AND o.codigo_almoxarifado IS NOT DISTINCT FROM v_item.codigo_almoxarifado),
       resto AS (SELECT v_variacao - COALESCE(sum(parte), 0) AS valor FROM linhas)
  UPDATE tulva_mat.objeto_custo_item_entrada o
     SET valor = COALESCE(o.valor, 0) + CASE WHEN l.id = v_ultimo THEN (SELECT valor FROM resto) ELSE COALESCE(l.parte, 0) END
    FROM linhas l
   WHERE o.id_objeto_custo_item_entrada = l.id;
END $$;
