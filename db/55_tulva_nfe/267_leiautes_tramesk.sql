-- What the Tramesk forms read beside the note's text: whether an ICMS group item's text belongs
-- to the RICMS regime of Decree 49.113 (1), and whether a customer is under that regime (1); the
-- company-6 form prints a group item's text of the regime only for a customer under it, and every
-- text outside it (0).
ALTER TABLE tulva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) NOT NULL DEFAULT 0;
