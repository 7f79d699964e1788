-- Instruction kinds and bank 237's codes for them:
--   1 entry "01", 2 write-off "02" (the company's bank write-off kind), 3 not mapped,
--   4 abatement "04" (amount in the complement), 5 never sent to the bank, 6 due-date change
--   "06" (alters the title), 7 waits for the entry confirmation by kind 8, 8 confirmation,
--   9 makes no remittance line.
INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa, atualiza_titulo,
                                          campo_modificacao, tipo_modificacao, tipo_complemento)
VALUES (1, 'ENTRADA', 1, 0, NULL, NULL, NULL), (2, 'BAIXA', 1, 0, NULL, NULL, NULL), (3, 'SEM DE/PARA', 1, 0, NULL, NULL, NULL),
       (4, 'ABATIMENTO', 1, 0, 'A', NULL, 'N'), (5, 'NAO ENVIAR', 1, 0, NULL, NULL, NULL),
       (6, 'ALTERA VENCIMENTO', 1, 1, 'A', 'U', 'D'), (7, 'AGUARDA ENTRADA', 1, 0, NULL, NULL, NULL),
       (8, 'ENTRADA CONFIRMADA', 1, 0, NULL, NULL, NULL), (9, 'PROTESTO INTERNO', 0, 0, NULL, NULL, NULL);
INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar,
                                       aguarda_confirmacao_entrada, instrucao_confirmacao_entrada)
VALUES (237, 1, '01', 0, 0, NULL), (237, 2, '02', 0, NULL, NULL), (237, 4, '04', 0, 0, NULL), (237, 5, '05', 1, 0, NULL),
       (237, 6, '06', 0, 0, NULL), (237, 7, '07', 0, 1, 8), (237, 8, '08', 0, 0, NULL);
