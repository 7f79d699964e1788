-- The expense contracts, sales-commission closings and return bulletins entry notes of company 81
-- link (after notas_entrada). Category 16201 (services by contract with the sales-commission
-- check) and 16202 (customer returns asking for bulletins, the bulletins marked entered).
--
-- Expense contracts (type 16201 "LOCAÇÃO"): 16201 of supplier 4081 with the instalments 16201
-- (CT16201-1, 1.000,00, due in 10 days), 16202 (CT16201-2, 1.000,00, due in 40 days), 16203
-- (settled) and 16204 (the instalment of note 16202); 16202 of supplier 16201 with 16205 (500,00);
-- 16203 of 4081 whose only open instalment 16206 is note 16203's.
-- Notes of 4081 under category 16201: 16201 open without contract, 16202 open settling 16204,
-- 16203 closed settling 16206 and linked to the commission closing 16205.
--
-- Sales-commission closings from the start 10 days ago at 10:00 (INICIO_FECHAMENTO_COMISSAO):
-- representative 16201 "Vendas Pantanal" of 4081's entity 8181, 16202 of supplier 16201's entity:
-- 16201 (321,45, calculated, the day after the start), 16202 (no calculation), 16203 (before the
-- start), 16204 (representative 16202), 16205 (note 16203's), 16206 (the start day at 8:00).
--
-- Bulletins of company 81: client 16201 (head office, CNPJ 16201001000134) with 16201 (order
-- 16201, its outgoing note 16201: 10,5 kg and 2,25 kg at 12,3456 and 3 units at 7,50: 179,91),
-- 16204 (no items), 16205 (order 16205 paid by card, species 16201 "CT": 1 unit at 20,00), 16206
-- (operation "R"), 16207 (already entered), 16208 (company 82); client 16202, the branch of 16201,
-- with 16202 (5 kg at 10,00); client 16203 with 16203. Note 16204 of category 16202, open, client
-- 16201, without products or issue date.
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao)
VALUES (16201, 'SERVIÇOS POR CONTRATO COM COMISSÃO', 8155, 0, 0, 0, 0),
       (16202, 'DEVOLUÇÃO COM BOLETIM DE OCORRÊNCIA', 8155, 0, 0, 1, 0);
UPDATE tulva_mat.categoria_nota_entrada SET contrato_despesa = 1, valida_comissao = 1 WHERE numero = 16201;
UPDATE tulva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1 WHERE numero = 16202;
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (16201, 16201, 'Manutenção Cerrado Ltda', 1, '16204004000121', 'J', 0),
       (16202, 16202, 'Supermercado Matriz Ltda', 1, '16201001000134', 'J', 0),
       (16203, 16203, 'Supermercado Matriz Ltda - Filial', 1, '16201001000215', 'J', 0),
       (16204, 16204, 'Açougue do Bairro Ltda', 1, '16203003000162', 'J', 0);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, ativo)
VALUES (16201, 16201, 'Manutenção Cerrado Ltda', 'J', '16204004000121', 'Rua das Oficinas', '162', 'Centro', 'Campo Grande', 'MS',
        '79002-162', 1);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, id_entidade, endereco, numero, bairro, cidade, uf, cep)
VALUES (16201, 'Supermercado Matriz Ltda', 'J', '16201001000134', 16202, 'Avenida Mato Grosso', '1620', 'Centro', 'Campo Grande', 'MS',
        '79002-201'),
       (16202, 'Supermercado Matriz Ltda - Filial', 'J', '16201001000215', 16203, 'Rua Bahia', '1621', 'Jardim', 'Campo Grande', 'MS',
        '79003-202'),
       (16203, 'Açougue do Bairro Ltda', 'J', '16203003000162', 16204, 'Rua Ceará', '1622', 'Vila Nova', 'Campo Grande', 'MS',
        '79004-203');
UPDATE tulva_fin.cliente SET cgc_matriz = '16201001000134' WHERE codigo_cliente = 16202;

