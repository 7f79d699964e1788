-- The sales-order entry (the order list and the order detail): what the order row, its item
-- level and the order's record events read and write besides 205, 250 and 260; the order's
-- value and situation rules, each written once; and the stand-ins of the packages the list calls.

-- The order: its stored situation letters and flags, commercial and delivery columns, the
-- reserved note number, the observations, and who created and cancelled it.
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS data_criacao               timestamp(0) DEFAULT localtimestamp(0),
  ADD COLUMN IF NOT EXISTS data_faturamento           timestamp(0),
  ADD COLUMN IF NOT EXISTS data_embarque              timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento       varchar(128),
  ADD COLUMN IF NOT EXISTS tipo_frete                 varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_sintegra          varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_porto           numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente_remessa     numeric,
  ADD COLUMN IF NOT EXISTS origem                     varchar(1),
  ADD COLUMN IF NOT EXISTS condicao_desconto_valor    numeric(15,2),
  ADD COLUMN IF NOT EXISTS condicao_desconto_acrescer numeric(1),
  ADD COLUMN IF NOT EXISTS numero_reservado_nota      numeric,
  ADD COLUMN IF NOT EXISTS serie_reservado_nota       numeric,
  ADD COLUMN IF NOT EXISTS nota_devolucao             numeric,
  ADD COLUMN IF NOT EXISTS quantidade_prevista        numeric(15,4),
  ADD COLUMN IF NOT EXISTS fechado                    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS distribuicao_rede          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete    numeric,
  ADD COLUMN IF NOT EXISTS cobrar_frete_venda         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pedido_plataforma          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_pedido_origem   numeric,
  ADD COLUMN IF NOT EXISTS cartao_situacao            varchar(1),
  ADD COLUMN IF NOT EXISTS id_contrato                numeric,
  ADD COLUMN IF NOT EXISTS bloqueia_forma_expedicao   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao_corpo_nota      varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao_certificado     varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao_frete           varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao_pedido          varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao_nota_remessa    varchar(2000);
CREATE INDEX IF NOT EXISTS pedido_empresa_emissao ON tulva_ven.pedido (codigo_empresa, data_emissao);

-- An item: its quantities as first ordered, cut and in units, and the average weight of its
-- stock (what a unit of a product sold by weight weighs while it is not weighed).
ALTER TABLE tulva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_original numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_corte    numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidades_vendidas   numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_medio          numeric(15,4),
  -- the customer's available credit when the item was checked against it
  ADD COLUMN IF NOT EXISTS limite_credito_cliente numeric(15,2),
  -- the FIFO campaign the item's price comes from (0 or Null: none)
  ADD COLUMN IF NOT EXISTS id_campanha_fifo       numeric;
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS capote numeric(1) DEFAULT 0;

-- The category's approval, stock flags and order print model.
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS necessita_aprovacao           varchar(1),
  ADD COLUMN IF NOT EXISTS informar_qtde_aux_mov_estoque numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_cota_estoque          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS modelo_impressao_pedido       varchar(30);

-- The company's sales parameters the order entry reads.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_ordem_carregamento    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_limite_credito_rpl    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS consulta_sintegra             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS consulta_sintegra_marchant    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_frete_pedido          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS dias_maximo_entrega           numeric,
  ADD COLUMN IF NOT EXISTS tipo_dias_maximo_entrega      varchar(1),
  ADD COLUMN IF NOT EXISTS validar_tipo_frete_romaneio   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS altera_comissao_item_pedido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS corte_automatico_pedido       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS layout_exportacao_dados       numeric,
  ADD COLUMN IF NOT EXISTS emitir_alerta_pedido_pendente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS emitir_alert_pedido_dt_futura numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelar_aut_pedidos          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS dias_cancelamento_pedido      numeric,
  ADD COLUMN IF NOT EXISTS busca_especie_cobranca_venda  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca_padrao    numeric,
  ADD COLUMN IF NOT EXISTS item_pedido_abaixo_tabela     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_estoque_reservado     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ped_exibir_obs_corpo          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ped_exibir_obs_faturamento    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cota_estoque_segmentar        varchar(1),
  ADD COLUMN IF NOT EXISTS frete_padrao                  numeric,
  ADD COLUMN IF NOT EXISTS tipo_nome_cliente             varchar(1),
  ADD COLUMN IF NOT EXISTS expedicao_manual_simplificada numeric(1) DEFAULT 0;

