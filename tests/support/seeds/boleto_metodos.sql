-- Titles of the billing methods' rules (after seeds "empresa" and "boleto_titulos"), keys 6014 to
-- 6018, each read through the title query with the rows around it: company 3, the assignor of
-- company 1 under METODO_E; account 621 of bank 741 with its own instruction text (tags, the
-- abatement and protest as sentences); account 622 of bank 453 without a name, so the boleto
-- names the assignor of the company's row.
--   6014  METODO_B, value 450,00 (protest after 5 days), no instruction text, note 511
--   6015  METODO_B, value 400,00 of which 150,00 received (open 250,00: protest after 20 days),
--         the account's instruction text, note 521
--   6016  METODO_E, bank 453, 600,00 with a 2 % discount by 25/05/2026 (the abatement)
--   6017  METODO_E, bank 033, 200,00 due 01/04/2026, fine 2 % and 0,10 a day (updated value)
--   6018  METODO_H, bank 107, 300,00 less 20,00 of abatement and 30,00 received (open 250,00),
--         a 1,5 % discount, the document number from order 7002
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
VALUES (3, 'Frigorífico Teste Cessionária SA', '12.345.678/0003-57', 'J', 'Rua C', '30', 'Distrito', 'Campo Grande', 'MS',
        '79000-000')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                      nome, tipo_remessa, codigo_cedente, digito_cedente, identificacao_empresa_cobranca,
                                      aceite_cobranca, imprime_endereco_cedente, utiliza_observacao_boleto, observacao_boleto,
                                      gerar_obs_padrao_variaveis)
VALUES (621, 613, 1, '4545', '5', 'BRP Mensagem', 'TM', '778899', '1', NULL, 'N', 0, 1,
        'Referente a NF <numero nota>, pedido <numero pedido>.<valor abatimento> Multa de <percentual multa>% apos o vencimento. <dias protesto>. Protesto em <data protesto>.',
        1),
       (622, 615, 1, '6262', '2', NULL, 'TM', '334455', '7', '00011234567890', 'N', 0, 0, NULL, NULL);

INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, parcela,
                                      codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa,
                                      mora_diaria, desconto, data_desconto, abatimento, codigo_banco, sequencial_conta_corrente,
                                      id_especie_cobranca, codigo_indice)
VALUES (6014, 1, 1, 'T6014', 1, 601, '2026-03-12', '2026-06-12', '2026-06-12', 450, 2, 0.1, 0, NULL, NULL, 741, 613, 601, 1),
       (6015, 1, 1, 'T6015', 1, 602, '2026-03-13', '2026-06-13', '2026-06-13', 400, 2, 0.1, 0, NULL, NULL, 741, 621, 601, 1),
       (6016, 1, 1, 'T6016', 1, 603, '2026-03-14', '2026-06-14', '2026-06-14', 600, 2, 0.3, 2, '2026-05-25', NULL, 453, 622, 602, 1),
       (6017, 1, 1, 'T6017', 1, 601, '2026-03-15', '2026-04-01', '2026-04-01', 200, 2, 0.1, 0, NULL, NULL, 33, 618, 601, 1),
       (6018, 1, 1, 'T6018', 1, 602, '2026-03-16', '2026-06-18', '2026-06-18', 300, 2, 0.1, 1.5, '2026-06-08', 20, 107, 612, 602, 1);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (6014, 6021, 602), (6015, 6031, 603), (6018, 6021, 602);
INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto, valor_liquido)
VALUES (6015, 6015, '2026-04-02', 150, 150), (6018, 6018, '2026-04-03', 30, 30);
