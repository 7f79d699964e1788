-- The destination markets of classified cattle products (an order item's ID_DESTINO_ABATE);
-- ATIVO Null counts as active.
CREATE TABLE IF NOT EXISTS tulva_pec.destino_abate (
  id_destino_abate numeric PRIMARY KEY,
  descricao        varchar(100),
  sigla            varchar(10),
  ativo            numeric(1)
);
