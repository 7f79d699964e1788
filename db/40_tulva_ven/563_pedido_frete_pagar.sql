-- The freight a sales order still has to pay, which the entry notes relating its outgoing notes show.
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS valor_frete_pagar numeric(15,2);
