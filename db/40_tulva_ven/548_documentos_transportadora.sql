-- The carrier's document models: the service-provision contract of a subcontracted trip (the
-- company's ID_MODELO_DOCUMENTO_CONTRATO) and the declaration model of each service taker
-- (DOCUMENTOS_TRANSPORTADORA: the company, the taker entity, the model).
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS id_modelo_documento_contrato numeric;

CREATE TABLE IF NOT EXISTS tulva_ven.documentos_transportadora (
  codigo_empresa      numeric NOT NULL,
  id_entidade         numeric NOT NULL,
  id_modelo_documento numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS documentos_transportadora_entidade ON tulva_ven.documentos_transportadora (codigo_empresa, id_entidade);
