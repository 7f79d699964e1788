-- Export invoices and their containers: an order shipped abroad goes in a container, which an
-- invoice of a sales order covers. The titles list shows a title's invoice number and sales order
-- through its relation to the order.
CREATE TABLE IF NOT EXISTS tulva_ven.invoice (
  id_invoice     numeric PRIMARY KEY,
  numero_invoice varchar(30),
  id_ordem_venda numeric
);
CREATE TABLE IF NOT EXISTS tulva_ven.container (
  id_container      numeric PRIMARY KEY,
  sequencial_pedido numeric,
  id_invoice        numeric
);
CREATE INDEX IF NOT EXISTS container_pedido ON tulva_ven.container (sequencial_pedido);
