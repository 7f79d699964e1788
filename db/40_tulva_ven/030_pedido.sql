-- Sales orders: the number the customer and the boleto message know an order by, and what the
-- box transfer and the goods returns read of an order (its customer, issue date, status "F"
-- invoiced or "C" cancelled, and category).
CREATE TABLE tulva_ven.pedido (
  sequencial_pedido           numeric PRIMARY KEY,
  numero_pedido               numeric,
  codigo_empresa              numeric,
  codigo_cliente              numeric,
  codigo_representante        numeric,
  data_emissao                timestamp(0),
  situacao                    varchar(1),
  sequencial_categoria_pedido numeric
);
