-- A coupon's net value, which the manual note's referenced-coupon lookup lists.
ALTER TABLE tulva_pdv.cupom ADD COLUMN IF NOT EXISTS valor_liquido numeric(15,2);
