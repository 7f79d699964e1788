-- A note number an order reserves (its SEQUENCIAL_PEDIDO set): at most one order holds a series'
-- number, so two orders saving the same number at once cannot both keep it; the second save
-- meets the index and is refused.
ALTER TABLE tulva_mat.inutilizacao_nfe ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
CREATE UNIQUE INDEX IF NOT EXISTS inutilizacao_nfe_reserva_pedido
    ON tulva_mat.inutilizacao_nfe (serie, numero_inicial) WHERE sequencial_pedido IS NOT NULL;
CREATE INDEX IF NOT EXISTS inutilizacao_nfe_pedido ON tulva_mat.inutilizacao_nfe (sequencial_pedido);
