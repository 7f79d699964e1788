-- An order item's prices: what the price tables, releases, promotions, agreements and FIFO
-- campaigns hold, the table price of a product (one function for the price line, the release
-- list, its detail window and the release sheet), the price line PKG_TABELA_PRECO.PPL_TABELA_PRECO
-- with its wrappers valor_unitario_tabela and PRECO_MINIMO, the agreement's discounts
-- (PKG_CONDICAO_DESCONTO) and the items waiting for a release (AGUARDANDO_LIBERACAO_PRECO) read
-- from the line. The users' release rights: db/60_tulva_rh/380; the Suframa discount of an ICMS
-- group: db/70_tulva_fin/520.

-- A price table's kind: PERMITIR_ALTERAR_PRECO 0 keeps a proposed price from being typed over
-- (Null reads as 1).
CREATE TABLE IF NOT EXISTS tulva_ven.tipo_tabela (
  id_tipo_tabela         numeric PRIMARY KEY,
  descricao              varchar(60),
  permitir_alterar_preco numeric(1)
);
ALTER TABLE tulva_ven.tabela_preco ADD COLUMN IF NOT EXISTS id_tipo_tabela numeric;

-- A product's price in a table: the table price (PRECO_TABELA, with DESCONTO when PERMITE_DESCONTO
-- is 1 on a table by unit sold), the quantity ranges FAIXA1..6 of such a table with the value each
-- adds (VLR_DESCONTO_FAIXA for the first, VLR_DESCONTO_FAIXA2..6), the cost, whether it may be sold
-- (VENDA_LIBERADA, 1 unless set otherwise) and the maximum price. PRECO_MINIMO is the table's
-- minimum; the landed PRECO_LIBERADO and PRECO_PROMOCAO columns are no longer read: a release is a
-- LIBERACAO_PRECO row, a promotion a PROMOCAO_PRECO row.
ALTER TABLE tulva_ven.item_preco
  ADD COLUMN IF NOT EXISTS desconto            numeric(15,4),
  ADD COLUMN IF NOT EXISTS permite_desconto    numeric(1),
  ADD COLUMN IF NOT EXISTS faixa1              numeric(15,4),
  ADD COLUMN IF NOT EXISTS faixa2              numeric(15,4),
  ADD COLUMN IF NOT EXISTS faixa3              numeric(15,4),
  ADD COLUMN IF NOT EXISTS faixa4              numeric(15,4),
  ADD COLUMN IF NOT EXISTS faixa5              numeric(15,4),
  ADD COLUMN IF NOT EXISTS faixa6              numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa  numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa2 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa3 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa4 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa5 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vlr_desconto_faixa6 numeric(15,4),
  ADD COLUMN IF NOT EXISTS preco_custo         numeric(15,4),
  ADD COLUMN IF NOT EXISTS venda_liberada      numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS preco_maximo        numeric(15,4);

-- A product's row of a price table with what varies its price.
CREATE OR REPLACE VIEW tulva_ven.v_tabela_preco_variacao AS
SELECT ip.sequencial_tabela_preco, ip.sequencial_produto, t.numero_tabela, t.tipo_preco, t.variacao_unidade_vendida,
       ip.preco_tabela AS preco, ip.desconto, ip.permite_desconto,
       ip.faixa1, ip.faixa2, ip.faixa3, ip.faixa4, ip.faixa5, ip.faixa6,
       ip.vlr_desconto_faixa, ip.vlr_desconto_faixa2, ip.vlr_desconto_faixa3, ip.vlr_desconto_faixa4,
       ip.vlr_desconto_faixa5, ip.vlr_desconto_faixa6,
       ip.preco_custo, ip.venda_liberada, ip.preco_minimo, ip.preco_maximo
  FROM tulva_ven.item_preco ip
  JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = ip.sequencial_tabela_preco;

-- A condition of a table by condition ("CA") may add to its prices (ACRESCIMO %) or take from them
-- (LIMITE_DESCONTO %), each rounded to PRECISAO decimals.
ALTER TABLE tulva_ven.tabela_preco_condicao
  ADD COLUMN IF NOT EXISTS acrescimo       numeric(7,4),
  ADD COLUMN IF NOT EXISTS precisao        numeric(2),
  ADD COLUMN IF NOT EXISTS limite_desconto numeric(7,4);

