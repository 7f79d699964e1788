-- The returns the serial-numbered return-note forms print, over the seed notas_devolucao (its
-- companies 4, 5 and 7, customer 1171, products 1001, 1002 and 1234567, carrier 117), each a whole
-- record: the return with its own observation, its entry note and the entry note's tax lines, the
-- outgoing note it refers to with that note's items (5911: 11 volumes, its items' IPI at 1 % adding up to
-- the entry note's 6,05).
--   1191 company 5 (sequence 500): three products, carrier 117, entry note 1910 with two ICMS lines
--        of treatment 3 (natures 1202 and 2202), one of treatment 1 without value, an IPI and an
--        ICMS-ST line of treatment 3;
--   1192 company 5: one product, entry note 1920 without tax lines of treatment 3;
--   1193 company 5, entry note 1930 already printed ("I"); 1194 company 5, entry note 1940
--        cancelled ("C"); 1195 company 9, which has no form sequence.
--   1196 and 1197 company 5: the Zelmatra form's returns with their batches (below).
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, uf)
VALUES (9, 'Duvesca Alimentos - Terenos', '11222333000424', 'J', 'MS')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, codigo_natureza_devolucao)
VALUES (2202, 'Devolucao de venda fora do estado', 'Devolução de venda de mercadoria adquirida', 2202)
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, data_emissao, situacao, origem,
                                  sequencial_categoria_pedido, quantidade_volumes)
VALUES (11911, 5911, 5, 1171, '2026-04-01', 'I', 'F', 117, 11), (11921, 5921, 5, 1171, '2026-04-02', 'I', 'F', 117, NULL),
       (11931, 5931, 5, 1171, '2026-04-03', 'I', 'F', 117, 1), (11941, 5941, 5, 1171, '2026-04-04', 'I', 'F', 117, 1),
       (11951, 9951, 9, 1171, '2026-04-05', 'I', 'F', 117, 1);
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
                                          valor_unitario, desconto, aliquota_ipi_nfe, valor_ipi_nfe)
VALUES (119111, 11911, 11701, 4, 40, 30, 0, 1, 3.00), (119112, 11911, 11702, 2, 20, 40, 0, 1, 2.00),
       (119113, 11911, 11703, 2, 5, 22.5, 0, 1, 1.05),
       (119211, 11921, 11701, 1, 10, 30, 0, NULL, NULL), (119311, 11931, 11701, 1, 10, 30, 0, NULL, NULL),
       (119411, 11941, 11701, 1, 10, 30, 0, NULL, NULL), (119511, 11951, 11701, 1, 10, 30, 0, NULL, NULL);

INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, nota_entrada, serie, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, observacoes, total_produtos, frete, descontos, despesas_acessorias, valor_total,
                                    tipo_frete, sequencial_transportadora, especie_volumes, peso_bruto, peso_liquido, situacao)
VALUES (11910, 'D', 1910, '1', 5, 1171, '2026-04-10', '2026-04-11', 'Observacao da nota de entrada', 605, 10, 0, 2.5, 623.55,
        'C', 117, 'CAIXA', 31.5, 30, NULL),
       (11920, 'D', 1920, '1', 5, 1171, '2026-04-10', '2026-04-11', NULL, 300, 0, 0, 0, 300, 'F', NULL, NULL, 10, 10, NULL),
       (11930, 'D', 1930, '1', 5, 1171, '2026-04-10', '2026-04-11', NULL, 300, 0, 0, 0, 300, 'F', NULL, NULL, 10, 10, 'I'),
       (11940, 'D', 1940, '1', 5, 1171, '2026-04-10', '2026-04-11', NULL, 300, 0, 0, 0, 300, 'F', NULL, NULL, 10, 10, 'C'),
       (11950, 'D', 1950, '1', 9, 1171, '2026-04-10', '2026-04-11', NULL, 300, 0, 0, 0, 300, 'F', NULL, NULL, 10, 10, NULL);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
                                          base_calculo, aliquota, imposto_creditado, observacoes)
VALUES (11910, 1, 3, 1202, 500, 12, 60, 'ICMS DEVOLUCAO DENTRO DO ESTADO'),
       (11910, 1, 3, 2202, 105, 7, 7.35, 'ICMS FORA'),
       (11910, 1, 1, 1202, 0, 0, 0, 'OUTROS'),
       (11910, 2, 3, 1202, 605, 1, 6.05, 'IPI'),
       (11910, 8, 3, 1202, 50, 18, 9, 'ST'),
       (11920, 1, 1, 1202, 300, 12, 36, NULL), (11930, 1, 3, 1202, 300, 12, 36, NULL),
       (11940, 1, 3, 1202, 300, 12, 36, NULL), (11950, 1, 3, 1202, 300, 12, 36, NULL);
INSERT INTO tulva_ven.devolucao_cliente (sequencial_devolucao_cliente, sequencial_nota_entrada, tipo_frete, situacao, observacao)
VALUES (1191, 11910, 'C', NULL, E'Mercadoria devolvida\r\npor temperatura'), (1192, 11920, 'F', NULL, NULL),
       (1193, 11930, 'F', NULL, NULL), (1194, 11940, 'F', NULL, NULL), (1195, 11950, 'F', NULL, NULL);
