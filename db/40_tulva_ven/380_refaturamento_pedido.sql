-- Re-invoicing the goods of a return occurrence bulletin: the bulletin's and its products'
-- columns, the company's traceability setting, the link of a bulletin to its re-invoicing orders
-- and romaneio, a composed product's components, and what is left to re-invoice of a bulletin's
-- product.

ALTER TABLE tulva_ven.composicao ADD COLUMN IF NOT EXISTS quantidade numeric(15,4);

ALTER TABLE tulva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS codigo_empresa                numeric,
  ADD COLUMN IF NOT EXISTS tipo_refaturamento            varchar(1),
  ADD COLUMN IF NOT EXISTS pendente_refaturamento        numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao_venda numeric,
  ADD COLUMN IF NOT EXISTS observacao                    varchar(4000);

-- CLIENTE_DESTINO_REFATURAMENTO: the customer the goods go to; Null, any customer.
-- CODIGO_UNIDADE_MEDIDA: the unit VALOR_UNITARIO is for ('KG' when Null).
ALTER TABLE tulva_ven.boletim_ocorrencia_dev_item
  ADD COLUMN IF NOT EXISTS sequencial_produto            numeric,
  ADD COLUMN IF NOT EXISTS peso                          numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade                    numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario                numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida         varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao_venda numeric,
  ADD COLUMN IF NOT EXISTS cliente_destino_refaturamento numeric;

ALTER TABLE tulva_ven.boletim_pedido_refaturado ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric;
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_boletim_pedido_refaturado;
CREATE INDEX IF NOT EXISTS boletim_pedido_refaturado_boletim ON tulva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev);

-- EXPEDIDO 1: a re-invoicing order whose goods count as shipped already.
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS expedido numeric(1) DEFAULT 0;

-- Not 0: re-invoiced goods are picked again with their traceability.
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS rastreabilidade_refaturamento numeric(1) DEFAULT 0;

CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_boletim_pedido_refaturado;

-- What remains to be re-invoiced of a bulletin's product to one destination (0: the items of no
-- named destination): the bulletin's quantity, weight and gross weight for it, less the items of
-- the product in the bulletin's linked orders that are not cancelled (nor the items) and go to that destination
-- (for 0, to a customer no item of the product names), P_SEQUENCIAL_PEDIDO_REFATURA left out
-- (0: none). A weight item ('P') holds its weight in QUANTIDADE, a unit item its units; the other
-- figure is taken in the bulletin's own ratio of weight to units.
CREATE OR REPLACE FUNCTION tulva_ven_pkg_boletim_pedido_refaturado.quantidaderefaturamento(
    p_id_boletim_ocorrencia numeric, p_sequencial_produto numeric, p_sequencial_pedido_refatura numeric,
    p_cliente_destino numeric,
    OUT p_quantidade_refaturar numeric, OUT p_peso_refaturar numeric, OUT p_qtde_peso_bruto_refatura numeric)
LANGUAGE sql STABLE AS $$
  WITH boletim AS (
    SELECT coalesce(sum(bi.quantidade), 0) AS quantidade, coalesce(sum(bi.peso), 0) AS peso
      FROM tulva_ven.boletim_ocorrencia_dev_item bi
     WHERE bi.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia
       AND bi.sequencial_produto = p_sequencial_produto
       AND coalesce(bi.cliente_destino_refaturamento, 0) = coalesce(p_cliente_destino, 0)),
  nomeados AS (
    SELECT DISTINCT bi.cliente_destino_refaturamento AS cliente
      FROM tulva_ven.boletim_ocorrencia_dev_item bi
     WHERE bi.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia
       AND bi.sequencial_produto = p_sequencial_produto
       AND bi.cliente_destino_refaturamento IS NOT NULL),
  usado AS (
    SELECT coalesce(sum(CASE WHEN ip.tipo_unidade_medida = 'P' THEN 0 ELSE ip.quantidade END), 0) AS quantidade,
           coalesce(sum(CASE WHEN ip.tipo_unidade_medida = 'P' THEN ip.quantidade ELSE 0 END), 0) AS peso
      FROM (SELECT DISTINCT bpr.sequencial_pedido FROM tulva_ven.boletim_pedido_refaturado bpr
             WHERE bpr.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia) l
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = l.sequencial_pedido
      JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido
     WHERE ip.sequencial_produto = p_sequencial_produto
       AND coalesce(p.situacao, ' ') <> 'C'
       AND coalesce(ip.rotulo, ' ') <> 'CANCELADO'
       AND p.sequencial_pedido <> coalesce(p_sequencial_pedido_refatura, 0)
       AND CASE WHEN coalesce(p_cliente_destino, 0) <> 0 THEN p.codigo_cliente = p_cliente_destino
                ELSE p.codigo_cliente NOT IN (SELECT cliente FROM nomeados) END),
  resto AS (
    SELECT b.quantidade - u.quantidade
             - CASE WHEN b.peso > 0 THEN u.peso * b.quantidade / b.peso ELSE 0 END AS quantidade,
           b.peso - u.peso
             - CASE WHEN b.quantidade > 0 THEN u.quantidade * b.peso / b.quantidade ELSE 0 END AS peso
      FROM boletim b, usado u)
  SELECT round(r.quantidade, 4), round(r.peso, 4),
         round(tulva_ven.peso_bruto_produto(p_sequencial_produto, r.peso, 0, r.quantidade), 4)
    FROM resto r
$$;
