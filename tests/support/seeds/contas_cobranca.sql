-- Banks 237 (its remittance routine is the test writer) and 1; agencies 10 (237) and 11 (1);
-- collection accounts of company 1: 100 ("5555") and 101 ("6666") of bank 237, 102 ("5555") of
-- bank 1. Wallets 9 (the bank prints the boleto) and 10 (the company prints it), charge species
-- 1 and 2 on them; title species 1 "DM" (goes to the bank) and 2 "CH" (does not).
INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_cobranca_eletronica, prefixo_remessa, extensao_remessa)
VALUES (237, 'BRADESCO', 'ex_gera_remessa_cobranca_teste', 'CB', 'REM'), (1, 'BANCO DO BRASIL', NULL, NULL, NULL);
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, cnpj)
VALUES (10, 237, '1234', '5', 'CENTRO', '60.746.948/0001-12'), (11, 1, '4321', '0', 'CENTRO BB', NULL);
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, ativa, tipo_remessa, layout_remessa, remessa_cobranca_eletronica,
                                      codigo_empresa_banco, aceite_cobranca)
VALUES (100, 10, 1, '5555', '1', 'Cobrança Bradesco', 'S', 'TM', 1, '   ', '4567', 'N'),
       (101, 10, 1, '6666', '2', 'Outra Bradesco', 'S', 'TM', 1, NULL, NULL, 'N'),
       (102, 11, 1, '5555', '3', 'Cobrança BB', 'S', 'TM', 1, NULL, NULL, 'N');
INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_remessa, carteira_impressao, especie_boleto, tipo_cobranca,
                                imprime_boleto, dias_protesto)
VALUES (9, NULL, '09', 'DM', 0, 0, 5), (10, NULL, '09', 'DM', 0, 1, 0);
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira) VALUES (1, 'SIMPLES', 9), (2, 'EMITIDA', 10);
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)
VALUES (1, 'DM', 'DUPLICATA', 1), (2, 'CH', 'CHEQUE', 0);
