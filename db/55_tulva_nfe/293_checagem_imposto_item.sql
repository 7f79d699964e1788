-- What the entry item's tax checks read (src/entry_notes/items/ChecagemImpostoItem.*): the ICMS
-- situation's deferral type, the PIS/COFINS situation's natural-person permission, the category's
-- ST refund flag, the credit types and bases allowed per CFOP, the fiscal class's DIFAL exception,
-- and the DIFAL functions of the entry item.
ALTER TABLE tulva_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_diferimento numeric;
ALTER TABLE tulva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS permite_pessoa_fisica numeric(1) DEFAULT 1;
ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS ressarcimento_st numeric(1) DEFAULT 0;
-- OPERACAO: "E" entry, "S" outgoing.
ALTER TABLE tulva_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS operacao varchar(1);
ALTER TABLE tulva_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS possui_excecao_regra_difal numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS forma_calculo_difal        varchar(1);

CREATE TABLE IF NOT EXISTS tulva_fis.tipo_credito_pis_cofins (
  codigo_credito varchar(3) PRIMARY KEY,
  descricao      varchar(200)
);
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_credito_cfop (
  codigo_tipo_credito      varchar(3) NOT NULL,
  codigo_natureza_operacao numeric(6,1) NOT NULL,
  PRIMARY KEY (codigo_natureza_operacao, codigo_tipo_credito)
);
CREATE TABLE IF NOT EXISTS tulva_fis.base_credito_pis_cofins (
  codigo_credito varchar(3) PRIMARY KEY,
  descricao      varchar(200)
);
CREATE TABLE IF NOT EXISTS tulva_fis.base_credito_cfop (
  codigo_base_credito      varchar(3) NOT NULL,
  codigo_natureza_operacao numeric(6,1) NOT NULL,
  PRIMARY KEY (codigo_natureza_operacao, codigo_base_credito)
);

-- TULVA_MAT.PKG_ITEM_ENTRADA's DIFAL figures. The base: the typed one when released; else the
-- goods value as given (the item's ICMS base: goods, IPI, freight and expenses less the
-- discount), and for the double base ("D") that value without the origin state's ICMS grossed up
-- by the internal rate (an internal rate of 100 % or more keeps the single base). The value: the
-- rate difference on the base. Both rounded by ROUND on numeric, to cents.
CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_item_entrada;
CREATE OR REPLACE FUNCTION tulva_mat_pkg_item_entrada.calcula_base_dif_aliquota(
  p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_diferencial_aliquota numeric,
  p_aliquota_estado_origem numeric, p_aliquota_icms_interno numeric, p_libera_base_dif_aliquota numeric,
  p_base_diferencial_aliquota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN COALESCE(p_libera_base_dif_aliquota, 0) = 1 THEN ROUND(COALESCE(p_base_diferencial_aliquota, 0), 2)
           WHEN p_forma_calculo_difal = 'D' AND COALESCE(p_aliquota_icms_interno, 0) < 100 THEN
             ROUND((COALESCE(p_valor_mercadoria, 0)
                    - COALESCE(p_valor_mercadoria, 0) * COALESCE(p_aliquota_estado_origem, 0) / 100)
                   / (1 - COALESCE(p_aliquota_icms_interno, 0) / 100), 2)
           ELSE ROUND(COALESCE(p_valor_mercadoria, 0), 2)
         END
$$;
CREATE OR REPLACE FUNCTION tulva_mat_pkg_item_entrada.calcula_valor_dif_aliquota(
  p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_base_diferencial_aliquota numeric,
  p_diferencial_aliquota numeric, p_aliquota_icms_interno numeric, p_aliquota_estado_origem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT ROUND(COALESCE(p_base_diferencial_aliquota, 0) * COALESCE(p_diferencial_aliquota, 0) / 100, 2)
$$;
