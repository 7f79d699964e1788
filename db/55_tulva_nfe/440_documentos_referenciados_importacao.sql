-- What the import save writes for a CT-e beside the note: the referenced documents' links carry
-- their model (the related entry note goes to NOTA_ENTRADA_RELACIONADA, as every link's does).
ALTER TABLE tulva_mat.nota_entrada_documentos
  ADD COLUMN IF NOT EXISTS modelo varchar(3);
