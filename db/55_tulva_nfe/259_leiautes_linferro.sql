-- What the Linferro and Urtanel forms read besides the layouts' columns (250): an ICMS group
-- item's base reduction and rate (percentages), for the reduced bases a note prints by rate and
-- the ICMS a sale to a public body is discounted.
ALTER TABLE tulva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS reducao  numeric(7,2),
  ADD COLUMN IF NOT EXISTS aliquota numeric(7,2);
