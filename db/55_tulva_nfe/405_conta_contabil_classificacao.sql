-- The ledger accounts' classification, by which the cost window's account lookup lists them.
ALTER TABLE tulva_fis.conta_contabil ADD COLUMN IF NOT EXISTS classificacao varchar(40);
