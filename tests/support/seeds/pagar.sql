-- Payable titles of the payables list (seeds "empresa" and "empresa_permitida" first), dated from
-- the server's day. Company 1 (index 1, the national currency) pays at local company 15 (its
-- PARAMETROS); company 16 has no PARAMETROS row; company 17 is not the login's.
-- Species 151 "DUP", 152 "TIT", 153 "NF" are the login's; 154 "REC" is nobody's.
-- Suppliers: 1501 (entity 1501, active), 1502 (SITUACAO "I"), 1503 (entity 1503, inactive entity),
-- 1504 (entity 1504, the payee of 1501's account 1501), 1505 (no entity).
-- Index 2 "DOLAR" is worth 5 today, 4 ten days ago.
-- Titles: 15001 open, due in 10 days; 15002 open, 5 days overdue (fine 10, 1 a day); 15003 settled,
-- paid once through bank 341; 15004 settled, paid through banks 341 and 237 with two modalities;
-- 15005 in dollars, 100, 200 reais paid ten days ago; 15006 of a contract in dollars with exchange
-- contract 1501 (rate 4.5); 15007 approved, 15008 endorsed, 15009 refused; 15010 open with a
-- pending electronic payment; 15011 of an entry note (origin "M"); 15012 with a rebate occurrence
-- of 30; 15013 created by another user; 15014 of species 154, never listed; 15015 of company 17,
-- never listed.
UPDATE tulva_fis.empresa SET codigo_indice = 1 WHERE codigo_empresa = 1;
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, codigo_indice) VALUES
  (15, 'Frigorífico Local Pagamentos', '15.000.000/0001-15', 1), (16, 'Frigorífico Sem Parâmetros', '16.000.000/0001-16', 1),
  (17, 'Empresa Fora', '17.000.000/0001-17', 1)
  ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 15), (tulva.usuario_banco(), 16) ON CONFLICT DO NOTHING;
UPDATE tulva_fin.parametros SET codigo_empresa_local_tit_pagar = 15, altera_titulo_pagar = 0, dias_vencimento_futuro_pagar = 60
 WHERE codigo_empresa = 1;
UPDATE tulva.config_tulva SET moeda_nacional = 1, aprovacao_pagamento = 1;
INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (1, 'REAL', 'R$', ',0.00'), (2, 'DOLAR', 'US$', ',0.00')
  ON CONFLICT (codigo_indice) DO UPDATE SET cifra = excluded.cifra, mascara = excluded.mascara;
INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES (2, current_date, 5.0), (2, current_date - 10, 4.0)
  ON CONFLICT (codigo_indice, data) DO UPDATE SET valor = excluded.valor;
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (151, 'DUP', 'DUPLICATA'), (152, 'TIT', 'TITULO'), (153, 'NF', 'NOTA FISCAL'), (154, 'REC', 'RECIBO');
INSERT INTO tulva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
  (151, tulva.usuario_banco()), (152, tulva.usuario_banco()), (153, tulva.usuario_banco()), (151, 'OUTRO');
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, visualizar_titulo_pagar) VALUES (1501, tulva.usuario_banco(), 1);
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES
  (1501, 'FRIGOVALE INSUMOS', 1), (1503, 'COURO NORTE', 0), (1504, 'FACTORING SUL', 1), (1596, 'SERRA AZUL CARNES', 1);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, situacao,
                                  codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente) VALUES
  (1501, 1501, 'FRIGOVALE INSUMOS LTDA', 'FRIGOVALE', '15.010.000/0001-01', 'J', 'A', 341, '1501', '1', '15010', '2'),
  (1502, NULL, 'EMBALAGENS PARADAS LTDA', 'PARADAS', '15.020.000/0001-02', 'J', 'I', NULL, NULL, NULL, NULL, NULL),
  (1503, 1503, 'COURO NORTE S/A', 'COURO NORTE', '15.030.000/0001-03', 'J', 'A', NULL, NULL, NULL, NULL, NULL),
  (1504, 1504, 'FACTORING SUL LTDA', 'FACTORING', '15.040.000/0001-04', 'J', 'A', 237, '1504', '4', '15040', '5'),
  (1505, NULL, 'TRANSPORTES D''AVILA LTDA', 'D''AVILA', '15.050.000/0001-05', 'J', 'A', NULL, NULL, NULL, NULL, NULL),
  (1596, 1596, 'SERRA AZUL CARNES LTDA', 'SERRA AZUL', '15.060.000/0001-06', 'J', 'A', NULL, NULL, NULL, NULL, NULL);
