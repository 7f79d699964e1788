-- The texts of the occurrence codes a bank returns for the items of a supplier payment, by bank
-- (CODIGO_BANCO) and code (DIGITO_BANCARIO), which the host's return window shows under each row.
CREATE TABLE tulva_fin.ocorrencia_retorno (
  codigo_banco    numeric NOT NULL,
  digito_bancario varchar(5) NOT NULL,
  descricao       varchar(200),
  PRIMARY KEY (codigo_banco, digito_bancario)
);
