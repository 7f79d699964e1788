-- The products by their code as text, as the NF-e items name their product (the item's code is
-- text, the product's a number): the items' lookup of their product reads this index instead of
-- turning every product's code into text.
CREATE INDEX IF NOT EXISTS ix_produto_codigo_texto ON tulva_ven.produto ((CAST(codigo_produto AS text)));