INSERT INTO tulva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, tipo_pessoa,
                                               cnpj_cpf, codigo_banco, agencia, digito_agencia, conta, digito_conta) VALUES
  (1501, 1501, 1504, 'J', '15.040.000/0001-04', 237, '1504', '4', '77001', '9');
-- Serra Azul has no bank in its register: a closed account at 237 and an active one at 341.
INSERT INTO tulva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, tipo_pessoa,
                                               cnpj_cpf, codigo_banco, agencia, digito_agencia, conta, digito_conta, ativa) VALUES
  (1596, 1596, NULL, 'J', '15.060.000/0001-06', 237, '1506', '6', '15060', '1', 0),
  (1597, 1596, NULL, 'J', '15.060.000/0001-06', 341, '1507', '7', '15070', '3', 1);
INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAU'), (237, 'BRADESCO') ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1541, 341, '0341'), (1537, 237, '0237');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta) VALUES
  (1541, 1541, 1, '34101'), (1537, 1537, 1, '23701');
INSERT INTO tulva_fin.movimento_bancario (sequencial_movimento_bancario, valor, sequencial_conta_corrente, data, documento,
                                          codigo_especie_movimento, codigo_empresa) VALUES
  (15031, 300, 1541, current_date - 2, '1001', 'CHE', 1),
  (15041, 250, 1541, current_date - 3, '1002', 'CHE', 1),
  (15042, 150, 1537, current_date - 3, '7002', 'TED', 1),
  (15051, 200, 1541, current_date - 10, '1003', 'TED', 1);
INSERT INTO tulva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data,
                                        valor_bruto, valor_liquido) VALUES
  (15031, 15003, 15031, current_date - 2, 300, 300),
  (15041, 15004, 15041, current_date - 3, 250, 245),
  (15042, 15004, 15042, current_date - 3, 150, 150),
  (15051, 15005, 15051, current_date - 10, 200, 200);
INSERT INTO tulva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (151, 'FORNECIMENTO', 'FO'), (152, 'LOCACAO', 'LO');
INSERT INTO tulva_fin.contrato (id_contrato, descricao, id_tipo_contrato, codigo_fornecedor) VALUES
  (1501, 'FORNECIMENTO DE SAL', 151, 1501), (1502, 'FORNECIMENTO GERAL', 151, NULL), (1503, 'GALPAO', 152, 1501),
  (1504, 'FORNECIMENTO DE COURO', 151, 1503);
INSERT INTO tulva_fin.contrato_cambio (id_contrato_cambio, numero_contrato, data, valor_cambio) VALUES
  (1501, 'CC-1501', current_date - 1, 4.5);
INSERT INTO tulva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, tipo_modificacao,
                                        atualiza_titulo) VALUES
  (151, 'ABATIMENTO', 'N', 'A', 'A', 1), (152, 'OBSERVACAO', 'T', 'A', 'A', 1), (153, 'ABATIMENTO SEM ATUALIZAR', 'N', 'A', 'A', 0);
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco,
   origem, usuario_criacao, codigo_fornecedor, codigo_favorecido, id_conta_corrente_entidade, data_emissao, data_vencimento_original,
   data_vencimento, data_baixa, valor, multa, mora_diaria, abatimento, codigo_indice, id_contrato, id_contrato_cambio,
   sequencial_nota_entrada, situacao_aprovacao, valor_pago, tipo_desconto, modalidade_pagamento)
