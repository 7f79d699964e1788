-- The divergences recorded for the entry notes' XML imports (the import forms' divergence report):
-- the moment and user of the import, the document's key, the SEFAZ return code and the company;
-- the return codes' descriptions.
CREATE TABLE IF NOT EXISTS tulva_mat.divergencias_sefaz (
  codigo_retorno_sefaz numeric PRIMARY KEY,
  descricao_sefaz      varchar(400)
);
CREATE TABLE IF NOT EXISTS tulva_mat.divergencia_xml (
  id_divergencia_xml   numeric PRIMARY KEY,
  data_importacao      timestamp(0),
  usuario_importacao   varchar(30),
  chave_nfe            varchar(44),
  codigo_retorno_sefaz numeric,
  codigo_empresa       numeric
);
CREATE INDEX IF NOT EXISTS divergencia_xml_empresa_data ON tulva_mat.divergencia_xml (codigo_empresa, data_importacao);