-- The table price of product p_produto in table p_tabela under condition p_condicao for the
-- quantity p_quantidade: price, cost and whether it may be sold; no row when the table lacks the
-- product. A table by unit sold takes the price of the quantity's range over the discounted price.
CREATE OR REPLACE FUNCTION tulva_ven.preco_tabela_produto(
    p_tabela numeric, p_produto numeric, p_condicao numeric, p_quantidade numeric)
RETURNS TABLE (preco numeric, preco_custo numeric, venda_liberada numeric)
LANGUAGE sql STABLE AS $$
  SELECT x.preco + CASE WHEN c.acrescimo <> 0 THEN round(x.preco * c.acrescimo / 100, c.precisao) ELSE 0 END
                 - CASE WHEN c.limite_desconto <> 0 THEN round(x.preco * c.limite_desconto / 100, c.precisao) ELSE 0 END,
         coalesce(v.preco_custo, 0), v.venda_liberada
    FROM tulva_ven.v_tabela_preco_variacao v
    LEFT JOIN LATERAL (SELECT coalesce(tc.acrescimo, 0) AS acrescimo, CAST(coalesce(tc.precisao, 0) AS integer) AS precisao,
                              coalesce(tc.limite_desconto, 0) AS limite_desconto
                         FROM (SELECT 1) um
                         LEFT JOIN tulva_ven.tabela_preco_condicao tc
                           ON tc.sequencial_tabela_preco = p_tabela AND tc.sequencial_condicao_pagamento = p_condicao) c ON true
    CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(v.permite_desconto, 0) = 1
                                    THEN coalesce(v.preco, 0) - coalesce(v.preco, 0) * coalesce(v.desconto, 0) / 100
                                    ELSE coalesce(v.preco, 0) END AS b,
                               coalesce(p_quantidade, 0) AS u) q
    CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(v.variacao_unidade_vendida, 0) = 1 THEN
                                 q.b + coalesce(CASE WHEN q.u <= v.faixa1 OR v.faixa2 IS NULL THEN v.vlr_desconto_faixa
                                                     WHEN q.u <= v.faixa2 OR v.faixa3 IS NULL THEN v.vlr_desconto_faixa2
                                                     WHEN q.u <= v.faixa3 OR v.faixa4 IS NULL THEN v.vlr_desconto_faixa3
                                                     WHEN q.u <= v.faixa4 OR v.faixa5 IS NULL THEN v.vlr_desconto_faixa4
                                                     WHEN q.u <= v.faixa5 OR v.faixa6 IS NULL THEN v.vlr_desconto_faixa5
                                                     ELSE v.vlr_desconto_faixa6 END, 0)
                               ELSE coalesce(v.preco, 0) END AS preco) x
   WHERE v.sequencial_tabela_preco = p_tabela AND v.sequencial_produto = p_produto
$$;

-- A price release (its windows: the release list, detail and sheet). The release of one company,
-- customer, agent, table, condition (Null on a table of type "UN") and product holds from
-- DATA_VENCIMENTO to DATA_VENCIMENTO_FINAL (Null: that day only) for a quantity reaching
-- PESO_MINIMO_LIBERACAO; one made from an order item names it (SEQUENCIAL_ITEM_PEDIDO) and comes
-- before a general one. USUARIO is the database user who granted it.
CREATE TABLE IF NOT EXISTS tulva_ven.liberacao_preco (
  id_liberacao_preco            numeric PRIMARY KEY,
  codigo_empresa                numeric NOT NULL,
  codigo_cliente                numeric,
  codigo_representante          numeric,
  sequencial_tabela_preco       numeric,
  sequencial_condicao_pagamento numeric,
  sequencial_produto            numeric,
  preco_anterior                numeric(15,4),
  preco_liberado                numeric(15,4),
  data_vencimento               date,
  data_vencimento_final         date,
  comissao                      numeric(7,2) DEFAULT 0,
  altera_comissao               numeric(1) DEFAULT 0,
  preco_custo_anterior          numeric(15,4),
  preco_custo_liberado          numeric(15,4),
  altera_preco_custo            numeric(1) DEFAULT 0,
  venda_liberada                numeric(1) DEFAULT 0,
  liberado_preco_fora_alcada    numeric(1) DEFAULT 0,
  peso_minimo_liberacao         numeric(15,4),
  rede                          numeric(1) DEFAULT 0,
  sequencial_item_pedido        numeric,
  usuario                       varchar(128)
);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_liberacao_preco;
CREATE INDEX IF NOT EXISTS liberacao_preco_busca
    ON tulva_ven.liberacao_preco (codigo_empresa, codigo_cliente, sequencial_produto, sequencial_tabela_preco, data_vencimento);
