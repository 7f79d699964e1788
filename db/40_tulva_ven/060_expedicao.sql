-- What an order shipped: its items and products, the boxes (lots) attached to its items, the
-- compositions and similar groups of products, the receiving-consistency records of boxes, the
-- box-transfer control rows and the package that recalculates items from their boxes.

CREATE TABLE tulva_ven.categoria_pedido (
  sequencial_categoria_pedido numeric PRIMARY KEY,
  descricao                   varchar(60),
  gera_consistencia_entrada   numeric(1) DEFAULT 0
);

-- ROMANEIO_COMPOSICAO 1: the product ships as its components. CODIGO_MATERIAL: its material,
-- whose virtual composition TULVA_MAT.COMPOSICAO_VIRTUAL tells.
CREATE TABLE tulva_ven.produto (
  sequencial_produto  numeric PRIMARY KEY,
  codigo_produto      numeric NOT NULL,
  descricao           varchar(250),
  romaneio_composicao numeric(1) DEFAULT 0,
  codigo_material     numeric
);

-- An order's items. QUANTIDADE_EXPEDIDO and QUANTIDADE_PESO: what its boxes hold; EXPEDIDO 1
-- once boxes were attached. What a goods return took back of an item: its quantity, the discount
-- it gave, the reason and the kind of return (TIPO_DEVOLUCAO "D" return, "B" bonus, "Q" weight
-- shrink, "R" re-invoicing).
CREATE TABLE tulva_ven.item_pedido (
  sequencial_item_pedido numeric PRIMARY KEY,
  sequencial_pedido      numeric NOT NULL,
  sequencial_produto     numeric NOT NULL,
  quantidade             numeric(15,4),
  quantidade_expedido    numeric(15,4),
  quantidade_peso        numeric(15,4),
  quantidade_faturar     numeric(15,4),
  expedido               numeric(1) DEFAULT 0,
  quantidade_devolvida   numeric(15,4),
  desconto_devolucao     numeric(15,2),
  codigo_motivo_devolucao_venda numeric,
  tipo_devolucao         varchar(1)
);
CREATE INDEX item_pedido_pedido ON tulva_ven.item_pedido (sequencial_pedido);

-- A shipped box: a production lot of a product attached to an order item.
CREATE TABLE tulva_ven.item_pedido_lote (
  id_item_pedido_lote      numeric PRIMARY KEY,
  sequencial_item_pedido   numeric NOT NULL,
  id_lote                  numeric,
  peso                     numeric(15,4),
  numero_caixa             numeric,
  data_producao            timestamp(0),
  sequencial_produto       numeric,
  quantidade               numeric(15,4),
  data_movimentacao        timestamp(0),
  peso_embalagem           numeric(15,4),
  distribuido              numeric(1),
  id_lote_validade         numeric,
  id_item_prateleira       numeric,
  codigo_almoxarifado      numeric,
  sequencial_conta_corrente numeric,
  data_devolucao           timestamp(0),
  id_item_recepcao_produto numeric,
  id_item_saida_produto    numeric,
  conta_corrente_cancelada numeric(1),
  liberado                 numeric(1),
  usuario_criacao          varchar(128)
);
CREATE SEQUENCE tulva_ven.sq_item_pedido_lote;
CREATE INDEX item_pedido_lote_item ON tulva_ven.item_pedido_lote (sequencial_item_pedido);

-- A composed product (SEQUENCIAL_PRODUTO) and one of its components.
CREATE TABLE tulva_ven.composicao (
  sequencial_produto       numeric NOT NULL,
  sequencial_produto_filho numeric NOT NULL
);

-- Similar products: a product that may replace another (PRODUTO_SUBSTITUIDO).
CREATE TABLE tulva_ven.grupo_produto (
  sequencial_produto  numeric NOT NULL,
  produto_substituido numeric
);

-- Receiving-consistency records of boxes, per order.
CREATE TABLE tulva_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric PRIMARY KEY,
  sequencial_pedido             numeric NOT NULL,
  numero_caixa                  numeric
);
CREATE SEQUENCE tulva_ven.sq_consistencia_item_recepcao;

-- One row per box moved between two orders.
CREATE TABLE tulva_ven.controle_etiqueta (
  id_controle_etiqueta      numeric PRIMARY KEY,
  numero_caixa              numeric,
  sequencial_pedido_origem  numeric,
  sequencial_pedido_destino numeric,
  data_transferencia        timestamp(0),
  usuario_transferencia     varchar(128)
);
CREATE SEQUENCE tulva_ven.sq_controle_etiqueta;

-- TULVA_VEN.PKG_ITEM_PEDIDO_LOTE, stand-in: the box's consistency record under the order it now
-- belongs to (when that order's category keeps them), and an item's shipped quantity and weight
-- as the sums of its boxes.
CREATE SCHEMA tulva_ven_pkg_item_pedido_lote;

CREATE PROCEDURE tulva_ven_pkg_item_pedido_lote.atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO tulva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, numero_caixa)
  SELECT nextval('tulva_ven.sq_consistencia_item_recepcao'), i.sequencial_pedido, l.numero_caixa
    FROM tulva_ven.item_pedido_lote l
    JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido
    JOIN tulva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
    JOIN tulva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   WHERE l.id_item_pedido_lote = p_id_item_pedido_lote
     AND c.gera_consistencia_entrada = 1
     AND NOT EXISTS (SELECT 1 FROM tulva_ven.consistencia_item_recepcao r
                      WHERE r.sequencial_pedido = i.sequencial_pedido AND r.numero_caixa = l.numero_caixa);
END $$;

CREATE PROCEDURE tulva_ven_pkg_item_pedido_lote.atualiza_item_pedido(p_sequencial_item_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE tulva_ven.item_pedido i
     SET quantidade_expedido = coalesce(s.quantidade, 0), quantidade_peso = coalesce(s.peso, 0)
    FROM (SELECT sum(quantidade) AS quantidade, sum(peso) AS peso
            FROM tulva_ven.item_pedido_lote WHERE sequencial_item_pedido = p_sequencial_item_pedido) s
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido;
END $$;
