-- After `notas_manuais` and `notas_manuais_grupo_icms`: the export category 1088 of both kinds
-- (indirect export and export lot), allowed to company 1, and its open note 10820 (port 1088, state MS) with two items of product 5001
-- (material 900): 10821 of 10 UN and 10822 of 2.5 KG by weight. The purchases of material 900:
-- entry notes 10830 (nature 1501, 10 bought, 3 exported by issued note 10805's item 10851),
-- 10831 (nature 2501.1, 8 bought, 1 exported by an approved order, 5 by a cancelled one) and
-- 10832 (nature 1102, not for export). The shipments of nature 5505 (a lot's): 10840 (20 of
-- material 900, not referenced) and 10841, whose NF-e note 10805's item already references
-- through shipment 10842 of the same NF-e.
UPDATE tulva_ven.categoria_pedido SET venda_exportacao_indireta = 1, venda_exportacao_lote = 1 WHERE sequencial_categoria_pedido = 1088;
INSERT INTO tulva_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES (1088, 1);
INSERT INTO tulva_ven.porto (sequencial_porto, descricao, uf) VALUES (1088, 'Porto de Paranaguá', 'PR');
INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('UN', 'UNIDADE'), ('KG', 'QUILOGRAMA') ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza, remessa_formacao_lote)
VALUES (5505, 'REMESSA FORMACAO LOTE', 'Remessa para formação de lote', 'S', 'DE', 1),
       (6505, 'REMESSA FORMACAO LOTE', 'Remessa para formação de lote', 'S', 'FE', 1)
ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET remessa_formacao_lote = 1;
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie, codigo_empresa, origem, situacao,
                                  nota_manual, codigo_cliente, codigo_indice, sequencial_categoria_pedido,
                                  id_nota_fiscal, data_emissao, data_saida, total_produtos, valor_total, sequencial_porto, uf)
VALUES (10820, 1020, 'NFe', '1', 1, 'M', NULL, 0, 1081, 108, 1088, NULL, '2026-01-21', '2026-01-21', 65.00, 65.00, 1088, 'MS'),
       (10840, 2040, 'NFe', '1', 1, 'F', 'I', 0, 1081, 108, 1081, 10840, '2026-01-08', '2026-01-08', 200.00, 200.00, NULL, 'MS'),
       (10841, 2041, 'NFe', '1', 1, 'F', 'I', 0, 1081, 108, 1081, 10841, '2026-01-09', '2026-01-09', 100.00, 100.00, NULL, 'MS'),
       (10842, 2042, 'NFe', '1', 1, 'F', 'I', 0, 1081, 108, 1081, 10841, '2026-01-09', '2026-01-09', 0, 0, NULL, 'MS');
INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao)
VALUES ('000', 'Tributada integralmente', 1) ON CONFLICT (codigo) DO NOTHING;
INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao)
VALUES ('53', 'S', 'Saída não tributada', 2) ON CONFLICT DO NOTHING;
INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao)
VALUES ('01', 'S', 'Operação tributável', 1) ON CONFLICT DO NOTHING;
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (5101, 'VENDA', 'Venda de produção', 'S', 'DE') ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO tulva_mat.item_nota_servico
  (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto, codigo_material, descricao, codigo_unidade_medida,
   quantidade, peso, valor_unitario, valor_total, icms, codigo_natureza_operacao, situacao_icms, situacao_ipi, situacao_pis,
   situacao_cofins)
VALUES (10821, 10820, 'P', '5001', 900, 'Costela bovina', 'UN', 10, 0, 4.00, 40.00, 0, 5101, '000', '53', '01', '01'),
       (10822, 10820, 'P', '5001', 900, 'Costela bovina', 'KG', 1, 2.5, 10.00, 25.00, 0, 5101, '000', '53', '01', '01'),
       (10851, 10805, 'P', '5001', 900, 'Costela bovina', 'UN', 7, 0, 4.00, 28.00, 0, 5101, '000', '53', '01', '01');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, modelo, emitente, usuario_criacao, data_criacao,
                                   numero_documento, serie, data_emissao, nome_dest)
VALUES (10830, 'A', 1, '55', 1, 'OPERADOR', '2026-01-05 08:00:00', 830, '1', '2026-01-05', NULL),
       (10831, 'A', 1, '55', 1, 'OPERADOR', '2026-01-06 08:00:00', 831, '1', '2026-01-06', NULL),
       (10832, 'A', 1, '55', 1, 'OPERADOR', '2026-01-07 08:00:00', 832, '1', '2026-01-07', NULL),
       (10840, 'A', 1, '55', 0, 'OPERADOR', '2026-01-08 08:00:00', 2040, '1', '2026-01-08', 'Mercado Avulso Ltda'),
       (10841, 'A', 1, '55', 0, 'OPERADOR', '2026-01-09 08:00:00', 2041, '1', '2026-01-09', 'Mercado Avulso Ltda');
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, codigo_empresa, codigo_fornecedor,
                                    data_emissao, data_entrada, id_nota_fiscal)
VALUES (10830, 830, 'NFe', '1', 1, 1081, '2026-01-04', '2026-01-05', 10830),
       (10831, 831, 'NFe', '1', 1, 1081, '2026-01-05', '2026-01-06', 10831),
       (10832, 832, 'NFe', '1', 1, 1081, '2026-01-06', '2026-01-07', 10832);
INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_unidade_medida, codigo_natureza_operacao)
VALUES (10830, 900, 10, 'UN', 1501), (10831, 900, 8, 'UN', 2501.1), (10832, 900, 6, 'UN', 1102);
INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_item, unidade_medida, quantidade, cfop)
VALUES (10840, 10840, 5001, 'Costela bovina', 'KG', 20, 5505),
       (10841, 10841, 5001, 'Costela bovina', 'KG', 10, 5505);
INSERT INTO tulva_ven.pedido (sequencial_pedido, situacao) VALUES (10860, 'A'), (10861, 'C');
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)
VALUES (10860, 10860, 1081, 1), (10861, 10861, 1081, 5);
INSERT INTO tulva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, sequencial_nota_entrada,
                                              codigo_material, quantidade_exportada, numero_re)
VALUES (10860, 10860, 10831, 900, 1, 'RE-PED-1'), (10861, 10861, 10831, 900, 5, 'RE-PED-2');
INSERT INTO tulva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_entrada,
                                            sequencial_nota_saida, codigo_material, quantidade_exportada, numero_re)
VALUES (10851, 10851, 10830, NULL, 900, 3, 'RE-0001'),
       (10852, 10851, NULL, 10842, 900, 4, 'RE-0001');
