-- Sales orders: the number the customer and the boleto message know an order by.
CREATE TABLE tulva_ven.pedido (
  sequencial_pedido numeric PRIMARY KEY,
  numero_pedido     numeric
);
