-- What the order's checks before a save read besides the header's tables: the category's
-- third-party return, indirect export and credit tolerance, the customer's block by its limit,
-- the platform orders' setting, the species a sales region allows, the store-network
-- distribution of an order's items and the commercial agreements.
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS retorno_benef_terceiro numeric,
  ADD COLUMN IF NOT EXISTS venda_exportacao_indireta numeric,
  ADD COLUMN IF NOT EXISTS tolerancia numeric;
ALTER TABLE tulva_fin.cliente ADD COLUMN IF NOT EXISTS bloqueio_limite numeric;
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS utiliza_pedido_plataforma varchar(1);

CREATE TABLE IF NOT EXISTS tulva_fin.regiao_especie_cobranca (
  sequencial_regiao_venda numeric NOT NULL,
  id_especie_cobranca     numeric NOT NULL,
  PRIMARY KEY (sequencial_regiao_venda, id_especie_cobranca)
);

-- The quantities of an order's item for each store of the customer's network.
CREATE TABLE IF NOT EXISTS tulva_ven.pedido_distribuicao_rede (
  id_pedido_distribuicao_rede numeric PRIMARY KEY,
  sequencial_item_pedido      numeric NOT NULL,
  codigo_cliente              numeric NOT NULL,
  quantidade                  numeric
);

-- Commercial agreements: a discount for any combination of company, customer (its whole network
-- with incluir_rede), agent, species, condition and section; a Null key matches every value.
CREATE TABLE IF NOT EXISTS tulva_ven.condicao_desconto (
  id_condicao_desconto          numeric PRIMARY KEY,
  codigo_empresa                numeric,
  codigo_cliente                numeric,
  codigo_representante          numeric,
  id_especie_cobranca           numeric,
  sequencial_condicao_pagamento numeric,
  id_secao_comercial            numeric,
  incluir_rede                  numeric DEFAULT 0,
  desconto_financeiro           numeric,
  desconto_financeiro_acrescido numeric,
  desconto_instrucao            numeric,
  desconto_instrucao_acrescido  numeric
);
