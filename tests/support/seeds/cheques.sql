-- The cheques of the cheque printing tests (tables emptied by the caller first).
-- Companies 1 (Campinas, amounts in words only) and 2 (the amount in figures opens the words).
-- Bank 341 with its default account 9301 and a form of two cheques 66 columns wide, 12 lines at 6
-- lines per inch; bank 237 without a default account, one cheque a sheet at 8 lines per inch.
-- Accounts 9301 "7788" and 9302 "5566" at agency "0123" of 341, 9303 "7788" at agency "0456",
-- 9371 "1122" at agency "3069" of 237.
-- Cheques of account 9301 not numbered yet:
--   9401 Fornecedor Alfa Ltda 1.234,56 (05/03/2024) paying 701 (DUP 123, bank number "."),
--        702 (DUP 124, bank number 9876) of supplier 501 and 706 (DUP 301) of supplier 502
--   9402 Fornecedor Beta S.A. 540,00 (05/03/2024) paying 703 (DUP 300, bank number "-") and 707
--        (a receipt, REC 500, of origin D) of supplier 502
--   9403 Despesas Diversas 250,00 (06/03/2024), no title, issued against commitment 801
--   9408 Cliente Gama 80,00 (07/03/2024), of company 2, paying 704 (client 601's title, no bank)
-- Numbered cheques of 9301: 9405 "99" (01/02/2024), 9406 "100" (02/02/2024), 9407 "S/N".
-- Elsewhere: 9404 of account 9302, and 9409, a deposit of 9301 (not a cheque).
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, cidade, uf)
VALUES (1, 'Frigorífico Teste Ltda', '12.345.678/0001-90', 'Campinas', 'SP'),
       (2, 'Frigorífico Filial Ltda', '12.345.678/0002-71', 'Sumaré', 'SP');
INSERT INTO tulva_fin.parametros (codigo_empresa, imprimir_valor_extenso) VALUES (1, 0), (2, 1);
INSERT INTO tulva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, impressao_oitavos, largura, quantidade_cheques,
                             quantidade_linhas, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2,
                             coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano)
VALUES (341, 'BANCO ITAU', 9301, 0, 66, 2, 12, 2, 48, 4, 5, 5, 5, 7, 5, 9, 20, 9, 56),
       (237, 'BRADESCO', NULL, 1, 66, 1, 12, 2, 48, 4, 5, 5, 5, 7, 5, 9, 20, 9, 56);
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (9301, 341, '0123', '4', 'CENTRO'), (9302, 341, '0456', '7', 'JARDIM'), (9371, 237, '3069', '0', 'PRACA');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta, nome)
VALUES (9301, 9301, 1, '7788', '1', 'PAGAMENTOS ITAU'), (9302, 9301, 1, '5566', '2', 'FOLHA ITAU'),
       (9303, 9302, 1, '7788', '3', 'PAGAMENTOS JARDIM'), (9371, 9371, 1, '1122', '4', 'PAGAMENTOS BRADESCO');
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)
VALUES (9301, 'DUP', 'DUPLICATA', 0), (9302, 'REC', 'RECIBO', 0);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, endereco, numero, cidade, uf, codigo_conta_contabil)
VALUES (501, 'Fornecedor Alfa Ltda', '11.111.111/0001-11', 'Rua das Palmeiras', '10', 'Sumaré', 'SP', 2101),
       (502, 'Fornecedor Beta S.A.', '22.222.222/0001-22', 'Avenida Brasil', '2000', 'Campinas', 'SP', 2102);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, cpf_cnpj, codigo_conta_contabil)
VALUES (601, 'Cliente Gama', '33.333.333/0001-33', 3101);
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (801, 'MATERIAL DE LIMPEZA');
INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_especie_titulo, numero_titulo,
                                    numero_titulo_banco, origem, codigo_fornecedor, codigo_cliente, data_vencimento, valor,
                                    codigo_banco)
VALUES (701, 1, 9301, '123', '.', 'D', 501, NULL, '2024-03-10', 700, 341),
       (702, 1, 9301, '124', '9876', 'D', 501, NULL, '2024-03-15', 240, 341),
       (703, 1, 9301, '300', '-', 'D', 502, NULL, '2024-03-20', 500, 341),
       (704, 1, 9301, '400', '.', 'D', NULL, 601, '2024-03-25', 80, NULL),
       (706, 1, 9301, '301', '.', 'D', 502, NULL, '2024-03-20', 300, 341),
       (707, 1, 9302, '500', '.', 'D', 502, NULL, '2024-03-20', 40, 341);
INSERT INTO tulva_fin.movimento_bancario (sequencial_movimento_bancario, codigo_especie_movimento, sequencial_conta_corrente,
                                          documento, nominal, valor, imprime_recibo, data, codigo_empresa, codigo_empenho)
VALUES (9401, 'CHE', 9301, '-', 'Fornecedor Alfa Ltda', 1234.56, 1, '2024-03-05', 1, NULL),
       (9402, 'CHE', 9301, '-', 'Fornecedor Beta S.A.', 540.00, 1, '2024-03-05', 1, NULL),
       (9403, 'CHE', 9301, '-', 'Despesas Diversas', 250.00, 0, '2024-03-06', 1, 801),
       (9404, 'CHE', 9302, '-', 'Folha de Março', 99.90, 0, '2024-03-06', 1, NULL),
       (9405, 'CHE', 9301, '99', 'Pagamento Antigo', 10.00, 0, '2024-02-01 10:30', 1, NULL),
       (9406, 'CHE', 9301, '100', 'Pagamento Antigo', 20.00, 0, '2024-02-02', 1, NULL),
       (9407, 'CHE', 9301, 'S/N', 'Pagamento Antigo', 30.00, 0, '2024-02-02', 1, NULL),
       (9408, 'CHE', 9301, '-', 'Cliente Gama', 80.00, 1, '2024-03-07', 2, NULL),
       (9409, 'DEP', 9301, '-', 'Depósito', 1000.00, 0, '2024-03-07', 1, NULL);
INSERT INTO tulva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data,
                                        valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
VALUES (9501, 701, 9401, '2024-03-05', 700, 0, 0, 0, 0, 700),
       (9502, 702, 9401, '2024-03-05', 240, 0, 0, 5.44, 0, 234.56),
       (9503, 706, 9401, '2024-03-05', 290, 12.50, 0, 0, 2.50, 300),
       (9504, 703, 9402, '2024-03-05', 500, 0, 0, 0, 0, 500),
       (9505, 707, 9402, '2024-03-05', 40, 0, 0, 0, 0, 40),
       (9506, 704, 9408, '2024-03-07', 80, 0, 0, 0, 0, 80);
DELETE FROM tulva.empresas_permitidas;
INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 1);
