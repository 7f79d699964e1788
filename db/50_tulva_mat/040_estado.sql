-- The federation's states, by their two-letter code.
CREATE TABLE IF NOT EXISTS tulva_mat.estado (
  uf        varchar(2) PRIMARY KEY,
  nome      varchar(60)
);
