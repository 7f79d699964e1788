-- Order printing and the romaneio hand-over of the order list.
--
-- IMPRESSO: 1 once an order left in a print job (never for a preview); "Somente Pedidos não
-- Impressos" selects the orders still at 0. MODELO_IMPRESSAO_PEDIDO of the company's parameters:
-- "B" prints every order in the company's model B report.
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS impresso numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS modelo_impressao_pedido     varchar(1),
  ADD COLUMN IF NOT EXISTS valida_cliente_dev_romaneio numeric(1) DEFAULT 0;

-- The IPI of an order item is printed when the configuration recovers IPI
-- (CONFIG_TULVA.RECUPERA_IPI) and the company is liable to it; the rate is the fiscal
-- classification's (db/55_tulva_nfe/430).
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS contribuinte_ipi numeric(1) DEFAULT 0;
