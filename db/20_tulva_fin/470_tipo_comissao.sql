-- Commission types and a representative's type: COMPOSICAO "R" marks a representative paid on
-- resale, whose orders for the customer's own entity make a marchant sale.
CREATE TABLE IF NOT EXISTS tulva_fin.tipo_comissao (
  codigo_tipo_comissao numeric PRIMARY KEY,
  descricao            varchar(60),
  composicao           varchar(1)
);
ALTER TABLE tulva_fin.representante ADD COLUMN IF NOT EXISTS codigo_tipo_comissao numeric;
