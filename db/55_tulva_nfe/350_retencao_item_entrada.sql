-- The entry item's social-security withholding: the principal retention on the service base and
-- the additional retention for special retirement after 15, 20 or 25 years, unrounded.
CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_item_entrada;
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_entrada.calcular_impostos_previdencia(
  p_prev_base_calculo float8, p_prev_aliquota float8, INOUT p_valor_principal float8,
  p_prev_base_15_anos float8, p_prev_aliquota_15_anos float8,
  p_prev_base_20_anos float8, p_prev_aliquota_20_anos float8,
  p_prev_base_25_anos float8, p_prev_aliquota_25_anos float8,
  INOUT p_valor_adicional float8)
LANGUAGE plpgsql AS $$
BEGIN
  p_valor_principal := COALESCE(p_prev_base_calculo, 0) * COALESCE(p_prev_aliquota, 0) / 100;
  p_valor_adicional := COALESCE(p_prev_base_15_anos, 0) * COALESCE(p_prev_aliquota_15_anos, 0) / 100
                     + COALESCE(p_prev_base_20_anos, 0) * COALESCE(p_prev_aliquota_20_anos, 0) / 100
                     + COALESCE(p_prev_base_25_anos, 0) * COALESCE(p_prev_aliquota_25_anos, 0) / 100;
END;
$$;

-- The EFD-Reinf tax types an entry item's withholding names: a tax type of entry (ENTRADA 1) with
-- the social-security retention (REINF_RETENCAO_PREVIDENCIARIA 1), for every entry category or for
-- those TIPO_IMPOSTO_CATEGORIA_ENTRADA links; its principal, CPRB and special-retirement rates.
ALTER TABLE tulva_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS entrada                       numeric(1),
  ADD COLUMN IF NOT EXISTS permitir_todas_categorias     numeric(1),
  ADD COLUMN IF NOT EXISTS reinf_retencao_previdenciaria numeric(1),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_principal      numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_cprb           numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_15_anos        numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_20_anos        numeric(7,4),
  ADD COLUMN IF NOT EXISTS reinf_aliquota_25_anos        numeric(7,4),
  ADD COLUMN IF NOT EXISTS permitir_aliquotas_diversas   numeric(1);
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto          numeric NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  PRIMARY KEY (codigo_tipo_imposto, sequencial_categoria_entrada)
);
-- 1: the supplier contributes on its gross revenue (the CPRB rate applies).
ALTER TABLE tulva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS previdencia_sobre_receita_bru numeric(1);
