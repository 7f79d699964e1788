-- The return note an order bills missing products against (NOTA_DEVOLUCAO, the entry note's
-- key): the text the order detail shows beside the key and the note's number.
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS desc_entrada_dev varchar(60),
  ADD COLUMN IF NOT EXISTS nro_nota_dev     numeric;