-- Cancellation days of an agent's orders, where they differ from the company's.
CREATE TABLE IF NOT EXISTS tulva_ven.parametros_excecao_agente_can (
  codigo_empresa       numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  dias_cancelamento    numeric,
  PRIMARY KEY (codigo_empresa, codigo_representante)
);

-- The customer's head office and per-order limit kind ("D" per day); the charge species'
-- minimum instalment; the price table's negotiated quantity and currency index; the sales
-- team's users who see every order of the team.
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS cgc_matriz         varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_limite_pedido varchar(1);
ALTER TABLE tulva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS valida_minimo_parcelas numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_minimo_parcela   numeric(15,2);
ALTER TABLE tulva_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS tipo_qtde_negociada      varchar(1),
  ADD COLUMN IF NOT EXISTS variacao_unidade_vendida numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_indice            numeric;
ALTER TABLE tulva_ven.item_preco ADD COLUMN IF NOT EXISTS fator numeric(15,6);
ALTER TABLE tulva_ven.equipe_venda_usuario ADD COLUMN IF NOT EXISTS visualiza_pedido_equipe numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS ocorrencia_pedido_pedido ON tulva_ven.ocorrencia_pedido (sequencial_pedido);
CREATE INDEX IF NOT EXISTS container_pedido ON tulva_ven.container (sequencial_pedido);

-- Sales sectors (a region belongs to one), export ports. A customer's delivery places are
-- TULVA_FIN.LOCAL_ENTREGA (55_tulva_nfe/115, 305).
CREATE TABLE IF NOT EXISTS tulva_ven.setor_venda (
  sequencial_setor_venda numeric PRIMARY KEY,
  descricao              varchar(60)
);
ALTER TABLE tulva_ven.regiao_venda ADD COLUMN IF NOT EXISTS sequencial_setor_venda numeric;
CREATE TABLE IF NOT EXISTS tulva_ven.porto (
  sequencial_porto numeric PRIMARY KEY,
  descricao        varchar(60)
);

