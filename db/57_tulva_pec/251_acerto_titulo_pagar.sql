-- The payable a cattle settlement's payment made (ACERTO_FORMA_PAGAMENTO,
-- 130_texto_emissor_faturamento_entrada.sql): through it the notes of the settlement
-- (ACERTO_NOTA_FISCAL) reach that payable and its attachments.
ALTER TABLE tulva_pec.acerto_forma_pagamento ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric;
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_titulo ON tulva_pec.acerto_forma_pagamento (sequencial_titulo_pagar);
