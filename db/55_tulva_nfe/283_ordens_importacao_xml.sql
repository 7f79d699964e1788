-- What the supplier-document import reads of the purchase orders it lets the user attach: the
-- open orders of the supplier's family with their pending value, the chosen order's payment
-- terms, its direct-purchase flag and its document number (NUMERO_ORDEM). The orders, their
-- items and the items' requests are in 237_impressao_nota_entrada.sql, 247_detalhe_nota_entrada.sql
-- and 280_produto_importacao_xml.sql; the quotations and payment terms in
-- 57_tulva_pec/250_prazo_ordem_compra.sql.

-- The order: its document number, dates, value and index, its purchase process, whether it was
-- sent and approved ('S'), closed by hand (DATA_BAIXA), its company, commitment and whether it is
-- a direct purchase (DIRETA 1).
ALTER TABLE tulva_mat.ordem_compra
  ADD COLUMN IF NOT EXISTS numero_ordem     varchar(20),
  ADD COLUMN IF NOT EXISTS previsao_entrega timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total      numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_indice    numeric,
  ADD COLUMN IF NOT EXISTS ano_processo     numeric,
  ADD COLUMN IF NOT EXISTS numero_processo  numeric,
  ADD COLUMN IF NOT EXISTS enviada          numeric(1),
  ADD COLUMN IF NOT EXISTS aprovado         varchar(1),
  ADD COLUMN IF NOT EXISTS data_baixa       timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_empresa   numeric,
  ADD COLUMN IF NOT EXISTS codigo_empenho   numeric,
  ADD COLUMN IF NOT EXISTS direta           numeric(1);
CREATE INDEX IF NOT EXISTS ordem_compra_empresa_fornecedor ON tulva_mat.ordem_compra (codigo_empresa, codigo_fornecedor);

-- An order item's approval (1: approved).
ALTER TABLE tulva_mat.item_compra ADD COLUMN IF NOT EXISTS aprovado numeric(1);

-- The purchase process an order came from, by year and number; its quotations name it by its
-- sequence.
CREATE TABLE IF NOT EXISTS tulva_mat.processo_compra (
  ano_processo               numeric NOT NULL,
  numero_processo            numeric NOT NULL,
  sequencial_processo_compra numeric,
  PRIMARY KEY (ano_processo, numero_processo)
);

-- What the cost distribution of direct-application items reads: the account and cost object a
-- purchase request charges, and an order item's own split over accounts and cost objects (the
-- direct purchases').
ALTER TABLE tulva_mat.solicitacao_compra
  ADD COLUMN IF NOT EXISTS codigo_empenho      numeric,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
-- A request's purchase process and material: the product lookup finds a request of direct
-- application (TIPO 2) for the material in the process of an attached order.
ALTER TABLE tulva_mat.solicitacao_compra
  ADD COLUMN IF NOT EXISTS ano_processo    numeric,
  ADD COLUMN IF NOT EXISTS numero_processo numeric,
  ADD COLUMN IF NOT EXISTS codigo_material numeric;
CREATE TABLE IF NOT EXISTS tulva_mat.item_compra_custo (
  id_item_compra_custo numeric PRIMARY KEY,
  id_item_compra       numeric NOT NULL,
  codigo_empenho       numeric,
  codigo_objeto_custo  numeric,
  valor                numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_compra_custo_item ON tulva_mat.item_compra_custo (id_item_compra);

-- The cost objects each employee may charge (the distribution's cost-object lookup lists the
-- connected user's).
CREATE TABLE IF NOT EXISTS tulva_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric NOT NULL,
  codigo_funcionario  numeric NOT NULL,
  PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
