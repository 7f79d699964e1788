-- The Valdrusa forms' notes, over "empresa" and "notas_layout" (carrier 651, customer 6513 and
-- charge species 652 are that seed's).
-- Romaneio 652 of company 1 for the Valdrusa forms (whose notes the browser's list clausula_in
-- names: the tests make company 1 "OUTR"), its load's transport not the company's own, with
-- orders and notes 6521-6523 of category 654, each in typing ("G"), printed in the order of their
-- stored numbers (6521, 6522, 6523); representative 652 (trade name SUL REPRESENTACOES); products
-- 6521 ACEM BOVINO (ICMS group 653, no text) and 6522-6525 (groups 654-657, each with a text for
-- category 654 in the region of MS); the state MS.
--   6521 (stored 9011, exit 16/03/2026 14:30) to the company 6521 of Campo Grande: 45 items of
--        product 6521, item k (1 to 45) k kg in one weighed batch of k kg at 10,00 (10 x k), 12%
--        ICMS; products 10.350,00, no freight, carrier 651, 45 boxes, customer order OC-4521; two
--        titles of 5.175,00 due 15/04 and 15/05/2026;
--   6522 (stored 9012) to the person 6522 (own address in Campo Grande) on the rural property
--        6522 "Fazenda Boa Vista" of Itapora (its CNPJ, registration, address, CEP, phone and
--        state): 14 items of products 6522-6525 (2 boxes of 50,00 each, the first less 10%:
--        13 x 100,00 + 90,00 = 1.390,00; IPI 5%: 4,50 on the first, 5,00 on the others but the
--        last, whose rate and value are null: 64,50), the promotional discount of 50,00 and the
--        granted one of 20,00, the four groups' texts, an order observation, freight 150,00 with
--        its ICMS of 18,00, ICMS 166,80 on 1.390,00 and a substitution of 24,00 on 200,00; total
--        1.390,00 - 70,00 + 150,00 + 64,50 = 1.534,50; one title due 20/04/2026 (original
--        18/04/2026);
--   6523 (stored 9013, exit 17/03/2026 08:45) to the person 6513: 10 kg of 6521 at 20,00 (ICMS
--        12%) and 2 boxes of 6522 at 50,00 (no ICMS rate), 300,00; customer order "S/N"; one title.
INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 3)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = coalesce(tulva_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj)
VALUES (6521, 'Atacado Central Ltda', 1, 'J', '61222333000144'), (6522, 'Joao Pereira', 1, 'F', '12345678909');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, inscricao_estadual, endereco, numero,
                               bairro, cidade, uf, cep, fone, id_entidade)
VALUES (6521, 'Atacado Central Ltda', 'J', '61.222.333/0001-44', '28.333.444-5', 'Av. Afonso Pena', '2500', 'Centro',
        'Campo Grande', 'MS', '79002-652', '(67) 3321-6521', 6521),
       (6522, 'Joao Pereira', 'F', '123.456.789-09', NULL, 'Rua das Flores', '10', 'Jardim', 'Campo Grande', 'MS',
        '79003-652', '(67) 99999-6522', 6522);
INSERT INTO tulva_coop.propriedade_rural (sequencial_propriedade, id_propriedade_rural, id_entidade, nome, cnpj,
                                          inscricao_estadual, endereco, numero, bairro, cep, telefone, cidade, uf)
VALUES (6522, 6522, 6522, 'Fazenda Boa Vista', '12.345.678/0001-95', '28.123.456-7', 'Rodovia MS-156', 'km 12',
        'Zona Rural', '79890-652', '(67) 3451-6522', 'Itapora', 'MS');
INSERT INTO tulva_fin.representante (codigo_representante, razao_social, nome_fantasia)
VALUES (652, 'Sul Representacoes Comerciais Ltda', 'SUL REPRESENTACOES');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida,
                               sequencial_grupo_icms)
VALUES (6521, 6521, 'Acem', 'ACEM BOVINO', 'KG', 653), (6522, 6522, 'Patinho', 'PATINHO BOVINO', 'KG', 654),
       (6523, 6523, 'Maminha', 'MAMINHA BOVINA', 'KG', 655), (6524, 6524, 'Lagarto', 'LAGARTO BOVINO', 'KG', 656),
       (6525, 6525, 'Cupim', 'CUPIM BOVINO', 'KG', 657);
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, valida_suframa, venda_orgao_publico, serie, especie)
VALUES (654, 'Venda interna', 0, 0, '1', 'NF');
INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, observacao)
SELECT 654, g.grupo, e.codigo_regiao_uf, g.texto
  FROM tulva_mat.estado e
 CROSS JOIN (VALUES (654, E'ICMS diferido conforme\r\nart. 12 do RICMS/MS.'), (655, 'Base de calculo reduzida em 41,67%.'),
                    (656, 'Produto com ICMS retido por substituicao tributaria.'),
                    (657, 'Credito presumido conforme Decreto 10.001/2000.')) g (grupo, texto)
 WHERE e.uf = 'MS';

INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, uf_placa, tipo_transporte)
VALUES (652, 1, '2026-03-16', 'MSB6520', 'MS', 'TE');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido, sequencial_romaneio, pedido_cliente, observacao_nota,
                              ordem_carregamento, data_emissao, situacao)
VALUES (6521, 65210, 1, 6521, 652, 654, 652, 'OC-4521', NULL, 1, '2026-03-14', 'F'),
       (6522, 65220, 1, 6522, 652, 654, 652, 'OC-77', 'Entregar na sede da fazenda', 2, '2026-03-14', 'F'),
       (6523, 65230, 1, 6513, 652, 654, 652, 'S/N', NULL, 3, '2026-03-14', 'F');
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (652, 6521), (652, 6522), (652, 6523);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, codigo_empresa, codigo_cliente,
                                  sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, id_propriedade_rural,
                                  data_emissao, data_saida, observacoes, total_produtos, desconto_valor, frete,
                                  valor_icms_frete, valor_ipi, despesas_acessorias, valor_total_nota, tipo_frete,
                                  sequencial_transportadora, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto,
                                  codigo_representante)
VALUES (6521, 9011, 'U', 'NF', 'G', 1, 6521, 6521, 652, 654, NULL, '2026-03-16', '2026-03-16 14:30:00', NULL, 10350.00,
        0, 0, NULL, 0, 0, 10350.00, 'C', 651, 45, 'CAIXA', 1035, 1080, 652),
       (6522, 9012, 'U', 'NF', 'G', 1, 6522, 6522, 652, 654, 6522, '2026-03-16', '2026-03-16', 'Pedido sujeito a conferencia',
        1390.00, 70.00, 150.00, 18.00, 64.50, 0, 1534.50, 'C', 651, 28, 'CAIXA', 140, 150.5, 652),
       (6523, 9013, 'U', 'NF', 'G', 1, 6513, 6523, 652, 654, NULL, '2026-03-16', '2026-03-17 08:45:00', NULL, 300.00,
        0, 0, NULL, 0, 0, 300.00, 'F', NULL, 3, 'CAIXA', 18, 20, 652);
INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, tipo_desconto) VALUES (6522, 50.00, 'PR'), (6522, 20.00, 'CO');
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (6521, 1, 1, 5101, 10350.00, 12, 1242.00), (6522, 1, 1, 5101, 1390.00, 12, 166.80),
       (6522, 8, 1, 5101, 200.00, 12, 24.00), (6523, 1, 1, 5101, 200.00, 12, 24.00);
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
    codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto,
    situacao_icms, aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe)
SELECT 652100 + k, 6521, 6521, 5101, NULL, 'P', k, k, 10.00, 0, '000', 12, 10.00 * k, 1.20 * k FROM generate_series(1, 45) k;
INSERT INTO tulva_ven.item_saida_produto_lote (id_item_saida_produto, peso) SELECT 652100 + k, k FROM generate_series(1, 45) k;
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
    codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto,
    situacao_icms, aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe, aliquota_ipi_nfe, valor_ipi_nfe)
SELECT 652200 + k, 6522, 6522 + (k - 1) % 4, 5101, 'CX', 'U', 2, 10, 50.00, CASE WHEN k = 1 THEN 10 ELSE 0 END, '020', 12,
       CASE WHEN k = 1 THEN 90.00 ELSE 100.00 END, CASE WHEN k = 1 THEN 10.80 ELSE 12.00 END,
       CASE WHEN k = 14 THEN NULL ELSE 5 END, CASE WHEN k = 1 THEN 4.50 WHEN k = 14 THEN NULL ELSE 5.00 END
  FROM generate_series(1, 14) k;
INSERT INTO tulva_ven.item_saida_produto_lote (id_item_saida_produto, peso) SELECT 652200 + k, 10 FROM generate_series(1, 14) k;
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
    codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto,
    situacao_icms, aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe)
VALUES (652301, 6523, 6521, 5101, NULL, 'P', 1, 10, 20.00, 0, '000', 12, 200.00, 24.00),
       (652302, 6523, 6522, 5101, 'CX', 'U', 2, 8, 50.00, 0, '040', NULL, 0, 0);
INSERT INTO tulva_ven.item_saida_produto_lote (id_item_saida_produto, peso) VALUES (652301, 10), (652302, 8);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      codigo_representante, data_emissao, data_vencimento, data_vencimento_original,
                                      valor, id_especie_cobranca, titulo_adiantamento)
VALUES (65211, 1, '9011-1', 6521, 652, '2026-03-16', '2026-04-15', '2026-04-15', 5175.00, 652, 0),
       (65212, 1, '9011-2', 6521, 652, '2026-03-16', '2026-05-15', '2026-05-15', 5175.00, 652, 0),
       (65221, 1, '9012-1', 6522, 652, '2026-03-16', '2026-04-20', '2026-04-18', 1534.50, 652, 0),
       (65231, 1, '9013-1', 6513, 652, '2026-03-16', '2026-04-16', '2026-04-16', 300.00, 652, 0);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (65211, 6521, 6521), (65212, 6521, 6521), (65221, 6522, 6522), (65231, 6523, 6523);
