-- The CNAB 240 payments of Bradesco's and the bank registry's writers, after "empresa" and
-- "pagamentos" (its suppliers 7001 and 7002, bank 237's agency 7001, account 7004 of Itaú as the
-- transfer's destination), all of 16/03/2026: payment 7901 of Bradesco (account 7905, written by
-- the bank's CNAB 240 writer once bank 237 names it) with a credit, a DOC, a TED to a savings
-- account, a PIX by key, a PIX by QR code, two boletos, an FGTS bill and every tax form, and a
-- transfer; payment 7902 of bank 41 (agency and account 7906), written by the registry's writer
-- with the bank's version and density: a credit, a TED, a boleto, an FGTS bill and a DARF. Titles,
-- modalities and items 7901-7999 (the same key), transfer 7991.
INSERT INTO tulva_fin.banco (codigo_banco, nome, remessa_pagamento_eletronico, leiaute_pagfor, codigo_ispb,
                             versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor)
VALUES (41, 'Banco do Estado do Rio Grande do Sul', 'ex_gera_pagamento_eletronico_cnab240', 'CNAB 240', '92702067', '040', '01600')
ON CONFLICT (codigo_banco) DO UPDATE
   SET remessa_pagamento_eletronico = excluded.remessa_pagamento_eletronico, leiaute_pagfor = excluded.leiaute_pagfor,
       versao_leiaute_arquivo_pagfor = excluded.versao_leiaute_arquivo_pagfor,
       densidade_gravacao_pagfor = excluded.densidade_gravacao_pagfor;
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (7906, 41, '0100', '1', 'BANRISUL CENTRO');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                      nome, identificacao_empresa, codigo_convenio_pagfor, conta_complementar)
VALUES (7905, 7001, 1, '24680', '13', 'PAGAMENTOS BRADESCO 240', NULL, '000123456789', NULL),
       (7906, 7906, 1, '135790', '2', 'PAGAMENTOS BANRISUL', NULL, '4567', NULL);
INSERT INTO tulva_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa, sequencial_paga_eletronico)
VALUES (7905, '/tmp', 0), (7906, '/tmp', 0);
INSERT INTO tulva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, numero_pagamento,
                                            data_pagamento, tipo, situacao)
VALUES (7901, 1, 7905, 61, '2026-03-16', 'E', 'A'),
       (7902, 1, 7906, 62, '2026-03-16', 'E', 'A');

INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, origem, data_emissao,
                                    data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, tipo_desconto,
                                    data_desconto, despesas, abatimento)
VALUES
  (7901, 1, 7001, '123-4/01', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1000, 0, 0, 0, 'P', NULL, 0, 0),
  (7902, 1, 7002, 'DOC 7902', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 350, 0, 0, 0, 'P', NULL, 0, 0),
  (7903, 1, 7001, 'TED 7903', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 2200, 0, 0, 0, 'P', NULL, 0, 0),
  (7904, 1, 7001, 'PIX 7904', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 410, 0, 0, 0, 'P', NULL, 0, 0),
  (7905, 1, 7002, 'PIX 7905', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 99.9, 0, 0, 0, 'P', NULL, 0, 0),
  -- A boleto paid early with a discount: the nominal value is the gross plus the discount.
  (7906, 1, 7001, 'BOL 7906', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 333.33, 0, 0, 8, 'V', '2026-03-18', 0, 0),
  (7907, 1, 7001, 'BOL 7907', 'M', '2026-03-01', '2026-03-27', '2026-03-27', 720, 0, 0, 0, 'P', NULL, 0, 0),
  (7908, 1, 7001, 'FGTS 7908', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 610.4, 0, 0, 0, 'P', NULL, 0, 0),
  (7909, 1, 7001, 'DARF 7909', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1234.56, 12.3, 0, 0, 'P', NULL, 0, 0),
  (7910, 1, 7001, 'GPS 7910', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 880, 0, 0, 0, 'P', NULL, 0, 0),
  (7911, 1, 7001, 'SIMPLES 7911', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 150, 1.5, 0, 0, 'P', NULL, 0, 0),
  (7912, 1, 7001, '2026/000123-45', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 321, 3.21, 0, 0, 'P', NULL, 0, 0),
  (7913, 1, 7001, 'GARE 7913', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 999.99, 9.99, 0, 0, 'P', NULL, 0, 0),
  (7914, 1, 7001, 'GARE 7914', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 45, 0, 0, 0, 'P', NULL, 0, 0),
  (7921, 1, 7001, '5566', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 1530.25, 0, 0, 0, 'P', NULL, 0, 0),
  (7922, 1, 7002, 'TED 7922', 'D', '2026-03-01', '2026-03-20', '2026-03-20', 860, 0, 0, 0, 'P', NULL, 0, 0),
  (7923, 1, 7001, 'BOL 7923', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 720, 0, 0, 0, 'P', NULL, 0, 0),
  (7924, 1, 7001, 'FGTS 7924', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 77.7, 0, 0, 0, 'P', NULL, 0, 0),
  (7925, 1, 7001, 'DARF 7925', 'M', '2026-03-01', '2026-03-20', '2026-03-20', 55.5, 0, 0, 0, 'P', NULL, 0, 0);

INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
        modalidade_pagamento, descricao_modalidade, codigo_indice, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
        codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
        tipo_conta, codigo_compensacao, comp_tipo_servico, finalidade_doc, tipo_documento, campo_livre, carteira, nosso_numero,
        fator_vencimento, digito_codigo_barra, valor_documento, codigo_barra_boleto, data_vencimento_boleto, data_pagamento_boleto,
        razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador,
        tipo_chave, chave_pix, pix_qrcode, pagamento_fgts, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social,
        nome_contribuinte, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio, numero_referencia_tributo,
        valor_outras_entidades, valor_receita_bruta_acumulada, inscricao_estadual, codigo_divida_ativa, numero_parcela_notificacao)
VALUES
  (7901, 7901, 1000, 237, '01', 'Crédito em Conta', 1, 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 237, '3069', '0', '7788', '1', 'CC', NULL, NULL, '20', '01',
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7902, 7902, 350, 237, '03', 'DOC', 1, 'Maria da Conceição', 'F', '529.982.247-25', 341, '0500', '1', '998877', '12', '01', NULL, NULL, '20', '04',
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7903, 7903, 2200, 237, '41', 'TED', 1, 'José da Silva', 'F', '111.444.777-35', 104, '0001', '2', '445566', '3', '02', NULL, NULL,
   '20', '04', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7904, 7904, 410, 237, '45', 'PIX Transferência', 1, 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 341, NULL, NULL, NULL, NULL, 'CC', NULL, NULL, '20', '04',
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '03', '11222333000181', NULL, 0, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7905, 7905, 99.9, 237, '47', 'PIX QR Code', 1, 'Maria da Conceição', 'F', '529.982.247-25', 341, NULL, NULL, NULL, NULL, 'CC', NULL, NULL, '20', '04',
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '02', 'contas@acougue.test',
   'pix.example.com/qr/7905', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7906, 7906, 325.33, 237, '31', 'Título Bradesco', 1, 'Distribuidora Ávila', NULL, '11.222.333/0001-81', 237, '3069', '0', '12345', '6', NULL, NULL, NULL, '98', '04',
   '3069090000012345601234560', '09', '00000012345', '1011', '4', 333.33, NULL, NULL, NULL,
   'Frigorífico Teste Ltda', 'J', '12.345.678/0001-90', 'Sacador Avalista Ltda', 'F', '529.982.247-25', NULL, NULL, NULL, 0, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7907, 7907, 720, 237, '31', 'Título outros bancos', 1, 'Embalagens Pantanal Ltda', 'J', '11.222.333/0001-81', 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '98', '04',
   '1090012345678901234567890', NULL, NULL, '1011', '8', 0, NULL, NULL, NULL, 'Frigorífico Teste Ltda', 'J', '12.345.678/0001-90',
   NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7908, 7908, 610.4, 237, '11', 'Contas e Tributos com Código de Barras', 1, 'Caixa Econômica Federal', 'J', NULL, 104, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, 'FGTS-7908', NULL, NULL, 0, '85800000006104000011234567890123456789012345',
   '2026-03-20', '2026-03-16', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 'FGTS000000012345', '123456789', '01',
   NULL, '0115', 1, '12.345.678/0001-90', NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7909, 7909, 1234.56, 237, '16', 'DARF Normal', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   'Frigorífico Teste Ltda', '2089', 1, '12.345.678/0001-90', '28022026', '12345', 5.5, 0, NULL, NULL, NULL),
  (7910, 7910, 880, 237, '17', 'GPS', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   'Frigorífico Teste Ltda', '2100', 1, '12.345.678/0001-90', '022026', NULL, 80, 0, NULL, NULL, NULL),
  (7911, 7911, 150, 237, '18', 'DARF Simples', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   'Frigorífico Teste Ltda', '6106', 1, '12.345.678/0001-90', '28022026', NULL, 0, 10000, NULL, NULL, NULL),
  (7912, 7912, 321, 237, '21', 'DARJ', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   'Frigorífico Teste Ltda', '031', 1, '12.345.678/0001-90', '022026', NULL, 1.2, 0, '12.345.67-8', NULL, NULL),
  (7913, 7913, 999.99, 237, '22', 'GARE ICMS', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   'Frigorífico Teste Ltda', '046-2', 1, '12.345.678/0001-90', '022026', NULL, 2, 0, '123.456.789.012', '1234567890123', '0000000000007'),
  (7914, 7914, 45, 237, '24', 'GARE ITCMD', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   'Frigorífico Teste Ltda', '063-2', 1, '12.345.678/0001-90', '022026', NULL, 0, 0, '123.456.789.012', NULL, '1'),
  (7921, 7921, 1530.25, 41, '01', 'Crédito em Conta', 1, 'Açougue São João Ltda', 'J', '11.222.333/0001-81', 41, '0100', '1', '123456', '7', 'CC', '000', '01', '20',
   '01', NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7922, 7922, 860, 41, '41', 'TED', 1, 'Maria da Conceição', 'F', '529.982.247-25', 341, '0500', '1', '998877', '1', '12', '018', NULL, '20', '04',
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7923, 7923, 720, 41, '31', 'Título outros bancos', 1, 'Embalagens Pantanal Ltda', 'J', '11.222.333/0001-81', 341, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '98', '04',
   '1090012345678901234567890', NULL, NULL, '1011', '8', 720, NULL, NULL, NULL, 'Frigorífico Teste Ltda', 'J', '12.345.678/0001-90',
   NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7924, 7924, 77.7, 41, '11', 'Contas e Tributos com Código de Barras', 1, 'Caixa Econômica Federal', 'J', NULL, 104, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, '22', NULL, NULL, NULL, NULL, NULL, NULL, 0, '85800000000777000011234567890123456789012345',
   '2026-03-20', '2026-03-16', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 'FGTS000000054321', '987654321', '02',
   NULL, '0115', 1, '12.345.678/0001-90', NULL, NULL, 0, 0, NULL, NULL, NULL),
  (7925, 7925, 55.5, 41, '16', 'DARF Normal', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '22', NULL,
   NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL,
   'Frigorífico Teste Ltda', '5952', 1, '12.345.678/0001-90', '28022026', '777', 0, 0, NULL, NULL, NULL);

INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
                                                 id_titulo_pagar_modalidade)
SELECT m.id_titulo_pagar_modalidade, CASE WHEN m.id_titulo_pagar_modalidade < 7921 THEN 7901 ELSE 7902 END,
       m.sequencial_titulo_pagar, m.id_titulo_pagar_modalidade
  FROM tulva_fin.titulo_pagar_modalidade m WHERE m.id_titulo_pagar_modalidade BETWEEN 7901 AND 7999;
INSERT INTO tulva_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_corrente_destino,
                                                    valor, modalidade_pagamento, finalidade_doc)
VALUES (7991, 7901, 7004, 5000, '01', '20');
