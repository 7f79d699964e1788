-- Outgoing notes (SITUACAO "C" cancelled, "R" refused) and their electronic invoice.
CREATE TABLE tulva_mat.nota_saida (
  sequencial_nota_saida numeric PRIMARY KEY,
  nota_saida            numeric,
  serie                 varchar(5),
  situacao              varchar(1),
  id_nota_fiscal        numeric,
  sequencial_pedido     numeric,
  valor_total_nota      numeric(15,2),
  data_emissao          timestamp(0),
  chave_acesso_nfe      varchar(44)
);

-- Entry notes (ORIGEM "D" goods return) and the outgoing notes a return lists.
CREATE TABLE tulva_mat.nota_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY,
  origem                  varchar(1),
  id_nota_fiscal          numeric
);

CREATE TABLE tulva_mat.nota_entrada_documentos (
  sequencial_nota_entrada numeric NOT NULL,
  nota_saida_relacionada  numeric
);
