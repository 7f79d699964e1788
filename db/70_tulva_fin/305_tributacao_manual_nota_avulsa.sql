-- What a tax line typed on a manual note is checked against: the nature's kind (TIPO_NATUREZA
-- "DE" inside the state, "FE" outside it, "EI" export and import) and the taxes of each country
-- that apply to outgoing notes (TIPO_IMPOSTO.SAIDA 1 through PAIS_TIPO_IMPOSTO).
ALTER TABLE tulva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS tipo_natureza varchar(2);
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_imposto (
  codigo_tipo_imposto numeric PRIMARY KEY,
  descricao           varchar(60),
  saida               numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS tulva_fis.pais_tipo_imposto (
  id_pais             numeric NOT NULL,
  codigo_tipo_imposto numeric NOT NULL,
  PRIMARY KEY (id_pais, codigo_tipo_imposto)
);
