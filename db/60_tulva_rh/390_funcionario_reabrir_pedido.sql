-- The user's right to reopen a closed order.
ALTER TABLE tulva_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_reabrir_pedido numeric(1) DEFAULT 0;