INSERT INTO tulva_ven.devolucao_cliente_nota (sequencial_devolucao_cliente_nota, sequencial_devolucao_cliente, sequencial_nota_saida)
VALUES (11911, 1191, 11911), (11921, 1192, 11921), (11931, 1193, 11931), (11941, 1194, 11941), (11951, 1195, 11951);
INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
VALUES (119111, 11911, 11701, 4, 10, 30), (119112, 11911, 11702, 5, 50, 40), (119113, 11911, 11703, 2, 2, 52.5),
       (119211, 11921, 11701, 1, 10, 30), (119311, 11931, 11701, 1, 10, 30), (119411, 11941, 11701, 1, 10, 30),
       (119511, 11951, 11701, 1, 10, 30);
UPDATE tulva.config_tulva SET controla_formulario = 0;

-- The Zelmatra form's returns, company 5: 1196 (entry note 1960) refers to the outgoing notes
-- 5961 (rural property 1961, 2 volumes), 5962 (3 volumes) and 5963 (no volumes) and returns
-- products 2001 (line SAUDE ANIMAL, its observation, batches L-0107 and L-0108: stock movements
-- 19611 and 19612) and 2002 from 5961 and 2001 again from 5962 (batch L-0201: movement 19621);
-- 1197 (entry note 1970) refers to 5971 (rural property 1971, without address or registration)
-- and returns product 2002 (batch L-0301: movement 19711).
INSERT INTO tulva_ven.linha_produto (sequencial_linha, descricao) VALUES (1961, 'SAUDE ANIMAL BOVINOS E EQUINOS');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida,
                               sequencial_grupo_icms, sequencial_classificacao_fiscal, sequencial_linha, observacao)
VALUES (11961, 2001, 'Vermifugo', 'VERMIFUGO BOVINO INJETAVEL 50 ML', 'FR', 117, 117, 1961, 'USO VETERINARIO'),
       (11962, 2002, 'Suplemento', 'SUPLEMENTO MINERAL 30 KG', 'SC', 117, 117, NULL, NULL);
INSERT INTO tulva_agr.propriedade_rural (sequencial_propriedade, nome, inscricao_estadual, endereco, cep, cidade, uf)
VALUES (1961, 'Fazenda Sao Bento', '280111222', 'Rodovia MS-080 km 20', '79190-000', 'Terenos', 'MS'),
       (1971, 'Sitio Santa Rita', NULL, NULL, '79170-000', 'Sidrolandia', 'MS');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, data_emissao, situacao, origem,
                                  sequencial_categoria_pedido, quantidade_volumes, id_propriedade_rural)
VALUES (11961, 5961, 5, 1171, '2026-04-06', 'I', 'F', 117, 2, 1961), (11962, 5962, 5, 1171, '2026-04-07', 'I', 'F', 117, 3, NULL),
       (11963, 5963, 5, 1171, '2026-04-08', 'I', 'F', 117, NULL, NULL),
       (11971, 5971, 5, 1171, '2026-04-09', 'I', 'F', 117, 1, 1971);
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
                                          valor_unitario, desconto)
VALUES (119611, 11961, 11961, 10, 1, 42.5, 0), (119612, 11961, 11962, 4, 120, 88, 0), (119621, 11962, 11961, 6, 1, 42.5, 0),
       (119711, 11971, 11962, 2, 60, 88, 0);
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, nota_entrada, serie, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, observacoes, total_produtos, frete, descontos, despesas_acessorias, valor_total,
                                    tipo_frete, sequencial_transportadora, especie_volumes, peso_bruto, peso_liquido, situacao)
VALUES (11960, 'D', 1960, '1', 5, 1171, '2026-04-12', '2026-04-13', NULL, 516, 15, 0, 0, 531,
        'C', 117, 'CAIXA', 126.2, 120.5, NULL),
       (11970, 'D', 1970, '1', 5, 1171, '2026-04-12', '2026-04-13', NULL, 88, 0, 0, 0, 88, 'F', NULL, 'SACO', 30.5, 30, NULL);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
                                          base_calculo, aliquota, imposto_creditado, observacoes)
VALUES (11960, 1, 3, 2202, 516, 12, 61.92, NULL), (11970, 1, 3, 2202, 88, 12, 10.56, NULL);
INSERT INTO tulva_ven.devolucao_cliente (sequencial_devolucao_cliente, sequencial_nota_entrada, tipo_frete, situacao, observacao)
VALUES (1196, 11960, 'C', NULL, 'Produto devolvido com embalagem violada'), (1197, 11970, 'F', NULL, NULL);
INSERT INTO tulva_ven.devolucao_cliente_nota (sequencial_devolucao_cliente_nota, sequencial_devolucao_cliente, sequencial_nota_saida)
VALUES (11961, 1196, 11961), (11962, 1196, 11962), (11963, 1196, 11963), (11971, 1197, 11971);
INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
VALUES (119611, 11961, 11961, 5, 0.5, 42.5), (119612, 11961, 11962, 2, 60, 88), (119621, 11962, 11961, 3, 0.3, 42.5),
       (119711, 11971, 11962, 1, 30, 88);
INSERT INTO tulva_ven.conta_corrente_produto (seq_conta_corrente, codigo_material, sequencial_produto, documento, operacao, quantidade)
VALUES (19611, 1961, 11961, NULL, 'E', 3), (19612, 1961, 11961, NULL, 'E', 2), (19621, 1961, 11961, NULL, 'E', 3),
       (19711, 1962, 11962, NULL, 'E', 1), (19999, 1961, 11961, 777, 'E', 1);
INSERT INTO tulva_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item, seq_conta_corrente,
                                                   numero_lote, quantidade)
VALUES (1, 119611, 19611, 'L-0107', 3), (2, 119611, 19612, 'L-0108', 2), (3, 119621, 19621, 'L-0201', 3),
       (4, 119711, 19711, 'L-0301', 1);
