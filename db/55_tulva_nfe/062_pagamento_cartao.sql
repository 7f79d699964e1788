-- Stand-ins of what the NF-e card payment reads: the note's order, the order's collection species
-- (TULVA_FIN.ESPECIE_COBRANCA, TIPO "CT" a card) and card accreditor, and the order's card
-- transactions (the latest counts).
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
CREATE TABLE tulva_fin.credenciadora_cartao (
  id_credenciadora_cartao numeric PRIMARY KEY,
  descricao               varchar(60),
  cnpj                    varchar(18)
);
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS id_especie_cobranca     numeric,
  ADD COLUMN IF NOT EXISTS id_credenciadora_cartao numeric;
-- DATA: when the row was recorded; DATA_EVENTO: when its event happened.
CREATE SEQUENCE tulva_ven.sq_historico_transacao_cartao;
CREATE TABLE tulva_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric PRIMARY KEY,
  sequencial_pedido             numeric NOT NULL,
  data                          timestamp(0),
  data_evento                   timestamp(0),
  bandeira                      varchar(40),
  codigo_autorizacao            varchar(20),
  valor                         numeric(15,2)
);
CREATE INDEX ix_historico_transacao_cartao_pedido
  ON tulva_ven.historico_transacao_cartao (sequencial_pedido, data, data_evento);

-- What the technical notes' validity reads of a manifest: its company and document model.
ALTER TABLE tulva_fis.mdfe
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric,
  ADD COLUMN IF NOT EXISTS modelo_codigo_documento varchar(2);
