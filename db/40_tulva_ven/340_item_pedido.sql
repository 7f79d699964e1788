-- The order detail's items: the columns the items grid reads and its update statements write,
-- the product's expedition defaults, and the grid's computed columns (its item value, quantity,
-- weight and priced quantity), each an expression over its arguments, written into the grid's
-- statement by the planner.

ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS tipo_unidade_expedicao varchar(1),
  ADD COLUMN IF NOT EXISTS forma_expedicao_padrao varchar(1);

-- PESO_MEDIO is the item's average stock weight (PESO_MEDIO_ESTOQUE of the grid).
ALTER TABLE tulva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS comissao                       numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_bruto                     numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_minimo_expedicao          numeric(15,4),
  ADD COLUMN IF NOT EXISTS sequencial_produto_faturamento numeric,
  ADD COLUMN IF NOT EXISTS desativar_contrato             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_contrato                    numeric,
  ADD COLUMN IF NOT EXISTS id_tabela_pcp                  numeric,
  ADD COLUMN IF NOT EXISTS id_ordem_venda                 numeric,
  ADD COLUMN IF NOT EXISTS id_destino_abate               numeric,
  ADD COLUMN IF NOT EXISTS codigo_item_pedido_cliente     varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_produto_cliente         varchar(60),
  ADD COLUMN IF NOT EXISTS quantidade_auxiliar            numeric(15,4),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(4000),
  ADD COLUMN IF NOT EXISTS numero_drawnback              varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco        numeric,
  ADD COLUMN IF NOT EXISTS trava_qtde_item_refaturado     numeric(1);

-- Rounding to `casas` places with ties to even (0.125 to 0.12, 0.375 to 0.38), the rounding of
-- the order's amounts; round() of numeric takes halves away from zero.
CREATE OR REPLACE FUNCTION tulva_ven.arredonda_par(p_valor numeric, p_casas integer)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN abs(p_valor * 10 ^ p_casas - trunc(p_valor * 10 ^ p_casas)) = 0.5
              THEN round(p_valor * 10 ^ p_casas / 2) * 2 / 10 ^ p_casas
              ELSE round(p_valor, p_casas) END
$$;

-- The items grid's value of an item, to cents (ties to even). Shipped (EXPEDIDO 1): by unit
-- ("U") of a KG product its weighed weight, or while it has none its quantity times the net
-- weight; by unit of another product its shipped units, or its quantity; by weight its weighed
-- weight, or its quantity. Not shipped: by unit of a KG product its quantity times the average
-- weight (else the net weight); otherwise its quantity. Each times the unit value; a missing
-- value counts 0. The weighed weight counts as none when it is 0 to three places, and a kilo
-- item takes it to three places; p_tres_casas (a 5860 company whose order table is in the
-- foreign currency) takes the quantity to three places too.
CREATE OR REPLACE FUNCTION tulva_ven.valor_item_pedido_grade(
    p_expedido numeric, p_tipo_unidade varchar, p_unidade_produto varchar, p_quantidade numeric,
    p_quantidade_peso numeric, p_quantidade_expedido numeric, p_peso_medio numeric, p_peso_liquido numeric,
    p_valor_unitario numeric, p_tres_casas boolean)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT tulva_ven.arredonda_par(coalesce(CASE
           WHEN p_expedido = 1 AND p_tipo_unidade = 'U' AND p_unidade_produto = 'KG'
             THEN CASE WHEN round(coalesce(p_quantidade_peso, 0), 3) = 0 THEN q.quantidade * p_peso_liquido
                       ELSE p_quantidade_peso END
           WHEN p_expedido = 1 AND p_tipo_unidade = 'U'
             THEN CASE WHEN coalesce(p_quantidade_expedido, 0) = 0 THEN q.quantidade ELSE p_quantidade_expedido END
           WHEN p_expedido = 1
             THEN CASE WHEN round(coalesce(p_quantidade_peso, 0), 3) = 0 THEN q.quantidade
                       ELSE round(p_quantidade_peso, 3) END
           WHEN p_tipo_unidade = 'U' AND p_unidade_produto = 'KG'
             THEN q.quantidade * coalesce(p_peso_medio, p_peso_liquido)
           ELSE q.quantidade END * p_valor_unitario, 0), 2)
    FROM (SELECT CASE WHEN p_tres_casas THEN round(p_quantidade, 3) ELSE p_quantidade END AS quantidade) q
