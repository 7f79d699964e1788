-- After notas_entrada and itens_entrada: the existing assets an entry item may take and an
-- apportionment table of the item's financial distribution.
--
-- Asset category 13961 (depreciated at 10 % a year), brand 13961 and its model 13961, cost objects
-- 13961 and 13962 (active) and 13963 (inactive), location 13961 of cost object 13961.
INSERT INTO tulva_fis.categoria_bem (id_categoria_bem, descricao, calcular_depreciacao, taxa_depreciacao)
VALUES (13961, 'MÁQUINAS E EQUIPAMENTOS', 1, 10.00);
INSERT INTO tulva_fis.marca_bem (id_marca_bem, codigo, descricao) VALUES (13961, 'FRM', 'FRIOMAQ');
INSERT INTO tulva_fis.modelo_bem (id_modelo_bem, codigo, descricao, id_marca_bem) VALUES (13961, 'CF-40', 'CÂMARA FRIA 40 M3', 13961);
INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)
VALUES (13961, 'EXPEDIÇÃO', 1), (13962, 'DESOSSA', 1), (13963, 'SETOR EXTINTO', 0);
INSERT INTO tulva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (13961, 'GALPÃO DE EXPEDIÇÃO', 13961);
--
-- Assets of company 81: 139611 a cold room with every column filled, 139612 a scale written off,
-- 139613 a pallet truck without category, brand, model, cost object or location.
INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, complemento, id_categoria, id_marca_bem, id_modelo_bem,
       numero_serie, valor_base_depreciacao, vida_util, taxa_depreciacao, valor_depreciacao_acumulada, codigo_objeto_custo,
       id_local, responsavel, codigo_empresa, data_baixa)
VALUES (139611, 139611, 'PAT-139611', 'Câmara fria de expedição', 'Painéis de 100 mm', 13961, 13961, 13961, 'SN-40-0001', 48000.00, 10,
        10.00, 4800.00, 13961, 13961, 'João da Expedição', 81, NULL),
       (139612, 139612, 'PAT-139612', 'Balança rodoviária', NULL, 13961, NULL, NULL, 'SN-BR-0002', 30000.00, 10, 10.00, 30000.00,
        13962, NULL, NULL, 81, date '2025-12-31'),
       (139613, 139613, 'PAT-139613', 'Paleteira manual', NULL, NULL, NULL, NULL, NULL, 1500.00, 5, 20.00, 0, NULL, NULL, NULL, 81,
        NULL);
--
-- Commitments 13961 and 13962; apportionment table 13961 in three thirds (the last line takes the
-- cents' rest): 13961 to cost object 13961, 13962 to 13962, 13961 without cost object.
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro)
VALUES (13961, 'MANUTENÇÃO DE CÂMARAS', 1, 1), (13962, 'EMBALAGENS DA DESOSSA', 1, 1);
INSERT INTO tulva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (13961, 'TERÇOS EXPEDIÇÃO E DESOSSA');
INSERT INTO tulva_ger.tabela_rateio_item (id_tabela_rateio, item, codigo_empenho, codigo_objeto_custo, percentual)
VALUES (13961, 1, 13961, 13961, 33.3333), (13961, 2, 13962, 13962, 33.3333), (13961, 3, 13961, NULL, 33.3334);
--
-- The host roads' categories, both moving stock whose quantity is typed beside the purchase
-- quantity (under "METODO_M") and controlling assets: 13961 takes an existing asset ("R"), 13962
-- acquires new ones ("A").
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, operacao_controle_patrimonial,
       objeto_custo_item_nota_entrada, informar_equipamento_item, importacao, ativa, informar_qtde_aux_mov_estoque)
VALUES (13961, 'REFORMA DE BENS DO PATRIMÔNIO', 8155, 0, 0, 0, 0, 1, 0, 1, 'R', 0, 0, 0, 1, 1),
       (13962, 'AQUISIÇÃO DE BENS DO PATRIMÔNIO', 8155, 0, 0, 0, 0, 1, 0, 1, 'A', 0, 0, 0, 1, 1);
