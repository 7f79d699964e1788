-- Entities (people and firms) of the installation, and their e-mail addresses by purpose.
CREATE TABLE tulva_ven.entidade (
  id_entidade numeric PRIMARY KEY,
  nome        varchar(100),
  ativa       numeric(1) DEFAULT 1
);

CREATE TABLE tulva_ven.entidade_email (
  id_entidade numeric NOT NULL REFERENCES tulva_ven.entidade,
  email       varchar(200) NOT NULL,
  tipo_mail   varchar(2)
);
