-- Payers: 1 with its main address only (the postal code of a known city, Campo Grande), 2 a
-- person with a billing address.
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (1, 'CAMPO GRANDE', 'MS');
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 1);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep, fone)
VALUES (1, 'Açougue São João', 'J', '11.222.333/0001-44', 'Av Brasil', '100', 'Vila Nova', NULL, NULL, '79000-000', '(67) 3333-4444');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep,
                               endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca, cep_cobranca)
VALUES (2, 'Mercado Dois', 'F', 'CPF 123.456.789-09', 'Rua Principal', '1', 'Centro', 'Dourados', 'MS', '79800-000',
        'Caixa Postal', '55', 'Jardim', 'Dourados', 'MS', '79801-000');
