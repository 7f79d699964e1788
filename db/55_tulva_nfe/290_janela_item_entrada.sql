-- What the entry-item window "Detalhes Item Entrada" reads beside the item row: the material's
-- IVA parameters and its ICMS-base IPI flag, the active stock of a stock room, the category's asset
-- control, special regime and trip expenses, the item's asset locations and its batches' other
-- columns, the company's fuel group and family and its automatic cost discount, the product's
-- PIS/COFINS substitution; the purchase unit of a material on a note and the batch proposal.

-- The settings the item window reads: purchases by size grid, the suppliers' own material codes.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS compra_grade                numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_material_fornecedor numeric(1) DEFAULT 0;

ALTER TABLE tulva_mat.material
  ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS iva_codigo_cfop               numeric(6,1),
  ADD COLUMN IF NOT EXISTS iva_rubro                     varchar(10),
  ADD COLUMN IF NOT EXISTS iva_inciso                    varchar(10),
  ADD COLUMN IF NOT EXISTS iva_caixa                     varchar(10),
  ADD COLUMN IF NOT EXISTS iva_aliquota                  numeric(7,2);

ALTER TABLE tulva_mat.estoque ADD COLUMN IF NOT EXISTS ativo varchar(1) DEFAULT '1';

ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS controle_patrimonial          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao_controle_patrimonial varchar(1),
  ADD COLUMN IF NOT EXISTS possui_regime_especial        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_despesa_viagem        numeric(1) DEFAULT 0;

ALTER TABLE tulva_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS desconto_automatico_custo numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_desconto_custo numeric(7,4);

ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS substituicao_pis_cofins numeric(1) DEFAULT 0;

ALTER TABLE tulva_fis.bem ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric;

-- A distribution line's fuel quantity and odometer, and the maintenance order it serves.
ALTER TABLE tulva_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS quantidade_combustivel   numeric(15,4),
  ADD COLUMN IF NOT EXISTS km_atual                 numeric(15,1),
  ADD COLUMN IF NOT EXISTS num_os_servico           numeric,
  ADD COLUMN IF NOT EXISTS quantidade_os_manutencao numeric(15,4);
CREATE INDEX IF NOT EXISTS bem_item_entrada ON tulva_fis.bem (sequencial_item_entrada);

ALTER TABLE tulva_fis.categoria_bem ADD COLUMN IF NOT EXISTS taxa_depreciacao numeric(7,2) DEFAULT 0;

-- The batch of an entry item: the product it is of, the maker's batch number and the documents
-- the batch carries; a batch moved to another item by a transfer.
ALTER TABLE tulva_mat.lote_validade
  ADD COLUMN IF NOT EXISTS sequencial_produto  numeric,
  ADD COLUMN IF NOT EXISTS numero_lote_fabrica varchar(30),
  ADD COLUMN IF NOT EXISTS documento           varchar(30),
  ADD COLUMN IF NOT EXISTS referencia          varchar(30),
  ADD COLUMN IF NOT EXISTS referencia2         varchar(30);
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_lote_validade;
CREATE TABLE IF NOT EXISTS tulva_mat.lote_validade_transferencia (
  id_lote_validade_transferencia numeric PRIMARY KEY,
  id_lote_validade               numeric NOT NULL,
  sequencial_item_entrada        numeric NOT NULL,
  quantidade                     numeric(15,4)
);

