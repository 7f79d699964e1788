-- What a tax line typed on a manual note is checked against: the nature's kind (TIPO_NATUREZA
-- "DE" inside the state, "FE" outside it, "EI" export and import) and the taxes of each country
-- that apply to outgoing notes (TIPO_IMPOSTO.SAIDA 1 through PAIS_TIPO_IMPOSTO,
-- db/30_tulva_fis/199_tipo_imposto.sql).
ALTER TABLE tulva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS tipo_natureza varchar(2);
