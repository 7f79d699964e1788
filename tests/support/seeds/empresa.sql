-- Company 1 of the remittance tests and its financial parameters: bank 1 by default, remittances
-- written under /tmp, instruction kind 2 as its bank write-off.
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
VALUES (1, 'Frigorífico Teste Ltda', '12.345.678/0001-90', 'J', 'Rua A', '10', 'Centro', 'Campo Grande', 'MS', '79000-000')
ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = excluded.razao_social, cgc = excluded.cgc;
INSERT INTO tulva_fin.parametros (codigo_empresa, banco_padrao, diretorio_remessa, codigo_instrucao_baixa_banco)
VALUES (1, 1, '/tmp', 2);
