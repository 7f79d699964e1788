-- After contas_cobranca and instrucoes_remessa: the boleto web service's instruction kinds and
-- bank 237's codes for them: 20 due-date change (occurrence 0), 21 value change (1), 22
-- abatement (2), 23 another alteration (3), 24 write-off (98), 25 registration (99); accounts
-- 110 ("8888", sent by hand, "PM") and 111 ("8889", sent by the service, "PA") of bank 237.
INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa, atualiza_titulo,
                                          campo_modificacao, tipo_modificacao, tipo_complemento, ocorrencia_plugboleto)
VALUES (20, 'ALTERA VENCIMENTO WEB', 1, 0, NULL, NULL, 'D', 0), (21, 'ALTERA VALOR WEB', 1, 0, NULL, NULL, 'N', 1),
       (22, 'ABATIMENTO WEB', 1, 0, NULL, NULL, 'N', 2), (23, 'ALTERA OUTROS WEB', 1, 0, NULL, NULL, NULL, 3),
       (24, 'BAIXA WEB', 1, 0, NULL, NULL, NULL, 98), (25, 'REGISTRO WEB', 1, 0, NULL, NULL, NULL, 99);
INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar,
                                       aguarda_confirmacao_entrada)
VALUES (237, 20, '06', 0, 0), (237, 21, '07', 0, 0), (237, 22, '04', 0, 0), (237, 23, '31', 0, 0), (237, 24, '02', 0, 0),
       (237, 25, '01', 0, 0);
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, ativa, tipo_remessa, layout_remessa, aceite_cobranca)
VALUES (110, 10, 1, '8888', '4', 'Bradesco PlugBoleto', 'S', 'PM', 1, 'N'),
       (111, 10, 1, '8889', '5', 'Bradesco PlugBoleto Automático', 'S', 'PA', 1, 'N');
