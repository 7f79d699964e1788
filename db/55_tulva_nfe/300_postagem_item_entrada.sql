-- What posting and deleting an entry item reads and writes beside the item row: the stock
-- quantity in the material's stock unit (TULVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA),
-- the asset brands and the models' brand, an item's assets and their CIAP rows, and the company's
-- switch that makes DIFAL payables from the note's tax lines (PARAMETRO_MATERIAIS.
-- GERAR_TITULO_PAGAR_DIFAL), whose titles go with the note's last item.

CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_conta_corrente_estoque;

-- A quantity of the material in the given unit, in its stock unit: times the unit's conversion
-- factor (TULVA_MAT.CONVERSAO_UNIDADE); 0 when the unit has no factor for the material, so that
-- the caller keeps the quantity it was typed in.
CREATE OR REPLACE FUNCTION tulva_mat_pkg_conta_corrente_estoque.quantidade_convertida(
    p_codigo_material numeric, p_quantidade numeric, p_unidade varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT round(p_quantidade * c.fator, 4)
                     FROM tulva_mat.conversao_unidade c
                    WHERE c.codigo_material = p_codigo_material
                      AND c.unidade_medida_conversao = p_unidade
                      AND c.fator IS NOT NULL), 0);
$$;

CREATE TABLE IF NOT EXISTS tulva_fis.marca_bem (
  id_marca_bem numeric PRIMARY KEY,
  codigo       varchar(20) NOT NULL,
  descricao    varchar(100)
);
ALTER TABLE tulva_fis.modelo_bem ADD COLUMN IF NOT EXISTS id_marca_bem numeric;

-- The assets an entry item made (one row per asset) and their CIAP instalments.
CREATE TABLE IF NOT EXISTS tulva_mat.item_entrada_bem (
  id_item_entrada_bem     numeric PRIMARY KEY,
  sequencial_item_entrada numeric NOT NULL,
  id_bem                  numeric
);
CREATE INDEX IF NOT EXISTS item_entrada_bem_item ON tulva_mat.item_entrada_bem (sequencial_item_entrada);
CREATE TABLE IF NOT EXISTS tulva_mat.item_entrada_bem_ciap (
  id_item_entrada_bem_ciap numeric PRIMARY KEY,
  sequencial_item_entrada  numeric NOT NULL,
  numero_parcela           numeric NOT NULL,
  valor_parcela            numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_entrada_bem_ciap_item ON tulva_mat.item_entrada_bem_ciap (sequencial_item_entrada);
CREATE INDEX IF NOT EXISTS item_entrada_adicao_item ON tulva_mat.item_entrada_adicao (sequencial_item_entrada);

ALTER TABLE tulva_mat.parametro_materiais ADD COLUMN IF NOT EXISTS gerar_titulo_pagar_difal numeric(1) DEFAULT 0;
-- The rate differential a DIFAL tax line carries (its payables are the DIFAL titles).
ALTER TABLE tulva_mat.tributacao_entrada ADD COLUMN IF NOT EXISTS diferencial_aliquota numeric(7,2);

-- The stock room and CFOP a purchase-order item is received in.
ALTER TABLE tulva_mat.item_compra
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado      numeric,
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(6,1);

CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_item_entrada;

-- TULVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA: a note without items gets one item per pending
-- item of the purchase orders it delivered: the material, the order item's stock room (the
-- material's own without one), the quantity still to receive, the unit price and the order item's
-- CFOP, in the orders' and items' order. A note that has items gets none, so a second run adds
-- nothing. It commits nothing.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_entrada.gera_item_entrada(p_sequencial_nota_entrada numeric)
LANGUAGE sql AS $$
  INSERT INTO tulva_mat.item_entrada
         (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
          unidade_entrada, quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario,
          valor_mercadoria, valor_total, codigo_natureza_operacao)
  SELECT nextval('tulva_mat.sq_item_entrada'), x.nota, x.codigo_material, x.almoxarifado, x.unidade, x.unidade,
         x.pendente, x.pendente, x.pendente, x.valor_unitario, x.valor_unitario, round(x.pendente * x.valor_unitario, 2),
         round(x.pendente * x.valor_unitario, 2), x.cfop
    FROM (SELECT oce.sequencial_nota_entrada AS nota, ic.codigo_material,
                 COALESCE(ic.codigo_almoxarifado, m.codigo_almoxarifado) AS almoxarifado,
                 COALESCE(ic.unidade, m.unidade_estoque) AS unidade,
                 ic.quantidade - COALESCE(ic.quantidade_recebida, 0) AS pendente, COALESCE(ic.valor_unitario, 0) AS valor_unitario,
                 ic.codigo_natureza_operacao AS cfop, oce.ano_ordem_compra, oce.numero_ordem_compra, ic.sequencial_item
            FROM tulva_mat.ordem_compra_entregue oce
            JOIN tulva_mat.item_compra ic
              ON ic.ano_ordem_compra = oce.ano_ordem_compra AND ic.numero_ordem_compra = oce.numero_ordem_compra
            JOIN tulva_mat.material m ON m.codigo_material = ic.codigo_material
           WHERE oce.sequencial_nota_entrada = p_sequencial_nota_entrada
             AND NOT EXISTS (SELECT 1 FROM tulva_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada)
           ORDER BY oce.ano_ordem_compra, oce.numero_ordem_compra, ic.sequencial_item) x
   WHERE x.pendente > 0;
$$;

-- The credit flags a new item of the category starts with.
ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS credita_icms                 numeric(1),
  ADD COLUMN IF NOT EXISTS credita_ipi                  numeric(1),
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota numeric(1);

-- TULVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA: where the note's financial distribution
-- takes its accounts from: 1 when the note relates entry notes that carry a distribution (theirs
-- is reused), 2 when it relates outgoing stock notes (TULVA_MAT.NOTA_SAIDA), 0 otherwise.
CREATE OR REPLACE FUNCTION tulva_mat_pkg_nota_entrada.verificanotareferenciada(p_sequencial_nota_entrada numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_documentos d
                          JOIN tulva_mat.nota_entrada_custo c ON c.sequencial_nota_entrada = d.nota_entrada_relacionada
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada)
             THEN 1
           WHEN EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_documentos d
                          JOIN tulva_mat.nota_saida s ON s.sequencial_nota_saida = d.nota_saida_relacionada
                         WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada)
             THEN 2
           ELSE 0 END
