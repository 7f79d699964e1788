-- The rural property's state: the SEFAZ code a typed producer NF-e's key must carry comes from it.
ALTER TABLE tulva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS uf varchar(2);
-- The producer notes of a purchase order, as the related documents look them up.
CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_entidade ON tulva_pec.nota_fiscal_produtor (id_entidade);
