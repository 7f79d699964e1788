-- Who may generate romaneios from the order list ("&Gerar Romaneio").
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS permite_gerar_rom_tela_pedido numeric(1) DEFAULT 0;
