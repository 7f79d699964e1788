-- What the delivery proof reads beside what exists: the company's traceability and composition
-- flags (the receipt's is 010_nota_fiscal's), the entity's telephones, and the slaughter record
-- an order item's batch reaches through its production entry batch and its quarter.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS imp_rastreab_comprov_entrega numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS exibe_prod_pai_composicao    numeric(1) DEFAULT 0;

ALTER TABLE tulva_ven.entidade
  ADD COLUMN IF NOT EXISTS telefone varchar(20),
  ADD COLUMN IF NOT EXISTS celular  varchar(20);

-- Telephones by type ("PR", "CO" ...).
CREATE TABLE IF NOT EXISTS tulva_ven.telefone_entidade (
  id_telefone_entidade numeric PRIMARY KEY,
  id_entidade          numeric NOT NULL,
  tipo_telefone        varchar(2),
  telefone             varchar(20)
);
CREATE INDEX IF NOT EXISTS telefone_entidade_entidade ON tulva_ven.telefone_entidade (id_entidade);

ALTER TABLE tulva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_quarteio numeric;

CREATE TABLE IF NOT EXISTS tulva_pcp.quarteio (
  id_quarteio        numeric PRIMARY KEY,
  id_registro_abate  numeric
);

CREATE TABLE IF NOT EXISTS tulva_pec.registro_abate (
  id_registro_abate  numeric PRIMARY KEY,
  especie            varchar(30),
  sequencia_abate    numeric,
  data_abate         date
);

CREATE INDEX IF NOT EXISTS item_pedido_lote_saida ON tulva_ven.item_pedido_lote (id_item_saida_produto);

-- The delivery proof's item lines of the notes of selection key 1, numbered from 1 within each
-- note: an invoicing note's items (TULVA_VEN.ITEM_SAIDA_PRODUTO) or, for a note of ORIGEM "M", a
-- typed note's (TULVA_MAT.ITEM_NOTA_SERVICO). A composed item of a company with EXIBE_PROD_PAI_COMPOSICAO 1
-- prints its batch's component products instead (their summed weight, the item's quantity
-- shared among them). By the unit: "KG" lines count the shipped pieces (1 when none) and weigh
-- the item's quantity; the others count the item's quantity and weigh the shipped weight. A line
-- is valued by its item's unit (a component's share of a composed item costs what the item's
-- share costs).
CREATE OR REPLACE VIEW tulva_ven.v_itens_comprovante_entrega AS
WITH notas AS (
  SELECT nf.id_nota_fiscal, ns.sequencial_nota_saida, coalesce(nf.origem, 'A') AS origem,
         coalesce(par.exibe_prod_pai_composicao, 0) AS exibe_composicao
    FROM tulva_nfe.nota_fiscal nf
    JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
    LEFT JOIN tulva_ven.parametros par ON par.codigo_empresa = nf.codigo_empresa
   WHERE nf.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
), automaticas AS (
  SELECT n.id_nota_fiscal, n.exibe_composicao, isp.id_item_saida_produto, isp.sequencial_produto,
         isp.codigo_unidade_medida, isp.quantidade, isp.peso, isp.valor_unitario, isp.valor_icms_st
    FROM notas n
    JOIN tulva_ven.item_saida_produto isp ON isp.sequencial_nota_saida = n.sequencial_nota_saida
   WHERE n.origem <> 'M'
), lotes AS (
  SELECT l.id_item_saida_produto, l.sequencial_produto, sum(l.peso) AS peso, sum(l.quantidade) AS quantidade
    FROM tulva_ven.item_pedido_lote l
   WHERE l.id_item_saida_produto IN (SELECT id_item_saida_produto FROM automaticas)
   GROUP BY l.id_item_saida_produto, l.sequencial_produto
), expedido AS (
  SELECT id_item_saida_produto, sum(quantidade) AS quantidade, sum(peso) AS peso, count(*) AS componentes
    FROM lotes GROUP BY id_item_saida_produto
), itens AS (
  SELECT a.id_nota_fiscal, a.id_item_saida_produto AS id_item, pr.sequencial_produto,
         pr.codigo_produto::text AS codigo_produto, pr.descricao::text AS descricao,
         upper(a.codigo_unidade_medida) AS unidade, upper(a.codigo_unidade_medida) AS unidade_item,
         CASE WHEN upper(a.codigo_unidade_medida) = 'KG' THEN coalesce(e.quantidade, 1) ELSE a.quantidade END
           AS quantidade_volumes,
         CASE WHEN upper(a.codigo_unidade_medida) = 'KG' THEN a.quantidade ELSE coalesce(e.peso, a.peso) END AS peso,
         a.valor_unitario, coalesce(a.valor_icms_st, 0) AS valor_icms_st
    FROM automaticas a
    JOIN tulva_ven.produto pr ON pr.sequencial_produto = a.sequencial_produto
    LEFT JOIN expedido e ON e.id_item_saida_produto = a.id_item_saida_produto
   WHERE NOT (a.exibe_composicao = 1 AND pr.romaneio_composicao = 1 AND e.id_item_saida_produto IS NOT NULL)
  UNION ALL
  SELECT a.id_nota_fiscal, a.id_item_saida_produto, c.sequencial_produto, c.codigo_produto::text, c.descricao::text,
         upper(coalesce(c.codigo_unidade_peso, a.codigo_unidade_medida)), upper(a.codigo_unidade_medida),
         a.quantidade / e.componentes, l.peso, a.valor_unitario, coalesce(a.valor_icms_st, 0)
    FROM automaticas a
    JOIN tulva_ven.produto pr ON pr.sequencial_produto = a.sequencial_produto
    JOIN expedido e ON e.id_item_saida_produto = a.id_item_saida_produto
    JOIN lotes l ON l.id_item_saida_produto = a.id_item_saida_produto
    JOIN tulva_ven.produto c ON c.sequencial_produto = l.sequencial_produto
   WHERE a.exibe_composicao = 1 AND pr.romaneio_composicao = 1
  UNION ALL
  SELECT DISTINCT n.id_nota_fiscal, i.sequencial_item_nota_servico, i.sequencial_produto,
         coalesce(pr.codigo_produto::text, i.codigo_produto), coalesce(i.descricao, pr.descricao)::text,
         upper(i.codigo_unidade_medida), upper(i.codigo_unidade_medida),
         CASE WHEN upper(i.codigo_unidade_medida) = 'KG' THEN 1 ELSE i.quantidade END,
         CASE WHEN upper(i.codigo_unidade_medida) = 'KG' THEN i.quantidade ELSE i.peso END,
         i.valor_unitario, coalesce(i.valor_icms_st, 0)
    FROM notas n
    JOIN tulva_mat.item_nota_servico i ON i.sequencial_nota_saida = n.sequencial_nota_saida
    LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE n.origem = 'M'
)
SELECT i.id_nota_fiscal,
       row_number() OVER (PARTITION BY i.id_nota_fiscal ORDER BY i.id_item, i.sequencial_produto) AS linha,
       i.codigo_produto, i.descricao, i.unidade, i.quantidade_volumes, i.peso, i.valor_unitario, i.valor_icms_st,
       round(CASE WHEN i.unidade_item = 'KG' THEN i.peso ELSE i.quantidade_volumes END * i.valor_unitario
             + i.valor_icms_st, 2) AS valor_total
  FROM itens i;
