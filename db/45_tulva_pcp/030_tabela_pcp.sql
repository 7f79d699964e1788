-- Production tables (TABELA_PCP: OPERACAO "C" a reclassification), their production orders (the
-- product a table makes) and items (the products it consumes), and what an entry batch of an item
-- weighs and where it is stored: what the reclassification document reads of production.
CREATE TABLE tulva_pcp.tabela_pcp (
  id_tabela_pcp  numeric PRIMARY KEY,
  codigo_empresa numeric,
  operacao       varchar(1),
  data_criacao   timestamp(0)
);

CREATE TABLE tulva_pcp.ordem_producao (
  id_ordem_producao  numeric PRIMARY KEY,
  id_tabela_pcp      numeric NOT NULL,
  sequencial_produto numeric
);
CREATE INDEX ordem_producao_tabela ON tulva_pcp.ordem_producao (id_tabela_pcp);

ALTER TABLE tulva_pcp.item_tabela_pcp
  ADD COLUMN IF NOT EXISTS id_tabela_pcp      numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric;
CREATE INDEX item_tabela_pcp_tabela ON tulva_pcp.item_tabela_pcp (id_tabela_pcp);

ALTER TABLE tulva_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS peso                numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric;
CREATE INDEX lote_entrada_item ON tulva_pcp.lote_entrada (id_item_tabela_pcp);
