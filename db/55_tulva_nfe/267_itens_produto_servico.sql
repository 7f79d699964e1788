-- The kind of a manual note's line, for the forms that print goods and services in areas of
-- their own: "P" a product, "S" a service.
ALTER TABLE tulva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS tipo varchar(1);

-- A note's discount as a percentage of its value, beside its amount (VALOR).
ALTER TABLE tulva_mat.nota_saida_desconto ADD COLUMN IF NOT EXISTS percentual numeric(7,2);

