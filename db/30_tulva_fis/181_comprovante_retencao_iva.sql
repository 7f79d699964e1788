-- IVA withholding receipts a supplier is given when its invoice is paid: the amounts withheld
-- at 5 and 10 per cent, in the currency of CODIGO_INDICE; CODIGO_FORNECEDOR is the supplier
-- (TULVA_MAT.FORNECEDOR). A company's withholding parameters name the receipt's layout and its
-- rates. The receipt's titles are listed by TULVA_FIS.PKG_COMPROVANTE_RETENCAO_IVA's
-- RETORNA_TITULOS_COMPROVANTE, here over the receipt's title rows.
CREATE TABLE IF NOT EXISTS tulva_fis.comprovante_retencao_iva (
  id_relacionamento_retencao_iva numeric PRIMARY KEY,
  codigo_empresa                 numeric NOT NULL,
  codigo_fornecedor              numeric,
  codigo_indice                  numeric,
  numero_comprovante_retencao    varchar(30),
  data_pagamento_fatura          date,
  data_criacao                   timestamp(0) DEFAULT localtimestamp(0),
  valor_transacao                numeric(15,2),
  iva_incluido                   numeric(15,2),
  valor_total_transacao          numeric(15,2),
  valor_retencao5                numeric(15,2),
  valor_retencao10               numeric(15,2),
  valor_total_retencao           numeric(15,2)
);
CREATE TABLE IF NOT EXISTS tulva_fis.comprovante_retencao_iva_titulo (
  id_relacionamento_retencao_iva numeric NOT NULL,
  numero_titulo                  varchar(30) NOT NULL
);
CREATE INDEX IF NOT EXISTS comprovante_retencao_iva_titulo_id
  ON tulva_fis.comprovante_retencao_iva_titulo (id_relacionamento_retencao_iva);
CREATE TABLE IF NOT EXISTS tulva_fis.parametro_retencao_iva (
  codigo_empresa                 numeric PRIMARY KEY,
  id_layout_comprovante_retencao numeric,
  retencao_aliquota_5            numeric(5,2),
  retencao_aliquota_10           numeric(5,2)
);
CREATE SCHEMA IF NOT EXISTS tulva_fis_pkg_comprovante_retencao_iva;
-- The receipt's title numbers in their order, joined by ", ".
CREATE OR REPLACE FUNCTION tulva_fis_pkg_comprovante_retencao_iva.retorna_titulos_comprovante(p_id numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(t.numero_titulo, ', ' ORDER BY t.numero_titulo)
    FROM tulva_fis.comprovante_retencao_iva_titulo t
   WHERE t.id_relacionamento_retencao_iva = p_id
$$;
