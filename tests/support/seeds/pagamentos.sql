-- Supplier payments of company 1 (seed "empresa" first), one payment per writer, all paid on
-- 16/03/2026 (a Monday): accounts 7001 of Bradesco (PAGFOR), 7002 of Safra and 7003 of Banco do
-- Brasil (CNAB 240), each with its payment parameters (files under /tmp until a test points them
-- elsewhere), and 7004 of Itaú, the destination of the transfers. Suppliers 7001 (a company with
-- an accented name, valid CNPJ), 7002 (a person, valid CPF), 7003 (an invalid CNPJ). Payments
-- 7001 (PAGFOR: one title per modality and a transfer), 7002 (Safra: credit, cheque, boletos and a
-- transfer), 7003 (Banco do Brasil: credits, boletos, a bill with FGTS and the taxes, in seven
-- batches). Titles 7101-7199, modalities 7101-7199 (one per title, the same key), items 7101-7199.
INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor, codigo_ispb)
VALUES (237, 'BRADESCO', 'ex_gera_pagamento_eletronico_bradesco ', 'CNAB 500', '60746948'),
       (422, 'BANCO SAFRA', 'ex_gera_pagamento_eletronico_safra', 'CNAB 400', '58160789'),
       (1, 'BANCO DO BRASIL', 'ex_gera_pagamento_eletronico_brasil', 'CNAB 240', '00000000'),
       (341, 'ITAU UNIBANCO', NULL, NULL, '60701190'),
       (104, 'CAIXA', NULL, NULL, '00360305')
ON CONFLICT (codigo_banco) DO UPDATE
   SET remessa_pagamento_eletronico = excluded.remessa_pagamento_eletronico, leiaute_pagfor = excluded.leiaute_pagfor,
       codigo_ispb = excluded.codigo_ispb;
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (7001, 237, '3069', '0', 'BRADESCO CENTRO'), (7002, 422, '0012', '5', 'SAFRA PAULISTA'),
       (7003, 1, '1234', '5', 'BB CAMPO GRANDE'), (7004, 341, '0500', '1', 'ITAU CENTRO');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                      nome, identificacao_empresa, codigo_convenio_pagfor, conta_complementar)
VALUES (7001, 7001, 1, '12345', '6', 'PAGAMENTOS BRADESCO', '1234567', NULL, '7654321'),
       (7002, 7002, 1, '99887', '1', 'PAGAMENTOS SAFRA', '87654321', NULL, NULL),
       (7003, 7003, 1, '55443', 'X', 'PAGAMENTOS BB', NULL, '123456789', NULL),
       (7004, 7004, 1, '4321', '9', 'RESERVA ITAU', NULL, NULL, NULL);
INSERT INTO tulva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa, sequencial_paga_eletronico)
VALUES (7001, '/tmp', 4), (7002, '/tmp', NULL), (7003, '/tmp', 0);

INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, email, fone)
VALUES (7001, 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 'Avenida Paulista', '1000', 'Bela Vista', 'São Paulo', 'SP', '01310-100',
        'contas@acougue.test', '1133334444'),
       (7002, 'Maria da Conceição', 'F', '529.982.247-25', 'Rua das Flores', '12', 'Centro', 'Campo Grande', 'MS', '79002-010', NULL, NULL),
       (7003, 'Transportes Errados SA', 'J', '11.222.333/0001-00', 'Rua Um', '1', 'Centro', 'Dourados', 'MS', '79800-000', NULL, NULL);

INSERT INTO tulva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, numero_pagamento,
                                            data_pagamento, tipo, situacao)
VALUES (7001, 1, 7001, 31, '2026-03-16', 'E', 'A'),
       (7002, 1, 7002, 32, '2026-03-16', 'E', 'A'),
       (7003, 1, 7003, 33, '2026-03-16', 'E', 'A');

-- Titles: due on 20/03/2026 (first due date the same) unless a case says otherwise.
INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, origem, data_emissao,
                                    data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, tipo_desconto,
                                    data_desconto, despesas, abatimento)
