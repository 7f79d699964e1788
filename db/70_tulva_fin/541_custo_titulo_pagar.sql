-- A payable's cost split: the species that require it and the users' rights over it.
-- OBRIGATORIO_RATEIO_CUSTO_PAGAR 1: a title of the species must be split to the cent of its value.
ALTER TABLE tulva_fin.especie_titulo ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;
-- PERMITE_EXCLUIR_DISTRIB_FIN 1: the user may add, change and delete cost rows.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) DEFAULT 0;

-- The cost objects a user may charge (by staff row), the commitments of a company's cost objects
-- with their ledger account, and the accounting histories.
CREATE TABLE IF NOT EXISTS tulva_ger.objeto_custo_funcionario (
  codigo_funcionario  numeric NOT NULL,
  codigo_objeto_custo numeric NOT NULL,
  PRIMARY KEY (codigo_funcionario, codigo_objeto_custo)
);
CREATE TABLE IF NOT EXISTS tulva_ger.empenho_conta (
  codigo_empenho      numeric NOT NULL,
  codigo_empresa      numeric NOT NULL,
  codigo_objeto_custo numeric NOT NULL,
  conta               varchar(40),
  PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);
CREATE TABLE IF NOT EXISTS tulva_fis.historico (
  id_historico     numeric PRIMARY KEY,
  codigo_historico varchar(20) UNIQUE,
  descricao        varchar(200)
);

-- The ledger account of a commitment for a company and cost object (EMPENHO_CONTA's CONTA);
-- Null when none is linked.
CREATE OR REPLACE FUNCTION tulva_fin.procura_conta_empenho(p_empenho numeric, p_empresa numeric, p_objeto numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT min(ec.conta) FROM tulva_ger.empenho_conta ec
   WHERE ec.codigo_empenho = p_empenho AND ec.codigo_empresa = p_empresa AND ec.codigo_objeto_custo = p_objeto
$$;

-- Due dates released below the minimum term, by company, supplier, number and due date.
CREATE TABLE IF NOT EXISTS tulva_fin.liberacao_vencimento_pagar (
  codigo_empresa    numeric NOT NULL,
  codigo_fornecedor numeric NOT NULL,
  numero_titulo     varchar(60) NOT NULL,
  data_vencimento   date NOT NULL,
  usuario           varchar(128),
  PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, data_vencimento)
);
-- TULVA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR: 1 when the due date was released.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.liberacaovencimentopagar(
  p_numero varchar, p_usuario varchar, p_vencimento date, p_fornecedor numeric, p_empresa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM tulva_fin.liberacao_vencimento_pagar l
                            WHERE l.codigo_empresa = p_empresa AND l.codigo_fornecedor = p_fornecedor
                              AND l.numero_titulo = p_numero AND l.data_vencimento = p_vencimento)
              THEN 1 ELSE 0 END
$$;

-- An apportionment table's items: commitment (the ledger account's number), cost object and share.
CREATE TABLE IF NOT EXISTS tulva_ger.tabela_rateio_item (
  id_tabela_rateio    numeric NOT NULL,
  item                numeric NOT NULL,
  codigo_empenho      numeric NOT NULL,
  codigo_objeto_custo numeric,
  percentual          numeric(9,4) NOT NULL,
  PRIMARY KEY (id_tabela_rateio, item)
);

-- A split spread over a title's value by shares: each row its share to the cent, the last row (in
-- the order given) the cents' rest, so the rows always add up to the value.
CREATE SCHEMA IF NOT EXISTS tulva_ger_pkg_tabela_rateio_item;
-- TULVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR: the table's items as cost rows of
-- the title (ORIGEM "A").
CREATE OR REPLACE FUNCTION tulva_ger_pkg_tabela_rateio_item.incluir_custo_titulo_pagar(
  p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO tulva_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, origem)
  SELECT p_sequencial_titulo_pagar, x.codigo_empenho, x.codigo_objeto_custo,
         CASE WHEN x.n = x.total THEN t.valor - x.anteriores ELSE x.parte END, 'A'
    FROM tulva_fin.titulo_pagar t,
         LATERAL (SELECT i.codigo_empenho, i.codigo_objeto_custo, round(t.valor * i.percentual / s.soma, 2) AS parte,
                         row_number() OVER (ORDER BY i.item) AS n, count(*) OVER () AS total,
                         COALESCE(sum(round(t.valor * i.percentual / s.soma, 2))
                                  OVER (ORDER BY i.item ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS anteriores
                    FROM tulva_ger.tabela_rateio_item i,
                         (SELECT sum(percentual) AS soma FROM tulva_ger.tabela_rateio_item
                           WHERE id_tabela_rateio = p_id_tabela_rateio) s
                   WHERE i.id_tabela_rateio = p_id_tabela_rateio AND s.soma > 0) x
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- TULVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR: the title's split written again from
-- its entry note's split (TULVA_MAT.NOTA_ENTRADA_CUSTO), or, for a note without one (an imported
-- note, whose save leaves its items' cost objects), from the note's cost-object rows
-- (TULVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA): each row's share of their sum applied to the title's
-- value, the last row taking the cents' rest (ORIGEM "A"). The due date is the caller's; a note
-- with neither leaves the title without rows.
CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_nota_entrada_custo;
CREATE OR REPLACE FUNCTION tulva_mat_pkg_nota_entrada_custo.gera_custo_titulo_pagar(
  p_sequencial_nota_entrada numeric, p_sequencial_titulo_pagar numeric, p_data_vencimento date) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM tulva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  INSERT INTO tulva_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, origem)
  WITH origem AS (
    SELECT nc.id_nota_entrada_custo AS ordem, nc.codigo_empenho, nc.codigo_objeto_custo, nc.valor
      FROM tulva_mat.nota_entrada_custo nc
     WHERE nc.sequencial_nota_entrada = p_sequencial_nota_entrada
    UNION ALL
    SELECT oc.id_objeto_custo_item_entrada, oc.codigo_empenho, oc.codigo_objeto_custo, oc.valor
      FROM tulva_mat.objeto_custo_item_entrada oc
     WHERE oc.sequencial_nota_entrada = p_sequencial_nota_entrada
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_custo nc WHERE nc.sequencial_nota_entrada = p_sequencial_nota_entrada))
  SELECT p_sequencial_titulo_pagar, x.codigo_empenho, x.codigo_objeto_custo,
         CASE WHEN x.n = x.total THEN t.valor - x.anteriores ELSE x.parte END, 'A'
    FROM tulva_fin.titulo_pagar t,
         LATERAL (SELECT c.codigo_empenho, c.codigo_objeto_custo, round(t.valor * c.valor / s.soma, 2) AS parte,
                         row_number() OVER (ORDER BY c.ordem) AS n, count(*) OVER () AS total,
                         COALESCE(sum(round(t.valor * c.valor / s.soma, 2))
                                  OVER (ORDER BY c.ordem ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0)
                           AS anteriores
                    FROM origem c, (SELECT sum(valor) AS soma FROM origem) s
                   WHERE s.soma <> 0) x
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
END
$$;
