-- What the entry note's purchase-order links and their item picker read: an order's discounts,
-- IPI, surcharges and integration code, an order item's total, whether the company counts the
-- orders' discounts on the note, and the item generation for one order of the note. The orders
-- and their items are in 237_impressao_nota_entrada.sql, 247_detalhe_nota_entrada.sql and
-- 283_ordens_importacao_xml.sql; the quotations and payment terms in
-- 57_tulva_pec/250_prazo_ordem_compra.sql.
ALTER TABLE tulva_mat.ordem_compra
  ADD COLUMN IF NOT EXISTS valor_descontos  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi        numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimos numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_integracao    varchar(30);
CREATE INDEX IF NOT EXISTS ordem_compra_numero_ordem ON tulva_mat.ordem_compra (btrim(numero_ordem));

ALTER TABLE tulva_mat.item_compra ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);

-- 1: the orders' discounts go into the note's DESCONTOS.
ALTER TABLE tulva_mat.parametro_materiais ADD COLUMN IF NOT EXISTS considera_desc_oc_ne numeric(1);

CREATE INDEX IF NOT EXISTS ordem_compra_entregue_ordem
  ON tulva_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);

-- TULVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA for one order: the note gets one item per pending
-- item of that order (the quantity still to receive), as the one-argument form makes them. It
-- commits nothing.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_entrada.gera_item_entrada(p_sequencial_nota_entrada numeric,
                                                                          p_ano numeric, p_numero numeric)
LANGUAGE sql AS $$
  INSERT INTO tulva_mat.item_entrada
         (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
          unidade_entrada, quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario,
          valor_mercadoria, valor_total, codigo_natureza_operacao)
  SELECT nextval('tulva_mat.sq_item_entrada'), p_sequencial_nota_entrada, x.codigo_material, x.almoxarifado, x.unidade,
         x.unidade, x.pendente, x.pendente, x.pendente, x.valor_unitario, x.valor_unitario,
         round(x.pendente * x.valor_unitario, 2), round(x.pendente * x.valor_unitario, 2), x.cfop
    FROM (SELECT ic.codigo_material, COALESCE(ic.codigo_almoxarifado, m.codigo_almoxarifado) AS almoxarifado,
                 COALESCE(ic.unidade, m.unidade_estoque) AS unidade,
                 ic.quantidade - COALESCE(ic.quantidade_recebida, 0) AS pendente,
                 COALESCE(ic.valor_unitario, 0) AS valor_unitario, ic.codigo_natureza_operacao AS cfop, ic.sequencial_item
            FROM tulva_mat.item_compra ic
            JOIN tulva_mat.material m ON m.codigo_material = ic.codigo_material
           WHERE ic.ano_ordem_compra = p_ano AND ic.numero_ordem_compra = p_numero
           ORDER BY ic.sequencial_item) x
   WHERE x.pendente > 0;
$$;

-- A delivered order's document number as the user knows it, its commitment and its total, after
-- the view's first columns.
CREATE OR REPLACE VIEW tulva_mat.v_ordem_compra_entregue AS
  SELECT e.sequencial_nota_entrada, e.ano_ordem_compra, e.numero_ordem_compra, o.sequencial_alcada, o.tipo_alcada,
         o.codigo_fornecedor, o.sequencial_processo_compra, o.numero_ordem, o.codigo_empenho, o.valor_total
    FROM tulva_mat.ordem_compra_entregue e
    LEFT JOIN tulva_mat.ordem_compra o
           ON o.ano_ordem_compra = e.ano_ordem_compra AND o.numero_ordem_compra = e.numero_ordem_compra;
