-- What the supplier-document import remembers between documents, read when it maps a document's
-- items to the company's materials, CFOP and tax situations, written when the note is saved.
-- Each mapping has one row per key: a unique key on it, so a writer updates the row of an
-- existing key and a second insert of the same key is refused rather than kept twice.

-- A supplier's product code for a company material (the table of 248_item_entrada_descricoes.sql,
-- widened): its record key, the material's name and unit when the row was written. The code is
-- kept as its digits (TULVA.SO_NUMERO) and read by the digits of the document's code, so codes
-- that differ only in letters share one row. The landed key (material, supplier, code) stays: the
-- entry note's grid reads the highest of several codes of a pair.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_material_fornecedor;
ALTER TABLE tulva_mat.material_fornecedor
  ADD COLUMN IF NOT EXISTS sequencial_material_fornecedor numeric DEFAULT nextval('tulva_mat.sq_material_fornecedor'),
  ADD COLUMN IF NOT EXISTS descricao                      varchar(120),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida          varchar(6);
CREATE INDEX IF NOT EXISTS material_fornecedor_codigo
  ON tulva_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor);

-- How many of the material's own unit one unit of a document holds (the table of
-- 40_tulva_ven/340_item_pedido.sql, its factor FATOR); the unit as documents write it, upper case.
-- The import reads it through the view, which names the factor FATOR_CONVERSAO.
ALTER TABLE tulva_mat.conversao_unidade ADD COLUMN IF NOT EXISTS unidade_default numeric(1) DEFAULT 0;
CREATE OR REPLACE VIEW tulva_mat.v_conversao_unidade AS
SELECT c.codigo_material, c.unidade_medida_conversao, c.fator AS fator_conversao, c.unidade_default
  FROM tulva_mat.conversao_unidade c;

-- The issuer's CFOP to the company's entry CFOP, per entry category.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_depara_natureza_operacao;
CREATE TABLE IF NOT EXISTS tulva_mat.depara_natureza_operacao (
  id_depara_natureza_operacao   numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_depara_natureza_operacao'),
  sequencial_categoria_entrada  numeric NOT NULL,
  codigo_natureza_operacao_de   varchar(20) NOT NULL,
  codigo_natureza_operacao_para varchar(20),
  UNIQUE (sequencial_categoria_entrada, codigo_natureza_operacao_de)
);

-- The issuer's ICMS situation (origin and CST, a CSOSN, a CT-e's CST) to the company's.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_depara_situacao_tributaria;
CREATE TABLE IF NOT EXISTS tulva_mat.depara_situacao_tributaria (
  id_depara_st                 numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_depara_situacao_tributaria'),
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_st_de                 varchar(20) NOT NULL,
  codigo_st_para               varchar(20),
  UNIQUE (sequencial_categoria_entrada, codigo_st_de)
);

-- The issuer's IPI situation, three digits, to the company's.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_depara_st_ipi;
CREATE TABLE IF NOT EXISTS tulva_mat.depara_situacao_tributaria_ipi (
  id_depara_st_ipi             numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_depara_st_ipi'),
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_situacao_ipi_de       varchar(3) NOT NULL,
  codigo_situacao_ipi_para     varchar(3),
  UNIQUE (sequencial_categoria_entrada, codigo_situacao_ipi_de)
);

-- The issuer's PIS/COFINS situation to the company's.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_depara_st_pis_cofins;
CREATE TABLE IF NOT EXISTS tulva_mat.depara_st_pis_cofins (
  id_depara_st_pis_cofins      numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_depara_st_pis_cofins'),
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_st_pis_cofins_de      varchar(20) NOT NULL,
  codigo_st_pis_cofins_para    varchar(20),
  UNIQUE (sequencial_categoria_entrada, codigo_st_pis_cofins_de)
);

-- A category's freight of a carrier's CT-e: the material, unit and fixed taxes its items of one
-- description (upper case) post.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_parametro_import_xml_cte;
CREATE TABLE IF NOT EXISTS tulva_mat.parametro_import_xml_cte (
  id_parametro_import_xml_cte  numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_parametro_import_xml_cte'),
  sequencial_categoria_entrada numeric NOT NULL,
  material_descricao_de        varchar(120) NOT NULL,
  codigo_material              numeric,
  unidade_medida               varchar(6),
  cst_icms                     varchar(3),
  aliquota_icms                numeric(7,4),
  cst_ipi                      varchar(3),
  aliquota_ipi                 numeric(7,4),
  cst_pis_cofins               varchar(3),
  aliquota_pis                 numeric(7,4),
  aliquota_cofins              numeric(7,4),
  UNIQUE (sequencial_categoria_entrada, material_descricao_de)
);

-- What the mapping reads beside: a company PIS/COFINS situation's default rates, the company's
-- incidence (1 or empty: non-cumulative), the materials' state, warehouse and direct application.
ALTER TABLE tulva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS aliq_pis_nao_cumulativo    numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_pis_cumulativo        numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_nao_cumulativo numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_cumulativo     numeric(7,4);
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS incidencia_trib_pis_cofins numeric;
ALTER TABLE tulva_mat.material
  ADD COLUMN IF NOT EXISTS situacao         varchar(1),
  ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1) DEFAULT 0;

-- States for which an entry category that permits interstate transport is exempt from the CFOP
-- state rule of the import's items.
CREATE TABLE IF NOT EXISTS tulva_mat.categoria_excecao_uf_cfop (
  uf                           varchar(2) NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  PRIMARY KEY (uf, sequencial_categoria_entrada)
);
ALTER TABLE tulva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS cst_padrao_ipi varchar(3);
-- The order categories of storage remittances, whose notes an entry item may return.
ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS remessa_armazenagem numeric(1) DEFAULT 0;
