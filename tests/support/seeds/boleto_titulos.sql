-- Open titles of company 1 (seed "empresa" first) as the boleto run reads them, one per case of
-- the title query: banks 104 (a 7-character beneficiary code, an account of company 2), 107
-- (document number from the order), 741, 399 (unregistered, the account's own address), 453,
-- 707 (Daycoval codes), 224 (the bank numbers the boletos), 033 (a short beneficiary code, a
-- correspondent account of bank 756) and 756; a title without bank, one written off, one of a
-- species that is not collected, one in another currency index. Keys 601-620, titles 6001-6013.
UPDATE tulva_fis.empresa SET email_financeiro = 'financeiro@frigorifico.test' WHERE codigo_empresa = 1;
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
VALUES (2, 'Frigorífico Teste Filial Dourados', '12.345.678/0002-71', 'J', 'Rua B', '20', 'Jardim', 'Dourados', 'MS', '79800-000')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf)
VALUES (1, 'CAMPO GRANDE', 'MS'), (2, 'DOURADOS', 'MS'), (3, 'SAO PAULO', 'SP') ON CONFLICT (codigo_cidade) DO NOTHING;
INSERT INTO tulva_fin.cep (cep, codigo_cidade)
VALUES ('79000-000', 1), ('79800-000', 2), ('01001-000', 3) ON CONFLICT (cep) DO NOTHING;

INSERT INTO tulva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, local_pagamento,
                             codigo_empresa_banco, digito_empresa_banco, tipo_numeracao_boleto)
VALUES (104, 'CAIXA', 611, 'N', 'PREFERENCIALMENTE NAS CASAS LOTÉRICAS', NULL, NULL, NULL),
       (107, 'BBM', 612, 'P', NULL, NULL, NULL, NULL),
       (741, 'BRP', 613, NULL, NULL, NULL, NULL, NULL),
       (399, 'HSBC', 614, NULL, 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', NULL, NULL, NULL),
       (453, 'RURAL', 615, NULL, NULL, NULL, NULL, NULL),
       (707, 'DAYCOVAL', 616, NULL, NULL, NULL, NULL, NULL),
       (224, 'FIBRA', 617, NULL, NULL, '998877', 5, 'B'),
       (33, 'SANTANDER', 618, NULL, 'PAGÁVEL NO SANTANDER', NULL, NULL, NULL),
       (756, 'SICOOB', 619, NULL, 'PAGÁVEL PREFERENCIALMENTE NO SICOOB', NULL, NULL, NULL);
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (611, 104, '0611', '1', 'CAIXA CENTRO'), (612, 107, '0612', '2', 'BBM'), (613, 741, '0613', '3', 'BRP'),
       (614, 399, '0614', '4', 'HSBC'), (615, 453, '0615', '5', 'RURAL'), (616, 707, '0616', '6', 'DAYCOVAL'),
       (617, 224, '0617', '7', 'FIBRA'), (618, 33, '0618', '8', 'SANTANDER'), (619, 756, '0619', '9', 'SICOOB');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, tipo_remessa, codigo_cedente, digito_cedente,
                                      codigo_empresa_banco, identificacao_empresa_cobranca, aceite_cobranca,
                                      uso_banco_cobranca, nome_beneficiario, prefixo_boleto, utiliza_cobrebemx,
                                      imprime_digito_verificador, nosso_numero_regra_padrao, linha_digitavel_recib_pagador,
                                      nosso_numero_ini, nosso_numero_fim, quantidade_resta_msg, flag_mensagem,
                                      id_tipo_conta, cip, boleto_responsabilidade, tipo_impressao_plugboleto,
                                      codigo_convenio_pagamento, codigo_operacao, imprime_endereco_cedente,
                                      endereco, numero, bairro, cidade, uf, cep,
                                      imprime_sacador_avalista, sacador_avalista, cpf_cnpj_avalista)
