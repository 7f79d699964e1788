-- After itens_entrada: the automatic entry taxes of company 81 (MS) and supplier 4081 (MS, entity
-- 8181), on from 10 o'clock five days ago. Rules of category 12701 from MS to MS: for material
-- 12701's class 12701 the three (ICMS 12761: CFOP 1101, "010" under ST, 17 %, no reduction, internal ST 18
-- and MVA 40, the ICMS credited; IPI 12761: "03", no rate; PIS/COFINS 12761: "50", 1,65 and 7,6 %,
-- both credited, no credit base or type); for the new material 12761's class 12761 the IPI and
-- PIS/COFINS rules only (12762), no ICMS rule. The return category 12761 and its open note 12761;
-- note 12762 of category 12701 entered ten days ago, before the start.
UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = date_trunc('day', localtimestamp) - interval '5 days' + interval '10 hours';
INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm) VALUES (12761, '0201.30.00');
INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, unidade_estoque, codigo_unidade_medida,
       codigo_almoxarifado, utiliza_lote_validade, tipo_material, situacao, aplicacao_direta, codigo_grupo, codigo_familia,
       destaca_ipi_base_calculo_icms)
VALUES (12761, 'Carne bovina desossada', 12761, 'KG', 'KG', 12702, 0, 'E', 'D', 0, 1, 1, 0);
INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES (12761, 'KG', 1, 1);
INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, ativo) VALUES (12702, 12761, 0, '1');
INSERT INTO tulva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
       uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial, data_final,
       codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, perc_st_interno, perc_st_mva,
       perc_st_reducao, aliquota_diferimento, aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota,
       formato_icms_st_retido, aliquota_origem, aliquota_icms_interno, difal_forma_calculo, usuario_criacao, data_criacao,
       usuario_alteracao, data_alteracao)
VALUES (12761, 12701, 'MS', 'MS', NULL, NULL, 12701, NULL, NULL, 1101, '010', 17, 0, 18, 40, 0, 0, 0, 1, 0, 0, NULL, 0, 0, NULL,
        'FISCAL1', timestamp '2026-01-02 09:15', NULL, NULL);
INSERT INTO tulva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_classificacao_fiscal,
       id_entidade, data_inicial, data_final, codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao,
       data_criacao, usuario_alteracao, data_alteracao)
VALUES (12761, 12701, 12701, 8181, NULL, NULL, '03', 0, 0, 0, 'FISCAL1', timestamp '2026-01-02 09:15', NULL, NULL),
       (12762, 12701, 12761, NULL, NULL, NULL, '03', 0, 0, 0, 'FISCAL1', timestamp '2026-01-02 09:15', NULL, NULL);
INSERT INTO tulva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
       id_classificacao_fiscal, enquadramento_estabelecimento, id_entidade, data_inicial, data_final, codigo_base_credito,
       codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, credita_pis,
       credita_cofins, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao)
VALUES (12761, 12701, 12701, NULL, 8181, NULL, NULL, NULL, NULL, '50', 1.65, 7.6, 0, 1, 1, 'FISCAL1', timestamp '2026-01-02 09:15', NULL, NULL),
       (12762, 12701, 12761, NULL, NULL, NULL, NULL, NULL, NULL, '70', 0, 0, 0, 0, 0, 'FISCAL1', timestamp '2026-01-02 09:15', NULL, NULL);
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, operacao_controle_patrimonial,
       objeto_custo_item_nota_entrada, informar_equipamento_item, importacao, ativa)
VALUES (12761, 'DEVOLUÇÃO DE VENDA', 8155, 0, 0, 1, 0, 1, 0, 0, NULL, 0, 0, 0, 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12761, 81, 'M', 'A', 'NFE', '1', 12761, 4081, 12761, 12761, 8155, 1, timestamp '2026-12-01', current_date - 3,
        0, 0, 0, 0, 0, 0, 0, '{{chave 50 2612 22810001000134 55 1 12761 1 12761}}'),
       (12762, 81, 'M', 'A', 'NFE', '1', 12762, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 10,
        0, 0, 0, 0, 0, 0, 0, '{{chave 50 2612 22810001000134 55 1 12762 1 12762}}');
-- Asset code 12766 in company 81 (id 127661) and in company 82 (id 127662).
INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, codigo_empresa)
VALUES (127661, 127661, '12766', 'Balança rodoviária', 81), (127662, 127662, '12766', 'Balança da filial', 82);
-- Suspension processes: 12761 of company 81 (judicial, suspension 127611 "01"), 12762 of company
-- 82 (administrative, 127621 "03"), 12763 of company 84 (judicial, 127631 "01"); company 82 a
-- branch of 81 that is not an affiliate, 84 an affiliated branch of 81.
INSERT INTO tulva_fis.filial (codigo_empresa, codigo_empresa_filial, coligada) VALUES (81, 82, 0), (81, 84, 1);
INSERT INTO tulva_fis.reinf_processo (id_reinf_processo, codigo_empresa, numero_processo, codigo_tipo_processo, inicio_validade, fim_validade)
VALUES (12761, 81, '00012761020264036000', 2, date '2026-01-01', NULL),
       (12762, 82, '00012762020264036000', 1, date '2026-01-01', date '2026-12-31'),
       (12763, 84, '00012763020264036000', 2, date '2026-01-01', NULL);
INSERT INTO tulva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,
       codigo_indicativo_suspensao, data_decisao)
VALUES (127611, 12761, '1', '01', date '2026-02-10'), (127621, 12762, '2', '03', date '2026-03-10'),
       (127631, 12763, '3', '01', date '2026-04-10');