VALUES
  (15001, 1, 15, 151, 'NF-15001', '15001', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 5, current_date + 10, current_date + 10, NULL, 1000, 0, 0, 0, 1, NULL, NULL, NULL, 'N', 0, 'P', '00'),
  (15002, 1, 15, 151, 'NF-15002', '.', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 35, current_date - 5, current_date - 5, NULL, 500, 10, 1, 0, 1, NULL, NULL, NULL, 'N', 0, 'P', '00'),
  (15003, 1, 15, 152, 'TIT-15003', '.', 'D', tulva.usuario_banco(), 1505, NULL, NULL, current_date - 20, current_date + 3, current_date + 3, current_date - 2, 300, 0, 0, 0, 1, NULL, NULL, NULL, 'A', 300, 'P', '00'),
  (15004, 1, 15, 151, 'NF-15004', '.', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 30, current_date - 3, current_date - 3, current_date - 3, 400, 0, 0, 0, 1, NULL, NULL, NULL, 'A', 395, 'P', '00'),
  (15005, 1, 15, 151, 'INV-15005', '.', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 15, current_date + 20, current_date + 20, NULL, 100, 0, 0, 0, 2, NULL, NULL, NULL, 'N', 200, 'P', '00'),
  (15006, 1, 15, 151, 'CT-15006', '.', 'T', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 1, current_date + 30, current_date + 30, NULL, 100, 0, 0, 0, 2, 1501, 1501, NULL, 'N', 0, 'P', '00'),
  (15007, 1, 15, 151, 'NF-15007', '.', 'D', tulva.usuario_banco(), 1501, 1504, 1501, current_date - 2, current_date + 15, current_date + 15, NULL, 700, 0, 0, 0, 1, NULL, NULL, NULL, 'A', 0, 'P', '00'),
  (15008, 1, 15, 151, 'NF-15008', '.', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 2, current_date + 15, current_date + 15, NULL, 800, 0, 0, 0, 1, NULL, NULL, NULL, 'V', 0, 'P', '00'),
  (15009, 1, 15, 151, 'NF-15009', '.', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 2, current_date + 15, current_date + 15, NULL, 900, 0, 0, 0, 1, NULL, NULL, NULL, 'R', 0, 'P', '00'),
  (15010, 1, 15, 151, 'NF-15010', '.', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 2, current_date + 1, current_date + 1, NULL, 1010, 0, 0, 0, 1, NULL, NULL, NULL, 'N', 0, 'P', '00'),
  (15011, 1, 15, 153, '15011', '15011', 'M', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 2, current_date + 25, current_date + 25, NULL, 1100, 0, 0, 0, 1, NULL, NULL, 1511, 'N', 0, 'P', '00'),
  (15012, 1, 15, 151, 'NF-15012', '.', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 2, current_date + 5, current_date + 5, NULL, 1200, 0, 0, 30, 1, NULL, NULL, NULL, 'N', 0, 'P', '00'),
  (15013, 1, 15, 151, 'NF-15013', '.', 'D', 'OUTRO', 1501, NULL, NULL, current_date - 2, current_date + 5, current_date + 5, NULL, 1300, 0, 0, 0, 1, NULL, NULL, NULL, 'N', 0, 'P', '00'),
  (15014, 1, 15, 154, 'REC-15014', '.', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 2, current_date + 5, current_date + 5, NULL, 1400, 0, 0, 0, 1, NULL, NULL, NULL, 'N', 0, 'P', '00'),
  (15015, 17, 17, 151, 'NF-15015', '.', 'D', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 2, current_date + 5, current_date + 5, NULL, 1500, 0, 0, 0, 1, NULL, NULL, NULL, 'N', 0, 'P', '00');
INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
                                               modalidade_pagamento, descricao_modalidade) VALUES
  (15031, 15003, 300, 341, '01', 'CREDITO EM CONTA'),
  (15041, 15004, 250, 341, '01', 'CREDITO EM CONTA'), (15042, 15004, 150, 237, '08', 'TED');
INSERT INTO tulva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (15071, 15007, 'V', 'VISTADOR', current_date - 2 + time '09:00'), (15072, 15007, 'A', 'APROVADOR', current_date - 1 + time '10:30'),
  (15081, 15008, 'V', 'VISTADOR', current_date - 1 + time '08:15'), (15091, 15009, 'R', 'APROVADOR', current_date - 1 + time '11:00'),
  (15031, 15003, 'A', 'APROVADOR', current_date - 10 + time '10:00'), (15041, 15004, 'A', 'APROVADOR', current_date - 10 + time '10:00');
INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, retorno) VALUES
  (15101, 1510, 15010, NULL), (15102, 1510, 15001, 'S');
INSERT INTO tulva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento) VALUES
  (15121, 15012, 151, '30'), (15122, 15012, 152, 'VER CONTRATO'), (15123, 15012, 153, '99');
