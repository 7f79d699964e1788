-- The batch customer checks: an order's romaneio and shipping location ('L'), its registry
-- situation for invoicing and for shipping (H released, B blocked, N not consulted); a
-- romaneio's master and shipping location ('M'); whether a category's customers are checked
-- (CONSULTA_SIT_CLIENTE_SEFAZ, 1 when not set).
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_romaneio        numeric,
  ADD COLUMN IF NOT EXISTS local_expedicao            varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_sefaz_faturamento varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_sefaz_expedicao   varchar(1);
CREATE INDEX IF NOT EXISTS pedido_romaneio ON tulva_ven.pedido (sequencial_romaneio);
ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre numeric,
  ADD COLUMN IF NOT EXISTS local_expedicao            varchar(1);
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS consulta_sit_cliente_sefaz numeric(1);
