-- What the continued and serial-numbered return forms print beside the return's own rows: the IPI
-- value of the referred outgoing note's item and the product's IPI rate (Tramesk's company 6 form),
-- the return's own observation (Quiravel, QuendalNorte, Morvelo, Valdrusa, Dolmirae); the referred
-- order item's invoiced product and its description, and the nature that returns a sale's
-- (Linferro, Urtanel).
ALTER TABLE tulva_ven.item_saida_produto ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2);
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,2);
ALTER TABLE tulva_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS observacao varchar(2000);
ALTER TABLE tulva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS sequencial_produto_faturamento numeric,
  ADD COLUMN IF NOT EXISTS descricao_faturamento          varchar(120);
ALTER TABLE tulva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS codigo_natureza_reversa numeric(6,1);
