-- The sales availability of a company's day: each product's quantity allocated to the sales
-- regions and teams (initial and reallocated) and what they sold of it, read by the order list's
-- stock dialog.
CREATE TABLE IF NOT EXISTS tulva_ven.disponibilidade_venda (
  id_disponibilidade_venda numeric PRIMARY KEY,
  codigo_empresa           numeric NOT NULL,
  data                     date NOT NULL,
  UNIQUE (codigo_empresa, data)
);
CREATE TABLE IF NOT EXISTS tulva_ven.disponibilidade_produto (
  id_disponibilidade_produto numeric PRIMARY KEY,
  id_disponibilidade_venda   numeric NOT NULL REFERENCES tulva_ven.disponibilidade_venda,
  sequencial_produto         numeric NOT NULL,
  UNIQUE (id_disponibilidade_venda, sequencial_produto)
);
CREATE TABLE IF NOT EXISTS tulva_ven.disponibilidade_regiao (
  id_disponibilidade_regiao  numeric PRIMARY KEY,
  id_disponibilidade_produto numeric NOT NULL REFERENCES tulva_ven.disponibilidade_produto,
  sequencial_regiao_venda    numeric NOT NULL,
  quantidade_inicial         numeric(15,3),
  quantidade_realocada       numeric(15,3),
  vendido                    numeric(15,3)
);
CREATE INDEX IF NOT EXISTS disponibilidade_regiao_produto
  ON tulva_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda);
CREATE TABLE IF NOT EXISTS tulva_ven.disponibilidade_equipe_venda (
  id_disponibilidade_equipe_venda numeric PRIMARY KEY,
  id_disponibilidade_produto      numeric NOT NULL REFERENCES tulva_ven.disponibilidade_produto,
  id_equipe_venda                 numeric NOT NULL,
  quantidade_inicial              numeric(15,3),
  quantidade_realocada            numeric(15,3),
  vendido                         numeric(15,3)
);
CREATE INDEX IF NOT EXISTS disponibilidade_equipe_venda_produto
  ON tulva_ven.disponibilidade_equipe_venda (id_disponibilidade_produto, id_equipe_venda);
