-- An order shipped again (REENTREGA 1): the document manager shows it as "Sim".
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS reentrega numeric(1) DEFAULT 0;
