-- The products by their code, as the NF-e items find their product (the item's code read as the
-- product code's number).
CREATE INDEX IF NOT EXISTS ix_produto_codigo ON tulva_ven.produto (codigo_produto);
