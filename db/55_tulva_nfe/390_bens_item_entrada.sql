-- The fixed assets an entry item makes: the asset's own columns, an item's unit rows (one per stock
-- unit, each with its series and plate) and the asset numbering's keys; the item package's unit
-- rows, their removal with the assets they made, and the assets made from an item
-- (TULVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM, EXCLUIR_BEM, INCLUIR_BEM); an item stored
-- with a free initial code and no assets makes its assets from its own columns.

ALTER TABLE tulva_fis.bem
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada     numeric,
  ADD COLUMN IF NOT EXISTS complemento                 varchar(200),
  ADD COLUMN IF NOT EXISTS id_categoria                numeric,
  ADD COLUMN IF NOT EXISTS id_marca_bem                numeric,
  ADD COLUMN IF NOT EXISTS id_modelo_bem               numeric,
  ADD COLUMN IF NOT EXISTS valor_aquisicao             numeric,
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao      numeric,
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada numeric,
  ADD COLUMN IF NOT EXISTS vida_util                   numeric,
  ADD COLUMN IF NOT EXISTS taxa_depreciacao            numeric,
  ADD COLUMN IF NOT EXISTS valor_base_ciap             numeric,
  ADD COLUMN IF NOT EXISTS credita_pis                 numeric,
  ADD COLUMN IF NOT EXISTS aliquota_pis                numeric,
  ADD COLUMN IF NOT EXISTS credita_cofins              numeric,
  ADD COLUMN IF NOT EXISTS aliquota_cofins             numeric,
  ADD COLUMN IF NOT EXISTS numero_parcela_ciap         numeric,
  ADD COLUMN IF NOT EXISTS valor_original_ciap         numeric,
  ADD COLUMN IF NOT EXISTS id_agregado                 numeric;
-- New assets take their keys (SEQUENCIAL_BEM and ID_BEM alike) from here, above the registered ones.
CREATE SEQUENCE IF NOT EXISTS tulva_fis.sq_bem START 5000000;

ALTER TABLE tulva_mat.item_entrada_bem
  ADD COLUMN IF NOT EXISTS numero_serie          varchar(40),
  ADD COLUMN IF NOT EXISTS numero_placa_registro varchar(30);
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_item_entrada_bem START 5000000;

CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_item_entrada;

-- The item's unit rows brought to one per whole stock unit: missing rows added without asset,
-- surplus rows without asset removed from the last. It commits nothing.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_entrada.gera_item_entrada_bem(p_sequencial_item_entrada numeric,
                                                                            p_quantidade_new numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_quer integer := GREATEST(trunc(COALESCE(p_quantidade_new, 0))::integer, 0);
  v_tem integer;
BEGIN
  SELECT count(*) INTO v_tem FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  IF v_tem < v_quer THEN
    INSERT INTO tulva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada)
    SELECT nextval('tulva_mat.sq_item_entrada_bem'), p_sequencial_item_entrada FROM generate_series(1, v_quer - v_tem);
  ELSIF v_tem > v_quer THEN
    DELETE FROM tulva_mat.item_entrada_bem
     WHERE id_item_entrada_bem IN (SELECT id_item_entrada_bem FROM tulva_mat.item_entrada_bem
                                    WHERE sequencial_item_entrada = p_sequencial_item_entrada AND id_bem IS NULL
                                    ORDER BY id_item_entrada_bem DESC LIMIT v_tem - v_quer);
  END IF;
END
$$;

-- The item's unit rows removed, with the assets they made. It commits nothing.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_entrada.excluir_bem(p_sequencial_item_entrada numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM tulva_fis.bem b
   USING tulva_mat.item_entrada_bem u
   WHERE u.sequencial_item_entrada = p_sequencial_item_entrada AND b.id_bem = u.id_bem;
  DELETE FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
END
$$;

-- One asset per whole stock unit of the item, coded from the initial code on (initial, initial + 1
-- ...), of the note's company, each with its unit row. It commits nothing.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_entrada.incluir_bem(
    p_sequencial_nota_entrada numeric, p_quantidade numeric, p_sequencial_item_entrada numeric,
    p_descricao_bem text, p_complemento_bem text, p_id_categoria_bem numeric, p_id_marca_bem numeric,
    p_id_modelo_bem numeric, p_valor_total numeric, p_valor_base_depreciacao_bem numeric, p_vida_util_bem numeric,
    p_taxa_depreciacao_bem numeric, p_valor_depreciacao_acumulada numeric, p_codigo_objeto_custo_bem text,
    p_id_local_bem text, p_responsavel_bem text, p_id_bem numeric, p_observacao_local_bem text,
    p_codigo_bem_inicial text, p_valor_base_ciap numeric, p_credita_pis numeric, p_aliquota_pis numeric,
    p_credita_cofins numeric, p_aliquota_cofins numeric, p_id_agregado text, p_numero_parcela_ciap_bem numeric,
    p_valor_original_ciap_bem numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
  v_inicial numeric;
  v_bem numeric;
