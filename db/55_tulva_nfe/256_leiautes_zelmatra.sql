-- What the Zelmatra outgoing-note layout reads besides the carry-over layouts' columns (254): the
-- driver's name written on the romaneio (else its staff driver's), the rural property's city and
-- state, the product's line and observation, and an item's purchase lot.
ALTER TABLE tulva_ven.romaneio ADD COLUMN IF NOT EXISTS nome_motorista varchar(60);

ALTER TABLE tulva_agr.propriedade_rural
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf     varchar(2);

-- The product lines (TULVA_VEN.PRODUTO.SEQUENCIAL_LINHA) by name.
CREATE TABLE IF NOT EXISTS tulva_ven.linha_produto (
  sequencial_linha numeric PRIMARY KEY,
  descricao        varchar(60)
);
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS observacao_nota varchar(120);
ALTER TABLE tulva_ven.item_saida_produto ADD COLUMN IF NOT EXISTS lote_compra varchar(40);

-- A product row's observation on the note: the product's observation and the item's purchase lot
-- ("LOTE: ..."), one space between them; null when there is neither.
CREATE OR REPLACE FUNCTION tulva_ven.observacao_produto_nota(p_observacao varchar, p_lote varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(concat_ws(' ', nullif(trim(p_observacao), ''), 'LOTE: ' || nullif(trim(p_lote), '')), '')
$$;
