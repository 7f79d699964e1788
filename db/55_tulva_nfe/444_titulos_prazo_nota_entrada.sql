-- What an entry note's prepared payable reads for its first due date and its cost: a purchase
-- process's payment forms by supplier (TULVA_MAT.PAGAMENTO_COMPRA over TULVA_MAT.FORMA_PAGAMENTO's
-- days), the purchase order's supplier, process, commitment, total and currency, and the
-- company's cost object.
CREATE TABLE IF NOT EXISTS tulva_mat.pagamento_compra (
  sequencial_processo_compra numeric NOT NULL,
  codigo_fornecedor          numeric NOT NULL,
  codigo_forma_pagamento     numeric NOT NULL,
  data_vencimento            timestamp(0),
  PRIMARY KEY (sequencial_processo_compra, codigo_fornecedor, codigo_forma_pagamento)
);
ALTER TABLE tulva_mat.ordem_compra
  ADD COLUMN IF NOT EXISTS codigo_fornecedor          numeric,
  ADD COLUMN IF NOT EXISTS sequencial_processo_compra numeric,
  ADD COLUMN IF NOT EXISTS codigo_empenho             numeric,
  ADD COLUMN IF NOT EXISTS valor_total                numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_indice              numeric;
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric;
