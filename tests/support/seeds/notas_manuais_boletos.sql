-- After `notas_manuais`: the closed manual note 10850 (1050, January 2026) of company 1 to customer
-- 1081 with open collection titles on two banks (10850 and 10851 of bank 237, 10852 of bank 341),
-- a settled one (10853) and one of a species that is not for collection (10854, its species 1086);
-- note 10851 (1051, closed) has one open title of bank 237 in index 9 (corrected values).
-- Species 1085 collects ('CO', 3.3 % daily interest), 1086 is a wallet ('CA').
INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO'), (341, 'ITAU')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, percentual_mora_diaria)
VALUES (1085, 'BOLETO AVULSO', 'CO', 3.3), (1086, 'CARTEIRA AVULSA', 'CA', 0);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie, codigo_empresa, origem, situacao,
                                  nota_manual, codigo_cliente, codigo_indice, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total)
VALUES (10850, 1050, 'NFe', '1', 1, 'M', 'G', 0, 1081, 108, 1081, '2026-01-21', '2026-01-21', 900.00, 900.00),
       (10851, 1051, 'NFe', '1', 1, 'M', 'G', 0, 1081, 108, 1081, '2026-01-22', '2026-01-22', 100.00, 100.00);
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade, valor_total)
VALUES (10850, 10850, 'Serviço avulso', 1, 900.00), (10851, 10851, 'Serviço avulso', 1, 100.00);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente, valor,
                                      data_emissao, data_vencimento, id_especie_cobranca, codigo_banco, situacao,
                                      codigo_indice, data_baixa)
VALUES (10850, 1, '1050', 1, 1081, 300.00, '2026-01-21', '2026-02-21', 1085, 237, 'G', NULL, NULL),
       (10851, 1, '1050', 2, 1081, 200.00, '2026-01-21', '2026-03-21', 1085, 237, 'G', NULL, NULL),
       (10852, 1, '1050', 3, 1081, 250.00, '2026-01-21', '2026-04-21', 1085, 341, 'G', NULL, NULL),
       (10853, 1, '1050', 4, 1081, 100.00, '2026-01-21', '2026-05-21', 1085, 237, 'G', NULL, '2026-01-25'),
       (10854, 1, '1050', 5, 1081, 50.00, '2026-01-21', '2026-06-21', 1086, 237, 'G', NULL, NULL),
       (10855, 1, '1051', 1, 1081, 100.00, '2026-01-22', '2026-02-22', 1085, 237, 'G', 9, NULL);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (10850, 10850), (10851, 10850), (10852, 10850), (10853, 10850), (10854, 10850), (10855, 10851);
