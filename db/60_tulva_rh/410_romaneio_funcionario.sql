-- The user's right to change the load of a romaneio already sent to a router (the romaneio windows).
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS permite_alterar_rom_integrado numeric(1) DEFAULT 0;