VALUES
  -- PAGFOR
  (7101, 1, 7001, '123-4/01', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1000, 0, 0, 2, 'P', '2026-03-18', 0, 0),
  (7102, 1, 7002, 'OP-7102', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 250.5, 0, 0, 0, 'P', NULL, 0, 0),
  (7103, 1, 7001, 'NF 7103', 'M', '2026-02-20', '2026-03-13', '2026-03-13', 800, 10, 0.5, 0, 'P', NULL, 0, 0),
  (7104, 1, 7002, 'REC-7104', 'L', '2026-03-01', '2026-03-20', '2026-03-20', 90, 0, 0, 0, 'P', NULL, 0, 0),
  (7105, 1, 7001, 'NF 7105', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1500, 0, 0, 0, 'P', NULL, 5.25, 0),
  (7106, 1, 7001, 'NF 7106', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 2200, 0, 0, 0, 'P', NULL, 0, 0),
  (7107, 1, 7001, 'DDA 7107', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 410, 0, 0, 0, 'P', NULL, 0, 0),
  (7108, 1, 7001, 'BOL 7108', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 333.33, 0, 0, 0, 'P', NULL, 0, 0),
  (7109, 1, 7001, 'BOL 7109', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 720, 0, 0, 0, 'P', NULL, 0, 0),
  -- Safra
  (7121, 1, 7001, '55-1/2026', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1200, 0, 0, 0, 'P', NULL, 0, 0),
  (7122, 1, 7002, 'CH 7122', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 300, 0, 0, 0, 'P', NULL, 0, 0),
  (7123, 1, 7001, 'BOL 7123', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 500, 0, 0, 10, 'V', '2026-03-18', 0, 0),
  (7124, 1, 7001, 'BOL 7124', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 640, 0, 0, 10, 'V', '2026-03-18', 0, 0),
  (7125, 1, 7002, 'DOC 7125', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 75, 0, 0, 0, 'P', NULL, 0, 0),
  -- Banco do Brasil
  (7141, 1, 7001, 'NF 7141', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1000, 0, 0, 0, 'P', NULL, 0, 0),
  (7142, 1, 7002, 'NF 7142', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 350, 0, 0, 0, 'P', NULL, 0, 0),
  (7143, 1, 7001, 'NF 7143', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 4999.99, 0, 0, 0, 'P', NULL, 0, 0),
  (7144, 1, 7001, 'ORDEM 7144', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 120, 0, 0, 0, 'P', NULL, 0, 0),
  (7145, 1, 7001, 'BOL 7145', 'M', '2026-03-01', '2026-03-27', '2026-03-27', 450, 0, 0, 0, 'P', NULL, 0, 0),
  (7146, 1, 7001, 'BOL 7146', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 980, 2.5, 0.1, 5, 'V', '2026-03-18', 1, 10),
  (7147, 1, 7001, 'FGTS 7147', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 610.4, 0, 0, 0, 'P', NULL, 0, 0),
  (7148, 1, 7001, 'DARF 7148', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1234.56, 12.3, 0, 0, 'P', NULL, 0, 0),
  (7149, 1, 7001, 'GPS 7149', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 880, 0, 0, 0, 'P', NULL, 0, 0),
  (7150, 1, 7001, 'SIMPLES 7150', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 150, 1.5, 0, 0, 'P', NULL, 0, 0),
  (7151, 1, 7001, '2026/000123-45', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 321, 3.21, 0, 0, 'P', NULL, 0, 0),
  (7152, 1, 7001, 'GARE 7152', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 999.99, 9.99, 0, 0, 'P', NULL, 0, 0);

INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
        modalidade_pagamento, descricao_modalidade, codigo_indice, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
        codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
        tipo_conta, codigo_compensacao, finalidade_doc, tipo_documento, campo_livre, instrucao, carteira, nosso_numero, fator_vencimento,
        digito_codigo_barra, valor_documento, moeda, codigo_barra_boleto, codigo_rastreamento, reconhecimento_divida,
        codigo_motivo_alegacao, hora_consulta_saldo, indicativo_forma_pagamento)
