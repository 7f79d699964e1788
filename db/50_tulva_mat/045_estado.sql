-- The states (UF) a beneficiary's address names. Made only when missing.
CREATE TABLE IF NOT EXISTS tulva_mat.estado (
  uf   varchar(2) PRIMARY KEY,
  nome varchar(60)
);
