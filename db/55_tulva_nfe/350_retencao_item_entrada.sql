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
