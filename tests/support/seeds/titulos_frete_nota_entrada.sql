-- The freight notes' payables of company 81 (after notas_entrada and titulos_pagar_nota_entrada):
-- carrier Transportes Serra Azul (entity and supplier 14111, carrier 14111) with its instalment
-- rule 14111 of three instalments of 33,33 % at 30, 60 and 90 days, its criterion "S" approving the
-- first at once; freight category 14111 "FRETE DE INSUMOS" (species 14101 "DP", which the test
-- login may use); the freight financial closing on; company 81 numbering its titles with their
-- order ("/1", "/2" ...). Every note a paper note (model 01, no key), entered 3 days ago, issued on 01/12/2026, distributed whole to
-- commitment 14111 and cost object 14111.
--
-- Note 14111, open, 1.000,00, without payables.
-- Note 14112, open, 900,00: its instalments 14111 (300,00, paid in full, "14112/1") and 14112
--   (300,00, open) and the carrier's advance 14113 (origin "A", 500,00) paying 300,00 of it.
-- Note 14113, open, 1.000,00, its withheld tax line 14111 of 10,00 (type 14111, withheld at source,
--   making no payable of its own), without payables.
-- Note 14114 of supplier 4081 (category 8101, no carrier), open, 700,00: the advance 14114 of company
--   82 (origin "A", due tomorrow, 100,00 of it through link 14114), the contract title 14115 (origin
--   "T", 100,00 through link 14115), its own titles 14116 (200,00, due in 40 days) and 14118
--   (200,00, due in 20 days), the payable 14117 of its IRRF line 14112 (15,00, due in 5 days) and
--   14119 (85,00) of company 83, which the test login may not use.
-- Note 14115 of supplier 4081 (category 8101), open, 400,00, without payables.
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (14111, 14111, 'Transportes Serra Azul Ltda', 1, '14111001000180', 'J', 0);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, tipo_pessoa, cgc, endereco, numero, bairro,
       cidade, uf, cep, ativo)
VALUES (14111, 14111, 'Transportes Serra Azul Ltda', 'Serra Azul', 'J', '14111001000180', 'Rodovia do Frete', '1411', 'Distrito',
        'Campo Grande', 'MS', '79114-111', 1);
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, id_transp_parametros_regras,
       criterio_aprovacao_parcelas)
VALUES (14111, 14111, 'Transportes Serra Azul Ltda', '14111001000180', 14111, 'S');
INSERT INTO tulva_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento)
VALUES (14111, 1, 33.33, 30), (14111, 2, 33.33, 60), (14111, 3, 33.33, 90);
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, sequencial_especie_titulo)
VALUES (14111, 'FRETE DE INSUMOS', 8101, 0, 1, 0, 0, 14101);
INSERT INTO tulva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (14101, upper(tulva.usuario_banco()))
ON CONFLICT DO NOTHING;
UPDATE tulva.config_tulva SET utiliza_fechamento_fin_frete = 1;
-- The test login sees every payable in the payables' list, not only those it created.
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, visualizar_titulo_pagar)
SELECT 14111, tulva.usuario_banco(), 1
 WHERE NOT EXISTS (SELECT 1 FROM tulva_rh.funcionario f WHERE upper(trim(f.username)) = upper(trim(tulva.usuario_banco())));
UPDATE tulva_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE upper(trim(username)) = upper(trim(tulva.usuario_banco()));
INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, complemento_titulo, sequencial_especie_default) VALUES (81, 1, 14101)
ON CONFLICT (codigo_empresa) DO UPDATE SET complemento_titulo = 1, sequencial_especie_default = 14101;
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada)
VALUES (14111, 81, 'M', 'A', 'NF', '1', 14111, 14111, 14111, 14111, 8101, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0),
       (14112, 81, 'M', 'A', 'NF', '1', 14112, 14111, 14111, 14111, 8101, 1, timestamp '2026-12-01', current_date - 3,
        900.00, 0, 0, 0, 0, 900.00, 0),
       (14113, 81, 'M', 'A', 'NF', '1', 14113, 14111, 14111, 14111, 8101, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0);
INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, origem)
VALUES (14111, 14111, 14111, 14111, 1000.00, 'M'), (14112, 14112, 14111, 14111, 900.00, 'M'),
       (14113, 14113, 14111, 14111, 1000.00, 'M');
INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, gera_titulo_pagar)
VALUES (14111, 'INSS FRETE', 1, 0);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
       base_calculo, aliquota, imposto_creditado, origem, retencao_fonte)
VALUES (14111, 14113, 14111, 1, 1000.00, 1.00, 10.00, 'M', 1);
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem,
   codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, multa, mora_diaria, codigo_indice,
   sequencial_nota_entrada, situacao_aprovacao, data_baixa)