VALUES (611, 611, 1, '1111', '1', 'Caixa Cobrança', 'TM', '1234567', '8', '611611', NULL, 'S', 'CEF', 'Frigorífico Teste',
        '14', 0, 1, 0, 'S', 1, 999, 10, 1, 1, NULL, NULL, 1, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL),
       (620, 611, 2, '2222', '2', 'Caixa Filial', 'TM', '7654321', '3', '620620', NULL, 'N', NULL, NULL,
        NULL, 0, 0, 1, NULL, 100, 200, 5, 0, 3, '123', NULL, 2, 'CONV620', 'OP620', 0, NULL, NULL, NULL, NULL, NULL, NULL,
        0, NULL, NULL),
       (612, 612, 1, '3333', '3', 'BBM Cobrança', 'TM', '445566', '0', NULL, NULL, 'N', NULL, NULL,
        NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL,
        NULL, NULL, 0, NULL, NULL),
       (613, 613, 1, '4444', '4', 'BRP Cobrança', 'TM', '778899', '1', NULL, NULL, 'N', NULL, NULL,
        NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL,
        NULL, NULL, 0, NULL, NULL),
       (614, 614, 1, '5555', '5', 'HSBC Cobrança', 'TM', '1122334', '2', NULL, NULL, 'N', NULL, NULL,
        NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 'Av Paulista', '1000',
        'Bela Vista', 'São Paulo', 'SP', '01310-100', 0, NULL, NULL),
       (615, 615, 1, '6666', '6', 'Rural Cobrança', 'TM', '334455', '7', NULL, '00011234567890', 'N', NULL, NULL,
        NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL,
        NULL, NULL, 0, NULL, NULL),
       (616, 616, 1, '7777', '7', 'Daycoval Cobrança', 'TM', '987654', '1', NULL, NULL, 'N', NULL, NULL,
        NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'CONV616', '5544', 0, NULL, NULL, NULL,
        NULL, NULL, NULL, 0, NULL, NULL),
       (617, 617, 1, '8888', '8', 'Fibra Cobrança', 'TM', '555', '0', NULL, NULL, 'N', NULL, NULL,
        NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL,
        NULL, NULL, 0, NULL, NULL),
       (618, 618, 1, '9999', '9', 'Santander Cobrança', 'TM', '12345', '6', '3344', NULL, 'N', NULL, NULL,
        NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL,
        NULL, NULL, 0, 'Avalista Santander', '33.444.555/0001-66'),
       (619, 619, 1, '1919', '0', 'Sicoob Correspondente', 'TM', '191919', '4', NULL, NULL, 'N', NULL, NULL,
        NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'S', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL,
        NULL, NULL, 1, 'Fundo Garantidor SA', '99.888.777/0001-66');
-- The Daycoval account's collection parameters (read by the manual-note text).
INSERT INTO tulva_fin.parametros_cobranca (id_parametros_cobranca, sequencial_conta_corrente, codigo_operacao, codigo_cedente,
                                           digito_cedente)
VALUES (616, 616, 'PC5544', '111222', '9');

-- Wallets: 601 printed "14" with 5 protest days, 602 without a printed code, 603 pledged.
INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca, imprime_boleto, dias_protesto)
VALUES (601, '14', 'DM', 0, 1, 5), (602, NULL, 'DMI', NULL, 1, 0), (603, 'CSB', 'DM', 1, 1, NULL);
-- Charge species: 601 prints the original due date, 602 fills every boleto setting, 603 is an
-- unregistered collection, 604 is not collected by a bank.
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira, impressao_vencimento_fat,
                                        cobranca_registrada, tipo, valor_minimo, taxa_adicional, multa,
                                        percentual_mora_diaria, nao_emite_boleto_faturamento, tipo_identificador_boleto)
VALUES (601, 'BOLETO VENCIMENTO ORIGINAL', 601, 'O', NULL, 'CO', 5, 2.5, 2, 1, NULL, NULL),
       (602, 'BOLETO', 602, NULL, 1, 'CO', 10, 0, 10, 0.5, 1, 2),
       (603, 'SEM REGISTRO', 603, NULL, 0, 'CO', NULL, NULL, 1, 0.2, 0, 3),
       (604, 'DEPÓSITO', 601, NULL, NULL, 'DE', NULL, NULL, NULL, NULL, NULL, NULL);

