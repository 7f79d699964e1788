-- The manual note's items as the header's item list and the item window keep them: the columns of
-- TULVA_MAT.ITEM_NOTA_SERVICO beyond what the emitter's text defined (116), its key's sequence, and
-- the apportionment of the note's discounts over its items.
--
-- Names the item list reads under the item window's names, defined once elsewhere:
--   CODIGO_SITUACAO_TRIBUTARIA is SITUACAO_ICMS, SITUACAO_TRIBUTARIA_IPI SITUACAO_IPI,
--   SITUACAO_TRIBUTARIA_PIS SITUACAO_PIS, SITUACAO_TRIBUTARIA_COFINS SITUACAO_COFINS (116);
--   INSS is ALIQUOTA_INSS, IRRF ALIQUOTA_IRRF, ISS ALIQUOTA_ISSQN_NFE, VALOR_ISS VALOR_ISSQN_NFE (150).
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_item_nota_servico START 100000;

ALTER TABLE tulva_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS tipo                          varchar(1) DEFAULT 'P',
  ADD COLUMN IF NOT EXISTS ipi                           numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms                          numeric(7,4),
  ADD COLUMN IF NOT EXISTS ipi_valor                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_percentual           numeric(9,4),
  ADD COLUMN IF NOT EXISTS despesas_acessorias           numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto_nota           numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta          numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_material               numeric,
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado           numeric,
  ADD COLUMN IF NOT EXISTS codigo_ncm                    varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_produto_anp            numeric,
  ADD COLUMN IF NOT EXISTS descricao_produto_anp         varchar(100),
  ADD COLUMN IF NOT EXISTS uf_consumo                    varchar(2),
  ADD COLUMN IF NOT EXISTS id_bem                        numeric,
  ADD COLUMN IF NOT EXISTS id_tipo_baixa_bem             numeric,
  ADD COLUMN IF NOT EXISTS observacao_baixa_bem          varchar(500),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo_bem       numeric,
  ADD COLUMN IF NOT EXISTS id_local_bem                  numeric,
  ADD COLUMN IF NOT EXISTS responsavel_bem               varchar(100),
  ADD COLUMN IF NOT EXISTS observacao_local_bem          varchar(500),
  ADD COLUMN IF NOT EXISTS id_natureza_receita_pis_cofins numeric,
  ADD COLUMN IF NOT EXISTS id_observacao_pis_cofins      numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_iss              numeric(15,2),
  ADD COLUMN IF NOT EXISTS iva_inciso                    varchar(10),
  ADD COLUMN IF NOT EXISTS icms_diferido                 numeric(7,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_uf_destino  numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_inter           numeric(7,2),
  ADD COLUMN IF NOT EXISTS aliq_icms_interna_uf_destino  numeric(7,2),
  ADD COLUMN IF NOT EXISTS aliq_int_reducao_dest_difal   numeric(7,2),
  ADD COLUMN IF NOT EXISTS percentual_combate_pobreza    numeric(7,2),
  ADD COLUMN IF NOT EXISTS percentual_icms_inter_part    numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_combate_pobreza         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_destino   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_rem       numeric(15,2),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal           varchar(1),
  ADD COLUMN IF NOT EXISTS numero_drawnback             varchar(20),
  ADD COLUMN IF NOT EXISTS formato_icms_st_retido        numeric,
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido   numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_retido       numeric(7,2),
  ADD COLUMN IF NOT EXISTS aliquota_red_icms_st_retido   numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido          numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_desoneracao          numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_desoneracao             numeric(15,2),
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms       numeric,
  ADD COLUMN IF NOT EXISTS cod_ajuste_icms_desonerado    varchar(20),
  ADD COLUMN IF NOT EXISTS possui_resolucao_icms_sefaz   numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao_st_dief              varchar(2),
  ADD COLUMN IF NOT EXISTS aliquota_credito_presumido    numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_credito_presumido_mt numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_retencao             numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_retencao                numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_credito_presumido        numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_credito_presumido       numeric(15,2),
  ADD COLUMN IF NOT EXISTS cod_ajuste_credito_presumido  varchar(20),
  ADD COLUMN IF NOT EXISTS id_historico_cred_presumido   numeric,
  ADD COLUMN IF NOT EXISTS cod_ajuste_presumido_apuracao varchar(20);

-- The note's discounts (TULVA_MAT.NOTA_SAIDA_DESCONTO) shared over its items by their value, in
-- cents, into VALOR_DESCONTO_NOTA (the item's own discount, DESCONTO_VALOR, stays as typed); what
-- the rounding leaves goes to the last item, so the shares always add up to the discounts. Items
-- of a note without value share evenly; a note without discounts gives every item 0.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_nota_servico.rateio_valor_desconto(p_nota numeric)
LANGUAGE sql AS $$
  UPDATE tulva_mat.item_nota_servico i
     SET valor_desconto_nota = CASE WHEN r.ultimo THEN r.desconto - r.anteriores ELSE r.parte END
    FROM (SELECT x.sequencial_item_nota_servico, x.desconto, x.parte, x.ultimo,
                 COALESCE(sum(x.parte) OVER (ORDER BY x.sequencial_item_nota_servico
                                             ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS anteriores
            FROM (SELECT i2.sequencial_item_nota_servico, d.desconto,
                         round(d.desconto * CASE WHEN sum(COALESCE(i2.valor_total, 0)) OVER () = 0
                                                 THEN 1.0 / count(*) OVER ()
                                                 ELSE COALESCE(i2.valor_total, 0) / sum(COALESCE(i2.valor_total, 0)) OVER () END, 2) AS parte,
                         row_number() OVER (ORDER BY i2.sequencial_item_nota_servico DESC) = 1 AS ultimo
                    FROM tulva_mat.item_nota_servico i2
                    CROSS JOIN (SELECT COALESCE(sum(valor), 0) AS desconto FROM tulva_mat.nota_saida_desconto
                                 WHERE sequencial_nota_saida = p_nota) d
                   WHERE i2.sequencial_nota_saida = p_nota) x) r
   WHERE i.sequencial_item_nota_servico = r.sequencial_item_nota_servico;
$$;

-- A category that enters items by their total (the unit value derived from it).
ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS lancar_item_valor_total numeric DEFAULT 0;

-- The tax types of the situations: 1 taxed; 2 and 3 untaxed keeping the base.
ALTER TABLE tulva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao  numeric,
  ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS diferimento             numeric DEFAULT 0;
CREATE TABLE IF NOT EXISTS tulva_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi     varchar(3),
  operacao                varchar(1),
  descricao               varchar(200),
  codigo_tipo_tributacao  numeric,
  tributado_aliquota_zero numeric DEFAULT 0,
  PRIMARY KEY (codigo_situacao_ipi, operacao)
);
CREATE TABLE IF NOT EXISTS tulva_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins varchar(3),
  operacao                   varchar(1),
  descricao                  varchar(200),
  codigo_tipo_tributacao     numeric,
  tributado_aliquota_zero    numeric DEFAULT 0,
  PRIMARY KEY (codigo_situacao_pis_cofins, operacao)
);

-- A nature's DIEF substitution operation, with and without the tax; fuel natures (CFOP_COMBUSTIVEL 1).
ALTER TABLE tulva_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS operacao_st_dief     varchar(2),
  ADD COLUMN IF NOT EXISTS operacao_st_dief_sem varchar(2),
  ADD COLUMN IF NOT EXISTS cfop_combustivel     numeric DEFAULT 0;

-- The ICMS groups a product's item takes its taxes from: the group, its items by destination
-- region (CODIGO_REGIAO_UF) and category with the rules by customer kind (Simples Nacional with
-- its exception, final consumer), DIFAL, ST, deferral and the PIS/COFINS base deductions, and the
-- items' fiscal benefits ('CP' presumed credit for a company, 'ID' ICMS relief).
CREATE TABLE IF NOT EXISTS tulva_ven.grupo_icms (
  sequencial_grupo_icms numeric PRIMARY KEY,
  codigo_grupo_icms     numeric,
  descricao             varchar(60)
);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_item_grupo_icms;
ALTER TABLE tulva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS sequencial_item_grupo_icms     numeric DEFAULT nextval('tulva_ven.sq_item_grupo_icms'),
  ADD COLUMN IF NOT EXISTS aliquota                       numeric(7,2),
  ADD COLUMN IF NOT EXISTS reducao                        numeric(7,4),
  ADD COLUMN IF NOT EXISTS possui_excec_simples_nacional  numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cst_simples_nacional           varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_simples_nacional      numeric(7,2),
  ADD COLUMN IF NOT EXISTS reducao_simples_nacional       numeric(7,4),
  ADD COLUMN IF NOT EXISTS cst_consumidor_final           varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_consumidor_final      numeric(7,2),
  ADD COLUMN IF NOT EXISTS reducao_consumidor_final       numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms_diferido                  numeric(7,2),
  ADD COLUMN IF NOT EXISTS icms_diferido_simples_nacional numeric(7,2),
  ADD COLUMN IF NOT EXISTS icms_diferido_consumidor_final numeric(7,2),
  ADD COLUMN IF NOT EXISTS iva_inciso                     varchar(10),
  ADD COLUMN IF NOT EXISTS aliquota_interna_dest_difal    numeric(7,2),
  ADD COLUMN IF NOT EXISTS aliq_int_reducao_dest_difal    numeric(7,2),
  ADD COLUMN IF NOT EXISTS tipo_fundo_pobreza_difal       varchar(1),
  ADD COLUMN IF NOT EXISTS aliquota_fundo_pobreza_difal   numeric(7,2),
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis            numeric,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins         numeric,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis            numeric,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins         numeric,
  ADD COLUMN IF NOT EXISTS forma_difal_consumidor_final   varchar(1),
  ADD COLUMN IF NOT EXISTS reducao_substituicao           numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms_interno                   numeric(7,2);
CREATE TABLE IF NOT EXISTS tulva_ven.grupo_icms_beneficio_fiscal (
  id_grupo_icms_beneficio_fiscal numeric PRIMARY KEY,
  sequencial_item_grupo_icms     numeric NOT NULL,
  beneficio_fiscal               varchar(2) NOT NULL,
  codigo_empresa                 numeric,
  uf                             varchar(2),
  decreto                        varchar(60),
  aliquota_credito_presumido     numeric(7,4),
  aliquota_retencao              numeric(7,4),
  codigo_ajuste                  varchar(20),
  codigo_ajuste_apuracao         varchar(20),
  id_historico_icms              numeric,
  observacao                     varchar(500),
  gerar_titulo_pagar_retencao    numeric,
  empresa_local_retencao         numeric,
  especie_retencao               varchar(5),
  fornecedor_retencao            numeric,
  conta_contabil_retencao        varchar(30),
  objeto_custo_retencao          numeric,
  aliquota_custo_icms            numeric(7,4),
  possui_resolucao_sefaz_33      numeric,
  aliquota_beneficio_fiscal      numeric(7,2),
  reducao_beneficio_fiscal       numeric(7,4)
);
-- The poverty fund's rate by state and fiscal classification.
CREATE TABLE IF NOT EXISTS tulva_ven.aliquota_fundo_pobreza (
  uf                              varchar(2) NOT NULL,
  sequencial_classificacao_fiscal numeric NOT NULL,
  percentual_fundo_pobreza        numeric(7,2),
  PRIMARY KEY (uf, sequencial_classificacao_fiscal)
);
ALTER TABLE tulva_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS codigo_situacao_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_ipi        numeric(7,2),
  ADD COLUMN IF NOT EXISTS tributa_ipi         numeric(1) DEFAULT 0;
-- A product's NATUREZA: "S" a service sold under a product code, else a product.
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS natureza varchar(1);
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS quantidade_caixa numeric;

-- PIS/COFINS by fiscal classification (the setting METODO_PIS_COFINS 'METODO_B'): for a customer,
-- by nature for final consumers and natural persons (PC_FISICA) and for the others (PC), and the
-- classification's own situations of both kinds.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS metodo_pis_cofins varchar(20);
ALTER TABLE tulva_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS codigo_situacao_pis_cofins     varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_pis                   numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins                numeric(7,4),
  ADD COLUMN IF NOT EXISTS id_natureza_receita_pis_cofins numeric,
  ADD COLUMN IF NOT EXISTS id_observacao_pis_cofins       numeric,
  ADD COLUMN IF NOT EXISTS codigo_situacao_pc_fisica      varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_pis_fisica            numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins_fisica         numeric(7,4),
  ADD COLUMN IF NOT EXISTS id_natureza_receita_pc_fisica  numeric,
  ADD COLUMN IF NOT EXISTS id_observacao_pc_fisica        numeric;
CREATE TABLE IF NOT EXISTS tulva_fis.classificacao_fiscal_cliente (
  sequencial_classificacao_fiscal numeric NOT NULL,
  codigo_cliente                  numeric NOT NULL,
  codigo_situacao_pis_cofins      varchar(3),
  aliquota_pis                    numeric(7,4),
  aliquota_cofins                 numeric(7,4),
  id_natureza_receita_pis_cofins  numeric,
  id_observacao_pis_cofins        numeric,
  PRIMARY KEY (sequencial_classificacao_fiscal, codigo_cliente)
);
CREATE TABLE IF NOT EXISTS tulva_fis.classificacao_fiscal_pc (
  sequencial_classificacao_fiscal numeric NOT NULL,
  codigo_natureza_operacao        numeric(6,1) NOT NULL,
  codigo_situacao_pis_cofins      varchar(3),
  aliquota_pis                    numeric(7,4),
  aliquota_cofins                 numeric(7,4),
  id_natureza_receita_pis_cofins  numeric,
  id_observacao_pis_cofins        numeric,
  PRIMARY KEY (sequencial_classificacao_fiscal, codigo_natureza_operacao)
);
CREATE TABLE IF NOT EXISTS tulva_fis.classificacao_fiscal_pc_fisica (
  sequencial_classificacao_fiscal numeric NOT NULL,
  codigo_natureza_operacao        numeric(6,1) NOT NULL,
  codigo_situacao_pis_cofins      varchar(3),
  aliquota_pis                    numeric(7,4),
  aliquota_cofins                 numeric(7,4),
  id_natureza_receita_pis_cofins  numeric,
  id_observacao_pis_cofins        numeric,
  PRIMARY KEY (sequencial_classificacao_fiscal, codigo_natureza_operacao)
);

-- A company that requires a fiscal benefit for the ICMS relief, and the CSTs it has one for.
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS exige_beneficio_fiscal_icms numeric DEFAULT 0;
CREATE TABLE IF NOT EXISTS tulva_fis.empresa_beneficio_icms (
  codigo_beneficio           numeric PRIMARY KEY,
  codigo_empresa             numeric NOT NULL,
  codigo_situacao_tributaria varchar(3) NOT NULL
);

-- A category whose notes carry fixed assets, and how ("B" write-off, "T" transfer); a service
-- material (TIPO_MATERIAL 'S') and a product's unit of sale.
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS controle_patrimonial          numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao_controle_patrimonial varchar(1);
-- The write-off types of an asset; CLASSIFICACAO 'T' is a transfer's.
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_baixa_bem (
  id_tipo_baixa_bem numeric PRIMARY KEY,
  descricao         varchar(100) NOT NULL,
  classificacao     varchar(1)
);
ALTER TABLE tulva_mat.material ADD COLUMN IF NOT EXISTS tipo_material varchar(1);
ALTER TABLE tulva_mat.material
  ADD COLUMN IF NOT EXISTS codigo_produto_anp    numeric,
  ADD COLUMN IF NOT EXISTS descricao_produto_anp varchar(100);
-- A service's unit and its stock location, which the item window reads when a service is chosen.
ALTER TABLE tulva_mat.material
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado   numeric;
-- A material's stock by warehouse.
CREATE TABLE IF NOT EXISTS tulva_mat.estoque (
  codigo_almoxarifado numeric NOT NULL,
  codigo_material     numeric NOT NULL,
  quantidade          numeric(15,4) DEFAULT 0,
  PRIMARY KEY (codigo_almoxarifado, codigo_material)
);

-- The formats of a retained ICMS ST the item window lists ("Formato" of the ICMS ST page).
CREATE TABLE IF NOT EXISTS tulva_fis.formato_icms_st_retido (
  codigo    numeric PRIMARY KEY,
  descricao varchar(100) NOT NULL
);
CREATE OR REPLACE VIEW tulva_fis.vw_formato_icms_st_retido AS
  SELECT f.codigo, f.descricao FROM tulva_fis.formato_icms_st_retido f;
