-- An entry note's other taxes (its tax lines of treatment 1 beside the summary per CFOP): what the
-- other-tax window and the line's checks read of the tax kinds. A kind may be typed on an entry
-- note (ENTRADA 1) in the countries PAIS_TIPO_IMPOSTO links it to, for every entry category
-- (PERMITIR_TODAS_CATEGORIAS 1 or Null) or for those TIPO_IMPOSTO_CATEGORIA_ENTRADA names (0);
-- a kind withheld at source (RETENCAO_FONTE 1) goes to the annual withholding return when
-- INCLUIR_DIRF is 1, and then its line names a withholding code that TIPO_IMPOSTO_RET_PERMITIDO
-- permits for it; a fixed rate (TIPO_ALIQUOTA_IMP_RETENCAO "F") is ALIQUOTA_FIXA_IMP_RETENCAO; a
-- cumulative base (BASE_CALCULO_CUMULATIVA 1) may exceed the note's total.
ALTER TABLE tulva_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS entrada                    numeric(1),
  ADD COLUMN IF NOT EXISTS incluir_dirf               numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_aliquota_imp_retencao varchar(1),
  ADD COLUMN IF NOT EXISTS aliquota_fixa_imp_retencao numeric(7,4),
  ADD COLUMN IF NOT EXISTS permitir_todas_categorias  numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_cumulativa    numeric(1),
  ADD COLUMN IF NOT EXISTS considera_valor_financeiro numeric(1);
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto          numeric NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  PRIMARY KEY (codigo_tipo_imposto, sequencial_categoria_entrada)
);
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_retencao_irrf (
  id_tipo_retencao_irrf numeric PRIMARY KEY,
  codigo_retencao       varchar(6) NOT NULL,
  descricao             varchar(200)
);
CREATE INDEX IF NOT EXISTS tipo_retencao_irrf_codigo ON tulva_fis.tipo_retencao_irrf (codigo_retencao);
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_imposto_ret_permitido (
  codigo_tipo_imposto   numeric NOT NULL,
  id_tipo_retencao_irrf numeric NOT NULL,
  PRIMARY KEY (codigo_tipo_imposto, id_tipo_retencao_irrf)
);

-- The line: shown on the document (DESTACADO 1; 0 for a withholding), its withholding type, and
-- whether its value was typed (LIBERADO_IMPOSTO_CREDITADO 1) or is rate x base.
ALTER TABLE tulva_mat.tributacao_entrada
  ADD COLUMN IF NOT EXISTS destacado                  numeric(1),
  ADD COLUMN IF NOT EXISTS id_tipo_retencao_irrf      numeric,
  ADD COLUMN IF NOT EXISTS liberado_imposto_creditado numeric(1);
-- The view names the line's tax kind and its withholding code (what the window types).
DROP VIEW IF EXISTS tulva_mat.v_tributacao_entrada;
CREATE VIEW tulva_mat.v_tributacao_entrada AS
  SELECT t.*, ti.descricao AS nome_imposto, r.codigo_retencao, r.descricao AS descricao_codigo_retencao
    FROM tulva_mat.tributacao_entrada t
    LEFT JOIN tulva_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = t.codigo_tipo_imposto
    LEFT JOIN tulva_fis.tipo_retencao_irrf r ON r.id_tipo_retencao_irrf = t.id_tipo_retencao_irrf;