-- Payers: 601 a company with a billing address, its own daily interest and a standing
-- instruction; 602 a person with its main address only; 603 a billing address of blanks.
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cep,
                               endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca, cep_cobranca,
                               utiliza_mora_diaria, percentual_mora_diaria)
VALUES (601, 'Açougue Central Ltda', 'J', '11.222.333/0001-44', 'Rua das Flores', '12', 'Centro', '79000-000',
        'Caixa Postal', '99', 'Vila Rica', 'Dourados', 'MS', '79800-000', 1, 3),
       (602, 'Maria Souza', 'F', '123.456.789-09', 'Rua Um', '5', 'Bairro Alto', '01001-000',
        NULL, NULL, NULL, NULL, NULL, NULL, 0, 7),
       (603, 'Mercado Vazio', 'J', '22.333.444/0001-55', 'Av Dois', '200', 'Industrial', '79000-000',
        '   ', NULL, 'Nenhum', 'Dourados', 'MS', '79800-000', NULL, NULL);
INSERT INTO tulva_fin.instrucao_cliente (codigo_cliente, complemento) VALUES (601, 'NÃO RECEBER APÓS 30 DIAS');

-- Orders and their notes: order 601 invoiced in two notes (501 and 502), 602 in one (511), 603
-- in two (521 and 522).
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_representante)
VALUES (601, 7001, 31), (602, 7002, 32), (603, 7003, 33);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido, valor_total_nota, data_emissao)
VALUES (6011, 501, '1', 'N', 601, 600, '2026-03-01'), (6012, 502, '1', 'N', 601, 400, '2026-03-01'),
       (6021, 511, '1', 'N', 602, 350.40, '2026-03-02'), (6031, 521, '1', 'N', 603, 100, '2026-03-03'),
       (6032, 522, '1', 'N', 603, 900, '2026-03-03');

INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, parcela,
                                      codigo_cliente, codigo_representante, data_emissao, data_vencimento,
                                      data_vencimento_original, valor, multa, mora_diaria, desconto, data_desconto, abatimento,
                                      codigo_banco, banco_correspondente, sequencial_conta_corrente, seq_conta_correspondente,
                                      id_especie_cobranca, codigo_indice, data_baixa, numero_titulo_banco,
                                      supplier_codigo_autorizacao, situacao_aprovacao)
