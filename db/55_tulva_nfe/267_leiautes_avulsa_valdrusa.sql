-- What the Valdrusa manual-note forms read of a cooperative rural property beside its address:
-- the producer's registration, printed when the property has no state registration of its own.
ALTER TABLE tulva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20);
