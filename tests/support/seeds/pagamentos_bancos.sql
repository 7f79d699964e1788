-- Supplier payments of the CNAB 240 banks and the banks' own layouts, after "empresa" and
-- "pagamentos" (their suppliers 7001 and 7002, bank 341, account 7004 as the transfers'
-- destination), all of 16/03/2026: banks 356 (Real), 341 (Itaú), 33 (Santander), 399 (HSBC), 745
-- (Citibank) and 409 (Unibanco) with their writers, accounts 7011-7016 with their payment
-- parameters, payments 7011-7016 (one a bank), their titles and modalities 7301-7899 (the same
-- key; Real 73xx, Itaú 74xx, Santander 75xx, HSBC 76xx, Citibank 77xx, Unibanco 78xx), one
-- item each, and the transfers 7391, 7492 and 7694. Titles are due on 20/03/2026 unless a case
-- says otherwise; a title due on 13/03/2026 is three days late.
INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor, codigo_ispb)
VALUES (356, 'BANCO REAL', 'ex_gera_pagamento_eletronico_real', 'CNAB 240', '33066408'),
       (33, 'BANCO SANTANDER', 'ex_gera_pagamento_eletronico_santander', 'CNAB 240', '90400888'),
       (399, 'HSBC BANK BRASIL', 'ex_gera_pagamento_eletronico_hsbc', 'CNAB 240', '01701201'),
       (745, 'CITIBANK', 'ex_gera_pagamento_eletronico_citibank', 'CNAB 600', '33479023'),
       (409, 'UNIBANCO', 'ex_gera_pagamento_eletronico_unibanco', 'CNAB 320', '33700394')
ON CONFLICT (codigo_banco) DO UPDATE
   SET nome = excluded.nome, remessa_pagamento_eletronico = excluded.remessa_pagamento_eletronico,
       leiaute_pagfor = excluded.leiaute_pagfor, codigo_ispb = excluded.codigo_ispb;
UPDATE tulva_fin.banco SET remessa_pagamento_eletronico = 'ex_gera_pagamento_eletronico_itau', leiaute_pagfor = 'CNAB 240'
 WHERE codigo_banco = 341;
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (7011, 356, '0987', '6', 'REAL CENTRO'), (7012, 341, '0500', '1', 'ITAU PAGAMENTOS'),
       (7013, 33, '4455', '7', 'SANTANDER CENTRO'), (7014, 399, '0123', '4', 'HSBC CENTRO'),
       (7015, 745, '0001', '0', 'CITIBANK PAULISTA'), (7016, 409, '0321', '9', 'UNIBANCO CENTRO');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                      nome, identificacao_empresa, codigo_convenio_pagfor)
VALUES (7011, 7011, 1, '7654321', '0', 'PAGAMENTOS REAL', NULL, NULL),
       (7012, 7012, 1, '54321', '7', 'PAGAMENTOS ITAU', NULL, NULL),
       (7013, 7013, 1, '13000456', '3', 'PAGAMENTOS SANTANDER', '998877665544', NULL),
       (7014, 7014, 1, '654321', '98', 'PAGAMENTOS HSBC', '4321', NULL),
       (7015, 7015, 1, '2233445566', '1', 'PAGAMENTOS CITIBANK', NULL, NULL),
       (7016, 7016, 1, '112233', '4', 'PAGAMENTOS UNIBANCO', NULL, NULL);
INSERT INTO tulva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa, sequencial_paga_eletronico)
VALUES (7011, '/tmp', 0), (7012, '/tmp', 0), (7013, '/tmp', 0), (7014, '/tmp', 0), (7015, '/tmp', 0), (7016, '/tmp', 0);
INSERT INTO tulva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao)
VALUES (7401, '2100', 'Empresas em geral');

INSERT INTO tulva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, numero_pagamento,
                                            data_pagamento, tipo, situacao)
