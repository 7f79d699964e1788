-- Units of measure by code ("KG", "CX"): a note item's unit, else its product's.
CREATE TABLE IF NOT EXISTS tulva_mat.unidade_medida (
  codigo_unidade_medida varchar(6) PRIMARY KEY,
  descricao             varchar(60)
);
