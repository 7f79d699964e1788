-- What the Tramesk forms read beside the note's text: whether an ICMS group item's text belongs
-- to the RICMS regime of Decree 49.113 (1), and whether a customer is under that regime (1); the
-- company-6 form prints a group item's text of the regime only for a customer under it, and every
-- text outside it (0).
ALTER TABLE tulva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) NOT NULL DEFAULT 0;

-- The exchange rate the Tramesk forms print for a recipient abroad: the products a container
-- carries, the currency of the sales order its invoice covers (an index of TULVA_FIN.INDICE) and
-- the container's rate to the real.
CREATE TABLE IF NOT EXISTS tulva_ven.container_produto (
  id_container_produto numeric PRIMARY KEY,
  id_container         numeric NOT NULL,
  sequencial_produto   numeric
);
CREATE INDEX IF NOT EXISTS container_produto_container ON tulva_ven.container_produto (id_container);

ALTER TABLE tulva_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS codigo_moeda numeric;

ALTER TABLE tulva_ven.container
  ADD COLUMN IF NOT EXISTS valor_taxa_cambio numeric(15,6);
