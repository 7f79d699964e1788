-- What an order's header checks read of the customer and agent registers: the customer's
-- situation, region and price table, the conditions a situation allows, the species allowed
-- per agent and per customer, and the regions each agent serves and each user sees.
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda     numeric,
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco     numeric,
  ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric,
  ADD COLUMN IF NOT EXISTS nome_fantasia               varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_entidade             numeric;

ALTER TABLE tulva_fin.representante
  ADD COLUMN IF NOT EXISTS venda_padrao               varchar(1),
  ADD COLUMN IF NOT EXISTS percentual_limite_pedido   numeric(7,2);

CREATE TABLE IF NOT EXISTS tulva_fin.situacao_cliente (
  sequencial_situacao_cliente numeric PRIMARY KEY,
  descricao                   varchar(60)
);

CREATE TABLE IF NOT EXISTS tulva_fin.condicao_situacao (
  sequencial_situacao_cliente   numeric NOT NULL,
  sequencial_condicao_pagamento numeric NOT NULL,
  PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);

-- The species an agent may sell with, and its minimum order for each.
CREATE TABLE IF NOT EXISTS tulva_fin.especie_cobranca_repres (
  id_especie_cobranca  numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  pedido_minimo        numeric(15,2) DEFAULT 0,
  PRIMARY KEY (id_especie_cobranca, codigo_representante)
);

CREATE TABLE IF NOT EXISTS tulva_fin.especie_cobranca_cliente (
  id_especie_cobranca numeric NOT NULL,
  codigo_cliente      numeric NOT NULL,
  PRIMARY KEY (id_especie_cobranca, codigo_cliente)
);

CREATE TABLE IF NOT EXISTS tulva_fin.regiao_representante (
  codigo_representante    numeric NOT NULL,
  sequencial_regiao_venda numeric NOT NULL,
  PRIMARY KEY (codigo_representante, sequencial_regiao_venda)
);

CREATE TABLE IF NOT EXISTS tulva_fin.regiao_usuario (
  sequencial_regiao_venda numeric NOT NULL,
  usuario                 varchar(128) NOT NULL,
  PRIMARY KEY (sequencial_regiao_venda, usuario)
);
