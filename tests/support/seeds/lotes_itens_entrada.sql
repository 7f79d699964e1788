-- After itens_entrada: the batch tab's rows. Material 12741 kept by batch and expiry in KG, with
-- the sack of 25 kg (SC); its products 127411 (by the kg, one to a box) and 127412 (the sack).
-- Note 12741, open under category 12701: item 127411 of 60 kg with its own batch 127411 of one sack,
-- and the batch 127413 of item 127412 (5 kg) of which 4 kg were transferred into item 127411.
INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SC', 'SACO') ON CONFLICT DO NOTHING;
INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, unidade_estoque, codigo_unidade_medida,
       codigo_almoxarifado, utiliza_lote_validade, tipo_material, situacao, aplicacao_direta, codigo_grupo, codigo_familia,
       destaca_ipi_base_calculo_icms)
VALUES (12741, 'Semente de pastagem', NULL, 'KG', 'KG', 12701, 1, 'E', 'D', 0, 1, 2, 0);
INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default)
VALUES (12741, 'KG', 1, 1), (12741, 'SC', 25, 0);
INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, ativo) VALUES (12701, 12741, 0, '1');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, substituicao_pis_cofins,
       codigo_unidade_medida, quantidade_caixa)
VALUES (127411, 127411, 'SEMENTE A GRANEL', 12741, 0, 'KG', 1), (127412, 127412, 'SEMENTE SACO 25 KG', 12741, 0, 'SC', 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12741, 81, 'M', 'A', 'NFE', '1', 12741, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        650.00, 0, 0, 0, 0, 650.00, 0, '{{chave 50 2612 22810001000134 55 1 12741 1 12741}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (127411, 12741, 12741, 12701, 'KG', 'KG', 60, 60, 60, 0, 10.00, 10.00, 600.00, 600.00, 0, 0, 0, 'C', '000', 1101.0),
       (127412, 12741, 12741, 12701, 'KG', 'KG', 5, 5, 5, 0, 10.00, 10.00, 50.00, 50.00, 0, 0, 0, 'C', '000', 1101.0);
INSERT INTO tulva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, lote, data_validade, quantidade, etiqueta_impressa,
       sequencial_produto, numero_lote_fabrica)
VALUES (127411, 127411, 'S-1', timestamp '2027-03-31', 1, 0, 127412, 'FAB-1'),
       (127413, 127412, 'S-3', timestamp '2027-04-30', 5, 0, 127411, 'FAB-3');
INSERT INTO tulva_mat.lote_validade_transferencia (id_lote_validade_transferencia, id_lote_validade, sequencial_item_entrada, quantidade)
VALUES (127411, 127413, 127411, 4);
