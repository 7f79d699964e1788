-- The duplicata state of a receivable title: 'G' generated, 'I' printed; the duplicata layouts
-- move it from 'G' to 'I' once the printed duplicatas left for the print system.
ALTER TABLE tulva_fin.titulo_receber ADD COLUMN IF NOT EXISTS situacao_duplicata varchar(1);
