-- Customers' returns received (kind "DS") of the outside emitter's text, over the seeds
-- "emissor_faturamento", "emissor_avulsa" and "emissor_entrada":
--   801 customer 9101 returns items of notes 601 (a paper note: B14 with the customer's CNPJ) and
--       602 (by its key: B13); the return's carrier 52 has no CNPJ and its freight "F": the
--       customer carries; an ICMS group text of note 601's category;
--   802 a return without carrier: left out.
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, id_nota_fiscal, nota_entrada, serie, codigo_empresa,
                                    codigo_cliente, data_emissao, data_entrada, observacoes, observacoes_adicionais,
                                    total_produtos, frete, descontos, despesas_acessorias, valor_total, valor_ipi,
                                    especie_volumes)
VALUES (801, 'D', 9801, 6801, '1', 1, 9101, '2026-03-25 08:00', '2026-03-25 09:00', NULL, E'Devolução por\r\navaria',
        150.00, 0, 0, 0, 150.00, 0, 'CAIXA'),
       (802, 'D', 9802, 6802, '1', 1, 9101, '2026-03-25 08:00', '2026-03-25 09:00', NULL, NULL, 1, 0, 0, 0, 1, 0, NULL);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
                                          base_calculo, aliquota, imposto_creditado)
VALUES (801, 1, 1201, 100.00, 12, 12.00), (801, 3, 1201, 100.00, 1.65, 1.65), (802, 1, 1201, 0, 0, 0);
INSERT INTO tulva_ven.devolucao_cliente (sequencial_devolucao_cliente, sequencial_nota_entrada, sequencial_transportadora,
                                         tipo_frete)
VALUES (81, 801, 52, 'F'), (82, 802, NULL, 'F');
INSERT INTO tulva_ven.devolucao_cliente_nota (sequencial_devolucao_cliente_nota, sequencial_devolucao_cliente,
                                              sequencial_nota_saida)
VALUES (811, 81, 601), (812, 81, 602), (821, 82, 601);
INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota,
    sequencial_produto, codigo_natureza_operacao, quantidade, peso, valor_unitario, situacao_icms, situacao_pis,
    situacao_cofins, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, reducao_base_icms)
VALUES (8111, 811, 1001, 1201, 2, 2.5, 40.00, '000', '001', '001', '3', 100.00, 12, 12.00, 0),
       (8121, 812, 1002, 1201, 1, 2, 25.00, '090', '007', '007', NULL, 0, 0, 0, 0),
       (8211, 821, 1001, 1201, 1, 1, 1.00, '000', '007', '007', NULL, 0, 0, 0, 0);
