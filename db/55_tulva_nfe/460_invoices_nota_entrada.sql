-- The invoices tab of the entry note: its rows' key sequence, the columns it writes and the sales
-- order's description its list and lookup show.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_entrada_invoice;
ALTER TABLE tulva_mat.nota_entrada_invoice
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS id_invoice              numeric,
  ADD COLUMN IF NOT EXISTS valor                   numeric(15,2);
CREATE INDEX IF NOT EXISTS nota_entrada_invoice_nota ON tulva_mat.nota_entrada_invoice (sequencial_nota_entrada);
ALTER TABLE tulva_ven.ordem_venda ADD COLUMN IF NOT EXISTS descricao varchar(200);
