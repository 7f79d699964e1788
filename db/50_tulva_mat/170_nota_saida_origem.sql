-- Where an outgoing note was made: ORIGEM "M" a manual note (nota avulsa), typed in the
-- manual-note windows; the notes of the invoicing runs leave it empty.
ALTER TABLE tulva_mat.nota_saida ADD COLUMN IF NOT EXISTS origem varchar(1);
