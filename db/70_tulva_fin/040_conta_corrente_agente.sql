-- The sales agents' commission account: one row per credit or debit of an order (TIPO_LIBERACAO
-- "D" a debit, the commission reversed by a return), with its base value, rate and commission
-- species (ESPECIE_COMISSAO, whose OPERACAO "D" is a discount of the commission).
CREATE TABLE tulva_fin.especie_comissao (
  id_especie_comissao numeric PRIMARY KEY,
  descricao           varchar(60),
  operacao            varchar(1)
);

CREATE TABLE tulva_fin.conta_corrente_agente (
  id_conta_corrente_agente numeric PRIMARY KEY,
  codigo_representante     numeric,
  sequencial_pedido        numeric,
  id_especie_comissao      numeric,
  tipo_liberacao           varchar(1),
  data_criacao             timestamp(0),
  usuario_criacao          varchar(128),
  data_liberacao           timestamp(0),
  documento                varchar(60),
  valor                    numeric(15,2),
  valor_base               numeric(15,2),
  aliquota                 numeric(7,4)
);
CREATE INDEX conta_corrente_agente_pedido ON tulva_fin.conta_corrente_agente (sequencial_pedido);
