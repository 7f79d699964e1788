-- What an entry item's cost distribution reads and writes beyond its lines' first columns: the
-- asset, the fleet and industrial service orders of a line, the trip expense a line was made from,
-- the accounts' commitment group, the stock-expense account of a material group, the fleet equipment and industrial objects an asset is, and the service orders
-- behind a note's purchase orders.

-- A line's asset and service orders (the industrial maintenance's and the fleet's).
ALTER TABLE tulva_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS id_bem                        numeric,
  ADD COLUMN IF NOT EXISTS num_os_manutencao_industrial  numeric,
  ADD COLUMN IF NOT EXISTS num_os_frotas                 numeric;
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_item
  ON tulva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);

-- A trip expense's trip; the line made from it is freed when the line goes (NULL again).
ALTER TABLE tulva_fis.cte_viagem_despesa
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric;
ALTER TABLE tulva_fis.cte_viagem_despesa ALTER COLUMN id_objeto_custo_item_entrada DROP NOT NULL;
CREATE INDEX IF NOT EXISTS cte_viagem_despesa_linha ON tulva_fis.cte_viagem_despesa (id_objeto_custo_item_entrada);

-- An asset's company and cost object; an account's commitment group.
ALTER TABLE tulva_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_empresa      numeric,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
CREATE INDEX IF NOT EXISTS bem_codigo ON tulva_fis.bem (codigo_bem);
ALTER TABLE tulva_fis.conta_contabil ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric;

-- The stock-expense account of a material group for a company.
CREATE TABLE IF NOT EXISTS tulva_mat.grupo_conta_contabil (
  codigo_familia        numeric NOT NULL,
  codigo_grupo          numeric NOT NULL,
  codigo_empresa        numeric NOT NULL,
  conta_despesa_estoque numeric,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empresa)
);

-- The category's kind of service order for direct application: "M" industrial maintenance, "F" fleet.
ALTER TABLE tulva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS tipo_os_aplicacao_direta varchar(1);

-- Fleet equipment (by its asset) and its service orders.
ALTER TABLE tulva_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_equipamento numeric,
  ADD COLUMN IF NOT EXISTS id_bem             numeric,
  ADD COLUMN IF NOT EXISTS ativo_inativo      varchar(1) DEFAULT 'A',
  ADD COLUMN IF NOT EXISTS numero_placa       varchar(10);
CREATE TABLE IF NOT EXISTS tulva_fro.ordem_servico (
  sequencial_ordem_servico numeric PRIMARY KEY,
  codigo_equipamento       numeric NOT NULL,
  data_abertura            timestamp(0),
  data_encerramento        timestamp(0)
);

-- Industrial objects (by their asset) and the industrial maintenance's service orders.
CREATE TABLE IF NOT EXISTS tulva_man.objeto_industria (
  sequencial_objeto_industria numeric PRIMARY KEY,
  id_bem                      numeric,
  descricao                   varchar(200)
);
CREATE TABLE IF NOT EXISTS tulva_man.ordem_servico (
  sequencial_ordem_servico    numeric PRIMARY KEY,
  sequencial_objeto_industria numeric,
  descricao_ordem_servico     varchar(400),
  data_abertura               timestamp(0),
  data_encerramento           timestamp(0)
);

-- The service order a purchase request serves.
ALTER TABLE tulva_mat.solicitacao_compra ADD COLUMN IF NOT EXISTS sequencial_ordem_servico numeric;

-- A commitment's own ledger account (the direct application's related-note and stock-expense filters).
ALTER TABLE tulva_ger.empenho ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric;
