-- An advance title (1) keeps its number when its order's note is printed.
ALTER TABLE tulva_fin.titulo_receber ADD COLUMN IF NOT EXISTS titulo_adiantamento numeric(1) DEFAULT 0;
