-- Outside web APIs the installation talks to, and their resources (endpoints).
CREATE TABLE tulva_mat.integracao_api (
  id_integracao_api numeric PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(400)
);

CREATE TABLE tulva_mat.integracao_recurso (
  id_integracao_recurso numeric PRIMARY KEY,
  id_integracao_api     numeric NOT NULL REFERENCES tulva_mat.integracao_api,
  nome_recurso          varchar(100) NOT NULL,
  url                   varchar(400)
);
