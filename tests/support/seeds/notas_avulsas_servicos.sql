-- Manual notes of goods and services on one sheet (item TIPO "P" a product, "S" a service), after
-- "empresa" and "notas_avulsas_leiaute" (customer 1111, carrier 111, category 111, products 1111
-- and 1112, title species 111, the ICMS group text of product 1111 in MS). Notes of company 1 in
-- typing ("G"):
--   11301 (stored 301) to 1111: eleven products (product k: k x 10 kg at 10,00, 100,00 x k,
--         6.600,00 in all; the first of 100 characters) and seven services (service j: 1 at
--         100,00 x j, 2.800,00 in all; the first of 100 characters with 1% withheld), ICMS 12% on
--         6.600,00 (792,00), ISS 2% (56,00), a body observation, additional observations of 90
--         characters, five titles 301-1 to 301-5 of 1.880,00;
--   11302 (stored 302) to 1111: one product of 200,00 and one service of 50,00, title 302-1.
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, origem, codigo_empresa,
                                  codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,
                                  observacoes_corpo, observacoes_adicionais, total_produtos, frete, despesas_acessorias,
                                  valor_ipi, valor_total, tipo_frete, sequencial_transportadora, placa_veiculo,
                                  quantidade_volumes, especie_volumes, peso_liquido, peso_bruto)
VALUES (11301, 301, '1', 'NF', 'G', 'M', 1, 1111, 111, '2026-03-16', '2026-03-17',
        'Servicos de desossa e embalagem conforme contrato 88',
        'Pedido de compra 5520 do cliente, entrega programada na doca 2, recebimento das 7h as 11h!!',
        6600.00, 0, 0, 0, 9400.00, 'F', 111, 'MSA3011', 11, 'CAIXA', 660, 700.5),
       (11302, 302, '1', 'NF', 'G', 'M', 1, 1111, 111, '2026-03-18', '2026-03-18', NULL, NULL, 200.00, 0, 0, 0,
        250.00, 'F', NULL, NULL, 1, 'CAIXA', 20, 21);
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,
                                         aliquota_icms_nfe, aliquota_ipi_nfe, situacao_icms, codigo_natureza_operacao)
SELECT 1130100 + k, 11301, 'P', CASE WHEN k % 2 = 1 THEN '1111' ELSE '1112' END,
       CASE WHEN k = 1 THEN 'PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30'
            ELSE 'CORTE BOVINO ' || k END,
       'KG', k, 10 * k, 10.00, 100.00 * k, 12, 0, '000', 5101
  FROM generate_series(1, 11) k;
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, descricao,
                                         codigo_unidade_medida, quantidade, valor_unitario, valor_total, aliquota_irrf,
                                         aliquota_issqn_nfe)
SELECT 1130200 + j, 11301, 'S',
       CASE WHEN j = 1 THEN 'DESOSSA DE QUARTO TRASEIRO COM SEPARACAO DOS CORTES NOBRES E EMBALAGEM A VACUO DE CADA PECA PARA VAREJO'
            ELSE 'SERVICO DE CAMARA FRIA ' || j END,
       'UN', 1, 100.00 * j, 100.00 * j, CASE WHEN j = 1 THEN 1 ELSE 0 END, 2
  FROM generate_series(1, 7) j;
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,
                                         aliquota_icms_nfe, aliquota_irrf, aliquota_issqn_nfe, situacao_icms)
VALUES (1130301, 11302, 'P', '1112', 'COSTELA BOVINA', 'KG', 1, 20, 200.00, 200.00, 12, NULL, NULL, '000'),
       (1130302, 11302, 'S', NULL, 'FRETE INTERNO', 'UN', 1, NULL, 50.00, 50.00, NULL, 0, 2, NULL);
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (11301, 1, 1, 5101, 6600.00, 12, 792.00, 'Venda de producao'),
       (11301, 11, 1, 5101, 2800.00, 2, 56.00, NULL),
       (11302, 1, 1, 5101, 200.00, 12, 24.00, NULL),
       (11302, 11, 1, 5101, 50.00, 2, 1.00, NULL);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      data_emissao, data_vencimento, data_vencimento_original, valor,
                                      sequencial_especie_titulo)
SELECT 113010 + k, 1, '301-' || k, 1111, DATE '2026-03-16', DATE '2026-03-16' + 30 * k, DATE '2026-03-16' + 30 * k,
       1880.00, 111
  FROM generate_series(1, 5) k;
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      data_emissao, data_vencimento, data_vencimento_original, valor,
                                      sequencial_especie_titulo)
VALUES (113021, 1, '302-1', 1111, '2026-03-18', '2026-04-17', '2026-04-17', 250.00, 111);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT 113010 + k, 11301 FROM generate_series(1, 5) k;
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (113021, 11302);
