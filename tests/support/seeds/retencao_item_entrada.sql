-- After itens_entrada: the social-security withholding of company 81's entry items. The REINF tax
-- types of entry: 12831 "INSS RETIDO 11%" for every category (principal 11, CPRB 3,5, special
-- retirement 4, 3 and 2, its own rates only), 12832 "INSS RETIDO CATEGORIA" linked to category
-- 12702 alone, 12833 "INSS RETIDO ALIQUOTAS DIVERSAS" for every category allowing other rates;
-- 12834 an entry tax type without the retention. The service classifications 100000001,
-- 100000003 and 100000022. Note 12831 of 4081 (open, category 12702, entered three days ago) of
-- one item 128311 (2 UN of the service 12702 at 1.000,00, expenses 50,00, the note discount's share
-- 20,00), its withholding box checked, no tax or service type yet, no bases.
INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida, entrada, permitir_todas_categorias,
       reinf_retencao_previdenciaria, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,
       reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas)
VALUES (12831, 'INSS RETIDO 11%', 0, 1, 1, 1, 11, 3.5, 4, 3, 2, 0),
       (12832, 'INSS RETIDO CATEGORIA', 0, 1, 0, 1, 11, 3.5, 4, 3, 2, 0),
       (12833, 'INSS RETIDO ALIQUOTAS DIVERSAS', 0, 1, NULL, 1, 11, 3.5, 4, 3, 2, 1),
       (12834, 'IRRF ENTRADA', 0, 1, 1, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO tulva_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada) VALUES (12832, 12702);
INSERT INTO tulva_fis.reinf_classificacao_servicos (codigo, descricao)
VALUES (100000001, 'Limpeza, conservação ou zeladoria'), (100000003, 'Construção civil'),
       (100000022, 'Operação de máquinas, de equipamentos e de veículos');
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12831, 81, 'M', 'A', 'NFE', '1', 12831, 4081, 12702, 12702, 8155, 1, timestamp '2026-12-01', current_date - 3,
        2000.00, 0, 20.00, 50.00, 0, 2030.00, 0, '{{chave 50 2612 22810001000134 55 1 12831 1 12831}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao, despesas_acessorias, desconto_nota,
       prev_possui_contribuicao, libera_retencao_principal, libera_retencao_adicional)
VALUES (128311, 12831, 12702, 12701, 'UN', 'UN', 2, 2, 2, 0, 1000.00, 1000.00, 2000.00, 2030.00, 0, 0, 0, 'C', '000', 1101.0,
        50.00, 20.00, 1, 0, 0);
