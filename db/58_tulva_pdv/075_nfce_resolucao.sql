-- Stand-ins of what the receipt's cancellation and re-send read: the PDVs' cash closings, whether
-- a payment form is active, and whether a receipt is to be ignored when the server does not know it.
CREATE TABLE tulva_pdv.fechamento (
  id_fechamento   numeric PRIMARY KEY,
  sequencial_pdv  numeric,
  data_fechamento timestamp(0)
);
ALTER TABLE tulva_pdv.forma_pagamento ADD COLUMN ativo numeric(1) DEFAULT 1;
ALTER TABLE tulva_pdv.cupom ADD COLUMN situacao_cupom_ignorado varchar(1);
