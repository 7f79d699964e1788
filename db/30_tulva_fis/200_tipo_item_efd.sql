-- The EFD item types ("00" goods for resale, "04" finished product, ...) a material is declared
-- under (TULVA_MAT.MATERIAL.CODIGO_TIPO_ITEM_EFD). Read by the entry note's check for composed
-- items, which the reclassification webhook reports only for materials declared under a type.
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_item_efd (
  codigo_tipo_item_efd varchar(2) PRIMARY KEY,
  descricao            varchar(60)
);
