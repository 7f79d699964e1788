-- What a trip's items tell the trip-monitoring service of their products: the packages
-- (EMBALAGEM, its weight), a product's classification ("CCO" ships without packaging tare), its
-- unit, collective and production tares and its package; and an order item's shipped gross
-- weight (MODO_EMBARQUE "B": the item ships by gross weight).
CREATE TABLE IF NOT EXISTS tulva_ven.embalagem (
  codigo_embalagem numeric PRIMARY KEY,
  descricao        varchar(60),
  peso             numeric(15,4)
);
ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS tipo_classificacao   varchar(3),
  ADD COLUMN IF NOT EXISTS embalagem_individual numeric(15,4),
  ADD COLUMN IF NOT EXISTS embalagem_coletiva   numeric(15,4),
  ADD COLUMN IF NOT EXISTS tara_producao        numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_embalagem     numeric;
ALTER TABLE tulva_ven.item_pedido ADD COLUMN IF NOT EXISTS quantidade_peso_bruto numeric(15,4);