VALUES (14111, 81, 81, 14101, '14112/1', '.', 'M', 14111, current_date - 3, current_date + 27, current_date + 27, 300.00, 300.00, 0, 0, 1,
        14112, 'A', current_date - 1),
       (14112, 81, 81, 14101, '14112/2', '.', 'M', 14111, current_date - 3, current_date + 57, current_date + 57, 300.00, 0, 0, 0, 1,
        14112, 'N', NULL),
       (14113, 81, 81, 14101, 'AD-14113', '.', 'A', 14111, timestamp '2026-11-20', current_date + 10, current_date + 10, 500.00, 0, 0, 0, 1,
        NULL, 'A', NULL);
INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)
VALUES (14111, 14113, 500.00, 300.00, 14112);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada)
VALUES (14114, 81, 'M', 'A', 'NF', '1', 14114, 4081, 8101, 8101, 8101, 1, timestamp '2026-12-01', current_date - 3,
        700.00, 0, 0, 0, 0, 700.00, 0),
       (14115, 81, 'M', 'A', 'NF', '1', 14115, 4081, 8101, 8101, 8101, 1, timestamp '2026-12-01', current_date - 3,
        400.00, 0, 0, 0, 0, 400.00, 0);
INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, origem)
VALUES (14114, 14114, 14111, 14111, 700.00, 'M'), (14115, 14115, 14111, 14111, 400.00, 'M');
INSERT INTO tulva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
       base_calculo, aliquota, imposto_creditado, origem, retencao_fonte)
VALUES (14112, 14114, 14101, 1, 1000.00, 1.50, 15.00, 'M', 1);
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem,
   codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, multa, mora_diaria, codigo_indice,
   sequencial_nota_entrada, sequencial_tributacao_entrada, situacao_aprovacao)
VALUES (14114, 82, 82, 14101, 'AD-14114', '.', 'A', 4081, timestamp '2026-11-20', current_date + 1, current_date + 1, 100.00, 0, 0, 0, 1,
        14114, NULL, 'A'),
       (14115, 81, 81, 14101, 'CT-14115', '.', 'T', 4081, timestamp '2026-11-20', current_date + 2, current_date + 2, 100.00, 0, 0, 0, 1,
        14114, NULL, 'N'),
       (14116, 81, 81, 14101, '14114/1', '.', 'M', 4081, current_date - 3, current_date + 40, current_date + 40, 200.00, 0, 0, 0, 1,
        14114, NULL, 'N'),
       (14117, 81, 81, 14101, '14114/2', '.', 'M', 4081, current_date - 3, current_date + 5, current_date + 5, 15.00, 0, 0, 0, 1,
        14114, 14112, 'N'),
       (14118, 81, 81, 14101, '14114/3', '.', 'M', 4081, current_date - 3, current_date + 20, current_date + 20, 200.00, 0, 0, 0, 1,
        14114, NULL, 'N'),
       (14119, 83, 83, 14101, '14114/4', '.', 'M', 4081, current_date - 3, current_date + 50, current_date + 50, 85.00, 0, 0, 0, 1,
        14114, NULL, 'N');
INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)
VALUES (14114, 14114, 100.00, 100.00, 14114), (14115, 14115, 100.00, 100.00, 14114);
-- Note 14116 of supplier 4081 (category 8101), open, 400,00, issued and entered 3 days ago, without
-- payables: it delivers purchase order 2026/14116 (400,00 in reais, commitment 14111) of purchase
-- process 14116, whose payment form 14116 gives 45 days; company 81's cost object is 14111.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada)
VALUES (14116, 81, 'M', 'A', 'NF', '1', 14116, 4081, 8101, 8101, 8101, 1, current_date - 3, current_date - 3,
        400.00, 0, 0, 0, 0, 400.00, 0);
INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, origem)
VALUES (14116, 14116, 14111, 14111, 400.00, 'M');
INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor, sequencial_processo_compra, codigo_empenho,
       valor_total, codigo_indice)
