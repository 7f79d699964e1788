-- The cuts of order items: what was cut, when, by whom and why, how much of it was rescued into
-- an order since, and its discard. A cut is pending while it is not discarded and its cut less
-- its rescued quantity is above 0 (tulva_ven.pendente_corte).

ALTER TABLE tulva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_resgatada numeric(15,4),
  ADD COLUMN IF NOT EXISTS data_corte           timestamp,
  ADD COLUMN IF NOT EXISTS usuario_corte        varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_corte  varchar(100),
  ADD COLUMN IF NOT EXISTS data_descarte        timestamp,
  ADD COLUMN IF NOT EXISTS usuario_descarte     varchar(30);

-- What of an item's cut is still to rescue, in the item's unit: 0 when discarded.
CREATE OR REPLACE FUNCTION tulva_ven.pendente_corte(
    p_quantidade_corte numeric, p_quantidade_resgatada numeric, p_data_descarte timestamp, p_usuario_descarte varchar)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_data_descarte IS NOT NULL AND p_usuario_descarte IS NOT NULL THEN 0
              ELSE greatest(coalesce(p_quantidade_corte, 0) - coalesce(p_quantidade_resgatada, 0), 0) END
$$;
