-- The point-of-sale sales a receivable title comes from, and the rural property (the producer) it
-- was sold to: Valdrusa's duplicata prints the producer's address and registration in place of
-- the customer's (the property's inscricao_produtor, cidade and uf: db/55_tulva_nfe/252 and 267).
CREATE TABLE IF NOT EXISTS tulva_fin.venda_pdv (
  id_venda_pdv           numeric PRIMARY KEY,
  sequencial_propriedade numeric,
  data                   timestamp(0)
);
ALTER TABLE tulva_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS id_venda_pdv numeric;
