-- The point-of-sale sales a receivable title comes from, and the rural property (the producer) it
-- was sold to: Valdrusa's duplicata prints the producer's address and registration in place of
-- the customer's.
CREATE TABLE IF NOT EXISTS tulva_fin.venda_pdv (
  id_venda_pdv           numeric PRIMARY KEY,
  sequencial_propriedade numeric,
  data                   timestamp(0)
);
ALTER TABLE tulva_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS id_venda_pdv numeric;
ALTER TABLE tulva_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20),
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf varchar(2);
