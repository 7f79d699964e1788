-- What the related-documents tab reads and writes beside the rows' links: a producer note typed by
-- hand carries its model (4 by default), the rural property and the producer's entity.
ALTER TABLE tulva_mat.nota_entrada_documentos
  ADD COLUMN IF NOT EXISTS np_modelo_documento_fiscal numeric,
  ADD COLUMN IF NOT EXISTS np_id_propriedade_rural    numeric,
  ADD COLUMN IF NOT EXISTS np_id_entidade             numeric;