$$;

-- The grid's quantity of an item in units: shipped, its shipped units (else its quantity); by
-- unit its quantity (1 without one); by weight its quantity over the average weight, never
-- below 1.
CREATE OR REPLACE FUNCTION tulva_ven.quantidade_item_pedido(
    p_expedido numeric, p_tipo_unidade varchar, p_quantidade numeric, p_quantidade_expedido numeric,
    p_peso_medio numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE
           WHEN p_expedido = 1 THEN CASE WHEN coalesce(p_quantidade_expedido, 0) = 0 THEN p_quantidade ELSE p_quantidade_expedido END
           WHEN p_tipo_unidade = 'U' THEN coalesce(p_quantidade, 1)
           WHEN p_quantidade / nullif(p_peso_medio, 0) >= 1 THEN p_quantidade / p_peso_medio
           ELSE 1 END
$$;

-- The base of the priced quantity (CALCULA_FATOR's quantity): shipped, its shipped units (else
-- its quantity); by unit its quantity; by weight its quantity over the average weight.
CREATE OR REPLACE FUNCTION tulva_ven.quantidade_base_item_pedido(
    p_expedido numeric, p_tipo_unidade varchar, p_quantidade numeric, p_quantidade_expedido numeric,
    p_peso_medio numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE
           WHEN p_expedido = 1 THEN CASE WHEN coalesce(p_quantidade_expedido, 0) = 0 THEN p_quantidade ELSE p_quantidade_expedido END
           WHEN p_tipo_unidade = 'U' THEN coalesce(p_quantidade, 0)
           ELSE p_quantidade / nullif(p_peso_medio, 0) END
$$;

-- What the item form reads: the company's default warehouse and expedition-mode lock, the users
-- who may change the mode anyway, the product lines released to an agent, and the material's
-- block history (its newest row decides).
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS almoxarifado_padrao       numeric,
  ADD COLUMN IF NOT EXISTS bloqueia_forma_expedicao  numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS tulva_ven.usuario_forma_expedicao (
  codigo_empresa numeric NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

CREATE TABLE IF NOT EXISTS tulva_ven.linha_representante (
  sequencial_linha     numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  PRIMARY KEY (sequencial_linha, codigo_representante)
);

CREATE TABLE IF NOT EXISTS tulva_mat.historico_bloqueio_material (
  id_historico_bloqueio_material numeric PRIMARY KEY,
  codigo_material                numeric NOT NULL,
  data                           timestamp(0) NOT NULL,
  tipo                           varchar(1) NOT NULL -- 'B' blocked, 'L' released
);
CREATE INDEX IF NOT EXISTS historico_bloqueio_material_material
  ON tulva_mat.historico_bloqueio_material (codigo_material, data);

-- What an item's post reads and writes beyond the item: the units a product's material converts
-- to (a billing unit must be one of them; the billing page's lookup lists them too), the gross weight of a re-invoiced quantity, and the
-- keys of the store-network rows a new item copies from another item of its order.
CREATE TABLE IF NOT EXISTS tulva_mat.conversao_unidade (
  codigo_material          numeric NOT NULL,
  unidade_medida_conversao varchar(6) NOT NULL,
  fator                    numeric,
  PRIMARY KEY (codigo_material, unidade_medida_conversao)
);

ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS quantidade_embalagem numeric;

-- TULVA_VEN.PESO_BRUTO_PRODUTO, stand-in: the gross weight of an item's units, the product's
-- gross weight per unit (per package for a product counted in packages); 0 without a product.
CREATE OR REPLACE FUNCTION tulva_ven.peso_bruto_produto(p_produto numeric, p_quantidade numeric, p_peso numeric,
                                                       p_unidades numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT coalesce(p_unidades, 0) * coalesce(pr.peso_bruto, 0)
                          / CASE WHEN coalesce(pr.quantidade_embalagem, 0) > 0 THEN pr.quantidade_embalagem ELSE 1 END
                     FROM tulva_ven.produto pr WHERE pr.sequencial_produto = p_produto), 0)
$$;

CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_pedido_distribuicao_rede;