CREATE INDEX IF NOT EXISTS liberacao_preco_lista
    ON tulva_ven.liberacao_preco (codigo_empresa, data_vencimento DESC, id_liberacao_preco DESC);

-- The default products of the release sheet, the same for every company.
CREATE TABLE IF NOT EXISTS tulva_ven.liberacao_preco_produto (
  id_liberacao_preco_produto numeric PRIMARY KEY,
  sequencial_produto         numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_liberacao_preco_produto;

-- A user's release ranges: a range of TIPO_FAIXA "V" bounds the discount as money, any other as a
-- percentage of the previous price; both bounds inclusive.
CREATE TABLE IF NOT EXISTS tulva_ven.faixa_liberacao_preco (
  id_faixa_liberacao_preco numeric PRIMARY KEY,
  percentual_minimo        numeric(15,4),
  percentual_maximo        numeric(15,4),
  tipo_faixa               varchar(1)
);
CREATE TABLE IF NOT EXISTS tulva_ven.faixa_liberacao_preco_user (
  id_faixa_liberacao_preco numeric NOT NULL,
  usuario                  varchar(128) NOT NULL,
  PRIMARY KEY (id_faixa_liberacao_preco, usuario)
);

-- A promotion: a product's price in a table during a period, for every customer.
CREATE TABLE IF NOT EXISTS tulva_ven.promocao_preco (
  id_promocao_preco       numeric PRIMARY KEY,
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_produto      numeric NOT NULL,
  data_inicial            date NOT NULL,
  data_final              date NOT NULL,
  preco_promocao          numeric(15,4) NOT NULL
);
CREATE INDEX IF NOT EXISTS promocao_preco_produto ON tulva_ven.promocao_preco (sequencial_tabela_preco, sequencial_produto);

-- The agreement's discount bounds and values that the order's discounts tab reads; an agreement
-- whose discount is added to the table price (DESCONTO_..._ACRESCIDO 1) prices the products at
-- the table price grossed up by that discount.
ALTER TABLE tulva_ven.condicao_desconto
  ADD COLUMN IF NOT EXISTS desconto_promocional     numeric(7,2),
  ADD COLUMN IF NOT EXISTS desconto_promocional_ate numeric(7,2),
  ADD COLUMN IF NOT EXISTS desconto_especial        numeric(7,2),
  ADD COLUMN IF NOT EXISTS desconto_especial_ate    numeric(7,2),
  ADD COLUMN IF NOT EXISTS desconto_financeiro_ate  numeric(7,2);

-- A FIFO campaign: products of given price tables sold by given agents at the campaign's price
-- during its validity, in one company.
CREATE TABLE IF NOT EXISTS tulva_ven.campanha_fifo (
  id_campanha_fifo      numeric PRIMARY KEY,
  codigo_empresa        numeric NOT NULL,
  descricao             varchar(100),
  data_vigencia_inicial date NOT NULL,
  data_vigencia_final   date NOT NULL
);
CREATE TABLE IF NOT EXISTS tulva_ven.campanha_fifo_representante (
  id_campanha_fifo     numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  PRIMARY KEY (id_campanha_fifo, codigo_representante)
);
CREATE TABLE IF NOT EXISTS tulva_ven.campanha_fifo_tabela_preco (
  id_campanha_fifo        numeric NOT NULL,
  sequencial_tabela_preco numeric NOT NULL,
  PRIMARY KEY (id_campanha_fifo, sequencial_tabela_preco)
);
CREATE TABLE IF NOT EXISTS tulva_ven.campanha_fifo_item (
  id_campanha_fifo   numeric NOT NULL,
  sequencial_produto numeric NOT NULL,
  preco              numeric(15,4) NOT NULL,
  PRIMARY KEY (id_campanha_fifo, sequencial_produto)
);

-- The sales parameters: whether an agreement's price may be released below the negotiated
-- quantity (LIBERAR_PRECO_ACORDO_QTDE_NEG); ITEM_PEDIDO_ABAIXO_TABELA is 300's.
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS liberar_preco_acordo_qtde_neg numeric(1) DEFAULT 0;

-- TULVA_VEN.PKG_CONDICAO_DESCONTO, stand-in: the commercial agreement of an order's keys, the row
-- the order's save chooses (its own rows before its head office's network, then the most
-- specific company, customer, agent, species and condition; a Null key matches every value), and
-- the six discounts and bounds of that row (0 without one).
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_condicao_desconto;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_condicao_desconto.acordo(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric,
    p_secao numeric)
