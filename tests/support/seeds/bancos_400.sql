-- The CNAB 400 banks beside the remittance seeds: 341 Itaú, 246 ABC Brasil, 745 Citibank,
-- 643 Pine and 653 Voiter, each with entry "01" and abatement "04"; account 103 ("12345-6" on
-- agency 10, company code 4567, collection identification 12345, titles accepted, the guarantor
-- company "Avalista Açaí Ltda" on every boleto, bank use "07"); wallet 11 (code "6", species
-- "DMI", the company prints the boleto, 30 protest days, standing instructions "06" and "09")
-- with its charge species 3.
INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU'), (246, 'ABC BRASIL'), (745, 'CITIBANK'),
       (643, 'PINE'), (653, 'VOITER') ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar)
SELECT b, i, lpad(i::text, 2, '0'), 0 FROM unnest(ARRAY[341, 246, 745, 643, 653]) b CROSS JOIN unnest(ARRAY[1, 4]) i;
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
       digito_conta, nome, ativa, tipo_remessa, layout_remessa, codigo_empresa_banco, identificacao_empresa_cobranca,
       aceite_cobranca, imprime_sacador_avalista, sacador_avalista, tipo_pessoa_avalista, cpf_cnpj_avalista,
       uso_banco_cobranca)
VALUES (103, 10, 1, '12345', '6', 'Cobrança Bancos', 'S', 'TM', 1, '4567', '12345', 'S', 1, 'Avalista Açaí Ltda', 'J',
        '98.765.432/0001-10', '07');
INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_remessa, carteira_impressao, especie_boleto, tipo_cobranca,
                                imprime_boleto, dias_protesto, instrucao_1, instrucao_2)
VALUES (11, NULL, '6', 'DMI', 0, 1, 30, '06', '09');
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira) VALUES (3, 'EMITIDA 6', 11);
