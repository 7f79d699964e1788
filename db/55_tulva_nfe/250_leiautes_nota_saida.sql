-- What the pre-printed outgoing-note layouts read besides the note text's columns (115): the
-- order category's series and species a printed note takes, the company's print settings, the
-- delivery place's name and postal code, the note's discounts by kind ("SF" the SUFRAMA one), a
-- product's packaging weight (a unit's, for the note's gross weight), and the freight-price rule
-- of a destination city.
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS serie   varchar(5),
  ADD COLUMN IF NOT EXISTS especie varchar(10);

ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_frete_nota       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_base          numeric(7,2),
  ADD COLUMN IF NOT EXISTS observacao_local_entrega varchar(80);

ALTER TABLE tulva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS nome varchar(60),
  ADD COLUMN IF NOT EXISTS cep  varchar(10);

ALTER TABLE tulva_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS tipo_desconto varchar(2);

ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS peso_embalagem numeric(15,4);

-- The price of the freight to a city for a company and a freight type of the order ("1" CIF,
-- "2" FOB, "3" other): how it is charged (TIPO_FRETE, 1: on the note) and its ICMS rate.
CREATE TABLE IF NOT EXISTS tulva_ven.preco_frete (
  sequencial_preco_frete numeric PRIMARY KEY,
  codigo_empresa         numeric NOT NULL,
  codigo_cidade          numeric NOT NULL,
  tipo_frete_pedido      varchar(1) NOT NULL,
  tipo_frete             numeric(1),
  aliquota_icms          numeric(7,2),
  UNIQUE (codigo_empresa, codigo_cidade, tipo_frete_pedido)
);
