-- The name of a point of sale, which the manual-note list shows beside its code.
ALTER TABLE tulva_pdv.pdv ADD COLUMN IF NOT EXISTS nome varchar(60);
