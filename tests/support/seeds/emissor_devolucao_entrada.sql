-- Returns to a supplier (kind "DE") of the outside emitter's text, over the seeds up to
-- "emissor_entrada":
--   621 gives entry note 701 back to supplier 4001: two cattle items of note 701 and one material
--       of the return (numbered 1 to 3 across the two sources), no carrier, the return's plate and
--       weights, no observation (". .");
--   622 a note to the supplier without return record: left out.
UPDATE tulva_mat.fornecedor SET endereco = 'Rua da Mooca', numero = '1200', cidade = 'SAO PAULO', uf = 'SP',
                                cep = '01000-000', fone = '11 2222-3333', inscricao_estadual = '110.042.490.114'
 WHERE codigo_fornecedor = 4001;
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_fornecedor,
                                  sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, frete,
                                  desconto_valor, valor_ipi, despesas_acessorias, valor_total_nota, id_nota_fiscal)
VALUES (621, 1621, '1', 1, 4001, 62, '2026-03-28 08:00', '2026-03-28 09:00', 130.00, 0, 0, 0, 0, 130.00, 9621),
       (622, 1622, '1', 1, 4001, 62, '2026-03-28 08:00', NULL, 1, 0, 0, 0, 0, 1, 9622);
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (621, 1, 2, 5201, 0, 0, 0), (621, 1, 2, 5202, 0, 0, 0), (622, 1, 2, 5201, 0, 0, 0);
INSERT INTO tulva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, codigo_natureza_operacao,
                                      sequencial_transportadora, tipo_frete, placa_veiculo, uf_placa, quantidade_volume,
                                      especie_volume, peso_liquido, peso_bruto)
VALUES (91, 621, 5201, NULL, 'F', 'MNO-1 234', 'SP', 3, 'FARDO', 12.5, 13);
INSERT INTO tulva_mat.entrada_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada) VALUES (91, 701);
INSERT INTO tulva_pec.item_nota_devolucao (id_item_nota_devolucao, sequencial_nota_entrada, descricao,
                                           codigo_unidade_medida, quantidade, valor_unitario, valor_total, situacao_icms,
                                           situacao_pis, situacao_cofins)
VALUES (9101, 701, E'Bovino macho\r\n12 meses', 'CB', 1, 50.00, 50.00, '041', '007', '007'),
       (9102, 701, 'Bovino fêmea', 'CB', 1, 40.00, 40.00, '041', '007', '007');
INSERT INTO tulva_mat.item_nota_devolucao (sequencial_item_nota_devolucao, sequencial_nota_devolucao, codigo_material,
                                           codigo_natureza_operacao, codigo_unidade_digitada, quantidade, valor_unitario,
                                           situacao_icms, situacao_pis, situacao_cofins, reducao_base_icms)
VALUES (9111, 91, 3001, 5202, 'UN', 20, 2.00, '090', '007', '007', 0);
