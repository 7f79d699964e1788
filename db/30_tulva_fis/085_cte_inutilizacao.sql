-- Number ranges of CT-e declared void at the tax authority, in the name of the carrier entity
-- that emits them (ID_ENTIDADE_EMIT), one row a declaration the server confirmed.
CREATE SEQUENCE tulva_fis.sq_cte_inutilizacao;
CREATE TABLE tulva_fis.cte_inutilizacao (
  id_cte_inutilizacao numeric PRIMARY KEY,
  serie               numeric NOT NULL,
  numero_inicial      numeric NOT NULL,
  numero_final        numeric NOT NULL,
  motivo              varchar(255),
  codigo_empresa      numeric NOT NULL,
  numero_protocolo    varchar(50),
  id_entidade_emit    numeric NOT NULL,
  data_criacao        timestamp(0) DEFAULT localtimestamp(0),
  usuario_criacao     varchar(30)
);
CREATE INDEX cte_inutilizacao_emitente ON tulva_fis.cte_inutilizacao (id_entidade_emit, data_criacao);
