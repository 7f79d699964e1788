-- The order's sales representative, shown on the boletos of its titles.
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS codigo_representante numeric;
