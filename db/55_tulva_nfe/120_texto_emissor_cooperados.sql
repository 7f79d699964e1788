-- The outside NF-e emitter's text of a milk entry note of cooperative members (kind "EC"): the
-- member's property, the note's milk receipts, their items and composition rows, the milk types.
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_propriedade_coop numeric;

CREATE TABLE IF NOT EXISTS tulva_coop.propriedade_rural (
  sequencial_propriedade numeric PRIMARY KEY,
  nome                   varchar(60),
  cnpj                   varchar(20),
  inscricao_estadual     varchar(20),
  endereco               varchar(60),
  numero                 varchar(10),
  bairro                 varchar(60),
  cep                    varchar(9),
  telefone               varchar(20)
);

CREATE TABLE IF NOT EXISTS tulva_coop.leite (
  id_leite              numeric PRIMARY KEY,
  descricao_faturamento varchar(200),
  imprime_nota          numeric(1)
);

CREATE TABLE IF NOT EXISTS tulva_coop.recebimento_leite (
  sequencial_recebimento  numeric PRIMARY KEY,
  sequencial_nota_entrada numeric
);
CREATE INDEX ON tulva_coop.recebimento_leite (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS tulva_coop.item_recebimento (
  sequencial_recebimento numeric NOT NULL,
  id_leite               numeric NOT NULL,
  quantidade_convertida  numeric(15,4),
  preco_leite            numeric(15,4)
);

CREATE TABLE IF NOT EXISTS tulva_coop.item_recebimento_composicao (
  sequencial_recebimento numeric NOT NULL,
  id_leite               numeric NOT NULL,
  quantidade             numeric(15,4),
  preco_leite            numeric(15,4)
);