RETURNS SETOF tulva_ven.condicao_desconto LANGUAGE sql STABLE AS $$
  SELECT d.*
    FROM tulva_ven.condicao_desconto d
   WHERE (d.codigo_empresa IS NULL OR d.codigo_empresa = p_empresa)
     AND (d.codigo_representante IS NULL OR d.codigo_representante = p_representante)
     AND (d.id_especie_cobranca IS NULL OR d.id_especie_cobranca = p_especie)
     AND (d.sequencial_condicao_pagamento IS NULL OR d.sequencial_condicao_pagamento = p_condicao)
     AND (coalesce(p_secao, 0) = 0 OR d.id_secao_comercial = p_secao)
     AND (d.codigo_cliente IS NULL OR d.codigo_cliente = p_cliente
          OR (coalesce(d.incluir_rede, 0) = 1
              AND EXISTS (SELECT 1 FROM tulva_fin.cliente m, tulva_fin.cliente o
                           WHERE m.codigo_cliente = d.codigo_cliente AND o.codigo_cliente = p_cliente
                             AND m.cgc = o.cgc_matriz AND o.codigo_cliente <> m.codigo_cliente)))
   ORDER BY CASE WHEN d.codigo_cliente IS NULL OR d.codigo_cliente = p_cliente THEN 0 ELSE 1 END,
            d.codigo_empresa DESC NULLS FIRST, d.codigo_cliente DESC NULLS FIRST, d.codigo_representante DESC NULLS FIRST,
            d.id_especie_cobranca DESC NULLS FIRST, d.sequencial_condicao_pagamento DESC NULLS FIRST,
            d.id_condicao_desconto
   LIMIT 1
$$;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_condicao_desconto.desconto_promocional(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT a.desconto_promocional FROM tulva_ven_pkg_condicao_desconto.acordo(
                    p_empresa, p_representante, p_cliente, p_especie, p_condicao, 0) a), 0)
$$;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_condicao_desconto.desconto_promocional_ate(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT a.desconto_promocional_ate FROM tulva_ven_pkg_condicao_desconto.acordo(
                    p_empresa, p_representante, p_cliente, p_especie, p_condicao, 0) a), 0)
$$;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_condicao_desconto.desconto_especial(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT a.desconto_especial FROM tulva_ven_pkg_condicao_desconto.acordo(
                    p_empresa, p_representante, p_cliente, p_especie, p_condicao, 0) a), 0)
$$;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_condicao_desconto.desconto_especial_ate(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT a.desconto_especial_ate FROM tulva_ven_pkg_condicao_desconto.acordo(
                    p_empresa, p_representante, p_cliente, p_especie, p_condicao, 0) a), 0)
$$;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_condicao_desconto.desconto_financeiro(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT a.desconto_financeiro FROM tulva_ven_pkg_condicao_desconto.acordo(
                    p_empresa, p_representante, p_cliente, p_especie, p_condicao, 0) a), 0)
