-- After notas_entrada and itens_entrada: the entry item's stock room, direct application and cost
-- distribution, of company 81 and supplier 4081.
--
-- ---- Materials: 12731 a material ("M") applied directly by default, 12732 a product ("P"), both
-- stocked in room 12702; the seasoning 12703 stocked in 12702 too.
INSERT INTO tulva_mat.material (codigo_material, nome, unidade_estoque, codigo_unidade_medida, codigo_almoxarifado,
       utiliza_lote_validade, tipo_material, situacao, aplicacao_direta, codigo_grupo, codigo_familia)
VALUES (12731, 'Parafuso sextavado', 'UN', 'UN', 12702, 0, 'M', 'D', 1, 31, 31),
       (12732, 'Linguiça toscana', 'KG', 'KG', 12702, 0, 'P', 'D', 0, 1, 1);
INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default)
VALUES (12731, 'UN', 1, 1), (12732, 'KG', 1, 1);
INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, ativo)
VALUES (12702, 12731, 100, '1'), (12702, 12732, 50, '1'), (12702, 12703, 10, '1');
--
-- ---- Commitment 12731 of the expenses' group 12731 (type "D").
INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (12731, 'DESPESAS OPERACIONAIS', 'D');
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
VALUES (12731, 'MANUTENÇÃO DE MÁQUINAS', 1, 1, 12731);
--
-- ---- Note 12731, open, of category 12701 (no per-item distribution), products 620,00: items 127311
-- (25 kg of 12701 at 20,00 in room 12702), 127312 (2 kg of 12703 at 10,00 in 12702) and 127313
-- (10 UN of 12731 at 10,00 in 12702, applied directly, its 100,00 in two lines of 60,00 and 40,00
-- to commitment 12731); its reception 12731 took the goods into room 12702.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12731, 81, 'M', 'A', 'NFE', '1', 12731, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        620.00, 0, 0, 0, 0, 620.00, 0, '{{chave 50 2612 22810001000134 55 1 12731 1 12731}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (127311, 12731, 12701, 12702, 'KG', 'KG', 25, 25, 25, 5, 20.00, 20.00, 500.00, 500.00, 0, 0, 0, 'C', '000', 1101.0),
       (127312, 12731, 12703, 12702, 'KG', 'KG', 2, 2, 2, 1, 10.00, 10.00, 20.00, 20.00, 0, 0, 0, 'C', '000', 1101.0),
       (127313, 12731, 12731, 12702, 'UN', 'UN', 10, 10, 10, 1, 10.00, 10.00, 100.00, 100.00, 0, 0, 1, 'C', '000', 1101.0);
INSERT INTO tulva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor)
VALUES (127311, 12731, 12731, 12702, 12731, NULL, 60.00), (127312, 12731, 12731, 12702, 12731, NULL, 40.00);
INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie) VALUES (12731, 81, 12731, '1');
INSERT INTO tulva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, quantidade, codigo_almoxarifado)
VALUES (127311, 12731, 27, 12702);