-- The cost objects an entry item's assets are located at, and how many assets each takes.
CREATE SEQUENCE IF NOT EXISTS tulva_fis.sq_localizacao_bem;
CREATE TABLE IF NOT EXISTS tulva_fis.localizacao_bem (
  id_localizacao_bem      numeric PRIMARY KEY DEFAULT nextval('tulva_fis.sq_localizacao_bem'),
  sequencial_item_entrada numeric NOT NULL,
  codigo_objeto_custo     numeric NOT NULL,
  quantidade              numeric(15,4) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS localizacao_bem_item ON tulva_fis.localizacao_bem (sequencial_item_entrada);

-- The fleet's settings of a company: the group and family of its fuels.
CREATE TABLE IF NOT EXISTS tulva_fro.parametro_empresa (
  codigo_empresa             numeric PRIMARY KEY,
  codigo_grupo_combustivel   numeric,
  codigo_familia_combustivel numeric
);

-- The unit a material is bought in on a note: the unit of its item on a purchase order delivered
-- with the note (the lowest order first), else the material's own unit.
CREATE OR REPLACE FUNCTION tulva_mat.f_unidade_compra(p_sequencial_nota_entrada numeric, p_codigo_material numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
           (SELECT ic.unidade
              FROM tulva_mat.ordem_compra_entregue oce
              JOIN tulva_mat.item_compra ic ON ic.ano_ordem_compra = oce.ano_ordem_compra
                                           AND ic.numero_ordem_compra = oce.numero_ordem_compra
             WHERE oce.sequencial_nota_entrada = p_sequencial_nota_entrada
               AND ic.codigo_material = p_codigo_material
               AND ic.unidade IS NOT NULL
             ORDER BY oce.ano_ordem_compra, oce.numero_ordem_compra, ic.sequencial_item
             LIMIT 1),
           (SELECT m.codigo_unidade_medida FROM tulva_mat.material m WHERE m.codigo_material = p_codigo_material))
$$;

CREATE SCHEMA tulva_mat_pkg_lote_validade;

-- The item's batches proposed from its note's reception: one batch per reception line of the
-- material, with the line's quantity; a single batch of quantity 0 when the reception has none.
-- An item that already has batches keeps them (the proposal runs once). The caller commits.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_lote_validade.gera_lote_validade(p_sequencial_item numeric, p_codigo_material numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_nota numeric;
  v_recepcao numeric;
BEGIN
  IF EXISTS (SELECT 1 FROM tulva_mat.lote_validade WHERE sequencial_item_entrada = p_sequencial_item) THEN
    RETURN;
  END IF;
  SELECT i.sequencial_nota_entrada, n.id_recepcao_produto INTO v_nota, v_recepcao
    FROM tulva_mat.item_entrada i
    JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.sequencial_item_entrada = p_sequencial_item;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item de entrada % não encontrado', p_sequencial_item;
  END IF;
  INSERT INTO tulva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, lote, quantidade, etiqueta_impressa)
  SELECT nextval('tulva_mat.sq_lote_validade'), p_sequencial_item, CAST(r.id_item_recepcao_material AS varchar), r.quantidade, 0
    FROM tulva_ven.item_recepcao_material r
   WHERE r.id_recepcao_produto = v_recepcao AND r.codigo_material = p_codigo_material
   ORDER BY r.id_item_recepcao_material;
  IF NOT FOUND THEN
    INSERT INTO tulva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade, etiqueta_impressa)
    VALUES (nextval('tulva_mat.sq_lote_validade'), p_sequencial_item, 0, 0);
  END IF;
END
$$;

-- An asset's series and plate, and the CIAP instalments of an asset.
ALTER TABLE tulva_fis.bem
  ADD COLUMN IF NOT EXISTS numero_serie varchar(40),
  ADD COLUMN IF NOT EXISTS numero_placa varchar(40);
CREATE TABLE IF NOT EXISTS tulva_fis.ciap_bem (
  id_ciap_bem    numeric PRIMARY KEY,
  id_bem         numeric NOT NULL,
  numero_parcela numeric NOT NULL,
  valor_parcela  numeric(15,2)
);

-- The import additions of an entry item, each of a manufacturer (an entity).
CREATE TABLE IF NOT EXISTS tulva_mat.item_entrada_adicao (
  id_item_entrada_adicao  numeric PRIMARY KEY,
  sequencial_item_entrada numeric NOT NULL,
  numero_adicao           numeric,
  sequencial_adicao       numeric,
  id_entidade_fabricante  numeric,
  valor_desconto          numeric(15,2)
);

-- The trip expenses paid through a distribution line of an entry item.
CREATE TABLE IF NOT EXISTS tulva_fis.cte_viagem_despesa (
  id_cte_viagem_despesa        numeric PRIMARY KEY,
  id_objeto_custo_item_entrada numeric NOT NULL,
  descricao                    varchar(100),
  valor                        numeric(15,2)
);
