-- The CT-e texts' golden CT-e of company 921 (layout 4.00 for its batches): the emitter 9201
-- (Sao Paulo SP), sender 9202, recipient 9203 (a person of Belo Horizonte MG, no ICMS), receiver
-- 9204, dispatcher 9205, a fourth-party taker 9206 (Rio de Janeiro RJ) and 9207, the issuer the
-- previous documents' keys name.
INSERT INTO tulva_mat.estado (uf, nome, fuso) VALUES ('SP', 'SAO PAULO', '-03:00'), ('MG', 'MINAS GERAIS', '-03:00'),
       ('RJ', 'RIO DE JANEIRO', '-03:00');
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (9201, 'SAO PAULO', 'SP', 3550308), (9202, 'BELO HORIZONTE', 'MG', 3106200), (9203, 'RIO DE JANEIRO', 'RJ', 3304557);
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, uf)
VALUES (921, 'TRANSPORTADORA EMITENTE LTDA', '12.345.678/0001-95', 'SP');
INSERT INTO tulva_nfe.parametros (codigo_empresa, versao_cte_modal, cnpj_resp_tecnico, nome_resp_tecnico,
    email_resp_tecnico, fone_resp_tecnico, id_csrt_resp_tecnico, envia_hash_resp_tecnico)
VALUES (921, '4.00', '99888777000100', 'SUPORTE FISCAL', 'fiscal@tecnico.example', '1133334444', 1, 0);
INSERT INTO tulva_ven.entidade (id_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero,
    complemento, bairro, codigo_municipio_ibge, cidade, uf, cep, fone, nao_contribuinte_icms, regime_tributario)
VALUES (9201, 'TRANSPORTADORA EMITENTE LTDA', 'EMITENTE', 'J', '12.345.678/0001-95', '111222333444', 'RUA DO FRETE', '10',
        'GALPAO 2', 'BRAS', 3550308, 'SAO PAULO', 'SP', '03000-000', '(11) 3333-1000', 0, 3),
       (9202, 'FRIGORIFICO REMETENTE SA', 'REMETENTE', 'J', '22.333.444/0001-81', '222333444555', 'AV DA CARNE', '200',
        NULL, 'MOOCA', 3550308, 'SAO PAULO', 'SP', '03100-000', '1133332000', 0, 3),
       (9203, 'MARIA DESTINATARIA', NULL, 'F', '123.456.789-09', 'ISENTO', 'RUA DAS FLORES', '30', NULL, 'CENTRO', 3106200,
        'BELO HORIZONTE', 'MG', '30100-000', '3133333000', 1, NULL),
       (9204, 'ARMAZEM RECEBEDOR LTDA', NULL, 'J', '44.555.666/0001-81', 'ISENTO', 'ROD BR 040', 'KM 5', NULL, 'DISTRITO',
        3106200, 'BELO HORIZONTE', 'MG', '30200-000', NULL, 0, 3),
       (9205, 'EXPEDIDOR SEM DOCUMENTO', NULL, 'J', NULL, NULL, 'RUA X', '1', NULL, 'BRAS', 3550308, 'SAO PAULO', 'SP',
        '03000-001', NULL, 0, 3),
       (9206, 'TOMADOR TERCEIRO LTDA', 'TOMADOR', 'J', '66.777.888/0001-81', '77788899', 'AV ATLANTICA', '400', 'SALA 9',
        'COPACABANA', 3304557, 'RIO DE JANEIRO', 'RJ', '22000-000', '2133334000', 0, 3),
       (9207, 'EMISSOR ANTERIOR LTDA', NULL, 'J', '88.999.000/0001-98', '888999000', 'RUA Y', '2', NULL, 'CENTRO', 3550308,
        'SAO PAULO', 'SP', '03000-002', NULL, 0, 3);
INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail)
VALUES (9202, 'fiscal@remetente.example', 'FA'), (9202, 'logistica@remetente.example', 'FA'),
       (9202, 'vendas@remetente.example', 'VE'), (9206, 'contas@tomador.example', 'FA');
