-- The item columns the return order's items query reads besides those of 060 and 250: the
-- financial addition, the discount, the label and the total in dollars of an item; and the
-- default flag of an order category, which orders the category lookup.
ALTER TABLE tulva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS acrescimo_financeiro numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto             numeric(15,2),
  ADD COLUMN IF NOT EXISTS rotulo               varchar(60),
  ADD COLUMN IF NOT EXISTS valor_total_us       numeric(15,2);

ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS padrao numeric(1) DEFAULT 0;
