-- The trade name of a payer, shown beside its legal name in the return's title lookups.
ALTER TABLE tulva_fin.cliente ADD COLUMN IF NOT EXISTS nome_fantazia varchar(100);
