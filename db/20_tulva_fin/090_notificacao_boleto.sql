-- What the payer's e-mail notice of a boleto reads: the company's switch and automatic text
-- (TULVA_FIN.PARAMETROS), and the client's entity, whose finance addresses receive it.
ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS enviar_email_boleto numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_auto_texto       numeric;

ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS id_entidade numeric;
