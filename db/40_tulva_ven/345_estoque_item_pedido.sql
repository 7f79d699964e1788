-- What the order item form reads beside the item: the stock of a material (boxes and weight by
-- warehouse and production date, what production put in and shipping has not taken out), the
-- readers of that stock less what open orders hold, the average box weight, the sales quota of
-- the order's region, the agents' commission by product and table (the users' commission rights
-- are 60_tulva_rh/370_funcionario_comissao.sql), the conversion units of a material for the
-- billing criterion, and the settings they follow.

ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS versao_estoque_comercial numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS utiliza_comissao_pedido  numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS tulva_mat.estoque_producao (
  codigo_empresa      numeric NOT NULL,
  codigo_almoxarifado numeric NOT NULL,
  codigo_material     numeric NOT NULL,
  data_producao       date NOT NULL,
  quantidade          numeric(15,3) NOT NULL DEFAULT 0, -- boxes
  peso                numeric(15,3) NOT NULL DEFAULT 0, -- kilos
  PRIMARY KEY (codigo_almoxarifado, codigo_material, data_producao, codigo_empresa)
);

-- The agent's commission on a product sold from a price table; no row: no commission.
CREATE TABLE IF NOT EXISTS tulva_ven.comissao_produto (
  codigo_representante    numeric NOT NULL,
  sequencial_produto      numeric NOT NULL,
  sequencial_tabela_preco numeric NOT NULL,
  percentual              numeric(7,4) NOT NULL,
  PRIMARY KEY (codigo_representante, sequencial_produto, sequencial_tabela_preco)
);

-- What the open orders hold of a material (one company's, or every company's when p_empresa is
-- null): the items neither cancelled nor shipped of orders neither cancelled nor invoiced, in
-- boxes (a kilo item over the product's net weight) and kilos (a unit item times it).
CREATE OR REPLACE FUNCTION tulva_ven.reserva_pedidos_material(p_empresa numeric, p_material numeric)
RETURNS TABLE (quantidade numeric, peso numeric) LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade / nullif(pr.peso_liquido, 0)
                           ELSE i.quantidade END), 0),
         coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade
                           ELSE i.quantidade * coalesce(pr.peso_liquido, 0) END), 0)
    FROM tulva_ven.item_pedido i
    JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
    JOIN tulva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
   WHERE pr.codigo_material = p_material
     AND (p_empresa IS NULL OR p.codigo_empresa = p_empresa)
     AND p.data_cancelamento IS NULL AND p.data_faturamento IS NULL
     AND coalesce(i.rotulo, '') <> 'CANCELADO' AND coalesce(i.expedido, 0) = 0
$$;

-- TULVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL, stand-in: the company's stock of the material
-- in the warehouse produced up to the shipping date (a later day's production cannot ship), less
-- what the company's open orders hold. One row, even without stock.
CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_saldo_estoque;
CREATE OR REPLACE FUNCTION tulva_mat_pkg_saldo_estoque.ppl_saldo_disponivel(
    p_codigo_empresa numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data date, p_data_embarque date)
RETURNS TABLE (codigo_material numeric, qtde_disponivel_producao numeric, peso_disponivel_producao numeric)
LANGUAGE sql STABLE AS $$
  SELECT p_codigo_material, coalesce(e.quantidade, 0) - r.quantidade, coalesce(e.peso, 0) - r.peso
    FROM (SELECT sum(s.quantidade) AS quantidade, sum(s.peso) AS peso
            FROM tulva_mat.estoque_producao s
           WHERE s.codigo_empresa = p_codigo_empresa AND s.codigo_almoxarifado = p_codigo_almoxarifado
             AND s.codigo_material = p_codigo_material AND s.data_producao <= coalesce(p_data_embarque, p_data)) e
   CROSS JOIN tulva_ven.reserva_pedidos_material(p_codigo_empresa, p_codigo_material) r
$$;

-- PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL, stand-in: the warehouse's stock of the material
-- already produced (up to p_data), whatever company it is kept for, less what every open order
-- holds.
CREATE OR REPLACE FUNCTION tulva_mat_pkg_saldo_estoque.ppl_saldo_comercial_disponivel(
    p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data date, p_data_embarque date)
RETURNS TABLE (codigo_material numeric, quantidade_disponivel numeric, peso_disponivel numeric)
LANGUAGE sql STABLE AS $$
  SELECT p_codigo_material, coalesce(e.quantidade, 0) - r.quantidade, coalesce(e.peso, 0) - r.peso
    FROM (SELECT sum(s.quantidade) AS quantidade, sum(s.peso) AS peso
            FROM tulva_mat.estoque_producao s
           WHERE s.codigo_almoxarifado = p_codigo_almoxarifado AND s.codigo_material = p_codigo_material
             AND s.data_producao <= p_data) e
   CROSS JOIN tulva_ven.reserva_pedidos_material(NULL, p_codigo_material) r
$$;

-- TULVA_VEN.PKG_ITEM_PEDIDO.PESO_MEDIO, stand-in: the average weight of a box of the product in
-- the company's warehouse, over what was produced up to the date; null without boxes.
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_item_pedido;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_item_pedido.peso_medio(
    p_sequencial_produto numeric, p_codigo_empresa numeric, p_data timestamp, p_codigo_almoxarifado numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT sum(s.peso) / nullif(sum(s.quantidade), 0)
    FROM tulva_mat.estoque_producao s
    JOIN tulva_ven.produto pr ON pr.codigo_material = s.codigo_material
   WHERE pr.sequencial_produto = p_sequencial_produto AND s.codigo_empresa = p_codigo_empresa
     AND s.codigo_almoxarifado = p_codigo_almoxarifado AND s.data_producao <= p_data::date
$$;

-- TULVA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA, stand-in: the product's quota
-- in the company's sales availability of the day, the region's allocation (initial and
-- reallocated) less what it sold, the same figures as the order list's stock dialog; an order
-- without a region takes its sector's regions together. A FIFO campaign sells within the same
-- quota. Null when the day has no allocation for the product.
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_disponibilidade_produto;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_disponibilidade_produto.estoque_disponivel_cota(
    p_codigo_empresa numeric, p_sequencial_produto numeric, p_sequencial_regiao_venda numeric,
    p_sequencial_setor_venda numeric, p_data date, p_id_campanha_fifo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT sum(coalesce(a.quantidade_inicial, 0) + coalesce(a.quantidade_realocada, 0) - coalesce(a.vendido, 0))
    FROM tulva_ven.disponibilidade_venda v
    JOIN tulva_ven.disponibilidade_produto p ON p.id_disponibilidade_venda = v.id_disponibilidade_venda
    JOIN tulva_ven.disponibilidade_regiao a ON a.id_disponibilidade_produto = p.id_disponibilidade_produto
   WHERE v.codigo_empresa = p_codigo_empresa AND v.data = p_data AND p.sequencial_produto = p_sequencial_produto
     AND CASE WHEN p_sequencial_regiao_venda IS NOT NULL THEN a.sequencial_regiao_venda = p_sequencial_regiao_venda
              ELSE a.sequencial_regiao_venda IN (SELECT r.sequencial_regiao_venda FROM tulva_ven.regiao_venda r
                                                  WHERE r.sequencial_setor_venda = p_sequencial_setor_venda) END
$$;

-- TULVA_VEN.PKG_PEDIDO.COMISSAO, stand-in: the order's agent's commission on the product sold
-- from the table (the item's, else the order's); null without a row.
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_pedido;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_pedido.comissao(
    p_sequencial_pedido numeric, p_sequencial_produto numeric, p_sequencial_tabela_preco numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT c.percentual
    FROM tulva_ven.pedido p
    JOIN tulva_ven.comissao_produto c ON c.codigo_representante = p.codigo_representante
                                     AND c.sequencial_produto = p_sequencial_produto
                                     AND c.sequencial_tabela_preco = coalesce(p_sequencial_tabela_preco, p.sequencial_tabela_preco)
   WHERE p.sequencial_pedido = p_sequencial_pedido
$$;
