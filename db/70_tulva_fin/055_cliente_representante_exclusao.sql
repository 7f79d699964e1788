-- A customer's link to an agent (030) is ended by its exclusion date and user; the order header
-- offers and accepts only links without either.
ALTER TABLE tulva_fin.cliente_representante
  ADD COLUMN IF NOT EXISTS data_exclusao    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_exclusao varchar(128);
