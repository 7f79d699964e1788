-- TULVA_MAT.COMPOSICAO_VIRTUAL, stand-in: 1 when the material is a virtual composition (its
-- product ships as components), else 0. The materials so marked are the rows of
-- MATERIAL_COMPOSICAO_VIRTUAL.
CREATE TABLE tulva_mat.material_composicao_virtual (
  codigo_material numeric PRIMARY KEY
);

CREATE FUNCTION tulva_mat.composicao_virtual(p_codigo_material numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM tulva_mat.material_composicao_virtual
                            WHERE codigo_material = p_codigo_material) THEN 1 ELSE 0 END
$$;