BEGIN
  IF p_codigo_bem_inicial IS NULL OR p_codigo_bem_inicial !~ '^[0-9]+$' THEN
    RAISE EXCEPTION 'Código inicial do bem inválido: %', p_codigo_bem_inicial;
  END IF;
  v_inicial := CAST(p_codigo_bem_inicial AS numeric);
  SELECT codigo_empresa INTO v_empresa FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  FOR i IN 0 .. GREATEST(trunc(COALESCE(p_quantidade, 0))::integer, 0) - 1 LOOP
    v_bem := nextval('tulva_fis.sq_bem');
    INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, codigo_empresa, sequencial_nota_entrada, sequencial_item_entrada,
                               descricao, complemento, id_categoria, id_marca_bem, id_modelo_bem, valor_aquisicao,
                               valor_base_depreciacao, vida_util, taxa_depreciacao, valor_depreciacao_acumulada,
                               codigo_objeto_custo, id_local, responsavel, observacao_local, valor_base_ciap, credita_pis,
                               aliquota_pis, credita_cofins, aliquota_cofins, id_agregado, numero_parcela_ciap,
                               valor_original_ciap)
    VALUES (v_bem, v_bem, CAST(v_inicial + i AS varchar), v_empresa, p_sequencial_nota_entrada, p_sequencial_item_entrada,
            p_descricao_bem, p_complemento_bem, p_id_categoria_bem, p_id_marca_bem, p_id_modelo_bem, p_valor_total,
            p_valor_base_depreciacao_bem, p_vida_util_bem, p_taxa_depreciacao_bem, p_valor_depreciacao_acumulada,
            CAST(NULLIF(p_codigo_objeto_custo_bem, '') AS numeric), CAST(NULLIF(p_id_local_bem, '') AS numeric),
            p_responsavel_bem, p_observacao_local_bem, p_valor_base_ciap, p_credita_pis, p_aliquota_pis, p_credita_cofins,
            p_aliquota_cofins, CAST(NULLIF(p_id_agregado, '') AS numeric), p_numero_parcela_ciap_bem, p_valor_original_ciap_bem);
    INSERT INTO tulva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, id_bem)
    VALUES (nextval('tulva_mat.sq_item_entrada_bem'), p_sequencial_item_entrada, v_bem);
  END LOOP;
END
$$;

-- An item of a category with asset control of operation "A" or "T", stored (inserted or changed)
-- with a free initial code and no assets yet: its assets made from its own columns, as INCLUIR_BEM
-- makes them, under the asset numbering's lock (a code another session has just taken is not
-- taken twice: that item is left without assets).
CREATE OR REPLACE FUNCTION tulva_mat_pkg_item_entrada.bens_item_inserido() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.codigo_bem_inicial !~ '^[0-9]+$'
     OR EXISTS (SELECT 1 FROM tulva_fis.bem b WHERE b.sequencial_item_entrada = NEW.sequencial_item_entrada) THEN
    RETURN NULL;
  END IF;
  PERFORM pg_advisory_xact_lock(hashtext('tulva_fis.bem.codigo_bem'));
  IF NEW.codigo_bem_inicial !~ '^[0-9]+$'
     OR NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n
                      JOIN tulva_mat.categoria_nota_entrada c ON c.numero = n.sequencial_categoria_entrada
                     WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada
                       AND COALESCE(c.controle_patrimonial, 0) = 1 AND c.operacao_controle_patrimonial IN ('A', 'T'))
     OR EXISTS (SELECT 1 FROM tulva_fis.bem b WHERE b.sequencial_item_entrada = NEW.sequencial_item_entrada)
     OR EXISTS (SELECT 1 FROM tulva_fis.bem b WHERE b.codigo_bem = NEW.codigo_bem_inicial) THEN
    RETURN NULL;
  END IF;
  DELETE FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada = NEW.sequencial_item_entrada AND id_bem IS NULL;
  CALL tulva_mat_pkg_item_entrada.incluir_bem(
    NEW.sequencial_nota_entrada, NEW.quantidade_und, NEW.sequencial_item_entrada, NEW.descricao_bem, NEW.complemento_bem,
    NEW.id_categoria_bem, NEW.id_marca_bem, NEW.id_modelo_bem, NEW.valor_unitario_item, NEW.valor_base_depreciacao_bem,
    NEW.vida_util_bem, NEW.taxa_depreciacao_bem, NEW.valor_depreciacao_acumulada, CAST(NEW.codigo_objeto_custo_bem AS text),
    CAST(NEW.id_local_bem AS text), NEW.responsavel_bem, NEW.id_bem, NEW.observacao_local_bem, NEW.codigo_bem_inicial,
    NEW.valor_base_ciap_bem, NEW.credita_pis, NEW.aliquota_pis, NEW.credita_cofins, NEW.aliquota_cofins,
    CAST(NEW.id_agregado AS text), NEW.numero_parcela_ciap_bem, NEW.valor_original_ciap_bem);
  RETURN NULL;
END
$$;
DROP TRIGGER IF EXISTS item_entrada_bens ON tulva_mat.item_entrada;
CREATE TRIGGER item_entrada_bens AFTER INSERT OR UPDATE ON tulva_mat.item_entrada
  FOR EACH ROW WHEN (NEW.codigo_bem_inicial IS NOT NULL) EXECUTE FUNCTION tulva_mat_pkg_item_entrada.bens_item_inserido();
