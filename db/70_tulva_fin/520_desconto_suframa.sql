-- The Suframa discount of an ICMS group for a category and a destination region, which an
-- order's promotional discount takes for a customer with a valid Suframa registration (the
-- order's discounts tab, db/40_tulva_ven/350).
ALTER TABLE tulva_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS desconto_suframa numeric(7,2);
