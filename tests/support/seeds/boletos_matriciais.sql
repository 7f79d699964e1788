-- The pre-printed boletos of romaneio 81 (after `empresa`, `empresa_permitida`, `titulos_receber`
-- and `faturamento`): order 813 of customer 31 (agent 31) invoiced in note 8121 (5004, generated,
-- 13.880,00) with three open titles of collection species 1221 ('CO', minimum boleto 500,00,
-- additional fee 2,50, 0,33 % a day, observation line "COBRANCA REGISTRADA"), in title order
-- 8121 "5004-1" (12.345,50, discount 1 % until 05/04/2026, 40,74 a day), 8122 "5004-2" (1.234,50)
-- and 8123 "5004-3" (300,00, below the minimum), issued 10/03/2026; 8122 falls due the day it was
-- issued. Customer 31 bills at Rua das Palmeiras, 455, Jardim dos Estados, 79002-120 Campo Grande
-- MS, with its own rate of 0,33 % a day; a firm (CNPJ 11.111.111/0001-11) of state registration
-- 28.123.456-7. Banks 1, 237, 3331 (Credinosp) and 356, each naming its
-- boleto routine, with default account 1221; the titles carry no bank: a test gives them one.
-- Title 8121 has two observation rows (notes 5004 and 5005), 8122 none.
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, valor_minimo, taxa_adicional,
                                        percentual_mora_diaria, sequencial_especie_titulo)
VALUES (1221, 'COBRANCA PRE-IMPRESSA', 'CO', 500, 2.5, 0.33, 31);
UPDATE tulva_fin.cliente
   SET endereco = 'Av. Central', numero = '10', bairro = 'Centro', cidade = 'Corumba', uf = 'MS',
       endereco_cobranca = 'Rua das Palmeiras', numero_cobranca = '455', bairro_cobranca = 'Jardim dos Estados',
       cep_cobranca = '79002-120', cidade_cobranca = 'Campo Grande', uf_cobranca = 'MS',
       utiliza_mora_diaria = 1, percentual_mora_diaria = 0.33, tipo_pessoa = 'J', inscricao_estadual = '28.123.456-7'
 WHERE codigo_cliente = 31;
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              data_emissao, situacao, id_especie_cobranca)
VALUES (813, 70813, 1, 31, 31, '2026-03-09', 'F', 1221);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (81, 813);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, sequencial_pedido,
                                  codigo_empresa, codigo_cliente, codigo_representante, id_especie_cobranca, valor_total_nota,
                                  data_emissao, data_saida)
VALUES (8121, 5004, '1', 'NFE', 'G', 813, 1, 31, 31, 1221, 13880, '2026-03-10', '2026-03-10');
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente,
                                      codigo_representante, data_emissao, data_vencimento, data_vencimento_original, valor,
                                      desconto, data_desconto, mora_diaria, sequencial_especie_titulo, id_especie_cobranca,
                                      codigo_empenho, codigo_indice, origem, situacao)
VALUES (8121, 1, 1, '5004-1', 31, 31, '2026-03-10', '2026-04-10', '2026-04-10', 12345.50, 1, '2026-04-05', 40.74, 31, 1221, 1, 1, 'F', 'G'),
       (8122, 1, 1, '5004-2', 31, 31, '2026-03-10', '2026-03-10', '2026-03-10', 1234.50, 0, NULL, 4.07, 31, 1221, 1, 1, 'F', 'G'),
       (8123, 1, 1, '5004-3', 31, 31, '2026-03-10', '2026-06-10', '2026-06-10', 300, 0, NULL, 0.99, 31, 1221, 1, 1, 'F', 'G');
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (8121, 8121, 813), (8122, 8121, 813), (8123, 8121, 813);
INSERT INTO tulva_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1, observacao2)
VALUES (81211, 8121, 'NF', '5004'), (81212, 8121, 'NF', '5005');
INSERT INTO tulva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, procedure_imprime_boleto)
VALUES (1, 'BANCO DO BRASIL', 1221, 'ex_imprime_boletos_nota_saida_banco_do_brasil'),
       (237, 'BRADESCO', 1221, 'ex_imprime_boletos_nota_saida_bradesco'),
       (3331, 'CREDINOSP', 1221, 'ex_imprime_boletos_nota_saida_credinosp'),
       (356, 'REAL', 1221, 'ex_imprime_boletos_nota_saida_real')
ON CONFLICT (codigo_banco) DO UPDATE SET nome = excluded.nome, sequencial_conta_corrente = excluded.sequencial_conta_corrente,
                                         procedure_imprime_boleto = excluded.procedure_imprime_boleto;
