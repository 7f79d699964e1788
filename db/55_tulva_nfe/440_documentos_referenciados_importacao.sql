-- What the import save writes for a CT-e beside the note: the referenced documents' links carry
-- their model and, for an entry note, the related note.
ALTER TABLE tulva_mat.nota_entrada_documentos
  ADD COLUMN IF NOT EXISTS nota_entrada_relacionada numeric,
  ADD COLUMN IF NOT EXISTS modelo                   varchar(3);
