-- The cattle purchase order's date, shown with the order beside the notes its settlements paid.
ALTER TABLE tulva_pec.ordem_compra_gado ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
