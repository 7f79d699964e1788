-- The employee's name the entry-note console shows with a note.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS nome varchar(100);