-- The re-invoicing orders of an occurrence bulletin.
CREATE TABLE IF NOT EXISTS tulva_ven.boletim_pedido_refaturado (
  id_boletim_pedido_refaturado numeric PRIMARY KEY,
  id_boletim_ocorrencia_dev    numeric,
  sequencial_pedido            numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS boletim_pedido_refaturado_pedido ON tulva_ven.boletim_pedido_refaturado (sequencial_pedido);

-- The value of an order item, to cents (halves away from zero). Shipped (EXPEDIDO 1): sold by
-- unit ("U") of a product weighed in KG, its weighed weight, or while it has none its
-- quantity times its stock's average weight (else the product's net weight); by unit of
-- another product, its shipped quantity, or its quantity while none shipped; by weight, its
-- weighed weight, or its quantity. Not shipped: by unit of a KG product, its quantity times the
-- average weight; otherwise its quantity. Each times the unit value; a missing value counts 0.
-- An expression over its arguments only, so the planner writes it into the statement.
CREATE OR REPLACE FUNCTION tulva_ven.valor_item_pedido(
    p_expedido numeric, p_tipo_unidade varchar, p_unidade_produto varchar, p_quantidade numeric,
    p_quantidade_peso numeric, p_quantidade_expedido numeric, p_peso_medio numeric, p_peso_liquido numeric,
    p_valor_unitario numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT round(coalesce(CASE
           WHEN p_expedido = 1 AND p_tipo_unidade = 'U' AND p_unidade_produto = 'KG'
             THEN CASE WHEN coalesce(p_quantidade_peso, 0) = 0
                       THEN p_quantidade * coalesce(nullif(p_peso_medio, 0), p_peso_liquido)
                       ELSE p_quantidade_peso END
           WHEN p_expedido = 1 AND p_tipo_unidade = 'U'
             THEN CASE WHEN coalesce(p_quantidade_expedido, 0) = 0 THEN p_quantidade ELSE p_quantidade_expedido END
           WHEN p_expedido = 1
             THEN CASE WHEN coalesce(p_quantidade_peso, 0) = 0 THEN p_quantidade ELSE p_quantidade_peso END
           WHEN p_tipo_unidade = 'U' AND p_unidade_produto = 'KG'
             THEN p_quantidade * coalesce(nullif(p_peso_medio, 0), p_peso_liquido)
           ELSE p_quantidade END * p_valor_unitario, 0), 2)
$$;

-- The weight of an order item: its weighed weight once shipped and weighed; else, sold by unit,
-- its quantity times its stock's average weight (else the product's net weight); else its quantity.
CREATE OR REPLACE FUNCTION tulva_ven.peso_item_pedido(
    p_expedido numeric, p_tipo_unidade varchar, p_quantidade numeric, p_quantidade_peso numeric,
    p_peso_medio numeric, p_peso_liquido numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(CASE
           WHEN p_expedido = 1 AND coalesce(p_quantidade_peso, 0) <> 0 THEN p_quantidade_peso
           WHEN p_tipo_unidade = 'U' THEN p_quantidade * coalesce(nullif(p_peso_medio, 0), p_peso_liquido)
           ELSE p_quantidade END, 0)
$$;

-- The situation text of an order as the order list words it, the first rule that holds.
CREATE OR REPLACE FUNCTION tulva_ven.situacao_pedido_lista(
    p_fechado numeric, p_situacao varchar, p_quantia_itens numeric, p_pedido_mix numeric, p_valor_total numeric,
    p_pedido_minimo numeric, p_corte_automatico numeric, p_espcob_cliente numeric, p_situacao_sintegra varchar,
    p_count_expedido numeric, p_quantidade_expedido numeric, p_quantidade_peso numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CAST(CASE
           WHEN p_fechado = 1 AND p_situacao = 'E' AND p_quantia_itens > 0 AND (p_pedido_mix = 0 OR p_fechado = 1)
                AND (p_valor_total >= p_pedido_minimo OR p_corte_automatico = 1) THEN 'Pendente'
           WHEN p_situacao NOT IN ('C', 'F', 'R')
                AND (p_fechado = 0 OR p_quantia_itens = 0
                     OR (p_espcob_cliente <> 1 AND p_valor_total < p_pedido_minimo AND p_corte_automatico = 0)
                     OR p_situacao_sintegra = 'N') THEN 'Incompleto'
           WHEN p_situacao = 'A' AND p_quantia_itens = p_count_expedido THEN 'Expedido'
           WHEN p_situacao = 'A' AND (p_quantidade_expedido <> 0 OR p_quantidade_peso <> 0) THEN 'Em Expedição'
           WHEN p_situacao = 'A' THEN 'Aprovado'
           WHEN p_situacao = 'C' THEN 'Cancelado'
           WHEN p_situacao = 'F' THEN 'Faturado'
           WHEN p_situacao = 'R' THEN 'Reprovado'
         END AS varchar(20))
$$;

-- The situation text of one stored order as the order detail words it: its own order of the
-- rules, so the detail's label may differ from the list's for the same order (a closed order
-- whose items are all shipped with quantities is "Em Expedição" here, "Expedido" in the list).
CREATE OR REPLACE FUNCTION tulva_ven.situacao_pedido_detalhe(
    p_fechado numeric, p_situacao varchar, p_quantia_itens numeric, p_pedido_mix numeric, p_valor_total numeric,
    p_pedido_minimo numeric, p_corte_automatico numeric, p_situacao_sintegra varchar,
    p_count_expedido numeric, p_quantidade_expedido numeric, p_quantidade_peso numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CAST(CASE
           WHEN p_fechado = 1 AND p_situacao = 'E' AND p_quantia_itens > 0
                AND (p_pedido_mix = 0 OR (p_pedido_mix = 1 AND p_fechado = 1))
                AND (p_valor_total >= p_pedido_minimo OR p_corte_automatico = 1) THEN 'Pendente'
           WHEN p_situacao <> 'C'
                AND (p_fechado = 0 OR p_quantia_itens = 0
                     OR (p_valor_total < p_pedido_minimo AND p_corte_automatico = 0)
                     OR p_situacao_sintegra = 'N') THEN 'Incompleto'
           WHEN p_situacao = 'A' AND (p_quantidade_expedido <> 0 OR p_quantidade_peso <> 0)
                AND p_quantia_itens = p_count_expedido AND p_valor_total >= p_pedido_minimo THEN 'Em Expedição'
           WHEN p_situacao = 'A' AND p_quantia_itens = p_count_expedido AND p_valor_total >= p_pedido_minimo THEN 'Expedido'
           WHEN p_situacao = 'A' THEN 'Aprovado'
           WHEN p_situacao = 'C' THEN 'Cancelado'
           WHEN p_situacao = 'F' THEN 'Faturado'
           WHEN p_situacao = 'R' THEN 'Reprovado'
         END AS varchar(20))
$$;

-- CONDICAO_PEDIDO, the same for the list and the detail: "CANCELADO"; "FATURADO" with an
-- outgoing note, a platform order with distribution items, or a 100 % special discount on an
-- invoiced order; else "ABERTO" without a romaneio and "EXPEDIDO" with one.
CREATE OR REPLACE FUNCTION tulva_ven.condicao_pedido(
    p_situacao varchar, p_nota_saida numeric, p_pedido_plataforma numeric, p_desconto_especial numeric,
    p_sequencial_romaneio numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CAST(CASE
           WHEN p_situacao = 'C' THEN 'CANCELADO'
           WHEN p_nota_saida > 0 OR p_pedido_plataforma = 1 OR (p_desconto_especial = 100 AND p_situacao = 'F') THEN 'FATURADO'
           WHEN p_sequencial_romaneio IS NULL THEN 'ABERTO'
           ELSE 'EXPEDIDO'
         END AS varchar(10))
$$;

-- SITUACAO_PEDIDO, the same for both: "CA" cancelled, "C" complete (items worth the minimum), "E".
CREATE OR REPLACE FUNCTION tulva_ven.situacao_pedido_codigo(
    p_situacao varchar, p_quantia_itens numeric, p_valor_total numeric, p_pedido_minimo numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CAST(CASE
           WHEN p_situacao = 'C' THEN 'CA'
           WHEN p_quantia_itens > 0 AND p_valor_total >= p_pedido_minimo THEN 'C'
           ELSE 'E'
         END AS varchar(2))
$$;

-- TULVA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE, stand-in: the name a company shows its customers
-- by (the legal name when its TIPO_NOME_CLIENTE is "R", else the fantasy name, the legal name
-- when the customer has none). A set of one row, so that a list joins it laterally and the
-- planner writes it into the list's statement as a join.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_cliente.retorna_nome_cliente(p_cliente numeric, p_empresa numeric)
RETURNS SETOF varchar LANGUAGE sql STABLE AS $$
  SELECT CAST(CASE WHEN pa.tipo_nome_cliente = 'R' THEN c.razao_social
                   ELSE coalesce(c.nome_fantasia, c.nome_fantazia, c.razao_social) END AS varchar)
    FROM tulva_fin.cliente c
    LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = p_empresa
   WHERE c.codigo_cliente = p_cliente
$$;

-- TULVA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR, stand-in: a quantity in the price table's unit, the
-- quantity times the factor of the product's ITEM_PRECO row (1 without one). The caller joins
-- the row; an expression, written into the caller's statement.
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_item_preco;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_item_preco.calcula_fator(p_quantidade numeric, p_fator numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(p_quantidade, 0) * coalesce(p_fator, 1)
$$;

-- TULVA_VEN.PKG_ITEM_PEDIDO.AGUARDANDO_LIBERACAO_PRECO is defined once, over the price line, in
-- 350_precos_item_pedido.sql.
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_item_pedido;

-- The settings the order entry reads: a romaneio per order, the price tables of the items' own
-- (MULTI_TABELA_APP_PEDIDO), how romaneios invoice (FORMA_FATURAMENTO "R"), the items a note
-- holds.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS gerar_romaneio_pedido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS multi_tabela_app_pedido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS forma_faturamento       varchar(1),
  ADD COLUMN IF NOT EXISTS total_itens_nota        numeric;

-- TULVA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA, stand-in: 1 when the charge species
-- may be used with the payment condition, that is when TULVA_FIN.ESPECIE_COBRANCA_CONDICAO holds
-- the row of that species and that condition; 0 otherwise, also for a species without any row (a
-- species is allowed condition by condition, never by default).
CREATE TABLE IF NOT EXISTS tulva_fin.especie_cobranca_condicao (
  id_especie_cobranca           numeric NOT NULL,
  sequencial_condicao_pagamento numeric NOT NULL,
  PRIMARY KEY (id_especie_cobranca, sequencial_condicao_pagamento)
);
CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_especie_cobranca;
CREATE OR REPLACE FUNCTION tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(p_especie numeric, p_condicao numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_condicao c
                            WHERE c.id_especie_cobranca = p_especie AND c.sequencial_condicao_pagamento = p_condicao)
              THEN 1 ELSE 0 END
$$;
