-- What an entry item's batch and CIAP tabs read and write beside the item row: a product's quantity
-- in its material's unit (TULVA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA), the CIAP
-- instalments' value and numbering, and the instalments' generation
-- (TULVA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA).

-- A product's unit, kept beside its other columns.
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);

CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_conta_corrente_produto;

-- A quantity of a product in its material's unit: times the factor of the product's unit for the
-- material (TULVA_MAT.CONVERSAO_UNIDADE); the quantity itself when the unit has no factor (the
-- material's own unit).
CREATE OR REPLACE FUNCTION tulva_ven_pkg_conta_corrente_produto.quantidade_convertida(
    p_sequencial_produto numeric, p_quantidade numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT p_quantidade * c.fator
                     FROM tulva_ven.produto p
                     JOIN tulva_mat.conversao_unidade c ON c.codigo_material = p.codigo_material
                                                      AND c.unidade_medida_conversao = p.codigo_unidade_medida
                    WHERE p.sequencial_produto = p_sequencial_produto
                      AND c.fator IS NOT NULL), p_quantidade);
$$;

-- The instalment's value, unscaled so that a corrected value keeps its digits (the check rounds
-- the sum to 4 places), and the instalments' numbering.
ALTER TABLE tulva_mat.item_entrada_bem_ciap ADD COLUMN IF NOT EXISTS valor numeric;
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_item_entrada_bem_ciap;

CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_item_entrada_bem_ciap;

-- The item's instalments: p_numero_parcelas rows numbered from 1, replacing the earlier ones, each
-- of p_valor_parcela (the credit over the count at 3 places when none is given), the last taking
-- what the others leave of the credit. It commits nothing.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(
    p_sequencial_item_entrada numeric, p_numero_parcelas numeric, p_valor_credito numeric, p_valor_parcela numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_parcela numeric;
BEGIN
  IF p_numero_parcelas IS NULL OR p_numero_parcelas < 1 THEN
    RAISE EXCEPTION 'Número de parcelas do CIAP inválido: %', p_numero_parcelas;
  END IF;
  v_parcela := CASE WHEN COALESCE(p_valor_parcela, 0) > 0 THEN p_valor_parcela
                    ELSE round(p_valor_credito / p_numero_parcelas, 3) END;
  DELETE FROM tulva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  INSERT INTO tulva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor)
  SELECT nextval('tulva_mat.sq_item_entrada_bem_ciap'), p_sequencial_item_entrada, n,
         CASE WHEN n < p_numero_parcelas THEN v_parcela ELSE p_valor_credito - v_parcela * (p_numero_parcelas - 1) END
    FROM generate_series(1, p_numero_parcelas::int) n;
END
$$;

-- The purchase item and the customer-return item a batch came from.
ALTER TABLE tulva_mat.lote_validade
  ADD COLUMN IF NOT EXISTS id_item_compra            numeric,
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_item numeric;