VALUES (7011, 1, 7011, 41, '2026-03-16', 'E', 'A'), (7012, 1, 7012, 42, '2026-03-16', 'E', 'A'),
       (7013, 1, 7013, 43, '2026-03-16', 'E', 'A'), (7014, 1, 7014, 44, '2026-03-16', 'E', 'A'),
       (7015, 1, 7015, 45, '2026-03-16', 'E', 'A'), (7016, 1, 7016, 46, '2026-03-16', 'E', 'A');

INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, numero_titulo_banco, origem,
                                    data_emissao, data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto,
                                    tipo_desconto, data_desconto, despesas, abatimento, desconto_diario, observacao_pagfor)
VALUES
  -- Real: a late credit with a dated discount, a credit of modality 21 with an abatement and a
  -- daily discount, boletos without and with a document value, a bill with FGTS, six taxes.
  (7301, 1, 7001, 'NF 7301', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 1000, 2, 0.5, 10, 'V', '2026-03-18', 0, 0, 0, NULL),
  (7302, 1, 7002, 'NF 7302', '.', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 300, 0, 0, 0, 'P', NULL, 0, 5, 1, NULL),
  (7303, 1, 7001, 'BOL 7303', '.', 'M', '2026-03-01', '2026-03-27', '2026-03-27', 450, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7304, 1, 7001, 'BOL 7304', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 980, 0, 0, 0, 'P', NULL, 1, 0, 0, NULL),
  (7305, 1, 7001, 'FGTS 7305', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 610.4, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7306, 1, 7001, 'DARF 7306', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1234.56, 12.3, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7307, 1, 7001, 'GPS 7307', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 880, 5, 1, 0, 'P', NULL, 0, 0, 0, NULL),
  (7308, 1, 7001, 'SIMPLES 7308', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 150, 1.5, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7309, 1, 7001, 'GARE 7309', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 999.99, 9.99, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7310, 1, 7001, 'IPVA 7310', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 500, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7311, 1, 7001, 'LIC 7311', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 120, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  -- Itaú: credits at 341 and at another bank, an order, PIX by key and by QR code, a late boleto
  -- with abatement and discount, a bill, five taxes.
  (7401, 1, 7001, 'NF 7401', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1000, 0, 0, 2, 'P', '2026-03-18', 0, 0, 0, NULL),
  (7402, 1, 7002, 'NF 7402', '.', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 350, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7403, 1, 7001, 'OP 7403', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 250.5, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7404, 1, 7001, 'PIX 7404', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 90, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7405, 1, 7001, 'PIX 7405', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 75, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7406, 1, 7001, 'BOL 7406', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 980, 2.5, 0.1, 5, 'V', '2026-03-18', 0, 10, 0, NULL),
  (7407, 1, 7001, 'CONTA 7407', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 610.4, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7408, 1, 7001, 'GPS 7408', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 880, 5, 1, 0, 'P', NULL, 0, 0, 0, NULL),
  (7409, 1, 7001, 'DARF 7409', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1234.56, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7410, 1, 7001, 'SIMPLES 7410', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 150, 1.5, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7411, 1, 7001, 'GARE 7411', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 999.99, 9.99, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7412, 1, 7001, 'IPVA 7412', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 500, 0, 0, 25, 'V', '2026-03-18', 0, 0, 0, NULL),
  (7413, 1, 7001, 'DPVAT 7413', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 110, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  -- Santander: credits (one late), an identified credit order, a boleto, seven taxes, a bill.
  (7501, 1, 7001, 'NF 7501', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1000, 0, 0, 0, 'P', NULL, 0, 0, 0, 'Pagamento de março'),
  (7502, 1, 7002, 'NF 7502', '.', 'D', '2026-03-01', '2026-03-13', '2026-03-13', 350, 0, 0.5, 0, 'P', NULL, 0, 0, 0, NULL),
  (7503, 1, 7001, 'OCT 7503', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 420, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7504, 1, 7001, 'BOL 7504', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 980, 0, 0, 0, 'P', NULL, 1, 0, 0, NULL),
  (7505, 1, 7001, 'GPS 7505', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 880, 5, 1, 0, 'P', NULL, 0, 0, 0, NULL),
  (7506, 1, 7001, 'DARF 7506', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1234.56, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7507, 1, 7001, 'SIMPLES 7507', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 150, 1.5, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7508, 1, 7001, 'GARE 7508', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 999.99, 9.99, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7509, 1, 7001, 'IPVA 7509', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 500, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7510, 1, 7001, 'LIC 7510', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 120, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7511, 1, 7001, 'DPVAT 7511', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 110, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7512, 1, 7001, 'CONTA 7512', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 610.4, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  -- HSBC: a late credit with expenses, fine and interest, an order, a DOC, a TED, an INSS payment,
  -- a boleto with an abatement and one with a fine only.
  (7601, 1, 7001, 'NF 7601', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 1000, 2, 0.5, 0, 'P', NULL, 10, 0, 0, NULL),
  (7602, 1, 7001, 'OP 7602', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 250, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7603, 1, 7001, 'DOC 7603', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 800, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7604, 1, 7002, 'TED 7604', '.', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 1494.75, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7605, 1, 7001, 'INSS 7605', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 880, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7606, 1, 7001, 'BOL 7606', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 333.33, 2, 0, 0, 'P', NULL, 0, 5, 0, NULL),
  (7607, 1, 7001, 'BOL 7607', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 720, 3, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  -- Citibank: a favoured party at 745 with a dated discount, one at another bank, an
  -- administrative cheque of a branch.
  (7701, 1, 7001, 'NF 7701', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1000, 0, 0, 10, 'V', '2026-03-18', 0, 0, 0, NULL),
  (7702, 1, 7002, 'NF 7702', '.', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 350, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7703, 1, 7001, 'CHQ 7703', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 450, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  -- Unibanco: one title per record.
  (7801, 1, 7001, 'NF 7801', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1000, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7802, 1, 7002, 'NF 7802', '.', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 350, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7803, 1, 7001, 'NF 7803', 'OC-4567', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 800, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7804, 1, 7001, 'NF 7804', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 120, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7805, 1, 7001, 'SIMPLES 7805', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 150, 1.5, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7806, 1, 7001, 'DARF 7806', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1234.56, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL),
  (7807, 1, 7001, 'GPS 7807', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 880, 5, 1, 0, 'P', NULL, 0, 0, 0, NULL),
  (7808, 1, 7001, 'BOL 7808', '.', 'M', '2026-03-01', '2026-03-13', '2026-03-13', 720, 0, 0.5, 0, 'P', NULL, 0, 0, 0, NULL),
  (7809, 1, 7001, 'BOL 7809', '.', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 333.33, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL);

-- The modalities: one per title, the same key; the paying bank gives the modality its meaning.
INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
        modalidade_pagamento, descricao_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
        codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor,
        digito_conta_fornecedor, codigo_compensacao, finalidade_doc, tipo_documento, campo_livre, fator_vencimento,
        digito_codigo_barra, valor_documento, carteira, nosso_numero, codigo_barra_boleto, linha_digitavel_boleto,
        codigo_filial, pagamento_fgts, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social)
VALUES
  -- Real
  (7301, 7301, 1000, 356, '01', 'Crédito em Conta', 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 237, '3069', '0', '7788', '1', '018',
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7302, 7302, 300, 356, '21', 'Crédito Real', 'Maria da Conceição', 'F', '529.982.247-25', 356, '0987', '6', '112233', '45', '000',
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7303, 7303, 450, 356, '30', 'Título Real', 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 356, NULL, NULL, NULL, NULL, NULL,
   '98', NULL, '1090012345678901234567890', NULL, '0', 0, NULL, '109/00123456-7', NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7304, 7304, 980, 356, '31', 'Título Outros Bancos', 'Distribuidora Ávila', 'J', '11.222.333/0001-81', 341, NULL, NULL, NULL, NULL, NULL,
   '98', NULL, '0000001234567000012345617', '1010', '5', 985.5, NULL, '12345670000123456', NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7305, 7305, 610.4, 356, '11', 'Contas e Tributos', 'Caixa Econômica Federal', 'J', NULL, 104, NULL, NULL, NULL, NULL, NULL,
   '22', NULL, NULL, NULL, NULL, 0, NULL, 'FGTS-7305', '85800000006104000011234567890123456789012345', NULL, NULL, 1,
   'FGTS000000012345', '123456789', '01'),
  (7306, 7306, 1234.56, 356, '16', 'DARF', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7307, 7307, 880, 356, '17', 'GPS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7308, 7308, 150, 356, '18', 'DARF Simples', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7309, 7309, 999.99, 356, '22', 'GARE ICMS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7310, 7310, 500, 356, '25', 'IPVA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7311, 7311, 120, 356, '26', 'Licenciamento', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  -- Itaú (the supplier is the favoured party when none is named)
  (7401, 7401, 1000, 341, '01', 'Crédito em Conta', NULL, NULL, NULL, 341, '0500', '1', '12345', '6', NULL,
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7402, 7402, 350, 341, '01', 'Crédito em Conta', NULL, NULL, NULL, 237, '3069', '0', '7788', '12', NULL,
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7403, 7403, 250.5, 341, '02', 'Ordem de Pagamento', NULL, NULL, NULL, 341, '0500', '1', NULL, NULL, NULL,
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7404, 7404, 90, 341, '45', 'PIX Transferência', NULL, NULL, NULL, 341, NULL, NULL, NULL, NULL, NULL,
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7405, 7405, 75, 341, '47', 'PIX QR Code', NULL, NULL, NULL, 341, '0500', '1', '12345', '6', NULL,
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7406, 7406, 980, 341, '30', 'Título Itaú', 'Distribuidora Ávila', 'J', '11.222.333/0001-81', 341, NULL, NULL, NULL, NULL, NULL,
   '98', NULL, '0000001234567000012345617', '1010', '5', 985.5, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7407, 7407, 610.4, 341, '13', 'Concessionárias', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '22', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, '858000000061040000112345678901234567890123456789', NULL, 0, NULL, NULL, NULL),
  (7408, 7408, 880, 341, '17', 'GPS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7409, 7409, 1234.56, 341, '16', 'DARF', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7410, 7410, 150, 341, '18', 'DARF Simples', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7411, 7411, 999.99, 341, '22', 'GARE ICMS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7412, 7412, 500, 341, '25', 'IPVA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7413, 7413, 110, 341, '27', 'DPVAT', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  -- Santander
  (7501, 7501, 1000, 33, '01', 'Crédito em Conta', 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 237, '3069', '0', '7788', '1', '018',
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7502, 7502, 350, 33, '01', 'Crédito em Conta', 'Maria da Conceição', 'F', '529.982.247-25', 341, '0500', '1', '998877', '12', '700',
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7503, 7503, 420, 33, '35', 'OCT', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7504, 7504, 980, 33, '30', 'Título', 'Distribuidora Ávila', 'J', '11.222.333/0001-81', 341, NULL, NULL, NULL, NULL, NULL,
   '98', NULL, NULL, NULL, NULL, 985.5, NULL, NULL, '34195101000000985500000001234567000012345617', NULL, NULL, 0, NULL, NULL, NULL),
  (7505, 7505, 880, 33, '17', 'GPS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7506, 7506, 1234.56, 33, '16', 'DARF', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7507, 7507, 150, 33, '18', 'DARF Simples', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7508, 7508, 999.99, 33, '22', 'GARE ICMS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7509, 7509, 500, 33, '25', 'IPVA', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7510, 7510, 120, 33, '26', 'Licenciamento', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7511, 7511, 110, 33, '27', 'DPVAT', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7512, 7512, 610.4, 33, '11', 'Contas e Tributos', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, '85800000006104000011234567890123456789012345', NULL, NULL, 0, NULL, NULL, NULL),
  -- HSBC (the supplier is the favoured party when none is named)
  (7601, 7601, 1000, 399, '01', 'Crédito em Conta', NULL, NULL, NULL, 399, '1234', '5', '567890', '12', '000',
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7602, 7602, 250, 399, '02', 'Ordem de Pagamento', NULL, NULL, NULL, 399, '4321', '0', NULL, NULL, '000',
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7603, 7603, 800, 399, '03', 'DOC', NULL, NULL, NULL, 237, '3069', '0', '7788', '1', '700',
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7604, 7604, 1494.75, 399, '07', 'TED', NULL, NULL, NULL, 341, '0500', '1', '1234', '5', '018',
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7605, 7605, 880, 399, '34', 'INSS', NULL, NULL, NULL, 399, NULL, NULL, NULL, NULL, '000',
   '20', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7606, 7606, 333.33, 399, '31', 'Título HSBC', NULL, NULL, NULL, 399, '1234', '5', '567890', '12', NULL,
   '20', NULL, '3069090000012345601234560', '1011', '4', 333.33, '09', '00000012345', NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7607, 7607, 720, 399, '30', 'Título Outros Bancos', NULL, NULL, NULL, 341, NULL, NULL, NULL, NULL, NULL,
   '20', NULL, '1090012345678901234567890', '1011', '8', 720, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  -- Citibank
  (7701, 7701, 1000, 745, '01', 'Crédito em Conta', 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 745, '0001', '0', '1234567890123', '4',
   '018', NULL, '01', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7702, 7702, 350, 745, '03', 'DOC/TED', 'Maria da Conceição', 'F', '529.982.247-25', 237, '1234', '0', '7788', '1',
   '700', NULL, '01', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7703, 7703, 450, 745, '073', 'Cheque Administrativo', 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 745, NULL, NULL, NULL, NULL,
   '000', NULL, '04', NULL, NULL, NULL, 0, NULL, NULL, NULL, '34191090012345678901234567890123456789011010', '012', 0, NULL, NULL, NULL),
  -- Unibanco
  (7801, 7801, 1000, 409, '01', 'Crédito com endereço', 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 341, '0500', '1', '12345678', '12',
   '7', '1', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7802, 7802, 350, 409, '02', 'Crédito em Conta Unibanco', 'Maria da Conceição', 'F', '529.982.247-25', 409, '0123', '4', '0004567890', '5',
   '5', '1', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7803, 7803, 800, 409, '03', 'Pagamento com OC', 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 409, '0123', '4', '0004567890', '5',
   '5', '2', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7804, 7804, 120, 409, '04', 'Pagamento por endereço', 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 409, '0123', '4', NULL, NULL,
   '3', '1', NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7805, 7805, 150, 409, '05', 'DARF Simples', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '3', '1', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7806, 7806, 1234.56, 409, '06', 'DARF', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '3', '1', NULL, NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7807, 7807, 880, 409, '07', 'GPS', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '3', '1', '3', NULL, NULL, NULL, 0,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7808, 7808, 720, 409, '30', 'Cobrança Unibanco', 'Distribuidora Ávila', 'J', '11.222.333/0001-81', 409, NULL, NULL, NULL, NULL,
   NULL, '1', NULL, '1090012345678901234567890', NULL, NULL, 720, NULL, '12345678901', NULL, NULL, NULL, 0, NULL, NULL, NULL),
  (7809, 7809, 333.33, 409, '31', 'Título Outros Bancos', 'Distribuidora Ávila', 'J', '11.222.333/0001-81', 341, '0500', '1', '12345', '6',
   '3', '1', NULL, '1090012345678901234567890', '1011', '8', 333.33, NULL, '00000012345', NULL, NULL, NULL, 0, NULL, NULL, NULL);

-- The taxes' and PIX data.
UPDATE tulva_fin.titulo_pagar_modalidade
   SET nome_contribuinte = 'Frigorífico Teste Ltda', tipo_contribuinte = 1, id_contribuinte = '12.345.678/0001-90'
 WHERE id_titulo_pagar_modalidade IN (7305, 7306, 7307, 7308, 7309, 7310, 7311, 7407, 7408, 7409, 7410, 7411, 7412, 7413,
                                      7505, 7506, 7507, 7508, 7509, 7510, 7511, 7512, 7805, 7806, 7807);
UPDATE tulva_fin.titulo_pagar_modalidade SET nome_contribuinte = 'Companhia de Água', id_contribuinte = NULL, tipo_contribuinte = NULL
 WHERE id_titulo_pagar_modalidade IN (7407, 7512);
UPDATE tulva_fin.titulo_pagar_modalidade SET codigo_receita_tributo = '0115', tipo_contribuinte = 1, id_contribuinte = '12.345.678/0001-90'
 WHERE id_titulo_pagar_modalidade = 7305;
UPDATE tulva_fin.titulo_pagar_modalidade SET codigo_receita_tributo = '2089', exercicio = '28022026', numero_referencia_tributo = '00000000000012345'
 WHERE id_titulo_pagar_modalidade IN (7306, 7409, 7506, 7806);
UPDATE tulva_fin.titulo_pagar_modalidade SET codigo_receita_tributo = '2100', exercicio = '022026', id_parametro_pagamento_inss = 7401
 WHERE id_titulo_pagar_modalidade IN (7307, 7408, 7505, 7807, 7605);
UPDATE tulva_fin.titulo_pagar_modalidade SET codigo_receita_tributo = '6106', exercicio = '28022026', valor_receita_bruta_acumulada = 10000
 WHERE id_titulo_pagar_modalidade IN (7308, 7410, 7507, 7805);
UPDATE tulva_fin.titulo_pagar_modalidade
   SET codigo_receita_tributo = '046-2', exercicio = '022026', inscricao_estadual = '123.456.789.012', codigo_divida_ativa = '1234567890123',
       numero_parcela_notificacao = '0000000000007', valor_honorario = 12.5
 WHERE id_titulo_pagar_modalidade IN (7309, 7411, 7508);
UPDATE tulva_fin.titulo_pagar_modalidade
   SET exercicio = '2026', renavam = '00123456789', novo_renavam = '98765432109', unidade_federativa = 'MS', codigo_municipio = '9051',
       placa = 'ABC1D23', numero_parcela_notificacao = '1'
 WHERE id_titulo_pagar_modalidade IN (7310, 7311, 7412, 7413, 7509, 7510, 7511);
UPDATE tulva_fin.titulo_pagar_modalidade SET tipo_chave = '03', chave_pix = 'contas@acougue.test' WHERE id_titulo_pagar_modalidade = 7404;
UPDATE tulva_fin.titulo_pagar_modalidade
   SET pix_qrcode = '00020126330014BR.GOV.BCB.PIX0111112223330008152040000530398654067.005802BR', chave_pix = '11222333000181'
 WHERE id_titulo_pagar_modalidade = 7405;
UPDATE tulva_fin.titulo_pagar_modalidade
   SET razao_social_pagador = 'Frigorífico Teste Ltda', tipo_pessoa_pagador = 'J', cnpj_cpf_pagador = '12.345.678/0001-90',
       razao_social_sacador = 'Sacador Avalista Ltda', tipo_pessoa_sacador = 'J', cnpj_cpf_sacador = '11.222.333/0001-81'
 WHERE id_titulo_pagar_modalidade IN (7406, 7504);

INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
                                                 id_titulo_pagar_modalidade)
SELECT m.id_titulo_pagar_modalidade, 7011 + div(m.id_titulo_pagar_modalidade - 7300, 100), m.sequencial_titulo_pagar, m.id_titulo_pagar_modalidade
  FROM tulva_fin.titulo_pagar_modalidade m WHERE m.id_titulo_pagar_modalidade BETWEEN 7301 AND 7899;
INSERT INTO tulva_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_corrente_destino,
                                                    valor, modalidade_pagamento, finalidade_doc)
VALUES (7391, 7011, 7004, 5000, '01', '20'), (7492, 7012, 7004, 2500, '01', '20'), (7694, 7014, 7004, 2500, '01', '20');