$$;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_condicao_desconto.desconto_financeiro_ate(
    p_empresa numeric, p_representante numeric, p_cliente numeric, p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT a.desconto_financeiro_ate FROM tulva_ven_pkg_condicao_desconto.acordo(
                    p_empresa, p_representante, p_cliente, p_especie, p_condicao, 0) a), 0)
$$;

-- TULVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO, stand-in: the price line of a product in the
-- order's context, one row when the table holds the product (none otherwise). The quantity U is
-- PESO when above 0, else QUANTIDADE_PREVISTA.
--   PRECO_TABELA         the table price (preco_tabela_produto) under the condition for U;
--   PRECO_MINIMO_TABELA  the table's minimum: on a table by unit sold the price of U's range, else
--                        ITEM_PRECO.PRECO_MINIMO;
--   PRECO_LIBERADO       the release of the company, customer, agent, table, condition (none on a
--                        table of type "UN"), product and date (DATA_VENCIMENTO to
--                        NVL(DATA_VENCIMENTO_FINAL, DATA_VENCIMENTO)) whose PESO_MINIMO_LIBERACAO U
--                        reaches, the one bound to the item before a general one, then the newest;
--                        0 without one;
--   PRECO_MINIMO         the released price under a release (a released item passes at it), else
--                        PRECO_MINIMO_TABELA;
--   VENDA_LIBERADA       1 when the table lets the product be sold or the release forces it;
--   PRECO_ACORDO         the table price grossed up by the agreement's discount when that discount
--                        is added to the price, else 0;
--   PRECO_PROMOCAO       the table's promotion of the product on the date, else 0;
--   PRECO_FIFO           the product's price in the item's FIFO campaign, else 0;
--   PRECO_MAXIMO         ITEM_PRECO.PRECO_MAXIMO;
--   TABELA_PRECO_BASE, SEQUENCIAL_PRODUTO_BASE, NUMERO_TABELA_BASE, PRECO_BASE: the base table
--                        the table derives from (0 when none), the product's key there (Null when
--                        missing), its number and the product's table price there;
--   PESO_MINIMO_NEGOCIADO the release's PESO_MINIMO_LIBERACAO, else 0;
--   ID_LIBERACAO_PRECO   the release found, Null without one.
CREATE OR REPLACE FUNCTION tulva_ven_pkg_tabela_preco.ppl_tabela_preco(
    p_tabela numeric, p_produto numeric, p_empresa numeric, p_cliente numeric, p_condicao numeric,
    p_emissao timestamp, p_linha numeric, p_regiao numeric, p_representante numeric,
    p_especie numeric, p_secao numeric, p_peso numeric, p_quantidade_prevista numeric,
    p_item_pedido numeric, p_campanha_fifo numeric)