-- The bank register: Banco do Brasil with a homologated boleto account whose correspondent
-- account is Caixa's (a correspondent bank), and Santander with its cheque layout; statement
-- histories of both kinds, financial products, statement rows and a product of Santander.
INSERT INTO tulva_fin.banco (codigo_banco, nome, home_page, banco_correspondente, leiaute_pagfor, numero_inicial_remessa_pagfor,
                             quantidade_linhas, largura, quantidade_cheques, impressao_oitavos, linha_valor, coluna_valor,
                             linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal,
                             linha_data, coluna_data, linha_ano, coluna_ano, ano_quantidade_casas, descricao_vencimento,
                             tipo_numeracao_boleto, numero_documento_boleto, cidade) VALUES
  (1, 'BANCO DO BRASIL', 'www.bb.com.br', 0, 'CNAB 240', '1', 12, 66, 2, 0, 2, 48, 4, 5, 5, 5, 7, 5, 9, 20, 9, 56, 4, 'BOM PARA ', 'B', 'T', 'CAMPINAS'),
  (104, 'CAIXA ECONOMICA FEDERAL', 'www.caixa.gov.br', 1, 'CNAB 240', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 'BOM PARA ', 'B', 'T', NULL),
  (33, 'SANTANDER', 'www.santander.com.br', 0, 'CNAB 400', '7', 14, 70, 1, 1, 3, 50, 5, 6, 6, 4, 8, 6, 10, 22, 10, 60, 2, 'BOM PARA ', 'B', 'T', 'SOROCABA')
  ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES
  (1501, 1, '0001'), (1504, 104, '0104'), (1533, 33, '0033');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, seq_conta_correspondente) VALUES
  (1501, 1501, 1, '10101', 1504), (1504, 1504, 1, '10401', NULL), (1533, 1533, 1, '03301', NULL);
INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente) VALUES (1501, 1, 1501);
INSERT INTO tulva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('CR15', 'CREDITO EM CONTA', 'C'), ('DB15', 'DEBITO EM CONTA', 'D') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) VALUES
  (1511, 'DEPOSITO RECEBIDO', 'CR15'), (1512, 'COBRANCA LIQUIDADA', 'CR15'), (1521, 'TARIFA BANCARIA', 'DB15'),
  (1522, 'PAGAMENTO FORNECEDOR', 'DB15');
INSERT INTO tulva_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
  (1501, 'DESCONTO DE DUPLICATAS'), (1502, 'CONTA GARANTIDA'), (1503, 'ANTECIPACAO DE RECEBIVEIS');
INSERT INTO tulva_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente,
                                                     codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato,
                                                     forma_busca_hist_bancario) VALUES
  (1501, 33, 'DEP DINHEIRO', 1511, NULL, 1, 0), (1502, 33, 'TAR', NULL, 1521, 1, 1);
INSERT INTO tulva_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) VALUES (1501, 1502, 33);
-- Barcode types: the FEBRABAN boleto layout (its six barcode fields and the digitable line) as the
-- default of every bank with boleto rules, and bank 1's second type of five barcode fields. The
-- banks missing here are added by code (their names are not read); bank 77 stays without types.
INSERT INTO tulva_fin.banco (codigo_banco, nome)
SELECT b, 'BANCO ' || lpad(b::text, 3, '0')
  FROM unnest(ARRAY[1, 4, 21, 33, 77, 94, 104, 212, 224, 237, 246, 275, 329, 341, 347, 356, 399, 409, 422, 453, 457, 479, 604,
                    643, 653, 707, 745, 748, 756]) AS b
    ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO tulva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (1501, 1, 'PADRAO FEBRABAN', 1), (1502, 1, 'CONVENIO SEM CAMPO LIVRE', 0), (1533, 33, 'PADRAO FEBRABAN', 1),
  (1537, 237, 'PADRAO FEBRABAN', 1), (1541, 341, 'PADRAO FEBRABAN', 1);
INSERT INTO tulva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
SELECT 15000 + b, b, 'PADRAO FEBRABAN', 1
  FROM unnest(ARRAY[4, 21, 94, 104, 212, 224, 246, 275, 329, 347, 356, 399, 409, 422, 453, 457, 479, 604, 643, 653, 707, 745,
                    748, 756]) AS b;
INSERT INTO tulva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao,
                                     posicao, tamanho)
SELECT t.id * 10 + c.ordem, t.id, NULL, c.tipo, c.ordem, c.nome, c.descricao, c.posicao, c.tamanho
  FROM (SELECT id_tipo_codbar FROM tulva_fin.tipo_codbar WHERE codigo_barra_padrao = 1) AS t (id)
 CROSS JOIN (VALUES (0, 1, 'CODIGO_BANCO', 'Banco', 1, 3), (0, 2, 'MOEDA', 'Moeda', 4, 1),
                    (0, 3, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1), (0, 4, 'FATOR_VENCIMENTO', 'Fator Vencimento', 6, 4),
                    (0, 5, 'VALOR_DOCUMENTO', 'Valor', 10, 10), (0, 6, 'CAMPO_LIVRE', 'Campo Livre', 20, 25),
                    (1, 7, 'LINHA_DIGITAVEL_BOLETO', 'Linha Digitável', 1, 47)) AS c (tipo, ordem, nome, descricao, posicao, tamanho);
