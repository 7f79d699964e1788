-- What the supplier-document import's account lookup reads of a material's group (TULVA_MAT.GRUPO,
-- 440_multicte.sql): the group's own commitment, whether every consumption account is allowed,
-- and the commitments listed for a family and group.
ALTER TABLE tulva_mat.grupo
  ADD COLUMN IF NOT EXISTS codigo_empenho               numeric,
  ADD COLUMN IF NOT EXISTS permite_todas_contas_consumo numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS tulva_mat.grupo_objeto_empenho (
  codigo_familia numeric NOT NULL,
  codigo_grupo   numeric NOT NULL,
  codigo_empenho numeric NOT NULL,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);
