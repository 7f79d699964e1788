-- What an entry item's existing-asset lookup and apportionment table read and write beside the item
-- row: an asset's own columns (the item takes them when it names an existing asset), and the
-- distribution of an item by an apportionment table
-- (TULVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA).

-- An asset's description complement, category, brand, model, depreciation, cost object, location
-- and responsible person.
ALTER TABLE tulva_fis.bem
  ADD COLUMN IF NOT EXISTS complemento                 varchar(200),
  ADD COLUMN IF NOT EXISTS id_categoria                numeric,
  ADD COLUMN IF NOT EXISTS id_marca_bem                numeric,
  ADD COLUMN IF NOT EXISTS id_modelo_bem               numeric,
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao      numeric(15,2),
  ADD COLUMN IF NOT EXISTS vida_util                   numeric,
  ADD COLUMN IF NOT EXISTS taxa_depreciacao            numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo         numeric,
  ADD COLUMN IF NOT EXISTS id_local                    numeric,
  ADD COLUMN IF NOT EXISTS responsavel                 varchar(100);
ALTER TABLE tulva_fis.modelo_bem ADD COLUMN IF NOT EXISTS codigo varchar(20);
ALTER TABLE tulva_ger.objeto_custo ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1;

CREATE SCHEMA IF NOT EXISTS tulva_ger_pkg_tabela_rateio_item;

-- An item's distribution lines from an apportionment table: one line per item of the table
-- (commitment and cost object), its share of the item's value (the goods' total with expenses and
-- freight of the note's items of that material and stock room, the lines' own key) to the cent, the
-- last line (by the table's item order) taking the cents' rest so the lines add up to the value.
-- The lines are added to those the item already has. The caller commits.
CREATE OR REPLACE PROCEDURE tulva_ger_pkg_tabela_rateio_item.incluir_distribuicao_entrada(
    p_id_tabela_rateio numeric, p_codigo_almoxarifado numeric, p_codigo_material numeric, p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
BEGIN
  SELECT sum(COALESCE(i.valor_total, 0) + COALESCE(i.despesas_acessorias, 0) + COALESCE(i.valor_frete, 0)) INTO v_valor
    FROM tulva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material
     AND i.codigo_almoxarifado IS NOT DISTINCT FROM p_codigo_almoxarifado;
  IF v_valor IS NULL THEN
    RETURN;
  END IF;
  INSERT INTO tulva_mat.objeto_custo_item_entrada
         (sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor)
  SELECT p_sequencial_nota_entrada, p_codigo_material, p_codigo_almoxarifado, x.codigo_empenho, x.codigo_objeto_custo,
         CASE WHEN x.n = x.total THEN v_valor - x.anteriores ELSE x.parte END
    FROM (SELECT i.item, i.codigo_empenho, i.codigo_objeto_custo, round(v_valor * i.percentual / s.soma, 2) AS parte,
                 row_number() OVER (ORDER BY i.item) AS n, count(*) OVER () AS total,
                 COALESCE(sum(round(v_valor * i.percentual / s.soma, 2))
                          OVER (ORDER BY i.item ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS anteriores
            FROM tulva_ger.tabela_rateio_item i,
                 (SELECT sum(percentual) AS soma FROM tulva_ger.tabela_rateio_item
                   WHERE id_tabela_rateio = p_id_tabela_rateio) s
           WHERE i.id_tabela_rateio = p_id_tabela_rateio AND s.soma > 0) x
   ORDER BY x.item;
END
$$;