INSERT INTO tulva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (16201, 'LOCAÇÃO', 'DP');
INSERT INTO tulva_fin.contrato (id_contrato, descricao, id_tipo_contrato, codigo_fornecedor)
VALUES (16201, 'Locação de câmara fria', 16201, 4081),
       (16202, 'Manutenção de caminhões', 16201, 16201),
       (16203, 'Vigilância patrimonial', 16201, 4081);
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)
VALUES (16201, 'CT', 'CONTRATO', 0);
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem,
   codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, multa, mora_diaria, codigo_indice,
   situacao_aprovacao, id_contrato, data_baixa, observacao)
VALUES (16201, 81, 81, 16201, 'CT16201-1', '.', 'M', 4081, timestamp '2026-11-01', current_date + 10, current_date + 10, 1000.00, 0, 0, 0,
        1, 'N', 16201, NULL, 'Locação, parcela 1'),
       (16202, 81, 81, 16201, 'CT16201-2', '.', 'M', 4081, timestamp '2026-11-01', current_date + 40, current_date + 40, 1000.00, 0, 0, 0,
        1, 'N', 16201, NULL, 'Locação, parcela 2'),
       (16203, 81, 81, 16201, 'CT16201-3', '.', 'M', 4081, timestamp '2026-11-01', current_date - 20, current_date - 20, 1000.00, 1000.00,
        0, 0, 1, 'N', 16201, current_date - 20, 'Locação, parcela paga'),
       (16204, 81, 81, 16201, 'CT16201-4', '.', 'M', 4081, timestamp '2026-11-01', current_date + 70, current_date + 70, 1000.00, 0, 0, 0,
        1, 'N', 16201, NULL, 'Locação, parcela da nota 16202'),
       (16205, 81, 81, 16201, 'CT16202-1', '.', 'M', 16201, timestamp '2026-11-01', current_date + 15, current_date + 15, 500.00, 0, 0,
        0, 1, 'N', 16202, NULL, 'Manutenção, parcela 1'),
       (16206, 81, 81, 16201, 'CT16203-1', '.', 'M', 4081, timestamp '2026-11-01', current_date + 20, current_date + 20, 750.00, 0, 0, 0,
        1, 'N', 16203, NULL, 'Vigilância, parcela da nota 16203');

UPDATE tulva.config_tulva SET inicio_fechamento_comissao = date_trunc('day', localtimestamp) - interval '10 days' + interval '10 hours';
INSERT INTO tulva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade)
VALUES (16201, 'Vendas Pantanal Representações Ltda', 'Vendas Pantanal', 8181),
       (16202, 'Cerrado Representações Ltda', 'Cerrado Rep', 16201);
INSERT INTO tulva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_empresa, codigo_representante, data_criacao, valor, status,
       id_historico_calculo_comissao)
VALUES (16201, 81, 16201, date_trunc('day', localtimestamp) - interval '9 days' + interval '9 hours', 321.45, 'FECHADO', 16201),
       (16202, 81, 16201, date_trunc('day', localtimestamp) - interval '9 days' + interval '9 hours', 150.00, 'ABERTO', NULL),
       (16203, 81, 16201, date_trunc('day', localtimestamp) - interval '12 days', 90.00, 'FECHADO', 16202),
       (16204, 81, 16202, date_trunc('day', localtimestamp) - interval '9 days', 80.00, 'FECHADO', 16203),
       (16205, 81, 16201, date_trunc('day', localtimestamp) - interval '8 days', 70.00, 'FECHADO', 16204),
       (16206, 81, 16201, date_trunc('day', localtimestamp) - interval '10 days' + interval '8 hours', 60.00, 'FECHADO', 16205);

INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor, codigo_cliente,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, id_contrato, sequencial_titulo_pagar,
        vencimento_parcela, id_conta_corrente_agente, chave_acesso_nfe)
