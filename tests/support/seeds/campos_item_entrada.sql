-- After itens_entrada: what the entry item's tax and value fields read, of company 81 (MS) and
-- supplier 4081 (MS). CFOPs with their names and kinds: 1101 in-state (credit base 02, type 101),
-- 1102 in-state with a credit base and no type, 2102 out-of-state (base 01, type 201), 3102 from
-- abroad.
UPDATE tulva_mat.natureza_operacao SET nome = 'Compra para industrialização', tipo_natureza = 'DE', operacao = 'E'
 WHERE codigo_natureza_operacao = 1101.0;
UPDATE tulva_mat.natureza_operacao SET nome = 'Compra para comercialização', tipo_natureza = 'FE', operacao = 'E'
 WHERE codigo_natureza_operacao = 2102.0;
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, tipo_natureza, operacao)
VALUES (1102.0, 'COMPRA PARA COMERCIALIZAÇÃO', 'Compra para comercialização no estado', 'DE', 'E'),
       (3102.0, 'COMPRA PARA COMERCIALIZAÇÃO', 'Compra do exterior para comercialização', 'EI', 'E');
INSERT INTO tulva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('01', 1102.0);
-- PIS/COFINS "50": 1,65 and 7,6 % non-cumulative, 0,65 and 3 % cumulative; "56" 1,65 and 7,6 % too.
UPDATE tulva_fis.situacao_tributaria_pis_cofins
   SET aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.6, aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3
 WHERE codigo_situacao_pis_cofins IN ('50', '56') AND operacao = 'E';
-- Material 12701's fiscal class credits 50 % of the observations' rate (presumed credit); the
-- observations of CFOP 1101: PIS 1,65 % for every company, COFINS 7,6 % for company 81.
UPDATE tulva_fis.classificacao_fiscal SET credito_presumido_pis_cofins = 50 WHERE sequencial_classificacao_fiscal = 12701;
INSERT INTO tulva_mat.observacao_imposto (sequencial_observacao_imposto, sequencial_natureza_operacao, codigo_natureza_operacao,
       codigo_tipo_imposto, observacao, codigo_empresa, aliquota)
VALUES (12791, 1101.0, 1101.0, 3, 'PIS', NULL, 1.65), (12792, 1101.0, 1101.0, 4, 'COFINS', 81, 7.6),
       (12793, 1101.0, 1101.0, 4, 'COFINS de outra empresa', 82, 3.0);
-- Category 12795, a freight note; its note 12795, open, of supplier 4081 with one item 127951
-- (500,00 of material 12701, 25 kg) in CFOP 1101.
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, operacao_controle_patrimonial,
       objeto_custo_item_nota_entrada, informar_equipamento_item, importacao, ativa)
VALUES (12795, 'CONHECIMENTO DE FRETE', 8155, 0, 1, 0, 0, 1, 0, 0, NULL, 0, 0, 0, 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12795, 81, 'M', 'A', 'NFE', '1', 12795, 4081, 12795, 12795, 8155, 1, timestamp '2026-12-01', current_date - 3,
        500.00, 0, 0, 0, 0, 500.00, 0, '{{chave 50 2612 22810001000134 55 1 12795 1 12795}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis,
       codigo_natureza_operacao, icms, reducao_icms, ipi, aliquota_percentual_pis,
       aliquota_percentual_cofins)
VALUES (127951, 12795, 12701, 12702, 'KG', 'KG', 25, 25, 25, 0, 20.00, 20.00, 500.00, 500.00, 0, 0, 0, 'C', '000', '00', '50',
        1101.0, 12, 0, 0, 1.65, 7.6);
-- The retained ICMS ST formats: 1 and 2 carry the retained value into the ST value, 3 does not.
INSERT INTO tulva_fis.formato_icms_st_retido (codigo, descricao)
VALUES (1, 'Retido pelo remetente'), (2, 'Retido anteriormente'), (3, 'A recolher na entrada')
ON CONFLICT (codigo) DO NOTHING;
