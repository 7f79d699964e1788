-- What outgoing invoicing reads of the financial schema.
-- An advance title (1) keeps its number when its order's note is printed.
ALTER TABLE tulva_fin.titulo_receber ADD COLUMN IF NOT EXISTS titulo_adiantamento numeric(1) DEFAULT 0;

-- The export that prints a bank's pre-printed boletos on the matrix printer.
ALTER TABLE tulva_fin.banco ADD COLUMN IF NOT EXISTS procedure_imprime_boleto varchar(100);
