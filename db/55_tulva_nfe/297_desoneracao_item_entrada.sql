-- The EFD adjustment codes of the exempted ICMS per state and entry category (FINALIDADE 'ID'):
-- the entry item's exemption writes the one of its note's company's state and category.
CREATE TABLE IF NOT EXISTS tulva_mat.categoria_ajustes_efd (
  id_categoria_ajustes_efd     numeric PRIMARY KEY,
  uf                           varchar(2) NOT NULL,
  finalidade                   varchar(2) NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_ajuste                varchar(10) NOT NULL,
  id_historico_icms            numeric
);
CREATE INDEX IF NOT EXISTS categoria_ajustes_efd_uf ON tulva_mat.categoria_ajustes_efd (uf, finalidade, sequencial_categoria_entrada);
