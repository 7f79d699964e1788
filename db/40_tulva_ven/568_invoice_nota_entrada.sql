-- The export invoices an entry note's expenses are charged to: the number and sales order its
-- invoices tab and lookup read.
ALTER TABLE tulva_ven.invoice
  ADD COLUMN IF NOT EXISTS numero_invoice varchar(30),
  ADD COLUMN IF NOT EXISTS id_ordem_venda numeric;
