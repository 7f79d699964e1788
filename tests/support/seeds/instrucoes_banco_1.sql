-- Bank 1's remittance codes for entry "01" and write-off "02" (kept when already there).
INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa)
VALUES (1, 1, '01'), (1, 2, '02') ON CONFLICT DO NOTHING;