INSERT INTO tulva_mat.material (codigo_material, nome)
VALUES (7001, 'FRETE PESO COMPLEMENTAR'), (7002, 'PEDAGIO'), (7003, 'TAXA DE DESCARGA');
INSERT INTO tulva_fis.cte_componente_transporte (id_componente_transporte, codigo_material)
VALUES (71, 7001), (72, 7002), (73, 7003);
INSERT INTO tulva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema)
VALUES (1, 'CTE PROPRIO', 0, 0), (2, 'CTE EMITIDO FORA', 0, 1), (3, 'CTE MANUAL', 1, 0);
-- 701, layout 4.00, normal: the sender's NF-e, two components, two cargo rows, six vehicles, two
-- drivers, previous documents of its own list (no trip order, no issuer role: the issuer by the
-- key), CST 00, taken by the sender, in homologation.
-- 702, layout 3.00, normal: another document (99), its trip order's previous documents issued by
-- the sender, one vehicle and one driver, CST 20, in production.
-- 703, layout 2.00: an NF-e with a different pick-up place, insurance, a toll voucher, a
-- vehicle of another owner and one of the company's, a driver, CST 90 of another state.
-- 704, layout 4.00, a complement of values of two complemented CT-e with their components.
-- 705, layout 4.00, a substitute of 701 (its NF-e) taken by a fourth party (another taker).
-- 706, layout 4.00, multimodal (service type 4): previous documents as multimodal keys only.
-- 707, layout 4.00, normal: two paper notes of the sender (models 1 and 01), CST 40, taken by the
-- recipient, a person outside ICMS; one vehicle and one driver.
INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, id_categoria_cte, numero_documento, serie, especie, situacao,
    fechado, forma_emissao, chave_acesso, versao_modal, codigo_numerico, natureza_operacao, modelo, data_emissao,
    tipo_impressao, tipo_ambiente, versao_processo, tipo_cte, tipo_servico, tomador_papel, forma_pagamento, cfop,
    codigo_cidade_envio, codigo_cidade_inicio, codigo_cidade_fim, retira, observacao, id_entidade_emit,
    id_entidade_rem, id_entidade_exped, id_entidade_receb, id_entidade_dest, id_entidade_toma, icms_cst,
    icms_simples_nacional, icms_base, icms_aliquota, icms_valor, icms_reducao, valor_prest_servico_total,
    valor_prestacao_servico_total, valor_total_carga, produto_predominante, informacao_fisco, rntrc,
    motorista_nome, motorista_cpf, usuario_criacao)
VALUES
 (701, 921, 1, 701, '1', 'CTE', 'D', 1, 1, '{{chave 35 2612 12345678000195 57 1 701 1 701}}', '4.00', '00000701',
  'PRESTACAO DE SERVICO DE TRANSPORTE', '57', TIMESTAMP '2026-12-18 10:30:00', 1, 2, 'TULVA 1.0', 0, 0, 0, 0, 6353,
  9201, 9201, 9202, 1, 'CARGA REFRIGERADA', 9201, 9202, NULL, NULL, 9203, NULL, '00', 0, 1500.00, 12.00, 180.00,
  NULL, 1500.00, 1500.00, 45000.00, 'CARNE BOVINA', NULL, '12345678', 'JOAO MOTORISTA', '98765432100', 'OPERADOR'),
 (702, 921, 1, 702, '1', 'CTE', 'D', 1, 1, '{{chave 35 2612 12345678000195 57 1 702 1 702}}', '3.00', '00000702',
  'PRESTACAO DE SERVICO DE TRANSPORTE', '57', TIMESTAMP '2026-12-18 11:00:00', 1, 1, 'TULVA 1.0', 0, 0, 0, 0, 6353,
  9201, 9201, 9202, 1, NULL, 9201, 9202, 9205, 9204, 9203, NULL, '20', 0, 900.00, 12.00, 108.00, 10.00, 1000.00,
  1000.00, 20000.00, 'MIUDOS', NULL, '12345678', NULL, NULL, 'OPERADOR'),
 (703, 921, 1, 703, '1', 'CTE', 'D', 1, 1, '{{chave 35 2612 12345678000195 57 1 703 1 703}}', '2.00', '00000703',
  'PRESTACAO DE SERVICO DE TRANSPORTE', '57', TIMESTAMP '2026-12-18 12:00:00', 1, 1, 'TULVA 1.0', 0, 0, 3, 1, 6353,
  9201, 9202, 9201, 0, NULL, 9201, 9202, NULL, NULL, 9203, NULL, '90', 0, 800.00, 7.00, 56.00, 0.00, 800.00, 800.00,
  10000.00, 'COUROS', 'SEM INTERESSE FISCAL', '12345678', 'PEDRO CONDUTOR', '01112223380', 'OPERADOR'),
 (704, 921, 1, 704, '1', 'CTE', 'D', 1, 1, '{{chave 35 2612 12345678000195 57 1 704 1 704}}', '4.00', '00000704',
  'COMPLEMENTO DE FRETE', '57', TIMESTAMP '2026-12-18 13:00:00', 1, 2, 'TULVA 1.0', 1, 0, 0, 0, 6353,
  9201, 9201, 9202, 1, NULL, 9201, 9202, NULL, NULL, 9203, NULL, '00', 0, 100.00, 12.00, 12.00, NULL, 100.00, 100.00,
  NULL, NULL, NULL, '12345678', NULL, NULL, 'OPERADOR'),
 (705, 921, 1, 705, '1', 'CTE', 'D', 1, 1, '{{chave 35 2612 12345678000195 57 1 705 1 705}}', '4.00', '00000705',
  'SUBSTITUICAO DE CTE', '57', TIMESTAMP '2026-12-18 14:00:00', 1, 2, 'TULVA 1.0', 3, 0, 4, 0, 6353,
  9201, 9201, 9202, 1, NULL, 9201, 9202, NULL, NULL, 9203, 9206, '00', 0, 1500.00, 12.00, 180.00, NULL, 1500.00,
  1500.00, 45000.00, 'CARNE BOVINA', NULL, '12345678', NULL, NULL, 'OPERADOR'),
 (706, 921, 1, 706, '1', 'CTE', 'D', 1, 1, '{{chave 35 2612 12345678000195 57 1 706 1 706}}', '4.00', '00000706',
  'PRESTACAO DE SERVICO MULTIMODAL', '57', TIMESTAMP '2026-12-18 15:00:00', 1, 2, 'TULVA 1.0', 0, 4, 0, 0, 6353,
  9201, 9201, 9202, 1, NULL, 9201, 9202, NULL, NULL, 9203, NULL, '00', 0, 300.00, 12.00, 36.00, NULL, 300.00, 300.00,
  5000.00, 'CARNE BOVINA', NULL, '12345678', NULL, NULL, 'OPERADOR'),
 (707, 921, 1, 707, '1', 'CTE', 'D', 1, 1, '{{chave 35 2612 12345678000195 57 1 707 1 707}}', '4.00', '00000707',
  'PRESTACAO DE SERVICO DE TRANSPORTE', '57', TIMESTAMP '2026-12-18 16:00:00', 1, 2, 'TULVA 1.0', 0, 0, 3, 0, 6357,
  9201, 9201, 9202, 1, NULL, 9201, 9202, NULL, NULL, 9203, NULL, '40', 0, NULL, NULL, NULL, NULL, 250.00, 250.00,
  1500.00, 'MIUDOS BOVINOS', NULL, '12345678', NULL, NULL, 'OPERADOR');
