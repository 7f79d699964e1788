-- The note totals of company 81 (after postagem_itens_entrada).
--
-- ---- Weights: the packaging 12721 (0,40 kg); the sausage's product 127080 (0,5 kg net, an
-- individual pack of 0,02 in packaging 12721), the kit's 127060 (counted by boxes: 1,5 kg net a
-- box, two individual packs of 0,05, a collective one of 0,10, packaging 12721) and the new frozen
-- chicken 12721 sold by the box as product 127210 (counted as shipped: 12 kg net, a collective
-- pack of 0,25, no packaging). Note 12721, open, of category 12701: 5 kg of the sausage (60,00),
-- 4 kits in 2 boxes (40,00), 3 boxes of chicken (90,00) and 2 kg of the seasoning 12703, which has
-- no product (20,00): net 5 + 2 x 1,5 + 3 = 11, tare 0,42 + 0,60 + 0,25, gross 12,27.
INSERT INTO tulva_ven.embalagem (codigo_embalagem, descricao, peso) VALUES (12721, 'CAIXA DE PAPELÃO 20 KG', 0.40);
UPDATE tulva_ven.produto SET peso_liquido = 0.5, embalagem_individual = 0.02, codigo_embalagem = 12721
 WHERE sequencial_produto = 127080;
UPDATE tulva_ven.produto SET apuracao_quantidade_expedida = 0, peso_liquido = 1.5, quantidade_embalagem = 2,
       embalagem_individual = 0.05, embalagem_coletiva = 0.10, codigo_embalagem = 12721
 WHERE sequencial_produto = 127060;
INSERT INTO tulva_mat.material (codigo_material, nome, unidade_estoque, codigo_unidade_medida, codigo_almoxarifado, utiliza_lote_validade,
       tipo_material, situacao, aplicacao_direta, codigo_grupo, codigo_familia, destaca_ipi_base_calculo_icms)
VALUES (12721, 'Coxa de frango congelada', 'CX', 'CX', 12701, 0, 'E', 'D', 0, 1, 1, 0);
INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES (12721, 'CX', 1, 1);
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, substituicao_pis_cofins,
       apuracao_quantidade_expedida, peso_liquido, embalagem_coletiva)
VALUES (127210, 127210, 'COXA DE FRANGO CONGELADA CX 12 KG', 12721, 0, 1, 12, 0.25);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12721, 81, 'M', 'A', 'NFE', '1', 12721, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        210.00, 0, 0, 0, 0, 210.00, 0, '{{chave 50 2612 22810001000134 55 1 12721 1 12721}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (127211, 12721, 12708, 12701, 'KG', 'KG', 5, 5, 5, 1, 12.00, 12.00, 60.00, 60.00, 0, 0, 0, 'C', '000', 1101.0),
       (127212, 12721, 12706, 12701, 'UN', 'UN', 4, 4, 4, 2, 10.00, 10.00, 40.00, 40.00, 0, 0, 0, 'C', '000', 1101.0),
       (127213, 12721, 12721, 12701, 'CX', 'CX', 3, 3, 3, 3, 30.00, 30.00, 90.00, 90.00, 0, 0, 0, 'C', '000', 1101.0),
       (127214, 12721, 12703, 12701, 'KG', 'KG', 2, 2, 2, 0, 10.00, 10.00, 20.00, 20.00, 0, 0, 0, 'C', '000', 1101.0);
--
-- ---- Recalculation: category 12721 distributes each item's cost over cost objects. Note 12722,
-- open, of three items of 100,00 each (300,00, no discount or expenses), each taxed "000" at 12 %
-- on 100,00 (12,00), none changed by hand: 127221 of 12701 (5 kg at 20,00, room 12702, distributed
-- 60,00 to DESOSSA and 40,00 to ABATE), 127222 of 12703 (10 kg at 10,00, 100,00 to DESOSSA) and
-- 127223 of the sausage 12708 (10 kg at 10,00, 100,00 to EXPEDIÇÃO); its ICMS line of 300,00.
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, operacao_controle_patrimonial,
       objeto_custo_item_nota_entrada, informar_equipamento_item, importacao, ativa, livro_fiscal, conta_debito)
VALUES (12721, 'COMPRA COM CUSTO POR ITEM', 8155, 0, 0, 0, 0, 1, 0, 0, NULL, 1, 0, 0, 1, 1, 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12722, 81, 'M', 'A', 'NFE', '1', 12722, 4081, 12721, 12721, 8155, 1, timestamp '2026-12-01', current_date - 3,
        300.00, 0, 0, 0, 0, 300.00, 0, '{{chave 50 2612 22810001000134 55 1 12722 1 12722}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao, icms, reducao_icms,
       base_calculo_icms, valor_icms_nfe, desconto_nota, despesas_acessorias, acrescimo_nota, tributacao_alterada_manual)
VALUES (127221, 12722, 12701, 12702, 'KG', 'KG', 5, 5, 5, 1, 20.00, 20.00, 100.00, 100.00, 0, 0, 0, 'C', '000', 1101.0,
        12, 0, 100.00, 12.00, 0, 0, 0, 0),
       (127222, 12722, 12703, 12701, 'KG', 'KG', 10, 10, 10, 1, 10.00, 10.00, 100.00, 100.00, 0, 0, 0, 'C', '000', 1101.0,
        12, 0, 100.00, 12.00, 0, 0, 0, 0),
       (127223, 12722, 12708, 12701, 'KG', 'KG', 10, 10, 10, 1, 10.00, 10.00, 100.00, 100.00, 0, 0, 0, 'C', '000', 1101.0,
        12, 0, 100.00, 12.00, 0, 0, 0, 0);
