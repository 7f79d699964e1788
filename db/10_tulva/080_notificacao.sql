-- E-mail queue: one row per notification; another program of the system sends them and sets
-- ENVIADO.
CREATE SEQUENCE tulva.sq_notificacao;
CREATE SEQUENCE tulva.sq_notificacao_anexo;

CREATE TABLE tulva.processo_notificacao (
  id_processo_notificacao numeric PRIMARY KEY,
  descricao               varchar(100),
  remetente_default       varchar(200)
);

CREATE TABLE tulva.notificacao (
  id_notificacao          numeric PRIMARY KEY,
  id_processo_notificacao numeric,
  data_criacao            timestamp(0),
  usuario_criacao         varchar(128),
  tipo                    varchar(1),
  remetente               varchar(200),
  destinatario            varchar(4000),
  assunto                 varchar(4000),
  mensagem                text,
  enviado                 numeric(1) DEFAULT 0,
  tabela                  varchar(100),
  chave                   varchar(100),
  codigo_empresa          numeric
);

CREATE TABLE tulva.notificacao_anexo (
  id_notificacao_anexo numeric PRIMARY KEY,
  id_notificacao       numeric NOT NULL REFERENCES tulva.notificacao,
  anexo                bytea,
  nome_arquivo         varchar(400)
);
