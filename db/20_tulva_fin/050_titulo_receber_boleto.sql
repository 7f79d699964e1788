-- A title's boleto history: one row per boleto generated for it (the run that issues boletos
-- inserts it, with the PDF and the texts printed on it). A title's current boleto is its newest
-- row: the latest DATA_CRIACAO, and of two made in the same second the higher key.
-- MENSAGEM_COMPLETA holds the boleto's whole instruction list, every line ended by a line
-- break; the remittance writers that send a message record read it.
CREATE SEQUENCE tulva_fin.sq_titulo_receber_boleto;
CREATE TABLE tulva_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_titulo_receber_boleto'),
  sequencial_titulo_receber numeric NOT NULL,
  nome_arquivo              varchar(400),
  boleto_impresso           bytea,
  usuario_criacao           varchar(128) DEFAULT tulva.usuario_banco(),
  data_criacao              timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  origem                    varchar(1),
  valor_boleto              numeric(15,2),
  linha_instrucao_1         varchar(400),
  linha_instrucao_2         varchar(400),
  linha_instrucao_3         varchar(400),
  linha_instrucao_4         varchar(400),
  linha_instrucao_5         varchar(400),
  linha_instrucao_6         varchar(400),
  linha_instrucao_7         varchar(400),
  linha_instrucao_8         varchar(400),
  mensagem_completa         text,
  justificativa             varchar(4000)
);
-- The current boleto of each title, for one title or all those of a remittance at once.
CREATE INDEX titulo_receber_boleto_atual
  ON tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao DESC, id_titulo_receber_boleto DESC);
