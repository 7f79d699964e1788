-- What the order header and its items rest on (one definition each, shared by every order
-- window): regions, sales teams and their users, price tables with their items and agents,
-- payment conditions, commercial sections, the categories allowed per agent, customer and
-- company, the order's occurrence row, and the rows that link a goods return to the orders and
-- payables it made. With the stand-ins of the return package and of the price engine.
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS data_chegada                  timestamp(0),
  ADD COLUMN IF NOT EXISTS desconto_promocional          numeric(7,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_concedido            numeric(7,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_duplicata            numeric(7,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_especial             numeric(7,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pedido_cliente                varchar(30),
  ADD COLUMN IF NOT EXISTS observacao                    varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao_nota               varchar(2000),
  ADD COLUMN IF NOT EXISTS usuario_digitacao             varchar(128),
  ADD COLUMN IF NOT EXISTS forma_pedido                  varchar(1),
  ADD COLUMN IF NOT EXISTS mercado                       varchar(1),
  ADD COLUMN IF NOT EXISTS ordem_carregamento            numeric,
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda       numeric,
  ADD COLUMN IF NOT EXISTS data_cancelamento             timestamp(0),
  ADD COLUMN IF NOT EXISTS data_entrega                  timestamp(0),
  ADD COLUMN IF NOT EXISTS id_secao_comercial            numeric,
  ADD COLUMN IF NOT EXISTS id_equipe_venda               numeric,
  ADD COLUMN IF NOT EXISTS comissao                      numeric(7,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_faturamento        numeric(7,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_recebimento        numeric(7,2) DEFAULT 0;

ALTER TABLE tulva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS valor_unitario               numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela        numeric(15,4),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida          varchar(1),
  ADD COLUMN IF NOT EXISTS permite_carregar_producao_dia numeric(1),
  ADD COLUMN IF NOT EXISTS unidade_medida_faturamento   varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_faturamento       numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_faturamento   numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_minimo_negociado        numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_minimo        numeric(15,4),
  ADD COLUMN IF NOT EXISTS preco_custo                  numeric(15,4);

ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS sq_pedido                    varchar(61),
  ADD COLUMN IF NOT EXISTS filtro_categoria_pedido      numeric(1),
  ADD COLUMN IF NOT EXISTS tabela_preco_descentralizada numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS habilita_criterio_faturamento numeric(1) DEFAULT 0;

ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS controla_numeracao_pedido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS condicao_pagamento_vista numeric;

CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_pedido;
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_item_pedido;

CREATE TABLE IF NOT EXISTS tulva_ven.regiao_venda (
  sequencial_regiao_venda numeric PRIMARY KEY,
  descricao               varchar(60)
);
-- The region's name, a trip's destination at the trip-monitoring service.
ALTER TABLE tulva_ven.regiao_venda ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE IF NOT EXISTS tulva_ven.equipe_venda (
  id_equipe_venda     numeric PRIMARY KEY,
  codigo_equipe_venda numeric NOT NULL,
  descricao           varchar(60)
);
CREATE TABLE IF NOT EXISTS tulva_ven.equipe_venda_usuario (
  id_equipe_venda numeric NOT NULL,
  username        varchar(128) NOT NULL,
  PRIMARY KEY (id_equipe_venda, username)
);

-- A price table; TIPO_PRECO "CA"/"CO" prices at the cash condition. A table of a company when
-- tables are decentralised.
CREATE TABLE IF NOT EXISTS tulva_ven.tabela_preco (
  sequencial_tabela_preco numeric PRIMARY KEY,
  numero_tabela           numeric NOT NULL,
  descricao               varchar(60),
  codigo_empresa          numeric,
  tipo_preco              varchar(2),
  sequencial_tabela_base  numeric
);
-- CANCELADO 1: a cancelled table, which no lookup offers.
ALTER TABLE tulva_ven.tabela_preco ADD COLUMN IF NOT EXISTS cancelado numeric(1) DEFAULT 0;
CREATE TABLE tulva_ven.item_preco (
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_produto      numeric NOT NULL,
  preco_minimo            numeric(15,4) DEFAULT 0,
  preco_tabela            numeric(15,4) DEFAULT 0,
  preco_promocao          numeric(15,4) DEFAULT 0,
  preco_liberado          numeric(15,4) DEFAULT 0,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);
CREATE TABLE IF NOT EXISTS tulva_ven.tabela_preco_representante (
  sequencial_tabela_preco numeric NOT NULL,
  codigo_representante    numeric NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, codigo_representante)
);

-- Payment conditions; TIPO_CONDICAO is what the outside emitter's text reads of one.
CREATE TABLE tulva_ven.condicao_pagamento (
  sequencial_condicao_pagamento numeric PRIMARY KEY,
  codigo_condicao_pagamento     numeric NOT NULL UNIQUE,
  descricao                     varchar(60),
  tipo_condicao                 numeric(1)
);

CREATE TABLE IF NOT EXISTS tulva_ven.secao_comercial (
  id_secao_comercial numeric PRIMARY KEY,
  descricao          varchar(60)
);
CREATE TABLE IF NOT EXISTS tulva_ven.secao_comercial_cliente (
  id_secao_comercial numeric NOT NULL,
  codigo_cliente     numeric NOT NULL,
  PRIMARY KEY (id_secao_comercial, codigo_cliente)
);
-- TABELA_PRECO: the price table (SEQUENCIAL_TABELA_PRECO) the customer buys at in the section.
ALTER TABLE tulva_ven.secao_comercial_cliente ADD COLUMN IF NOT EXISTS tabela_preco numeric;

ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS permissao_empresa numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS tulva_ven.categoria_pedido_representante (
  sequencial_categoria_pedido numeric NOT NULL,
  codigo_representante        numeric NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);
CREATE TABLE IF NOT EXISTS tulva_ven.categoria_pedido_cliente (
  sequencial_categoria_pedido numeric NOT NULL,
  codigo_cliente              numeric NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_cliente)
);
CREATE TABLE IF NOT EXISTS tulva_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido numeric NOT NULL,
  codigo_empresa              numeric NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);

-- An order's occurrence row, written when its numbering is controlled.
CREATE TABLE IF NOT EXISTS tulva_ven.ocorrencia_pedido (
  id_ocorrencia_pedido   numeric PRIMARY KEY,
  sequencial_pedido      numeric NOT NULL,
  codigo_empresa         numeric,
  usuario_ult_alt_pedido varchar(128),
  data_ult_alteracao     timestamp(0),
  data_pedido            timestamp(0),
  status_pedido          numeric(1),
  status_faturamento     numeric(1)
);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_ocorrencia_pedido;

-- A goods return: the returned order and note, the reason and the kind (the type letter).
CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_pedido (
  id_devolucao_pedido           numeric PRIMARY KEY,
  sequencial_pedido             numeric NOT NULL,
  sequencial_nota_saida         numeric,
  codigo_motivo_devolucao       numeric,
  tipo_devolucao                varchar(1),
  sequencial_pedido_abatimento  numeric,
  data_devolucao                timestamp(0) DEFAULT localtimestamp(0)
);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_devolucao_pedido;

CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido_refaturado numeric PRIMARY KEY,
  id_devolucao_pedido            numeric NOT NULL,
  sequencial_pedido              numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_devolucao_pedido_refaturado;

CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar numeric PRIMARY KEY,
  id_devolucao_pedido       numeric NOT NULL,
  sequencial_titulo_pagar   numeric NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_devolucao_pedido_pagar;

-- INCLUI_DEVOLUCAO, stand-in: records the return and gives its identifier. It writes no receipt
-- and no write-off: those come only from the settlement console.
CREATE OR REPLACE FUNCTION tulva_ven_pkg_devolucao_pedido.inclui_devolucao(
    p_sequencial_pedido numeric, p_sequencial_nota_saida numeric, p_codigo_motivo_devolucao numeric,
    p_tipo_devolucao varchar, p_sequencial_pedido_abatimento numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE v_id numeric := nextval('tulva_ven.sq_devolucao_pedido');
BEGIN
  INSERT INTO tulva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida,
         codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento)
  VALUES (v_id, p_sequencial_pedido, p_sequencial_nota_saida, p_codigo_motivo_devolucao,
          p_tipo_devolucao, p_sequencial_pedido_abatimento);
  RETURN v_id;
END $$;

-- atualiza_pedido, stand-in: the returned quantity, discount, reason and kind on the item of the
-- product. A return that names no item of the order is refused.
CREATE OR REPLACE PROCEDURE tulva_ven_pkg_devolucao_pedido.atualiza_pedido(
    p_id_devolucao_pedido numeric, p_sequencial_pedido numeric, p_codigo_motivo_devolucao numeric,
    p_sequencial_produto numeric, p_tipo_devolucao varchar, p_desconto numeric,
    p_quantidade_devolvida numeric, p_sequencial_pedido_abatimento numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE tulva_ven.item_pedido
     SET quantidade_devolvida = coalesce(quantidade_devolvida, 0) + p_quantidade_devolvida,
         desconto_devolucao = p_desconto,
         codigo_motivo_devolucao_venda = p_codigo_motivo_devolucao,
         tipo_devolucao = p_tipo_devolucao
   WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_produto = p_sequencial_produto;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Produto % não pertence ao pedido %', p_sequencial_produto, p_sequencial_pedido;
  END IF;
END $$;

-- TULVA_VEN.PKG_TABELA_PRECO: the price line and valor_unitario_tabela, which the return order
-- reads, are defined once in 350_precos_item_pedido.sql.
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_tabela_preco;

-- A grouped (distribution) order and the orders it invoiced: the grouped order's note and titles
-- stand for each of them.
CREATE TABLE IF NOT EXISTS tulva_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric PRIMARY KEY,
  sequencial_pedido      numeric NOT NULL
);
CREATE TABLE IF NOT EXISTS tulva_ven.item_distribuicao_pedido (
  id_distribuicao_pedido numeric NOT NULL,
  sequencial_pedido      numeric NOT NULL,
  PRIMARY KEY (id_distribuicao_pedido, sequencial_pedido)
);
ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS operacao varchar(1);

-- What an order item's price check reads: the product's line, weights and day-production flag,
-- and the settings of the price check.
ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS sequencial_linha              numeric,
  ADD COLUMN IF NOT EXISTS peso_bruto                    numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_liquido                  numeric(15,4),
  ADD COLUMN IF NOT EXISTS permite_carregar_producao_dia numeric(1) DEFAULT 0;
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS utiliza_tabela_preco        numeric(1),
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela_preco varchar(1),
  ADD COLUMN IF NOT EXISTS limite_itens_pedido         numeric;
