-- What Zelmatra's manual-note form reads of an item's product: its observation, printed below the
-- item; whether its material is kept by lot and validity ("S"), which puts the packaging
-- declaration in place of the additional observations; and its line's name.
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS observacao varchar(200);

-- The materials as the sales side reads them (TULVA_MAT.V_MATERIAL): 280_produto_importacao_xml.sql.

-- The product lines (TULVA_VEN.PRODUTO.SEQUENCIAL_LINHA) under the name the forms read them by.
CREATE OR REPLACE VIEW tulva_ven.linha AS
SELECT l.sequencial_linha, l.descricao FROM tulva_ven.linha_produto l;
