-- Requests for a new credit limit of a customer: typed by a salesperson (from an order or the
-- request list), analysed and approved by the credit analysis, which writes the approval columns.
-- SITUACAO 'P' pending, 'E' under analysis, 'A' approved, 'C' refused; ORIGEM where it was made
-- ('MA', 'TE', 'EN', 'ES', 'PD', 'PW', 'FC').
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_limite_solicitacao;
CREATE TABLE IF NOT EXISTS tulva_fin.limite_solicitacao (
  id_limite_solicitacao       numeric PRIMARY KEY,
  codigo_cliente              numeric NOT NULL REFERENCES tulva_fin.cliente (codigo_cliente),
  data                        timestamp(0) NOT NULL,
  usuario                     varchar(30) NOT NULL,
  valor_solicitado            numeric(15,2),
  motivo                      varchar(128),
  situacao                    char(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'E', 'A', 'C')),
  origem                      varchar(2),
  data_situacao               timestamp(0),
  valor_anterior              numeric(15,2),
  valor_aprovado              numeric(15,2),
  valor_recomendado           numeric(15,2),
  observacao                  varchar(500),
  sequencial_situacao_cliente numeric,
  situacao_aprovada           char(1),
  data_aprovacao              timestamp(0),
  usuario_aprovacao           varchar(30)
);
CREATE INDEX IF NOT EXISTS limite_solicitacao_data ON tulva_fin.limite_solicitacao (data);

-- The texts a request's situation and origin are shown by.
CREATE OR REPLACE FUNCTION tulva_fin.descricao_situacao_solicitacao(p_situacao varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE p_situacao WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em Avaliação' WHEN 'A' THEN 'Aprovada'
                              WHEN 'C' THEN 'Recusada' END AS varchar)
$$;
CREATE OR REPLACE FUNCTION tulva_fin.descricao_origem_solicitacao(p_origem varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE p_origem WHEN 'MA' THEN 'Manual' WHEN 'TE' THEN 'Telemarketing' WHEN 'EN' THEN 'Entidade Novo'
                            WHEN 'ES' THEN 'Entidade Solicitação' WHEN 'PD' THEN 'Pedido Desktop' WHEN 'PW' THEN 'Pedido Web'
                            WHEN 'FC' THEN 'Perfil Cliente' END AS varchar)
$$;