RETURNS TABLE (preco_minimo numeric, preco_tabela numeric, preco_base numeric, preco_liberado numeric,
               preco_promocao numeric, tabela_preco_base numeric, sequencial_produto_base numeric,
               numero_tabela_base numeric, peso_minimo_negociado numeric, venda_liberada numeric,
               preco_fifo numeric, preco_minimo_tabela numeric, preco_acordo numeric, preco_maximo numeric,
               id_liberacao_preco numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN l.id_liberacao_preco IS NOT NULL THEN coalesce(l.preco_liberado, 0) ELSE m.minimo END,
         pt.preco,
         coalesce(bp.preco, 0),
         coalesce(l.preco_liberado, 0),
         coalesce(pr.preco_promocao, 0),
         coalesce(t.sequencial_tabela_base, 0),
         b.sequencial_produto,
         tb.numero_tabela,
         coalesce(l.peso_minimo_liberacao, 0),
         CASE WHEN coalesce(pt.venda_liberada, 1) = 1 OR l.venda_liberada = 1 THEN 1 ELSE 0 END::numeric,
         coalesce(f.preco, 0),
         m.minimo,
         coalesce(CASE WHEN a.acrescido = 1 AND a.valor > 0 THEN round(pt.preco * (1 + a.valor / 100), 4) END, 0),
         coalesce(ip.preco_maximo, 0),
         l.id_liberacao_preco
    FROM tulva_ven.tabela_preco t
    JOIN tulva_ven.item_preco ip ON ip.sequencial_tabela_preco = t.sequencial_tabela_preco AND ip.sequencial_produto = p_produto
    CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(p_peso, 0) > 0 THEN p_peso ELSE coalesce(p_quantidade_prevista, 0) END AS u) q
    CROSS JOIN LATERAL tulva_ven.preco_tabela_produto(t.sequencial_tabela_preco, p_produto, p_condicao, q.u) pt
    CROSS JOIN LATERAL (SELECT CASE WHEN coalesce(t.variacao_unidade_vendida, 0) = 1 THEN pt.preco
                                    ELSE coalesce(ip.preco_minimo, 0) END AS minimo) m
    LEFT JOIN tulva_ven.tabela_preco tb ON tb.sequencial_tabela_preco = t.sequencial_tabela_base
    LEFT JOIN tulva_ven.item_preco b ON b.sequencial_tabela_preco = t.sequencial_tabela_base AND b.sequencial_produto = p_produto
    LEFT JOIN LATERAL tulva_ven.preco_tabela_produto(t.sequencial_tabela_base, p_produto, p_condicao, q.u) bp ON true
    LEFT JOIN LATERAL (SELECT x.id_liberacao_preco, x.preco_liberado, x.venda_liberada, x.peso_minimo_liberacao
                         FROM tulva_ven.liberacao_preco x
                        WHERE x.codigo_empresa = p_empresa AND x.codigo_cliente = p_cliente
                          AND x.codigo_representante = p_representante AND x.sequencial_tabela_preco = p_tabela
                          AND x.sequencial_produto = p_produto
                          AND coalesce(x.sequencial_condicao_pagamento, 0)
                              = CASE WHEN t.tipo_preco = 'UN' THEN 0 ELSE coalesce(p_condicao, 0) END
                          AND CAST(p_emissao AS date) BETWEEN x.data_vencimento AND coalesce(x.data_vencimento_final, x.data_vencimento)
                          AND q.u >= coalesce(x.peso_minimo_liberacao, 0)
                          AND (x.sequencial_item_pedido IS NULL OR x.sequencial_item_pedido = p_item_pedido)
                        ORDER BY x.sequencial_item_pedido NULLS LAST, x.data_vencimento DESC, x.id_liberacao_preco DESC
                        LIMIT 1) l ON true
    LEFT JOIN LATERAL (SELECT x.preco_promocao FROM tulva_ven.promocao_preco x
                        WHERE x.sequencial_tabela_preco = p_tabela AND x.sequencial_produto = p_produto
                          AND CAST(p_emissao AS date) BETWEEN x.data_inicial AND x.data_final
                        ORDER BY x.data_inicial DESC, x.id_promocao_preco DESC LIMIT 1) pr ON true
    LEFT JOIN tulva_ven.campanha_fifo_item f ON f.id_campanha_fifo = p_campanha_fifo AND f.sequencial_produto = p_produto
    LEFT JOIN LATERAL (SELECT CASE WHEN coalesce(d.desconto_financeiro, 0) > 0 THEN d.desconto_financeiro
                                   ELSE coalesce(d.desconto_instrucao, 0) END AS valor,
                              CASE WHEN coalesce(d.desconto_financeiro, 0) > 0 THEN coalesce(d.desconto_financeiro_acrescido, 0)
                                   ELSE coalesce(d.desconto_instrucao_acrescido, 0) END AS acrescido
                         FROM tulva_ven_pkg_condicao_desconto.acordo(p_empresa, p_representante, p_cliente, p_especie,
                                                                     p_condicao, p_secao) d) a ON true
   WHERE t.sequencial_tabela_preco = p_tabela
$$;

