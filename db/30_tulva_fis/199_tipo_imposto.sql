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

-- Taxes withheld at source (RETENCAO_FONTE 1) whose amount becomes a payable of the note that
-- withholds it (GERA_TITULO_PAGAR 1), and, per company, how that payable is made: its creditor
-- (the tax authority as a supplier), its species and the day of the month after the note's entry
-- it falls due.
ALTER TABLE tulva_fis.tipo_imposto
  ADD COLUMN IF NOT EXISTS retencao_fonte    numeric(1),
  ADD COLUMN IF NOT EXISTS gera_titulo_pagar numeric(1);
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_imposto_titulo (
  codigo_tipo_imposto       numeric NOT NULL,
  codigo_empresa            numeric NOT NULL,
  codigo_fornecedor         numeric NOT NULL,
  sequencial_especie_titulo numeric,
  dia_vencimento            numeric(2),
  PRIMARY KEY (codigo_tipo_imposto, codigo_empresa)
);
