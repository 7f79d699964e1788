-- What the EPEC dialog's regeneration of a note reads and calls. The note package's GERAR_NFE
-- and the item package's GERAR_ITEM_NFE are stand-ins that record their calls in
-- PKG_NOTA_FISCAL_CHAMADA (argumento "<key>:<origem>:<flag>") and raise a PKG_NOTA_FISCAL_FALHA
-- row's message (id_nota: the note's sequencial_nota, or the item's id).
CREATE SCHEMA IF NOT EXISTS tulva_nfe_pkg_item_nota;

CREATE PROCEDURE tulva_nfe_pkg_nota_fiscal.gerar_nfe(p_sequencial_nota numeric, p_origem varchar, p_flag numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_nfe.pkg_nota_fiscal_registra('gerar_nfe', p_sequencial_nota, p_origem || ':' || p_flag);
END $$;

CREATE PROCEDURE tulva_nfe_pkg_item_nota.gerar_item_nfe(p_item numeric, p_origem varchar, p_flag numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_nfe.pkg_nota_fiscal_registra('gerar_item_nfe', p_item, p_origem || ':' || p_flag);
END $$;

-- The items of the origins the outside emitter's text does not define (db/55_tulva_nfe/115 to
-- 119 define the outgoing note's, the service note's and the returns' items).
CREATE TABLE IF NOT EXISTS tulva_pec.item_especie_nota (id_item_especie_nota numeric PRIMARY KEY);
ALTER TABLE tulva_pec.item_especie_nota ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
CREATE TABLE IF NOT EXISTS tulva_pec.item_descricao_nota (id_item_descricao_nota numeric PRIMARY KEY);
ALTER TABLE tulva_pec.item_descricao_nota ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
ALTER TABLE tulva_mat.item_entrada ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric;
