-- Number ranges of NF-e and NFS-e declared void at the tax authority, one row a declaration the
-- server confirmed (NUMERO_PROTOCOLO its protocol); INDICADOR_OPERACAO 0 entry, 1 outgoing. The
-- NFS-e history lists the rows of the company's PARAMETROS.SERIE_NFSE.
CREATE SEQUENCE tulva_mat.sq_inutilizacao_nfe;
CREATE TABLE tulva_mat.inutilizacao_nfe (
  id_inutilizacao_nfe numeric PRIMARY KEY,
  serie               numeric NOT NULL,
  numero_inicial      numeric NOT NULL,
  numero_final        numeric NOT NULL,
  motivo              varchar(255),
  codigo_empresa      numeric NOT NULL,
  numero_protocolo    varchar(50),
  indicador_operacao  numeric(1),
  data_criacao        timestamp(0) DEFAULT localtimestamp(0),
  usuario_criacao     varchar(30)
);
CREATE INDEX inutilizacao_nfe_empresa ON tulva_mat.inutilizacao_nfe (codigo_empresa, data_criacao);

ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS serie_nfse varchar(5);
