-- The company's address and person kind, as the remittance files print the beneficiary.
ALTER TABLE tulva_fis.empresa
  ADD COLUMN tipo_pessoa varchar(1) DEFAULT 'J',
  ADD COLUMN endereco    varchar(100),
  ADD COLUMN numero      varchar(20),
  ADD COLUMN bairro      varchar(60),
  ADD COLUMN cidade      varchar(60),
  ADD COLUMN uf          varchar(2),
  ADD COLUMN cep         varchar(10);

-- Branch companies: CODIGO_EMPRESA is a branch of CODIGO_EMPRESA_FILIAL's group (accounts of
-- the listed companies serve the company too).
CREATE TABLE tulva_fis.filial (
  codigo_empresa        numeric NOT NULL,
  codigo_empresa_filial numeric NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
