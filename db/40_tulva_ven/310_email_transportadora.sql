-- The carrier e-mail after a romaneio's notes are sent: the romaneio's carrier, whether the
-- carrier wants it and its template, and the company's outgoing invoicing address (the sender).
ALTER TABLE tulva_ven.romaneio ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
ALTER TABLE tulva_ven.transportadora
  ADD COLUMN IF NOT EXISTS enviar_email_transportadora numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_auto_texto               numeric;
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS mail_faturamento_saida varchar(200);
