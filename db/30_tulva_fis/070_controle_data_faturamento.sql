-- The billing dates of each company: SITUACAO "P" not opened yet, "F" closed, any other value open.
CREATE TABLE tulva_fis.controle_data_faturamento (
  data_faturamento date    NOT NULL,
  codigo_empresa   numeric NOT NULL,
  situacao         varchar(1),
  PRIMARY KEY (data_faturamento, codigo_empresa)
);