INSERT INTO tulva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo, descricao,
                                     posicao, tamanho) VALUES
  (15021, 1502, NULL, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3), (15022, 1502, NULL, 0, 2, 'MOEDA', 'Moeda', 4, 1),
  (15023, 1502, NULL, 0, 3, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1), (15024, 1502, NULL, 0, 4, 'FATOR_VENCIMENTO', 'Fator', 6, 4),
  (15025, 1502, NULL, 0, 5, 'VALOR_DOCUMENTO', 'Valor', 10, 10), (15026, 1502, NULL, 1, 1, 'LINHA_DIGITAVEL_BOLETO', 'Linha', 1, 47);
-- The occurrence kinds of the "Ocorrências" tab: the rebate asking for its amount, a new title
-- number ("U") and bank number ("R") prefilled from the title, a new due date, a text fixed to
-- ".", a value kind ("V"), a note without complement, a kind open only to another user; the user
-- may delete occurrences. Title 15010 carries an entry note's automatic "(CVF)" row and a
-- logistics occurrence's row.
UPDATE tulva_fin.ocorrencia_pagar SET complemento = 1 WHERE id_ocorrencia_pagar = 151;
INSERT INTO tulva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, complemento, campo_modificacao,
                                        tipo_modificacao, atualiza_titulo) VALUES
  (154, 'ALTERA NUMERO DO TITULO', 'C', 1, 'U', NULL, 1), (155, 'ALTERA NUMERO BANCARIO', 'C', 1, 'R', NULL, 1),
  (156, 'PRORROGA VENCIMENTO', 'D', 1, NULL, NULL, 1), (157, 'CONFERIDO', 'C', 1, 'G', NULL, 0),
  (158, 'VALOR A CONFIRMAR', 'V', 1, NULL, NULL, 0), (159, 'AVISO AO FORNECEDOR', NULL, 0, NULL, NULL, 0),
  (160, 'BLOQUEIO DIRETORIA', 'C', 1, NULL, NULL, 0);
INSERT INTO tulva_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (160, 'DIRETOR');
UPDATE tulva_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE codigo_funcionario = 1501;
INSERT INTO tulva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data,
                                            usuario, observacao, data_criacao, origem, sequencial_nota_entrada) VALUES
  (15124, 15010, 159, '.', current_date - 2, 'CVF', '(CVF) Vencimento ajustado pela regra de dias fixos da nota 1511',
   current_date - 2 + time '08:00', 'A', 1511),
  (15125, 15010, 159, '.', current_date - 1, tulva.usuario_banco(), 'Ocorrência de entrega', current_date - 1 + time '09:00', NULL, NULL);
INSERT INTO tulva_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia) VALUES (1512, 15125);
-- Payment codes of the social-security guide the modality window looks up.
INSERT INTO tulva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
  (1501, '2100', 'EMPRESAS EM GERAL - CNPJ'), (1502, '2208', 'EMPRESAS EM GERAL - CEI'),
  (1503, '1007', 'CONTRIBUINTE INDIVIDUAL - RECOLHIMENTO MENSAL');
-- The banks with a page in the payment modality window pay electronically: each has its
-- remittance routine and a payment layout (Bradesco's PAGFOR unless a test says CNAB 240); the
-- other banks are registered without one.
UPDATE tulva_fin.banco
   SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_' || CASE codigo_banco
         WHEN 1 THEN 'brasil' WHEN 33 THEN 'santander' WHEN 237 THEN 'bradesco' WHEN 341 THEN 'itau' WHEN 356 THEN 'real'
         WHEN 399 THEN 'hsbc' WHEN 409 THEN 'unibanco' WHEN 422 THEN 'safra' WHEN 745 THEN 'citibank' ELSE 'cnab240' END,
       leiaute_pagfor = COALESCE(leiaute_pagfor, CASE WHEN codigo_banco = 237 THEN 'PAGFOR' ELSE 'CNAB 240' END)
 WHERE codigo_banco IN (1, 33, 237, 341, 356, 399, 409, 422, 745, 756);