VALUES (16201, 81, 'M', 'A', 'NFE', '1', 16201, 4081, NULL, 16201, 16201, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0, NULL, NULL, NULL, NULL, '{{chave 50 2612 22810001000134 55 1 16201 1 16201}}'),
       (16202, 81, 'M', 'A', 'NFE', '1', 16202, 4081, NULL, 16201, 16201, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0, 16201, 16204, current_date + 70, NULL, '{{chave 50 2612 22810001000134 55 1 16202 1 16202}}'),
       (16203, 81, 'M', 'F', 'NFE', '1', 16203, 4081, NULL, 16201, 16201, 8155, 1, timestamp '2026-12-01', current_date - 3,
        750.00, 0, 0, 0, 0, 750.00, 0, 16203, 16206, current_date + 20, 16205, '{{chave 50 2612 22810001000134 55 1 16203 1 16203}}'),
       (16204, 81, 'M', 'A', 'NFE', '1', 16204, NULL, 16201, 16202, 16202, 8155, 1, NULL, current_date - 1,
        0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, '{{chave 50 2612 16201001000134 55 1 16204 1 16204}}');

INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (16201, 'CARTÃO DE CRÉDITO');
UPDATE tulva_fin.especie_cobranca SET tipo = 'CT' WHERE id_especie_cobranca = 16201;
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, id_especie_cobranca)
VALUES (16201, 9162, 81, 16201, timestamp '2026-11-20', NULL),
       (16202, 9163, 81, 16202, timestamp '2026-11-21', NULL),
       (16203, 9164, 81, 16203, timestamp '2026-11-22', NULL),
       (16205, 9165, 81, 16201, timestamp '2026-11-23', 16201);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie) VALUES (16201, 8162, '1');
UPDATE tulva_mat.nota_saida SET sequencial_pedido = 16201, codigo_cliente = 16201 WHERE sequencial_nota_saida = 16201;
INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada, codigo_empresa,
       codigo_cliente, nota_entrada, operacao, opcao_devolucao, recepcao_fisica, devolucao_integral, data_boletim)
VALUES (16201, 16201, NULL, 81, 16201, 0, 'D', 'P', 1, 0, timestamp '2026-12-02'),
       (16202, 16202, NULL, 81, 16202, 0, 'D', 'P', 0, 1, timestamp '2026-12-03'),
       (16203, 16203, NULL, 81, 16203, 0, 'D', 'P', 0, 1, timestamp '2026-12-04'),
       (16204, 16201, NULL, 81, 16201, 0, 'D', 'P', 0, 0, timestamp '2026-12-05'),
       (16205, 16205, NULL, 81, 16201, 0, 'D', 'P', 0, 1, timestamp '2026-12-06'),
       (16206, 16201, NULL, 81, 16201, 0, 'R', 'P', 0, 0, timestamp '2026-12-07'),
       (16207, 16201, 8001, 81, 16201, 1, 'D', 'P', 0, 0, timestamp '2026-12-08'),
       (16208, 16201, NULL, 82, 16201, 0, 'D', 'P', 0, 0, timestamp '2026-12-09');
INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_item_pedido, sequencial_produto,
       peso, quantidade, valor_unitario, codigo_unidade_medida)
VALUES (16201, 16201, 1, 16201, 10.5, 1, 12.3456, 'KG'),
       (16201, 16201, 2, 16201, 2.25, 1, 12.3456, NULL),
       (16201, 16201, 3, 16202, 9.0, 3, 7.50, 'UN'),
       (16202, 16202, 1, 16201, 5.0, 1, 10.00, 'KG'),
       (16203, 16203, 1, 16201, 4.0, 1, 10.00, 'KG'),
       (16205, 16205, 1, 16202, 2.0, 1, 20.00, 'UN'),
       (16206, 16201, 1, 16201, 1.0, 1, 10.00, 'KG'),
       (16207, 16201, 1, 16201, 1.0, 1, 10.00, 'KG'),
       (16208, 16201, 1, 16201, 1.0, 1, 10.00, 'KG');
