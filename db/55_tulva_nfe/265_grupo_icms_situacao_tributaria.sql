-- The tax situation an ICMS group's line is for: the manual-note layouts print a group's text only
-- for the items of that situation (the item's CODIGO_SITUACAO_TRIBUTARIA, ITEM_NOTA_SERVICO's
-- SITUACAO_ICMS).
ALTER TABLE tulva_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3);
