-- What the batch customer checks write: a customer occurrence per consulted order (TIPO_CONSULTA
-- "Z", the registry's answer as its file) and the block history (TIPO "B" blocked; a customer's
-- state is its latest row: latest DATA, then greatest ID_HISTORICO_BLOQUEIO).
CREATE SEQUENCE tulva_fin.sq_ocorrencia_cliente;
CREATE TABLE tulva_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric PRIMARY KEY,
  codigo_cliente                numeric,
  data                          timestamp(0),
  tipo_consulta                 varchar(1),
  tipo_ocorrencia               numeric,
  historico                     varchar(2000),
  data_criacao                  timestamp(0),
  usuario                       varchar(128),
  nome_arquivo                  varchar(200),
  arquivo                       text
);
CREATE INDEX ocorrencia_cliente_cliente ON tulva_fin.ocorrencia_cliente (codigo_cliente);

CREATE SEQUENCE tulva_fin.sq_historico_bloqueio_cliente;
CREATE TABLE tulva_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric PRIMARY KEY,
  data                  timestamp(0),
  motivo                varchar(200),
  tipo                  varchar(1),
  codigo_cliente        numeric,
  usuario               varchar(128),
  tipo_motivo           numeric
);
CREATE INDEX historico_bloqueio_cliente_ultimo ON tulva_fin.historico_bloqueio_cliente (codigo_cliente, data DESC, id_historico_bloqueio DESC);
