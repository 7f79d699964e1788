-- A related entry note is held in one column, NOTA_ENTRADA_RELACIONADA, by every reader and writer
-- (the tab, the documents windows, the CT-e import, the distribution's related-note accounts). A
-- database that still carries the older SEQUENCIAL_NOTA_RELACIONADA gets its values copied over
-- where the row has none, and the older column dropped.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns
              WHERE table_schema = 'tulva_mat' AND table_name = 'nota_entrada_documentos'
                AND column_name = 'sequencial_nota_relacionada') THEN
    UPDATE tulva_mat.nota_entrada_documentos
       SET nota_entrada_relacionada = sequencial_nota_relacionada
     WHERE nota_entrada_relacionada IS NULL AND sequencial_nota_relacionada IS NOT NULL;
    ALTER TABLE tulva_mat.nota_entrada_documentos DROP COLUMN sequencial_nota_relacionada;
  END IF;
END $$;