VALUES
  (7101, 7101, 1000, 237, '01', 'Crédito Conta Corrente', 1, NULL, NULL, NULL, 237, '3069', '0', '7788', '1', 'CC', NULL, NULL, '01',
   NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, '10:30', NULL),
  (7102, 7102, 250.5, 237, '02', 'Cheque OP', 1, NULL, NULL, NULL, 237, '3070', '1', NULL, NULL, NULL, NULL, NULL, '04',
   NULL, 'Entregar na portaria às 8h', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7103, 7103, 800, 237, '03', 'DOC', 1, NULL, NULL, NULL, 341, '0500', '1', '998877', '12', '01', NULL, '01', '04',
   'C', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7104, 7104, 90, 237, '05', 'Crédito Conta Poupança', 1, NULL, NULL, NULL, 237, '3069', '0', '5566', '7', 'PP', NULL, NULL, '05',
   NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7105, 7105, 1494.75, 237, '07', 'TED CIP', 1, 'José da Silva', 'F', '111.444.777-35', 341, '0500', '1', '1234', '5', '01', NULL,
   '05', '04', 'D', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7106, 7106, 2200, 237, '08', 'TED STR', 1, NULL, NULL, NULL, 104, '0001', '2', '445566', '3', '02', NULL, '10', '04',
   'C', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7107, 7107, 410, 237, '30', 'Rastreamento', 1, NULL, NULL, NULL, 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '04',
   '1234567890123456789012345', NULL, NULL, NULL, NULL, '7', 0, '9', NULL, 'RAST7107', '01', '0001', NULL, NULL),
  (7108, 7108, 333.33, 237, '31', 'Título Bradesco', 1, NULL, NULL, NULL, 237, '3069', '0', '12345', '6', NULL, NULL, NULL, '04',
   '3069090000012345601234560', NULL, '09', '00000012345', '1011', '4', 333.33, '9', NULL, NULL, NULL, NULL, NULL, NULL),
  (7109, 7109, 720, 237, '31', 'Título outros bancos', 1, NULL, NULL, NULL, 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '04',
   '1090012345678901234567890', NULL, NULL, NULL, '1011', '8', 0, '9', NULL, NULL, NULL, NULL, NULL, NULL),
  (7121, 7121, 1200, 422, 'TED', 'TED', 1, NULL, NULL, NULL, 341, '500', '1', '998877', '1', NULL, NULL, NULL, 'DUP',
   NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, '01'),
  (7122, 7122, 300, 422, 'CHQ', 'Cheque', 1, 'Maria Conceição Sá', 'F', '529.982.247-25', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, 'REC', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, '01'),
  (7123, 7123, 490, 422, 'COB', 'Boleto', 1, NULL, NULL, NULL, 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'BLQ',
   NULL, NULL, NULL, '12345678901234567890', NULL, NULL, 500, NULL, '34191123400000500001090012345678901234567890', NULL, NULL,
   NULL, NULL, '01'),
  (7124, 7124, 640, 422, 'CAB', 'Boleto sem valor', 1, NULL, NULL, NULL, 104, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'BLQ',
   NULL, NULL, NULL, '987654321', NULL, NULL, 0, NULL, '10491123400000000001090012345678901234567890', NULL, NULL,
   NULL, NULL, '01'),
  (7125, 7125, 75, 422, 'DOC', 'DOC', 1, NULL, NULL, NULL, 104, '1', '2', '445566', '3', NULL, NULL, NULL, 'NF',
   NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, '01');

-- Banco do Brasil: batches (20, 01), (20, 03), (20, 10), (98, 30), (98, 31), (22, 11), (22, 16), (22, 17), (22, 18),
-- (22, 21), (22, 22).
INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
        modalidade_pagamento, descricao_modalidade, codigo_indice, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
        codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
        tipo_conta, codigo_compensacao, finalidade_doc, campo_livre, fator_vencimento, digito_codigo_barra, valor_documento,
        codigo_barra_boleto, nosso_numero, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_sacador,
        tipo_pessoa_sacador, cnpj_cpf_sacador, pagamento_fgts, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social,
        nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio, numero_referencia_tributo,
        valor_outras_entidades, valor_receita_bruta_acumulada, inscricao_estadual, codigo_divida_ativa, numero_parcela_notificacao)
