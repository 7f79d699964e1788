-- Cattle-purchase entry notes (kind "FE") of the outside emitter's text, over the seeds
-- "emissor_faturamento", "emissor_avulsa" and "emissor_entrada" (company 1, carriers 51 and 52,
-- the producer's entity 8201 and property 21):
--   721 supplier 4011 (the producer, FUNRURAL shown), settlement 31 of purchase order 3001: two
--       receipts by carrier 51, weighings (the first without plate), producer notes 101 and 102 of
--       one batch, two payment forms (0 and 30 days), ICMS at origin (the additional-cost item),
--       two species items and a description item, IRRF and INSS lines, an ICMS group text;
--   722 foreign supplier 4012 (Paraguay), no settlement: its own carrier 51 and plate, payment
--       condition 6 of installments of 0 days, a description item weighed;
--   723 settlement 32 of purchase order 3002: receipts by carriers 51 and 52, producer notes 103
--       to 105, no payment form, one species item;
--   724 no supplier: left out.
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj, codigo_pais)
VALUES (8401, 'Estancia del Chaco S.A.', 1, 'J', '80012345-6', 5860);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero,
                                  bairro, cidade, uf, cep)
VALUES (4011, 8201, 'Pecuarista Silva', 'F', '22233344455', NULL, NULL, NULL, NULL, 'MS', NULL),
       (4012, 8401, 'Estancia del Chaco', 'J', NULL, 'Ruta 9 km 40', NULL, 'Chaco Central', 'Filadelfia', 'EX', '9300');
INSERT INTO tulva_pec.pecuarista (id_pecuarista, id_entidade, possui_cnpj, cnpj, cpf_cnpj, destaca_funrural)
VALUES (1, 8201, 0, NULL, '222.333.444-55', 1);
INSERT INTO tulva_pec.parametros (codigo_empresa, descricao_funrural, funrural_pessoa_fisica, sequencial_grupo_icms)
VALUES (1, ' FUNRURAL ', 1.50, 9);
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (3101, 'Compra do exterior')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
UPDATE tulva_mat.natureza_operacao SET codigo_natureza_devolucao = 5201 WHERE codigo_natureza_operacao = 1101;
INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, observacao,
                                       codigo_natureza_operacao)
VALUES (NULL, 9, NULL, E'ICMS diferido\r\nconforme RICMS', 5201), (NULL, 9, NULL, 'Outra natureza', 5202),
       (NULL, 8, NULL, 'Outro grupo', 5201);

INSERT INTO tulva_pec.grupo_especie (id_grupo_especie, descricao, sequencial_classificacao_fiscal)
VALUES (1, 'BOVINOS', 1), (2, 'BUBALINOS', NULL);
INSERT INTO tulva_pec.especie_gado (codigo_especie, descricao, id_grupo_especie)
VALUES (1, 'Boi gordo', 1), (2, 'Vaca gorda', 1), (3, 'Bufalo', 2);

INSERT INTO tulva_pec.acerto (id_acerto, id_ordem_compra_gado, valor_funrural, valor_adiantamento, icms_origem)
VALUES (31, 3001, 66.75, 1000.00, 50.00), (32, 3002, 0, 0, 0);
INSERT INTO tulva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo) VALUES (31, 721, 'F'), (32, 723, 'F');
INSERT INTO tulva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora)
VALUES (1, 3001, 51), (2, 3001, 51), (3, 3002, 51), (4, 3002, 52);
INSERT INTO tulva_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, placa_caminhao, uf_placa, peso_liquido,
                                    peso_bruto)
VALUES (1, 3001, ' ', 'SP', 5000.004, 5200), (2, 3001, 'HJK-1234', 'MS', 4000, 4100.5);
INSERT INTO tulva_pec.lote_abate (id_lote_abate, data_abate, integral) VALUES (11, '2026-03-13', 0), (12, '2026-03-14', 1);
INSERT INTO tulva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (31, 11), (32, 12);
INSERT INTO tulva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, sequencial_propriedade_rural,
                                            id_entidade, numero, data_emissao, valor_total, aliquota_icms, id_lote_abate,
                                            codigo_especie)
VALUES (1, 3001, 21, 8201, 101, '2026-03-10', 5000.00, 12, 11, 1),
       (2, 3001, 21, 8201, 102, '2026-03-12', 3000.50, 7, 11, 2),
       (3, 3001, 21, 8201, 190, '2026-03-12', 900.00, 18, NULL, 3),
       (4, 3002, 21, 8201, 103, '2026-03-14', 100.00, 12, 12, 3),
       (5, 3002, 21, 8201, 104, '2026-03-14', 100.00, 12, 12, 3),
       (6, 3002, 21, 8201, 105, '2026-03-15', 100.00, 12, 12, 3);
INSERT INTO tulva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (1, 'A vista', 0), (2, '30 dias', 30);
INSERT INTO tulva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento, valor, data)
VALUES (1, 31, 2, 5000.00, '2026-04-10'), (2, 31, 1, 3000.50, '2026-03-20');
INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao)
VALUES (6, 6, 'A vista em duas', 0);
INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (6, 1, 0), (6, 2, 0);

INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, id_nota_fiscal, nota_entrada, serie, codigo_empresa,
                                    codigo_fornecedor, sequencial_propriedade_pec, data_emissao, data_entrada,
                                    observacoes, observacoes_adicionais, total_produtos, frete, descontos,
                                    despesas_acessorias, valor_total, tipo_frete, sequencial_transportadora,
                                    placa_veiculo, uf_placa, peso_liquido, peso_bruto, uf, id_ordem_compra_gado,
                                    codigo_condicao_pagamento, icms_rec_origem, valor_ipi)
VALUES (721, 'N', 9721, 5521, '2', 1, 4011, 21, '2026-03-18 08:00', '2026-03-18 10:00', 'Gado de corte',
        E'Compra de gado lote 7\r\n', 4500.00, 0, 15.00, 0, 4485.00, 'C', NULL, NULL, NULL, 1, 1, 'MS', 3001, NULL,
        50.00, 0),
       (722, 'N', 9722, 5522, NULL, 1, 4012, NULL, '2026-03-19 08:00', '2026-03-20 09:00', NULL, NULL,
        5000.00, 0, 0, 0, 5000.00, 'F', 51, 'abc 9876', 'MS', 500, 520, 'EX', NULL, 6, 0, 0),
       (723, 'N', 9723, 5523, '2', 1, 4011, 21, '2026-03-21 08:00', '2026-03-21 09:00', NULL, NULL,
        300.00, 0, 0, 0, 300.00, 'F', NULL, NULL, NULL, NULL, NULL, 'MS', 3002, NULL, 0, 0),
       (724, 'N', 9724, 5524, '2', 1, NULL, NULL, '2026-03-21 08:00', '2026-03-21 09:00', NULL, NULL,
        1, 0, 0, 0, 1, 'F', NULL, NULL, NULL, NULL, NULL, 'MS', NULL, NULL, 0, 0);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
                                          base_calculo, aliquota, imposto_creditado)
VALUES (721, 1, 1101, 4125.00, 12, 495.00), (721, 3, 1101, 4450.00, 0.65, 28.93), (721, 4, 1101, 4450.00, 3, 133.50),
       (721, 5, 1101, 4450.00, 1, 45.00), (721, 6, 1101, 4450.00, 0.67, 30.00),
       (722, 1, 3101, 0, 0, 0),
       (723, 1, 1101, 300.00, 12, 36.00);
INSERT INTO tulva_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado,
    codigo_unidade_medida, quantidade, valor_unitario, valor_total, reducao_base_icms, situacao_icms, situacao_ipi,
    situacao_pis, situacao_cofins, modalidade_icms, modalidade_icms_st, base_calculo_icms, aliquota_icms_nfe,
    valor_icms_nfe, valor_ipi_nfe, base_calculo_ipi, aliquota_ipi_nfe, base_calculo_pis, aliquota_percentual_pis,
    valor_pis_nfe, base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe)
VALUES (7211, 721, 1, NULL, 10, 300.00, 3000.00, 0, '000', NULL, '001', '001', '3', NULL, 3000.00, 12, 360.00,
        NULL, NULL, NULL, 3000.00, 0.65, 19.50, 3000.00, 3, 90.00),
       (7212, 721, 2, 'CB', 5, 250.00, 1250.00, 10, '020', NULL, '007', '007', '3', NULL, 1125.00, 12, 135.00,
        NULL, NULL, NULL, 0, 0, 0, 0, 0, 0),
       (7231, 723, 3, NULL, 3, 100.00, 300.00, 0, '000', NULL, '007', '007', '3', NULL, 300.00, 12, 36.00,
        NULL, NULL, NULL, 0, 0, 0, 0, 0, 0);
INSERT INTO tulva_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao,
    sequencial_classificacao_fiscal, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total_item,
    reducao_icms, situacao_icms, situacao_ipi, situacao_pis, situacao_cofins, modalidade_icms, base_calculo_icms,
    aliquota_icms_nfe, valor_icms_nfe, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe, base_calculo_cofins,
    aliquota_percentual_cofins, valor_cofins_nfe)
VALUES (7213, 721, 'Frete do gado ate o abate', NULL, 'UN', 1, NULL, 200.00, 200.00, 0, '040', NULL, '007', '007',
        NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0),
       (7221, 722, 'Touro reprodutor', 2, 'KG', 0, 500, 10.00, 5000.00, 0, '040', NULL, '007', '007', NULL,
        0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Manual note 614 (kind "A") returning cattle: settlement 31 names no entry note of its return
-- (its entry note 721 is referred to), settlement 33 names entry note 722 (referred to; its own
-- entry note 723 is not); 722 has its key.
INSERT INTO tulva_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_saida_devolucao,
                              sequencial_nota_entrada_devolucao)
VALUES (33, 3003, 614, 722);
UPDATE tulva_pec.acerto SET sequencial_nota_saida_devolucao = 614 WHERE id_acerto = 31;
INSERT INTO tulva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo) VALUES (33, 723, 'F');
UPDATE tulva_mat.nota_entrada SET chave_acesso_nfe = '{{chave 50 2603 80012345000100 55 1 5522 1 722}}'
 WHERE sequencial_nota_entrada = 722;
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, frete,
                                  desconto_valor, valor_ipi, despesas_acessorias, valor_total_nota, tipo_frete,
                                  sequencial_transportadora, id_nota_fiscal)
VALUES (614, 1604, '1', 1, 9101, 62, '2026-03-25 10:00', NULL, 1, 0, 0, 0, 0, 1, 'F', 51, 9614);
