-- The order's checks before a save: a return of goods held for a third party needs a store of
-- third-party stock that names the third party's entity.
ALTER TABLE tulva_mat.almoxarifado
  ADD COLUMN IF NOT EXISTS tipo_almoxarifado varchar(1),
  ADD COLUMN IF NOT EXISTS id_entidade_relacionada numeric;
-- The company a warehouse belongs to; NOME is the name the item windows list and show.
ALTER TABLE tulva_mat.almoxarifado ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
CREATE OR REPLACE VIEW tulva_mat.v_almoxarifado AS
  SELECT a.codigo_almoxarifado, a.descricao, a.tipo_almoxarifado, a.id_entidade_relacionada, a.codigo_empresa,
         a.descricao AS nome
    FROM tulva_mat.almoxarifado a;

