-- The payer's state registration, printed on the duplicata beside its tax number.
ALTER TABLE tulva_fin.cliente ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
