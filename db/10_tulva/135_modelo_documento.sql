-- Document models: a stored report description or office document (MODELO), the SQL queries
-- that feed it and the parameters the user fills in; filed in folders of document groups, each
-- group with the database users that see its models.
CREATE TABLE tulva.grupo_documento_pasta (
  id_grupo_documento_pasta numeric PRIMARY KEY,
  id_grupo_documento       numeric NOT NULL,
  descricao                varchar(100)
);

CREATE TABLE tulva.grupo_documento_usuario (
  id_grupo_documento numeric NOT NULL,
  usuario            varchar(128) NOT NULL
);

CREATE TABLE tulva.modelo_documento (
  id_modelo_documento      numeric PRIMARY KEY,
  descricao                varchar(200),
  tipo                     varchar(1),
  modelo                   bytea,
  nome_arquivo             varchar(200),
  id_grupo_documento_pasta numeric REFERENCES tulva.grupo_documento_pasta
);

CREATE TABLE tulva.modelo_documento_query (
  id_modelo_documento_query numeric PRIMARY KEY,
  id_modelo_documento       numeric NOT NULL REFERENCES tulva.modelo_documento,
  nome                      varchar(60) NOT NULL,
  comando_sql               text,
  id_query_master           numeric,
  pesquisa                  numeric(1)
);

CREATE TABLE tulva.modelo_documento_parametro (
  id_modelo_documento       numeric NOT NULL REFERENCES tulva.modelo_documento,
  nome                      varchar(60) NOT NULL,
  label                     varchar(100),
  tipo                      varchar(30),
  valor_default             varchar(4000),
  tamanho                   numeric,
  ordem                     numeric,
  pesquisa_descricao        numeric(1),
  id_modelo_documento_query numeric,
  parametro_interno         numeric(1)
);
