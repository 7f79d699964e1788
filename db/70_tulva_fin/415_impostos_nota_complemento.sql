-- The taxes of an NF-e's items, which a manual note complementing it copies into its new items
-- (the referenced NF-e's item of the same product, else its first): the CFOP, the situations as
-- numbers (CST_ICMS and CST_IPI read as three digits, CST_PIS and CST_COFINS as two), the rates
-- and modalities, the DIFAL rates and the deferral.
ALTER TABLE tulva_nfe.item_nota
  ADD COLUMN IF NOT EXISTS cfop                         numeric(6,1),
  ADD COLUMN IF NOT EXISTS cst_icms                     numeric(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms                numeric(7,2),
  ADD COLUMN IF NOT EXISTS modalidade_icms              numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_reducao             numeric(7,4),
  ADD COLUMN IF NOT EXISTS modalidade_icms_st           numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st             numeric(7,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_st          numeric(7,4),
  ADD COLUMN IF NOT EXISTS cst_ipi                      numeric(3),
  ADD COLUMN IF NOT EXISTS aliquota_ipi                 numeric(7,2),
  ADD COLUMN IF NOT EXISTS cst_pis                      numeric(2),
  ADD COLUMN IF NOT EXISTS cst_cofins                   numeric(2),
  ADD COLUMN IF NOT EXISTS aliquota_pis                 numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins              numeric(7,4),
  ADD COLUMN IF NOT EXISTS iva_inciso                   varchar(10),
  ADD COLUMN IF NOT EXISTS aliq_icms_interna_uf_destino numeric(7,2),
  ADD COLUMN IF NOT EXISTS percentual_icms_inter_part   numeric(7,2),
  ADD COLUMN IF NOT EXISTS aliq_int_reducao_dest_difal  numeric(7,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_inter          numeric(7,2),
  ADD COLUMN IF NOT EXISTS percentual_combate_pobreza   numeric(7,2),
  ADD COLUMN IF NOT EXISTS icms_diferido                numeric(7,2);
