-- What the entry item's tax and value fields read (src/entry_notes/items/, the field handlers):
-- the purchase unit's conversion factor, the fiscal class's presumed PIS/COFINS credit, the tax
-- observations' rate per company, the company's automatic DIFAL mark.

-- TULVA_MAT.F_FATOR_CONVERSAO_COMPRA, stand-in: the factor from the given unit to the material's
-- stock unit (TULVA_MAT.CONVERSAO_UNIDADE); Null when the unit has no factor for the material.
CREATE OR REPLACE FUNCTION tulva_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT c.fator FROM tulva_mat.conversao_unidade c
   WHERE c.codigo_material = p_codigo_material AND c.unidade_medida_conversao = p_unidade;
$$;

-- The presumed PIS/COFINS credit of a fiscal class, a percentage of the observation's rate.
ALTER TABLE tulva_fis.classificacao_fiscal ADD COLUMN IF NOT EXISTS credito_presumido_pis_cofins numeric(7,4);

-- A tax observation's rate (percent), for one company or, without company, for every company.
ALTER TABLE tulva_mat.observacao_imposto
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS aliquota       numeric(7,4);

-- The entry item's "DIF (+)" checked by itself when a rate difference comes out.
ALTER TABLE tulva_mat.parametro_materiais ADD COLUMN IF NOT EXISTS marcar_auto_nota_entrada_difal numeric(1) DEFAULT 0;