$$;

CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_nota_entrada_custo;

-- TULVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE: a freight note's distribution follows the
-- notes whose freight it carries (TULVA_MAT.FRETE_NOTA_ENTRADA): each covered note's freight value
-- is split over that note's distribution lines by their values, the shares of the same commitment,
-- cost object and account summed, and the freight note's total split over those lines in
-- proportion, rounded to cents, the remainder on the last line. The lines replace the note's
-- automatic ones (ORIGEM "A"); a note whose distribution was typed by hand, a note without
-- covered notes or a covered distribution, keeps what it has. It commits nothing.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_nota_entrada_custo.gera_custo_nota_frete(p_sequencial_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_custo
              WHERE sequencial_nota_entrada = p_sequencial_nota AND COALESCE(origem, ' ') <> 'A')
     OR NOT EXISTS (SELECT 1 FROM tulva_mat.frete_nota_entrada f
                      JOIN tulva_mat.nota_entrada_custo c ON c.sequencial_nota_entrada = f.sequencial_nota_entrada
                     WHERE f.sequencial_nota_frete = p_sequencial_nota AND COALESCE(f.valor_frete, 0) <> 0
                       AND COALESCE(c.valor, 0) <> 0) THEN
    RETURN;
  END IF;
  DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = p_sequencial_nota AND origem = 'A';
  INSERT INTO tulva_mat.nota_entrada_custo
         (sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, valor, origem)
  WITH partes AS (
    SELECT c.id_nota_entrada_custo AS ordem, c.codigo_empenho, c.codigo_objeto_custo, c.codigo_conta_contabil,
           f.valor_frete * c.valor / sum(c.valor) OVER (PARTITION BY f.sequencial_frete_nota_entrada) AS peso
      FROM tulva_mat.frete_nota_entrada f
      JOIN tulva_mat.nota_entrada_custo c ON c.sequencial_nota_entrada = f.sequencial_nota_entrada
     WHERE f.sequencial_nota_frete = p_sequencial_nota AND COALESCE(f.valor_frete, 0) <> 0
       AND COALESCE(c.valor, 0) <> 0),
  linhas AS (
    SELECT min(ordem) AS ordem, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, sum(peso) AS peso
      FROM partes GROUP BY codigo_empenho, codigo_objeto_custo, codigo_conta_contabil),
  cotas AS (
    SELECT l.*, round(n.total * l.peso / sum(l.peso) OVER (), 2) AS cota, n.total,
           row_number() OVER (ORDER BY l.ordem DESC) AS de_tras
      FROM linhas l
     CROSS JOIN (SELECT COALESCE(valor_total, 0) AS total FROM tulva_mat.nota_entrada
                  WHERE sequencial_nota_entrada = p_sequencial_nota) n)
  SELECT p_sequencial_nota, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil,
         CASE WHEN de_tras = 1 THEN total - COALESCE(sum(cota) FILTER (WHERE de_tras > 1) OVER (), 0) ELSE cota END,
         'A'
    FROM cotas ORDER BY ordem;
END;
$$;
