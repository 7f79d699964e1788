-- Transfer orders between plants: the sales order a transfer order generated
-- (TRANSF_SEQUENCIAL_PEDIDO), which the order entry only shows.
CREATE TABLE IF NOT EXISTS tulva_pcp.ordem_transferencia (
  id_ordem_transferencia   numeric PRIMARY KEY,
  transf_sequencial_pedido numeric
);
CREATE INDEX IF NOT EXISTS ordem_transferencia_pedido ON tulva_pcp.ordem_transferencia (transf_sequencial_pedido);
