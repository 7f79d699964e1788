-- The user's price-release rights: releasing a sale price from an order item
-- (PERMITE_LIBERAR_PRECO_VENDA, 360's) and releasing outside his ranges
-- (PERMITE_PREC_FORA_FX_LIBERACAO, 0 not permitted); the ranges: db/40_tulva_ven/350.
ALTER TABLE tulva_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_liberar_preco_venda    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_prec_fora_fx_liberacao numeric(1) DEFAULT 0;