VALUES (2026, 14116, 4081, 14116, 14111, 400.00, 1);
INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (14116, 2026, 14116);
INSERT INTO tulva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (14116, '45 DIAS', 45);
INSERT INTO tulva_mat.pagamento_compra (sequencial_processo_compra, codigo_fornecedor, codigo_forma_pagamento, data_vencimento)
VALUES (14116, 4081, 14116, current_date + 42);
UPDATE tulva_fis.empresa SET codigo_objeto_custo = 14111 WHERE codigo_empresa = 81;
-- Note 14117 of the carrier (CNPJ 14111001000180), open, 1.000,00, without payables; the carrier's
-- advance 14120 of company 81 (origin "A", 400,00, paid and settled five days ago), tied to no note.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor, cgc_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada)
VALUES (14117, 81, 'M', 'A', 'NF', '1', 14117, 14111, '14111001000180', 14111, 14111, 8101, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0);
INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, origem)
VALUES (14117, 14117, 14111, 14111, 1000.00, 'M');
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem,
   codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, multa, mora_diaria, codigo_indice,
   sequencial_nota_entrada, situacao_aprovacao, data_baixa)
VALUES (14120, 81, 81, 14101, 'AD-14120', '.', 'A', 14111, current_date - 10, current_date - 5, current_date - 5, 400.00, 400.00, 0, 0, 1,
        NULL, 'A', current_date - 5);
-- Notes of supplier 4081 (category 8101), open, issued and entered 3 days ago, for the prepared
-- title's paths:
-- 14118, 400,00, distributed whole to commitment 14111 and cost object 14111.
-- 14119, 400,00, without distribution or items, delivering purchase order 2026/14119 (300,00 in
--   reais, commitment 14111, a purchase process without payment forms).
-- 14120, 10,00, its withheld tax line 14113 of 10,00 (type 14111): nothing left to pay.
-- 14122, 1.000,00, the return bulletin 14122 of client 14121's sales order 14122 (payment
--   condition 14122 of 50 and 80 days), whose item carries a contractual discount of 2,5 %.
-- 14121 of no supplier, 300,00, under the customer-return category 14121, of client 14121 (entity
--   14121, no supplier entity).
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (14121, 14121, 'Açougue Bom Corte Ltda', 1, '14121001000190', 'J', 0);
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, sequencial_especie_titulo)
VALUES (14121, 'DEVOLUÇÃO DE CLIENTE', 8101, 0, 0, 1, 0, 14101);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, cidade, uf, cep, id_entidade)
VALUES (14121, 'Açougue Bom Corte Ltda', 'J', '14.121.001/0001-90', 'Rua do Corte', '1412', 'Campo Grande', 'MS', '79114-121', 14121);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor, codigo_cliente,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada)
VALUES (14118, 81, 'M', 'A', 'NF', '1', 14118, 4081, NULL, 8101, 8101, 8101, 1, current_date - 3, current_date - 3,
        400.00, 0, 0, 0, 0, 400.00, 0),
       (14119, 81, 'M', 'A', 'NF', '1', 14119, 4081, NULL, 8101, 8101, 8101, 1, current_date - 3, current_date - 3,
        400.00, 0, 0, 0, 0, 400.00, 0),
       (14120, 81, 'M', 'A', 'NF', '1', 14120, 4081, NULL, 8101, 8101, 8101, 1, current_date - 3, current_date - 3,
        10.00, 0, 0, 0, 0, 10.00, 0),
       (14121, 81, 'M', 'A', 'NF', '1', 14121, NULL, 14121, 14121, 14121, 8101, 1, current_date - 3, current_date - 3,
        300.00, 0, 0, 0, 0, 300.00, 0),
       (14122, 81, 'M', 'A', 'NF', '1', 14122, 4081, NULL, 8101, 8101, 8101, 1, current_date - 3, current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0);
INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, origem)
VALUES (14118, 14118, 14111, 14111, 400.00, 'M');
INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor, sequencial_processo_compra, codigo_empenho,
       valor_total, codigo_indice)
VALUES (2026, 14119, 4081, 14119, 14111, 300.00, 1);
INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (14119, 2026, 14119);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
       base_calculo, aliquota, imposto_creditado, origem, retencao_fonte)
VALUES (14113, 14120, 14111, 1, 1000.00, 1.00, 10.00, 'M', 1);
INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (14122, 14122, '50/80 DIAS');
INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (14122, 1, 50), (14122, 2, 80);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, codigo_condicao_pagamento)
VALUES (14122, 9141, 81, 14121, timestamp '2026-11-20', 14122);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, desconto_contratual)
VALUES (14122, 14122, 16201, 10, 2.5);
INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada, codigo_empresa,
       codigo_cliente, nota_entrada, operacao, opcao_devolucao, recepcao_fisica, devolucao_integral, data_boletim)
VALUES (14122, 14122, 14122, 81, 14121, 1, 'D', 'P', 0, 1, timestamp '2026-12-02');
INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_item_pedido, sequencial_produto,
       peso, quantidade, valor_unitario, codigo_unidade_medida)
VALUES (14122, 14122, 14122, 16201, 10.0, 10, 100.00, 'KG');
