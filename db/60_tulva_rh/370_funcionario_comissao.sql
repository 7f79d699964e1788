-- The user's rights over an order item's commission: whether the item form shows it, and which
-- way it may be changed (0 raised only, 1 lowered only, any other value either way).
ALTER TABLE tulva_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_visualizar_comissao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS modo_alteracao_comissao     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permite_desativar_validacao numeric(1) DEFAULT 0;
