-- Taxpayer-registry answers kept for a day, keyed by the document as the caller passed it and the
-- UF. DATA is never written by the program: it defaults to the insertion time.
CREATE TABLE tulva.cache_cadastro (
  cnpj varchar(60),
  uf   varchar(2),
  xml  varchar(4000),
  data timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX cache_cadastro_cnpj_uf ON tulva.cache_cadastro (cnpj, uf);