INSERT INTO tulva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_objeto_custo, valor)
VALUES (127221, 12722, 12701, 12702, 12701, 60.00), (127224, 12722, 12701, 12702, 12702, 40.00),
       (127222, 12722, 12703, 12701, 12701, 100.00), (127223, 12722, 12708, 12701, 12703, 100.00);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
       base_calculo, aliquota, imposto_creditado, codigo_tipo_tributacao, origem)
VALUES (12722, 1, 1101, 300.00, 12, 36.00, 1, 'A');
--
-- ---- Assessments of company 81: ICMS/IPI closed for the month of the notes' entry (three days
-- ago) and the month before; PIS/COFINS open for that month, closed for the month before.
INSERT INTO tulva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, data_fechamento)
VALUES (12721, 81, CAST(date_trunc('month', current_date - 3) AS date),
        CAST(date_trunc('month', current_date - 3) + interval '1 month' - interval '1 day' AS date), current_date - 1),
       (12722, 81, CAST(date_trunc('month', current_date - 3) - interval '1 month' AS date),
        CAST(date_trunc('month', current_date - 3) - interval '1 day' AS date), current_date - 20);
INSERT INTO tulva_fis.apuracao_pis_cofins (id_apuracao_pis_cofins, codigo_empresa, data_inicial, data_final, data_fechamento)
VALUES (12721, 81, CAST(date_trunc('month', current_date - 3) AS date),
        CAST(date_trunc('month', current_date - 3) + interval '1 month' - interval '1 day' AS date), NULL),
       (12722, 81, CAST(date_trunc('month', current_date - 3) - interval '1 month' AS date),
        CAST(date_trunc('month', current_date - 3) - interval '1 day' AS date), current_date - 20);
--
-- ---- The observation a typed ICMS line of CFOP 1101 exempt ("Isentas") takes for company 81.
INSERT INTO tulva_mat.observacao_imposto (sequencial_observacao_imposto, sequencial_natureza_operacao, codigo_natureza_operacao,
       codigo_tipo_imposto, codigo_tipo_tributacao, codigo_empresa, observacao)
VALUES (12721, 1101, 1101.0, 1, 2, 81, 'ICMS isento na entrada, RICMS/MS');
--
-- ---- Other taxes of company 81's country (code 55, country row 1). Kinds 1-4 (ICMS, IPI, PIS,
-- COFINS), 8 (ICMS ANTECIPADO) and 11 (ISS) of the summary; the withholdings 5 IRRF (to the
-- annual return, codes 1708 and 0588), 6 INSS RETIDO (fixed rate 11 %, not to the return) and 12
-- CSRF (to the return, code 5952, fixed 4,65 %); 13 FUNRURAL only for category 12701; 14 TAXA DE
-- INSPEÇÃO of cumulative base; 15 IMPOSTO DE SELO of no country; 16 ISS DE SAÍDA not for entries.
-- None of them makes payables.
INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida, entrada, retencao_fonte, incluir_dirf,
       tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao, permitir_todas_categorias, base_calculo_cumulativa,
       gera_titulo_pagar, considera_valor_financeiro)
VALUES (1, 'ICMS', 1, 1, 0, 0, 'V', NULL, 1, 0, 0, 0), (2, 'IPI', 1, 1, 0, 0, 'V', NULL, 1, 0, 0, 0),
       (3, 'PIS', 1, 1, 0, 0, 'V', NULL, 1, 0, 0, 0), (4, 'COFINS', 1, 1, 0, 0, 'V', NULL, 1, 0, 0, 0),
       (8, 'ICMS ANTECIPADO', 0, 1, 0, 0, 'V', NULL, 1, 0, 0, 0), (11, 'ISS', 1, 1, 0, 0, 'V', NULL, 1, 0, 0, 0),
       (5, 'IRRF', 0, 1, 1, 1, 'V', NULL, 1, 0, 0, 0), (6, 'INSS RETIDO', 0, 1, 1, 0, 'F', 11.0000, NULL, 0, 0, 0),
       (12, 'CSRF', 0, 1, 1, 1, 'F', 4.6500, 1, 0, 0, 0), (13, 'FUNRURAL', 0, 1, 1, 0, 'V', NULL, 0, 0, 0, 0),
       (14, 'TAXA DE INSPEÇÃO', 0, 1, 0, 0, 'V', NULL, 1, 1, 0, 0), (15, 'IMPOSTO DE SELO', 0, 1, 0, 0, 'V', NULL, 1, 0, 0, 0),
       (16, 'ISS DE SAÍDA', 1, 0, 0, 0, 'V', NULL, 1, 0, 0, 0);
INSERT INTO tulva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
VALUES (1, 1), (1, 2), (1, 3), (1, 4), (1, 5), (1, 6), (1, 8), (1, 11), (1, 12), (1, 13), (1, 14), (1, 16);
INSERT INTO tulva_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada) VALUES (13, 12701);
INSERT INTO tulva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao)
VALUES (12721, '1708', 'Remuneração de serviços profissionais'), (12722, '5952', 'Retenção de CSLL, COFINS e PIS'),
       (12723, '0588', 'Rendimento do trabalho sem vínculo');
INSERT INTO tulva_fis.tipo_imposto_ret_permitido (codigo_tipo_imposto, id_tipo_retencao_irrf) VALUES (5, 12721), (5, 12723), (12, 12722);
