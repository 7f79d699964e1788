-- What the import save's finish calls beside the note: the day purchase orders start being
-- settled at their closing (before it, or without it, the entry raises the orders' received
-- quantities), the package routines of the order links, of the title's cost split without due
-- date and of the transfer orders' boxes.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS inicio_baixa_oc_fechamento timestamp(0);

-- TULVA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA: the linked order's items' received quantities
-- raised by the note's items of their material (the order given, each link once).
CREATE OR REPLACE FUNCTION tulva_mat_pkg_nota_entrada.atualizaordemcompra(
  p_sequencial_nota_entrada numeric, p_ano_ordem_compra numeric, p_numero_ordem_compra numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE tulva_mat.item_compra ic SET quantidade_recebida = COALESCE(ic.quantidade_recebida, 0) + x.quantidade
    FROM (SELECT i.codigo_material, sum(COALESCE(i.quantidade, 0)) AS quantidade
            FROM tulva_mat.item_entrada i
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
           GROUP BY i.codigo_material) x
   WHERE ic.ano_ordem_compra = p_ano_ordem_compra AND ic.numero_ordem_compra = p_numero_ordem_compra
     AND ic.codigo_material = x.codigo_material
$$;

-- GERA_CUSTO_TITULO_PAGAR without the due date.
CREATE OR REPLACE FUNCTION tulva_mat_pkg_nota_entrada_custo.gera_custo_titulo_pagar(
  p_sequencial_nota_entrada numeric, p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_mat_pkg_nota_entrada_custo.gera_custo_titulo_pagar(p_sequencial_nota_entrada, p_sequencial_titulo_pagar, NULL::date);
END
$$;

-- TULVA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA: the boxes the note's items
-- received, on the transfer order the note came by.
ALTER TABLE tulva_pcp.ordem_transferencia
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS qtde_cx_nota_entrada    numeric;
CREATE SCHEMA IF NOT EXISTS tulva_pcp_pkg_ordem_transferencia;
CREATE OR REPLACE FUNCTION tulva_pcp_pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada numeric)
RETURNS void LANGUAGE sql AS $$
  UPDATE tulva_pcp.ordem_transferencia o
     SET qtde_cx_nota_entrada = (SELECT COALESCE(sum(i.quantidade_caixa), 0) FROM tulva_mat.item_entrada i
                                  WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada)
   WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
