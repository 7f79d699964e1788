-- Company 1 of the return tests by name, "Empresa Um" (kept when already there), with bank 237 as
-- its default bank.
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa Um') ON CONFLICT DO NOTHING;
UPDATE tulva_fin.parametros SET banco_padrao = 237 WHERE codigo_empresa = 1;
