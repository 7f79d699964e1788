-- The integration registry ("Console de Integração"): the outside web APIs the installation talks
-- to, their resources (operations) and one log row per call made. The rows of the first two are
-- set up outside this system; it reads them, keeps tokens and the last-call pointer up to date
-- and appends log rows (src/integrations/registry/).

-- One row per API. URL: its base address (a trailing "/" is dropped when a request is made);
-- USUARIO and SENHA: its Basic login (an OAuth API's client id and secret); TOKEN and
-- VALIDADE_TOKEN: the last access token and until when it may be used; DOMINIO: the operator
-- value of the trip-monitoring console.
CREATE TABLE tulva_mat.integracao_api (
  id_integracao_api numeric PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(400),
  usuario           varchar(200),
  senha             varchar(200),
  token             varchar(4000),
  validade_token    timestamp(0),
  dominio           varchar(200)
);

-- One row per operation of an API. STORED_PROCEDURE: the operation's path, the request going to
-- URL + "/" + STORED_PROCEDURE; PONTEIRO_INTEGRACAO: when its last logged call was made, as text
-- "dd/mm/yyyy hh24:mi:ss"; ULTIMA_MENSAGEM: that call's outcome. An operation is enabled while a
-- row of its name exists for an API whose URL is set.
CREATE TABLE tulva_mat.integracao_recurso (
  id_integracao_recurso numeric PRIMARY KEY,
  id_integracao_api     numeric NOT NULL REFERENCES tulva_mat.integracao_api,
  nome_recurso          varchar(100) NOT NULL,
  stored_procedure      varchar(400),
  frequencia            numeric,
  id_job                numeric,
  resolve_automatico    numeric(1),
  ponteiro_integracao   varchar(19),
  ultima_mensagem       varchar(200)
);
CREATE INDEX integracao_recurso_api ON tulva_mat.integracao_recurso (id_integracao_api);

-- One row per call. RESOLVE_INTEGRACAO 1: pending (no 2xx answer); 0: concluded, or superseded by
-- the later call of the same resource, kind (IDENTIFICADOR) and key (CHAVE) that
-- ID_RESOLVE_INTEGRACAO names.
CREATE TABLE tulva_mat.integracao_log (
  id_integracao_log     numeric PRIMARY KEY,
  id_integracao_recurso numeric NOT NULL REFERENCES tulva_mat.integracao_recurso,
  timestamp_log         timestamp(3),
  identificador         varchar(100),
  chave                 varchar(100),
  situacao              varchar(100),
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1),
  id_resolve_integracao numeric,
  campo1                varchar(100),
  data_criacao_log      timestamp(0)
);
-- The earlier pending rows of a call are looked up by resource, key and kind.
CREATE INDEX integracao_log_pendente ON tulva_mat.integracao_log (id_integracao_recurso, chave, identificador)
  WHERE resolve_integracao = 1;
CREATE SEQUENCE tulva_mat.sq_integracao_log;