-- The landed twelve-argument form (the return order's): the same line without the planned
-- quantity, the item and the campaign, its nine columns.
CREATE OR REPLACE FUNCTION tulva_ven_pkg_tabela_preco.ppl_tabela_preco(
    p_tabela numeric, p_produto numeric, p_empresa numeric, p_cliente numeric, p_condicao numeric,
    p_emissao timestamp, p_linha numeric, p_regiao numeric, p_representante numeric,
    p_especie numeric, p_secao numeric, p_peso numeric)
RETURNS TABLE (preco_minimo numeric, preco_tabela numeric, preco_base numeric, preco_liberado numeric,
               preco_promocao numeric, tabela_preco_base numeric, sequencial_produto_base numeric,
               numero_tabela_base numeric, peso_minimo_negociado numeric)
LANGUAGE sql STABLE AS $$
  SELECT l.preco_minimo, l.preco_tabela, l.preco_base, l.preco_liberado, l.preco_promocao, l.tabela_preco_base,
         l.sequencial_produto_base, l.numero_tabela_base, l.peso_minimo_negociado
    FROM tulva_ven_pkg_tabela_preco.ppl_tabela_preco(p_tabela, p_produto, p_empresa, p_cliente, p_condicao, p_emissao,
                                                     p_linha, p_regiao, p_representante, p_especie, p_secao, p_peso,
                                                     NULL, NULL, NULL) l
$$;

-- The table value stored for the commission on the price difference: the product's table price
-- in the table under the condition (no quantity), 0 when the table lacks it.
CREATE OR REPLACE FUNCTION tulva_ven_pkg_tabela_preco.valor_unitario_tabela(
    p_tabela numeric, p_produto numeric, p_linha numeric, p_condicao numeric, p_cliente numeric, p_regiao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT pt.preco FROM tulva_ven.preco_tabela_produto(p_tabela, p_produto, p_condicao, 0) pt), 0)
$$;

-- PRECO_MINIMO: the product's minimum table price (the line's PRECO_MINIMO_TABELA) for a header of
-- the release sheet, the representative optional; 0 when the table lacks the product.
CREATE OR REPLACE FUNCTION tulva_ven_pkg_tabela_preco.preco_minimo(
    p_tabela numeric, p_produto numeric, p_empresa numeric, p_cliente numeric, p_condicao numeric,
    p_data timestamp, p_linha numeric, p_regiao numeric, p_representante numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT l.preco_minimo_tabela
                     FROM tulva_ven_pkg_tabela_preco.ppl_tabela_preco(p_tabela, p_produto, p_empresa, p_cliente, p_condicao,
                                                                      p_data, p_linha, p_regiao, p_representante, NULL,
                                                                      NULL, 0, 0, NULL, NULL) l), 0)
$$;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_tabela_preco.preco_minimo(
    p_tabela numeric, p_produto numeric, p_empresa numeric, p_cliente numeric, p_condicao numeric,
    p_data timestamp, p_linha numeric, p_regiao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT tulva_ven_pkg_tabela_preco.preco_minimo(p_tabela, p_produto, p_empresa, p_cliente, p_condicao, p_data, p_linha,
                                                 p_regiao, NULL)
$$;

-- TULVA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO, rewritten over the price line: how many of
-- the order's items (cancelled ones aside) stand below their line's minimum, each priced in its
-- own table (the order's when it has none) for the order's planned quantity.
CREATE OR REPLACE FUNCTION tulva_ven_pkg_item_pedido.aguardando_liberacao_preco(
    p_pedido numeric, p_tabela numeric, p_empresa numeric, p_cliente numeric, p_condicao numeric,
    p_emissao timestamp, p_regiao numeric, p_representante numeric, p_especie numeric, p_secao numeric,
    p_quantidade_prevista numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CAST(count(*) AS numeric)
    FROM tulva_ven.item_pedido i
    JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    CROSS JOIN LATERAL tulva_ven_pkg_tabela_preco.ppl_tabela_preco(
        coalesce(i.sequencial_tabela_preco, p_tabela), i.sequencial_produto, p_empresa, p_cliente, p_condicao, p_emissao,
        p.sequencial_linha, p_regiao, p_representante, p_especie, p_secao, 0, p_quantidade_prevista,
        i.sequencial_item_pedido, i.id_campanha_fifo) l
   WHERE i.sequencial_pedido = p_pedido
     AND coalesce(i.rotulo, ' ') <> 'CANCELADO'
     AND coalesce(i.valor_unitario, 0) < l.preco_minimo
$$;