UPDATE tulva_fis.cte SET chave_cte_complementado = '{{chave 35 2612 12345678000195 57 1 701 1 701}}' WHERE id_cte = 704;
UPDATE tulva_fis.cte SET ctesub_ch_acesso_cte_original = '{{chave 35 2612 12345678000195 57 1 701 1 701}}',
       id_cte_substituido = 701, ctesub_tomador_icms = 1, ctesub_chv_nfe_emitido_tomador = 1,
       ctesub_chave_nfe_tomador = '{{chave 33 2612 66777888000181 55 1 1234 1 1234}}'
 WHERE id_cte = 705;
UPDATE tulva_fis.cte SET retirada_diferente = 1, id_entidade_retirada = 9207, data_prevista_entrega = DATE '2026-12-22',
       mrodo_lotacao = 1, ciot = '123456789012' WHERE id_cte = 703;
INSERT INTO tulva_fis.cte_documento (id_cte_documento, id_cte, modelo, nfe_chave_acesso, pin, serie, numero,
    data_emissao, valor_base_icms, valor_icms, valor_base_st, valor_st, valor_produtos, valor_documento, cfop,
    data_prevista, retirada_cnpj)
VALUES (7011, 701, '55', '{{chave 35 2612 22333444000181 55 1 5501 1 5501}}', '123456789', NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (7051, 705, '55', '{{chave 35 2612 22333444000181 55 1 5501 1 5501}}', '123456789', NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (7071, 707, '1', NULL, NULL, '2', '4411', DATE '2026-12-17', 1000.00, 120.00, 0, 0, 1000.00, 1000.00, 5101,
        NULL, NULL),
       (7072, 707, '01', NULL, NULL, '2', '4412', DATE '2026-12-17', 500.00, 60.00, 0, 0, 500.00, 500.00, 5101,
        NULL, NULL),
       (7021, 702, '99', NULL, NULL, NULL, 'DECL-77', DATE '2026-12-16', NULL, NULL, NULL, NULL, NULL, 2500.00, NULL,
        DATE '2026-12-20', NULL),
       (7031, 703, '55', '{{chave 35 2612 22333444000181 55 1 5503 1 5503}}', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, '88999000000198'),
       (7061, 706, '55', '{{chave 35 2612 22333444000181 55 1 5506 1 5506}}', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tulva_fis.cte_servico_componente (id_cte_servico_componente, id_cte, id_componente_transporte, valor)
VALUES (70101, 701, 71, 1400.00), (70102, 701, 72, 100.00), (70201, 702, 71, 1000.00), (70301, 703, 71, 800.00),
       (70401, 704, 71, 100.00), (70501, 705, 71, 1500.00), (70601, 706, 71, 300.00),
       (70701, 707, 71, 250.00);
INSERT INTO tulva_fis.cte_carga (id_cte_carga, id_cte, unidade, tipo_medida, quantidade)
VALUES (1, 701, '01', 'PESO BRUTO', 15000.5), (2, 701, '03', NULL, 300), (3, 702, '01', NULL, 8000),
       (4, 703, '01', NULL, 5000), (5, 704, '01', NULL, 100), (6, 705, '01', NULL, 15000.5), (7, 706, '01', NULL, 2000),
       (8, 702, '99', 'CAIXAS', 12), (9, 707, '01', NULL, 800);
INSERT INTO tulva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, numero_apolice,
    numero_averbacao, valor_carga)
VALUES (7031, 703, 4, 'SEGURADORA CARGAS SA', 'AP-5544', 'AV-0001', 10000.00), (7032, 703, 0, 'OUTRA SEGURADORA',
        'AP-1', NULL, 0);
INSERT INTO tulva_fis.cte_vale_pedagio (id_cte_vale_pedagio, id_cte, cnpj_fornecedor, numero_comprovante,
    cnpj_responsavel)
VALUES (7031, 703, '1234567000195', 'VP-778', '22333444000181');
INSERT INTO tulva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado, tipo_carroceria, codigo_interno,
    renavam, tara, capacidade_kg, capacidade_m3, tipo_propriedade, rntrc_proprietario, proprietario_tipo,
    proprietario_cpf_cnpj, proprietario_nome, proprietario_ie, proprietario_uf)
VALUES (1, 701, 'AAA1A01', 'SP', '03', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL),
       (2, 701, 'AAA1A02', 'SP', '00', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL),
       (3, 701, 'AAA1A03', 'SP', '00', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL),
       (4, 701, 'AAA1A04', 'SP', '03', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL),
       (5, 701, 'AAA1A05', 'SP', '00', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL),
       (6, 701, 'AAA1A06', 'SP', '00', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL),
       (7, 702, 'BBB2B22', 'MG', '03', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL),
       (8, 703, 'CCC3C33', 'SP', '03', '02', 'C3', '12345678', 8000, '25000', 80, 'T', '1234567', 'F', '111.222.333-96',
        'DONO DO CAMINHAO', 'isento', 'SP'),
       (9, 703, 'DDD4D44', 'SP', '00', '03', 'D4', '87654321', 6000, '30000', NULL, 'P', NULL, NULL, NULL, NULL, NULL,
        NULL),
       (10, 705, 'AAA1A01', 'SP', '03', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL),
       (11, 706, 'AAA1A01', 'SP', '03', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL),
       (12, 707, 'EEE5E55', 'SP', '03', '02', NULL, NULL, NULL, NULL, NULL, 'P', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tulva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf)
VALUES (2, 701, 'JOAO MOTORISTA', '98765432100'), (1, 701, 'ANA AJUDANTE', '12312312387'),
       (3, 702, 'CARLOS CONDUTOR', '45645645600'), (4, 703, 'PEDRO CONDUTOR', '1112223380'),
       (5, 707, 'LUCAS MOTORISTA', '32165498791');
INSERT INTO tulva_fis.cte_docanterior (id_cte, chave_acesso)
VALUES (701, '{{chave 35 2611 88999000000198 57 1 111 1 111}}'), (701, '{{chave 35 2611 88999000000198 57 1 112 1 112}}'),
       (706, '{{chave 35 2611 88999000000198 57 1 113 1 113}}');
INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, sequencial_nota_saida, emissor_doc_anterior_papel)
VALUES (702, 8702, NULL, 0);
INSERT INTO tulva_fis.viagem_pedido_docanterior (id_viagem_pedido, chave_acesso)
VALUES (8702, '{{chave 35 2611 22333444000181 57 1 222 1 222}}'), (8702, '  ');
INSERT INTO tulva_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso)
VALUES (7041, 704, '{{chave 35 2612 12345678000195 57 1 701 1 701}}'),
       (7042, 704, '{{chave 35 2612 12345678000195 57 1 699 1 699}}');
INSERT INTO tulva_fis.cte_complemento_componente (id_cte_complemento_componente, id_cte_complemento, codigo_material,
    valor)
VALUES (1, 7041, 7001, 60.00), (2, 7041, 7003, 25.00), (3, 7042, 7001, 15.00);
