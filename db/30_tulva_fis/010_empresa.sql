-- Companies of the installation.
CREATE TABLE tulva_fis.empresa (
  codigo_empresa  numeric PRIMARY KEY,
  razao_social    varchar(100),
  cgc             varchar(20),
  ramo_atividade  varchar(4),
  logotipo        bytea
);