VALUES
  (7141, 7141, 1000, 1, '01', 'Crédito em Conta', 1, NULL, NULL, NULL, 1, '1234', '5', '667788', 'X', 'CC', NULL, '20',
   NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL),
  (7142, 7142, 350, 1, '01', 'Crédito em Conta', 1, 'Maria da Conceição', 'F', '529.982.247-25', 1, '4321', '0', '1122', '33', 'CC', NULL,
   '20', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL),
  (7143, 7143, 4999.99, 1, '03', 'DOC/TED', 1, NULL, NULL, NULL, 341, '0500', '1', '998877', '1', 'CC', '018', '20',
   NULL, NULL, NULL, 4999.99, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL),
  (7144, 7144, 120, 1, '10', 'Ordem de Pagamento', 1, NULL, NULL, NULL, 1, '1234', '5', NULL, NULL, NULL, NULL, '20',
   NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   0, 0, NULL, NULL, NULL),
  (7145, 7145, 450, 1, '31', 'Título Outros Bancos', 1, NULL, NULL, NULL, 341, NULL, NULL, NULL, NULL, NULL, NULL, '98',
   '1090012345678901234567890', NULL, '0', 0, NULL, '109/00123456-7', 'Frigorífico Teste Ltda', 'J', '12.345.678/0001-90',
   NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7146, 7146, 980, 1, '30', 'Título BB', 1, 'Distribuidora Ávila', 'J', '11.222.333/0001-81', 1, NULL, NULL, NULL, NULL, NULL, NULL, '98',
   '0000001234567000012345617', '1010', '5', 985.5, NULL, '12345670000123456', 'Frigorífico Teste Ltda', 'J', '12.345.678/0001-90',
   'Sacador Avalista Ltda', 'J', '11.222.333/0001-81', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7147, 7147, 610.4, 1, '11', 'Contas e Tributos com Código de Barras', 1, 'Caixa Econômica Federal', 'J', NULL, 104, NULL, NULL, NULL,
   NULL, NULL, NULL, '22', NULL, NULL, NULL, 0, '85800000006104000011234567890123456789012345', 'FGTS-7147', NULL, NULL, NULL,
   NULL, NULL, NULL, 1, 'FGTS000000012345', '123456789', '01', NULL, '0115', 1, '12.345.678/0001-90', NULL, NULL,
   0, 0, NULL, NULL, NULL),
  (7148, 7148, 1234.56, 1, '16', 'DARF Normal', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL,
   0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, 'Frigorífico Teste Ltda', '2089', 1, '12.345.678/0001-90',
   '28022026', '00000000000012345', 5.5, 0, NULL, NULL, NULL),
  (7149, 7149, 880, 1, '17', 'GPS', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL,
   0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, 'Frigorífico Teste Ltda', '2100', 1, '12.345.678/0001-90',
   '022026', NULL, 80, 0, NULL, NULL, NULL),
  (7150, 7150, 150, 1, '18', 'DARF Simples', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL,
   0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, 'Frigorífico Teste Ltda', '6106', 1, '12.345.678/0001-90',
   '28022026', NULL, 0, 10000, NULL, NULL, NULL),
  (7151, 7151, 321, 1, '21', 'DARJ', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL,
   0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, 'Frigorífico Teste Ltda', '031', 1, '12.345.678/0001-90',
   '022026', NULL, 1.2, 0, '12.345.67-8', NULL, NULL),
  (7152, 7152, 999.99, 1, '22', 'GARE ICMS', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL,
   0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, 'Frigorífico Teste Ltda', '046-2', 1, '12.345.678/0001-90',
   '022026', NULL, 2, 0, '123.456.789.012', '1234567890123', '0000000000007');

INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
                                                 id_titulo_pagar_modalidade)
SELECT m.id_titulo_pagar_modalidade, CASE WHEN m.id_titulo_pagar_modalidade < 7121 THEN 7001
                                          WHEN m.id_titulo_pagar_modalidade < 7141 THEN 7002 ELSE 7003 END,
       m.sequencial_titulo_pagar, m.id_titulo_pagar_modalidade
  FROM tulva_fin.titulo_pagar_modalidade m WHERE m.id_titulo_pagar_modalidade BETWEEN 7101 AND 7199;
INSERT INTO tulva_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_corrente_destino,
                                                    valor, modalidade_pagamento, finalidade_doc)
VALUES (7191, 7001, 7004, 5000, '03', NULL), (7192, 7002, 7004, 2500, 'TED', NULL);
