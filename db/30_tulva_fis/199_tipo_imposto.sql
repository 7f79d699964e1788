-- The kinds of tax (ICMS, IPI, PIS, ...) the notes' tax lines name by CODIGO_TIPO_IMPOSTO: SAIDA 1
-- for the taxes of outgoing notes, and the kinds each country has (PAIS_TIPO_IMPOSTO). Read by the
-- manual notes' tax lines and the entry notes' tax grid.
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
