-- Sicoob (756) beside the remittance seeds: agency 56, account 156 ("75600", beneficiary code
-- 123456-7, titles accepted, a guarantor person printed on the boletos, the file written by the
-- Sicoob writer under layout index 0), wallet 56 (code "1", variation "2", standing instructions
-- "01" and "01", the company prints the boleto) with its charge species 56, and the bank's codes
-- for entry "01" and write-off "02". The bank's registry gives other layout versions and another
-- name than the file carries, so that a record taking them from there shows.
INSERT INTO tulva_fin.banco (codigo_banco, nome, prefixo_remessa, extensao_remessa, versao_leiaute_arquivo,
                             versao_leiaute_lote, densidade_gravacao)
VALUES (756, 'BANCOOB', 'CB', 'REM', '087', '045', '01600');
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (56, 756, '3069', 'x', 'SICOOB CENTRO');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, ativa, tipo_remessa, layout_remessa, remessa_cobranca_eletronica,
                                      codigo_cedente, digito_cedente, aceite_cobranca, imprime_sacador_avalista,
                                      sacador_avalista, tipo_pessoa_avalista, cpf_cnpj_avalista)
VALUES (156, 56, 1, '75600', '4', 'Cobrança Sicoob', 'S', 'TM', 0, 'ex_gera_remessa_cobranca_sicoob', '123456', '7',
        'S', 1, 'Fundo Garantidor São Bento', 'F', '123.456.789-09');
INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_remessa, carteira_impressao, instrucao_1, instrucao_2, variacao,
                                especie_boleto, tipo_cobranca, imprime_boleto, dias_protesto)
VALUES (56, NULL, '1', '01', '01', '2', 'DM', 0, 1, 0);
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira) VALUES (56, 'SICOOB SIMPLES', 56);
INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar)
VALUES (756, 1, '01', 0), (756, 2, '02', 0);
