-- The distribution grid's column of each store of an order (1 to 50): the same on every row of
-- the store in the order. Rows written before (the item post's copies) get it when the grid is
-- loaded next.
ALTER TABLE tulva_ven.pedido_distribuicao_rede ADD COLUMN IF NOT EXISTS coluna numeric(2);
CREATE INDEX IF NOT EXISTS pedido_distribuicao_rede_item ON tulva_ven.pedido_distribuicao_rede (sequencial_item_pedido);
