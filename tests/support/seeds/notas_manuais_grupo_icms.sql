-- After `notas_manuais`: the ICMS group 108 of material 900, whose box of one is product 5001 (KG,
-- classification 1081 with IPI situation 53) and box of ten 5002 (no group of its own); its item for
-- region 4 (MS) under category 1081 (CST 000 at 12 %, nature 5101, the Simples exception: 101 at 7 %
-- with 10 % reduction and deferral 2, deferral 5, the poverty fund of the group at 2 %, DIFAL form "D",
-- ICMS out of the PIS base) with its relief benefit (SEFAZ resolution, 12 %, 41.67 %, MS020001), and its
-- item for region 3 (SP) (nature 6101, the consumer's columns 020 at 18 % with 33.33 % and deferral 40,
-- internal rate 18, the state's poverty fund of 1.5 %); the states MS and SP with their regions; material
-- 900 kept in company 1's location 1080, which holds its stock; the in-state fuel nature 5656 (no
-- ANP code on material 900).
INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 4), ('SP', 'São Paulo', 3) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = excluded.codigo_regiao_uf;
INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm, codigo_situacao_ipi, aliquota_ipi) VALUES (1081, '02013000', '53', 0);
INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (1080, 'Câmara de carnes', 1);
INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, tipo_material, codigo_unidade_medida, codigo_almoxarifado) VALUES (900, 'Costela bovina', 1081, 'M', 'KG', 1080);
INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade) VALUES (1080, 900, 500);
INSERT INTO tulva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (1081, 108, 'CARNES');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, quantidade_caixa, sequencial_grupo_icms, sequencial_classificacao_fiscal, codigo_unidade_medida) VALUES (1081, 5001, 'Costela bovina', 900, 1, 1081, 1081, 'KG'), (1082, 5002, 'Costela bovina cx 10', 900, 10, NULL, 1081, 'CX');
INSERT INTO tulva_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, codigo_regiao_uf, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, reducao, possui_excec_simples_nacional, cst_simples_nacional, aliquota_simples_nacional, reducao_simples_nacional, icms_diferido, icms_diferido_simples_nacional, tipo_fundo_pobreza_difal, aliquota_fundo_pobreza_difal, forma_difal_consumidor_final, deduz_icms_base_pis) VALUES (10811, 1081, 1081, 4, 5101, '000', 12, 0, 1, '101', 7, 10, 5, 2, 'G', 2, 'D', 1);
INSERT INTO tulva_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, codigo_regiao_uf, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, reducao, possui_excec_simples_nacional, cst_consumidor_final, aliquota_consumidor_final, reducao_consumidor_final, icms_diferido, icms_diferido_consumidor_final, aliquota_interna_dest_difal, tipo_fundo_pobreza_difal) VALUES (10812, 1081, 1081, 3, 6101, '000', 12, 0, 0, '020', 18, 33.33, 0, 40, 18, 'E');
INSERT INTO tulva_ven.aliquota_fundo_pobreza (uf, sequencial_classificacao_fiscal, percentual_fundo_pobreza) VALUES ('SP', 1081, 1.5);
INSERT INTO tulva_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, beneficio_fiscal, codigo_empresa, possui_resolucao_sefaz_33, aliquota_beneficio_fiscal, reducao_beneficio_fiscal, codigo_ajuste) VALUES (10811, 10811, 'ID', NULL, 1, 12, 41.67, 'MS020001');
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza, cfop_combustivel) VALUES (5656, 'VENDA COMBUSTIVEL', 'Venda de combustível', 'S', 'DE', 1);
