-- The kind of a manual note's line, for the forms that print goods and services in areas of
-- their own: "P" a product, "S" a service.
ALTER TABLE tulva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS tipo varchar(1);

-- The texts a note prints for its taxes: one for a nature of operation (its code) and tax type.
CREATE TABLE IF NOT EXISTS tulva_mat.observacao_imposto (
  sequencial_observacao_imposto numeric PRIMARY KEY,
  sequencial_natureza_operacao  numeric,
  codigo_natureza_operacao      numeric(6,1) NOT NULL,
  codigo_tipo_imposto           numeric NOT NULL,
  observacao                    varchar(500)
);
