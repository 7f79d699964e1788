-- After `notas_manuais`: the closed manual note 10860 (1060, February 2026, 600.00) of company 1 to
-- customer 1081 (its address: Rua das Flores 108, Centro, 79002-000, the postal code of Campo
-- Grande, MS) with three open collection
-- titles of 200.00 (10860-10862, due in March, April and May) on bank 004's account 10860, which
-- numbers its own boletos (TIPO_NUMERACAO_BOLETO 'C') within 2001-2099, its last number 2000;
-- wallet 10860 (printed "21"), charge species 10860 (collection, homologated on the account).
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (10860, 'CAMPO GRANDE', 'MS');
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79002-000', 10860);
INSERT INTO tulva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, local_pagamento, tipo_numeracao_boleto)
VALUES (4, 'BANCO DO NORDESTE', 10860, 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', 'C');
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (10860, 4, '0108', '6', 'NORDESTE CAMPO GRANDE');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                      nome, tipo_remessa, codigo_cedente, digito_cedente, aceite_cobranca, utiliza_cobrebemx,
                                      imprime_digito_verificador, nosso_numero_regra_padrao, numero_boleto, nosso_numero_ini,
                                      nosso_numero_fim, quantidade_resta_msg, flag_mensagem, imprime_endereco_cedente,
                                      imprime_sacador_avalista)
VALUES (10860, 10860, 1, '1086001', '4', 'Nordeste Cobrança', 'TM', '1086001', '4', 'N', 0, 1, 0, 2000, 2001, 2099, 5, 1, 0, 0);
INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca, imprime_boleto, dias_protesto)
VALUES (10860, '21', 'DM', 0, 1, 0);
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira, tipo, cobranca_registrada, multa,
                                        percentual_mora_diaria)
VALUES (10860, 'BOLETO NORDESTE', 10860, 'CO', 1, 2, 0.1);
INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (10860, 10860, 10860, '1');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie, codigo_empresa, origem, situacao,
                                  nota_manual, codigo_cliente, codigo_indice, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total)
VALUES (10860, 1060, 'NFe', '1', 1, 'M', 'G', 0, 1081, 108, 1081, '2026-02-10', '2026-02-10', 600.00, 600.00);
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade, valor_total)
VALUES (10860, 10860, 'Serviço avulso', 1, 600.00);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, parcela,
                                      codigo_cliente, valor, multa, data_emissao, data_vencimento, data_vencimento_original,
                                      id_especie_cobranca, codigo_banco, sequencial_conta_corrente, situacao)
VALUES (10860, 1, 1, '1060', 1, 1081, 200.00, 2, '2026-02-10', '2026-03-10', '2026-03-10', 10860, 4, 10860, 'G'),
       (10861, 1, 1, '1060', 2, 1081, 200.00, 2, '2026-02-10', '2026-04-10', '2026-04-10', 10860, 4, 10860, 'G'),
       (10862, 1, 1, '1060', 3, 1081, 200.00, 2, '2026-02-10', '2026-05-10', '2026-05-10', 10860, 4, 10860, 'G');
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (10860, 10860), (10861, 10860), (10862, 10860);
