-- After itens_entrada and postagem_itens_entrada: the automatic entry taxes of the host's item road,
-- scoped to a category of its own so that no other road's note is touched (the start day is set
-- by the road itself, for its run). Category 12837 moves stock whose quantity the user types beside
-- the purchase quantity (as 12706 does). Its rules from MS to MS for material 12701's class 12701:
-- ICMS 12837 (CFOP 1101, "000", 17 %, no reduction, no ST, the ICMS credited), IPI 12837 ("03",
-- no rate) and PIS/COFINS 12837 ("70", no rates, no credit).
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, objeto_custo_item_nota_entrada,
       informar_equipamento_item, importacao, ativa, informar_qtde_aux_mov_estoque)
VALUES (12837, 'COMPRA COM IMPOSTOS AUTOMATICOS', 8155, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1);
INSERT INTO tulva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
       uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial, data_final,
       codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, perc_st_interno, perc_st_mva,
       perc_st_reducao, aliquota_diferimento, aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota,
       formato_icms_st_retido, aliquota_origem, aliquota_icms_interno, difal_forma_calculo, usuario_criacao, data_criacao,
       usuario_alteracao, data_alteracao)
VALUES (12837, 12837, 'MS', 'MS', NULL, NULL, 12701, NULL, NULL, 1101, '000', 17, 0, 0, 0, 0, 0, 0, 1, 0, 0, NULL, 0, 0, NULL,
        'FISCAL1', timestamp '2026-01-02 09:15', NULL, NULL);
INSERT INTO tulva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_classificacao_fiscal,
       id_entidade, data_inicial, data_final, codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao,
       data_criacao, usuario_alteracao, data_alteracao)
VALUES (12837, 12837, 12701, NULL, NULL, NULL, '03', 0, 0, 0, 'FISCAL1', timestamp '2026-01-02 09:15', NULL, NULL);
INSERT INTO tulva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
       id_classificacao_fiscal, enquadramento_estabelecimento, id_entidade, data_inicial, data_final, codigo_base_credito,
       codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, credita_pis,
       credita_cofins, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao)
VALUES (12837, 12837, 12701, NULL, NULL, NULL, NULL, NULL, NULL, '70', 0, 0, 0, 0, 0, 'FISCAL1', timestamp '2026-01-02 09:15', NULL, NULL);