VALUES (6001, 1, 1, 'NF501-1', 1, 601, 9, '2026-03-01', '2026-04-10', '2026-04-05', 1000, 2, 0.5, 1.5, '2026-04-01', 50,
        104, NULL, 620, NULL, 601, 1, NULL, '00000000000000012', 'AUT-77', NULL),
       (6002, 1, 2, 'T6002', 1, 602, 8, '2026-03-02', '2026-05-20', '2026-05-10', 350.40, 10, 0.35, 0, NULL, NULL,
        107, NULL, NULL, NULL, 602, 1, NULL, NULL, NULL, 'P'),
       (6003, 1, 1, 'T6003', 1, 602, NULL, '2026-03-03', '2026-06-01', '2026-06-01', 99.99, 1, 0.05, 0, NULL, NULL,
        741, NULL, 613, NULL, 601, 1, NULL, NULL, NULL, NULL),
       (6004, 1, 1, 'T6004', 1, 601, NULL, '2026-03-03', '2026-06-02', '2026-06-02', 450, 1, 0.2, 0, NULL, NULL,
        399, NULL, 614, NULL, 603, 1, NULL, NULL, NULL, NULL),
       (6005, 1, 1, 'T6005', 1, 603, NULL, '2026-03-03', '2026-06-03', '2026-06-03', 900, 2, 0.3, 0, NULL, NULL,
        453, NULL, NULL, NULL, 602, 1, NULL, NULL, NULL, NULL),
       (6006, 1, 1, 'T6006', 1, 602, NULL, '2026-03-04', '2026-06-04', '2026-06-04', 120, 2, 0.1, 0, NULL, NULL,
        707, NULL, 616, NULL, 601, 1, NULL, NULL, NULL, NULL),
       (6007, 1, 1, 'T6007', 1, 601, NULL, '2026-03-05', '2026-06-05', '2026-06-05', 130, 2, 0.1, 0, NULL, NULL,
        224, NULL, NULL, NULL, 602, 1, NULL, NULL, NULL, NULL),
       (6008, 1, 1, 'T6008', 1, 602, NULL, '2026-03-06', '2026-06-06', '2026-06-06', 140, 2, 0.1, 0, NULL, NULL,
        33, 756, NULL, 619, 601, 1, NULL, NULL, NULL, NULL),
       (6009, 1, 1, 'T6009', 2, 601, NULL, '2026-03-07', '2026-06-07', '2026-06-07', 150, 2, 0.1, 0, NULL, NULL,
        756, NULL, NULL, NULL, 602, 1, NULL, NULL, NULL, NULL),
       (6010, 1, 1, 'T6010', 1, 601, NULL, '2026-03-08', '2026-04-08', '2026-04-08', 160, 2, 0.1, 0, NULL, NULL,
        104, NULL, NULL, NULL, 601, 1, '2026-04-20', NULL, NULL, NULL),
       (6011, 1, 1, 'T6011', 1, 601, NULL, '2026-03-09', '2026-04-09', '2026-04-09', 170, 2, 0.1, 0, NULL, NULL,
        104, NULL, NULL, NULL, 604, 1, NULL, NULL, NULL, NULL),
       (6012, 1, 1, 'T6012', 1, 601, NULL, '2026-03-10', '2026-04-10', '2026-04-10', 180, 2, 0.1, 0, NULL, NULL,
        NULL, NULL, NULL, NULL, 601, 1, NULL, NULL, NULL, NULL),
       (6013, 1, 1, 'T6013', 1, 602, NULL, '2026-03-11', '2026-04-11', '2026-04-11', 500, 2, 0.1, 0, NULL, NULL,
        104, NULL, NULL, NULL, 602, 2, NULL, NULL, NULL, NULL);
-- Title 6001 belongs to order 601 as a whole (invoiced in notes 501 and 502) and names note 502
-- of its own; the others name their notes.
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (6001, NULL, 601), (6001, 6012, 601), (6002, 6021, 602), (6003, 6031, 603), (6005, 6032, 603),
       (6006, 6031, 603), (6009, 6032, 603), (6012, 6011, 601);

-- Abatement instructions of title 6001: 10,50 added, 2,25 taken off, 7,00 of a kind bank 104 is
-- never sent, and a due-date change that is no abatement.
INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_modificacao,
                                          tipo_complemento)
VALUES (61, 'ABATIMENTO', 'A', 'A', 'N'), (62, 'CANCELA ABATIMENTO', 'A', 'S', 'N'), (63, 'ABATIMENTO INTERNO', 'A', 'A', 'N'),
       (64, 'ALTERA VENCIMENTO', 'V', 'A', 'D');
INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_remessa, nao_enviar)
VALUES (104, 61, '04', 0), (104, 63, '04', 1);
INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                        data, complemento)
VALUES (60011, 6001, 61, '2026-03-05', '10.50'), (60012, 6001, 62, '2026-03-06', ' 2,25 '),
       (60013, 6001, 63, '2026-03-07', '7'), (60014, 6001, 64, '2026-03-08', '99');

-- Principal received: 100,00 of title 6001 on 2026-04-02, 200,00 of title 6013 on 2026-04-10.
INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto, valor_liquido)
VALUES (6001, 6001, '2026-04-02', 100, 100), (6013, 6013, '2026-04-10', 200, 200);
