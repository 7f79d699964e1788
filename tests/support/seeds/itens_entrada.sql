-- After notas_entrada: what the entry-item window reads, of company 81 and supplier 4081.
-- Company 81 under the country code 55, whose notes show the item's taxation group.
UPDATE tulva_fis.empresa SET id_pais = 55 WHERE codigo_empresa = 81;
-- Units KG, CX (a box of 20 kg), UN and LT; material 12701's conversions KG (default) and CX.
INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA'), ('UN', 'UNIDADE'), ('LT', 'LITRO') ON CONFLICT DO NOTHING;
-- Stock rooms: 12701 and 12702 of the company, 12703 of no company; 12799 of company 82.
INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa)
VALUES (12701, 'ALMOXARIFADO DE INSUMOS', 81), (12702, 'ALMOXARIFADO DE EMBALAGENS', 81),
       (12703, 'ALMOXARIFADO GERAL', NULL), (12799, 'ALMOXARIFADO DA FILIAL', 82);
INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm) VALUES (12701, '3923.10.90'), (12705, '2710.19.21');
-- Materials, one of each kind: 12701 stock (its own room 12799 is not the company's; active stock
-- in 12702 and 12703, inactive in 12701: 12702 is proposed), 12702 a service, 12703 kept by batch
-- and expiry, 12704 blocked (12702 and 12704 stocked, empty, in their own room 12701), 12705 a fuel (group 9, family 3), 12706 a product with a
-- composition, 12707 without any stock room; 12701 and 12706 carry their IVA parameters, 12703 none.
INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, unidade_estoque, codigo_unidade_medida,
       codigo_almoxarifado, utiliza_lote_validade, tipo_material, situacao, aplicacao_direta, codigo_grupo, codigo_familia,
       destaca_ipi_base_calculo_icms, iva_codigo_cfop, iva_rubro, iva_inciso, iva_caixa, iva_aliquota)
VALUES (12701, 'Caixa de papelão 20 kg', 12701, 'KG', 'KG', 12799, 0, 'E', 'D', 0, 1, 1, 0, 1101.0, 'R1', 'I1', 'C1', 10.00),
       (12702, 'Manutenção de câmara fria', NULL, 'UN', 'UN', 12701, 0, 'S', 'D', 0, 2, 1, 0, NULL, NULL, NULL, NULL, NULL),
       (12703, 'Tempero para embutidos', NULL, 'KG', 'KG', 12701, 1, 'E', 'D', 0, 1, 2, 0, NULL, NULL, NULL, NULL, NULL),
       (12704, 'Filme plástico descontinuado', NULL, 'UN', 'UN', 12701, 0, 'E', 'B', 0, 1, 1, 0, NULL, NULL, NULL, NULL, NULL),
       (12705, 'Óleo diesel S10', 12705, 'LT', 'LT', 12701, 0, 'E', 'D', 1, 9, 3, 1, NULL, NULL, NULL, NULL, NULL),
       (12706, 'Kit churrasco', NULL, 'UN', 'UN', 12701, 0, 'E', 'D', 0, 1, 1, 0, 1102.0, 'R2', 'I2', 'C2', 5.00),
       (12707, 'Material sem almoxarifado', NULL, 'UN', 'UN', NULL, 0, 'E', 'D', 0, 1, 1, 0, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default)
VALUES (12701, 'KG', 1, 1), (12701, 'CX', 20, 0), (12703, 'KG', 1, 1), (12705, 'LT', 1, 1), (12706, 'UN', 1, 1);
INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, ativo)
VALUES (12701, 12701, 5, '0'), (12702, 12701, 40, '1'), (12703, 12701, 10, '1'), (12701, 12703, 0, '1'),
       (12701, 12702, 0, '1'), (12701, 12704, 0, '1');
-- The supplier's own codes: 4081's "PAP-20" is 12701, "TMP-01" 12703; 4083's "OUT-01" is 12704.
INSERT INTO tulva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
VALUES (12701, 4081, 'PAP-20'), (12703, 4081, 'TMP-01'), (12704, 4083, 'OUT-01');
-- The kit's product and its composition of two products; the fuel's group and family.
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, substituicao_pis_cofins)
VALUES (127060, 127060, 'KIT CHURRASCO', 12706, 0), (127061, 127061, 'PICANHA', NULL, 0), (127062, 127062, 'LINGUIÇA', NULL, 0);
INSERT INTO tulva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade)
VALUES (127060, 127061, 1), (127060, 127062, 2);
INSERT INTO tulva_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel) VALUES (81, 9, 3);
-- Categories: 12701 moves stock, counts boxes and controls acquired assets ("A"); 12702 moves no
-- stock (its items open without values); 12703 controls revalued assets ("R"), asks for the
-- equipment per item and imports.
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, operacao_controle_patrimonial,
       objeto_custo_item_nota_entrada, informar_equipamento_item, importacao, ativa)
VALUES (12701, 'COMPRA DE INSUMOS E BENS', 8155, 0, 0, 0, 0, 1, 1, 1, 'A', 0, 0, 0, 1),
       (12702, 'ENTRADA SEM MOVIMENTO DE ESTOQUE', 8155, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 1),
       (12703, 'IMPORTAÇÃO DE BENS REAVALIADOS', 8155, 0, 0, 0, 0, 1, 0, 1, 'R', 1, 1, 1, 1);
-- Notes of supplier 4081, entered 3 days ago: 12701 open, 12702 closed, 12703 imported and open,
-- 12704 cancelled, 12705 open of the category without stock, 12706 open of origin "R" (revaluation)
-- under category 12703; each total its items' sum.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
SELECT n.seq, 81, n.origem, n.situacao, 'NFE', '1', n.seq, 4081, n.categoria, n.categoria, 8155, 1, timestamp '2026-12-01',
       current_date - 3, n.produtos, 0, 0, 0, 0, n.produtos, n.importada, n.chave
  FROM (VALUES
    (12701, 'M', 'A', 12701, 500.00, 0, '{{chave 50 2612 22810001000134 55 1 12701 1 12701}}'),
    (12702, 'M', 'F', 12701, 100.00, 0, '{{chave 50 2612 22810001000134 55 1 12702 1 12702}}'),
    (12703, 'M', 'A', 12701, 80.00, 1, '{{chave 50 2612 22810001000134 55 1 12703 1 12703}}'),
    (12704, 'M', 'C', 12701, 60.00, 0, '{{chave 50 2612 22810001000134 55 1 12704 1 12704}}'),
    (12705, 'M', 'A', 12702, 30.00, 0, '{{chave 50 2612 22810001000134 55 1 12705 1 12705}}'),
    (12706, 'R', 'A', 12703, 400.00, 0, '{{chave 50 2612 22810001000134 55 1 12706 1 12706}}'))
    AS n (seq, origem, situacao, categoria, produtos, importada, chave);
-- One item a note: 127011 of 12701 (25 kg in 5 boxes at 20,00), 127021 of 12702, 127031 of 12703,
-- 127041 of 12704, 127051 of 12705 (the kit, 3 at 10,00), 127061 of 12706 (the batch material, 4 kg).
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (127011, 12701, 12701, 12702, 'KG', 'KG', 25, 25, 25, 5, 20.00, 20.00, 500.00, 500.00, 0, 0, 0, 'C', '000', 1101.0),
       (127021, 12702, 12701, 12702, 'KG', 'KG', 5, 5, 5, 1, 20.00, 20.00, 100.00, 100.00, 0, 0, 0, 'C', '000', 1101.0),
       (127031, 12703, 12701, 12702, 'KG', 'KG', 4, 4, 4, 1, 20.00, 20.00, 80.00, 80.00, 0, 0, 0, 'C', '000', 1101.0),
       (127041, 12704, 12701, 12702, 'KG', 'KG', 3, 3, 3, 1, 20.00, 20.00, 60.00, 60.00, 0, 0, 0, 'C', '000', 1101.0),
       (127051, 12705, 12706, 12701, 'UN', 'UN', 3, 3, 3, 0, 10.00, 10.00, 30.00, 30.00, 0, 0, 0, 'C', NULL, NULL),
       (127061, 12706, 12703, 12701, 'KG', 'KG', 4, 4, 4, 0, 100.00, 100.00, 400.00, 400.00, 0, 0, 0, 'C', '000', 1101.0);
-- The batch item's two batches of 3 and 1 kg.
INSERT INTO tulva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, lote, data_validade, quantidade, etiqueta_impressa)
VALUES (127061, 127061, 'L-A', timestamp '2027-06-30', 3, 0), (127062, 127061, 'L-B', timestamp '2027-07-31', 1, 0);
-- Note 12701's second item 127012 of the batch material, 2 kg at 10,00, without batches: its
-- reception 12701 holds two lines of that material (1,5 and 0,5 kg) the batch proposal takes.
UPDATE tulva_mat.nota_entrada SET total_produtos = 520.00, valor_total = 520.00, id_recepcao_produto = 12701
 WHERE sequencial_nota_entrada = 12701;
INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie) VALUES (12701, 81, 12701, '1');
INSERT INTO tulva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material, quantidade)
VALUES (127011, 12701, 12703, 1.5), (127012, 12701, 12703, 0.5), (127013, 12701, 12701, 25);
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (127012, 12701, 12703, 12701, 'KG', 'KG', 2, 2, 2, 1, 10.00, 10.00, 20.00, 20.00, 0, 0, 0, 'C', '000', 1101.0);
-- Item 127011's four assets, none located yet, and its locations at the cost objects 12701 (2),
-- 12702 (1) and 12703 (1).
INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (12701, 'DESOSSA'), (12702, 'ABATE'), (12703, 'EXPEDIÇÃO');
INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, sequencial_item_entrada)
VALUES (127011, 127011, 'BEM-127011', 'Caixa plástica 1', 127011), (127012, 127012, 'BEM-127012', 'Caixa plástica 2', 127011),
       (127013, 127013, 'BEM-127013', 'Caixa plástica 3', 127011), (127014, 127014, 'BEM-127014', 'Caixa plástica 4', 127011);
INSERT INTO tulva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
VALUES (127011, 127011, 12701, 2), (127012, 127011, 12702, 1), (127013, 127011, 12703, 1);
-- The item's tax situations, one row each for the situation run and the tax checks. ICMS: "000"
-- taxed, "020" taxed with a base reduction, "040" exempt (tax type 2), "010" taxed under
-- substitution, "051" taxed with deferral, "090" other (tax type 3). IPI: "00" taxed on entry,
-- "01" taxed at zero rate, "02" exempt, "03" untaxed, "50" taxed on the way out. PIS/COFINS: "50"
-- taxed with values bearing on the average cost (not for natural persons), "56" of type 3, "70"
-- without credit (type 2), "73" at zero rate, "98" of type 4, "01" an outgoing one.
INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao, substituicao_tributaria, codigo_tipo_reducao,
       diferimento, codigo_tipo_diferimento)
VALUES ('000', 'Tributada integralmente', 1, 0, 0, 0, NULL), ('020', 'Com redução de base de cálculo', 1, 0, 1, 0, NULL),
       ('040', 'Isenta', 2, 0, 0, 0, NULL), ('010', 'Tributada com cobrança do ICMS por ST', 1, 1, 0, 0, NULL),
       ('051', 'Diferimento', 1, 0, 0, 1, 1), ('090', 'Outras', 3, 0, 0, 0, NULL)
ON CONFLICT (codigo) DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao,
       substituicao_tributaria = EXCLUDED.substituicao_tributaria, codigo_tipo_reducao = EXCLUDED.codigo_tipo_reducao,
       diferimento = EXCLUDED.diferimento, codigo_tipo_diferimento = EXCLUDED.codigo_tipo_diferimento;
INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao, tributado_aliquota_zero)
VALUES ('00', 'E', 'Entrada com recuperação de crédito', 1, 0), ('01', 'E', 'Entrada tributada com alíquota zero', 1, 1),
       ('02', 'E', 'Entrada isenta', 2, 0), ('03', 'E', 'Entrada não-tributada', 2, 0), ('50', 'S', 'Saída tributada', 1, 0)
ON CONFLICT (codigo_situacao_ipi, operacao) DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao,
       tributado_aliquota_zero = EXCLUDED.tributado_aliquota_zero;
INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao,
       incide_custo_medio, tributado_aliquota_zero, permite_pessoa_fisica)
VALUES ('50', 'E', 'Operação com direito a crédito', 1, 1, 0, 0), ('56', 'E', 'Crédito vinculado a receitas diversas', 3, 0, 0, 1),
       ('70', 'E', 'Aquisição sem direito a crédito', 2, 0, 0, 1), ('73', 'E', 'Aquisição a alíquota zero', 1, 0, 1, 1),
       ('98', 'E', 'Outras operações de entrada', 4, 0, 0, 1), ('01', 'S', 'Operação tributável', 1, 0, 0, 1)
ON CONFLICT (codigo_situacao_pis_cofins, operacao) DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao,
       incide_custo_medio = EXCLUDED.incide_custo_medio, tributado_aliquota_zero = EXCLUDED.tributado_aliquota_zero,
       permite_pessoa_fisica = EXCLUDED.permite_pessoa_fisica;
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (1101.0, 'COMPRA PARA INDUSTRIALIZAÇÃO'),
       (2101.0, 'COMPRA PARA INDUSTRIALIZAÇÃO') ON CONFLICT DO NOTHING;
UPDATE tulva_mat.natureza_operacao SET tipo_natureza = 'DE' WHERE codigo_natureza_operacao = 1101.0;
UPDATE tulva_mat.natureza_operacao SET tipo_natureza = 'FE' WHERE codigo_natureza_operacao = 2101.0;
-- Note 12791, open, of category 12701: products 1500,00 with 31,00 of discount and 15,00 of
-- expenses over two items; 127911 (1000,00: ICMS "020" at 12 % less 20 %, IPI "00" at 10 %,
-- PIS/COFINS "50" at 1,65 and 7,6 %, ISS 5 %, no box checked) and 127912 (500,00), whose stored
-- shares 10,32 and 5,00 leave 127911, the largest, a residue of 0,01 of the discount.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12791, 81, 'M', 'A', 'NFE', '1', 12791, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1500.00, 0, 31.00, 15.00, 0, 1484.00, 0, '{{chave 50 2612 22810001000134 55 1 12791 1 12791}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis,
       codigo_natureza_operacao, icms, reducao_icms, ipi, aliquota_percentual_pis, aliquota_percentual_cofins, aliquota_iss,
       desconto_nota, despesas_acessorias, credita_icms, credita_ipi, credita_pis, credita_cofins, credita_icms_st,
       nao_considera_desconto)
VALUES (127911, 12791, 12701, 12702, 'KG', 'KG', 50, 50, 50, 10, 20.00, 20.00, 1000.00, 1000.00, 0, 0, 0, 'C', '020', '00', '50',
        1101.0, 12, 20, 10, 1.65, 7.6, 5, 0, 0, 0, 0, 0, 0, 0, 0),
       (127912, 12791, 12701, 12702, 'KG', 'KG', 25, 25, 25, 5, 20.00, 20.00, 500.00, 500.00, 0, 0, 0, 'C', '020', '00', '50',
        1101.0, 12, 20, 10, 1.65, 7.6, 5, 10.32, 5.00, 1, 1, 1, 1, 0, 0);
-- ---- The item's tax checks: situations of each tax type, CFOPs of each kind, the credit types
-- and bases allowed per CFOP, a natural-person supplier.
-- CFOPs: 1101 and 2102 entries, 5101 outgoing; 1101 allows credit type 101 and base 01.
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao)
VALUES (1101.0, 'COMPRA PARA INDUSTRIALIZAÇÃO', 'E'), (2102.0, 'COMPRA PARA COMERCIALIZAÇÃO', 'E'),
       (5101.0, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO', 'S')
ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao;
INSERT INTO tulva_fis.tipo_credito_pis_cofins (codigo_credito, descricao)
VALUES ('101', 'Crédito vinculado exclusivamente a receita tributada no mercado interno'),
       ('201', 'Crédito vinculado a receita não tributada no mercado interno');
INSERT INTO tulva_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('101', 1101.0), ('201', 2102.0);
INSERT INTO tulva_fis.base_credito_pis_cofins (codigo_credito, descricao)
VALUES ('01', 'Aquisição de bens para revenda'), ('02', 'Aquisição de bens utilizados como insumo');
INSERT INTO tulva_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('02', 1101.0), ('01', 2102.0);
-- Supplier 12781, a natural person of MS with the double DIFAL form and a court order keeping
-- ICMS out of the PIS/COFINS base.
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (12781, 12781, 'Antônio Carlos Prado', 1, '52998224725', 'F', 0);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf,
       cep, ativo, forma_calculo_difal, liminar_excluir_icms_base_pis)
VALUES (12781, 12781, 'Antônio Carlos Prado', 'F', '52998224725', 'Rua das Palmeiras', '12', 'Centro', 'Dourados', 'MS', '79800-000', 1,
        'D', 1);
-- ---- The item's ICMS exemption: company 81 requires a fiscal benefit and has one for "040", its
-- state's adjustment code for category 12701 is MS020001; customer 12792 holds a SUFRAMA registration
-- valid for a year, 12793 is a public body; notes 12792 and 12793 are theirs (supplier 4081),
-- each of one item 1000,00 in "040" with a resolution of the state tax office.
UPDATE tulva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 81;
INSERT INTO tulva_fis.empresa_beneficio_icms (codigo_beneficio, codigo_empresa, codigo_situacao_tributaria) VALUES (12791, 81, '040');
INSERT INTO tulva_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, uf, finalidade, sequencial_categoria_entrada, codigo_ajuste)
VALUES (12791, 'MS', 'ID', 12701, 'MS020001'), (12792, 'MS', 'OC', 12701, 'MS010001'), (12793, 'SP', 'ID', 12701, 'SP020001');
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (12792, 12792, 'Distribuidora Amazônia Ltda', 1, '33820002000195', 'J', 0),
       (12793, 12793, 'Prefeitura Municipal de Campo Grande', 1, '03501509000106', 'J', 0);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, id_entidade, endereco, numero, bairro, cidade, uf, cep,
       suframa, data_validade_suframa, orgao_publico)
VALUES (12792, 'Distribuidora Amazônia Ltda', 'J', '33820002000195', 12792, 'Avenida Djalma Batista', '1200', 'Chapada', 'Manaus', 'AM',
        '69050-010', '200400401', current_date + 365, 0),
       (12793, 'Prefeitura Municipal de Campo Grande', 'J', '03501509000106', 12793, 'Avenida Afonso Pena', '3297', 'Centro',
        'Campo Grande', 'MS', '79002-942', NULL, NULL, 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor, codigo_cliente,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12792, 81, 'M', 'A', 'NFE', '1', 12792, 4081, 12792, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0, '{{chave 50 2612 22810001000134 55 1 12792 1 12792}}'),
       (12793, 81, 'M', 'A', 'NFE', '1', 12793, 4081, 12793, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0, '{{chave 50 2612 22810001000134 55 1 12793 1 12793}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis,
       codigo_natureza_operacao, icms, reducao_icms, ipi, aliquota_percentual_pis, aliquota_percentual_cofins, aliquota_iss,
       desconto_nota, despesas_acessorias, credita_icms, credita_ipi, credita_pis, credita_cofins, credita_icms_st,
       nao_considera_desconto, base_calculo_icms, aliquota_desoneracao, valor_desoneracao, possui_resolucao_icms_sefaz)
VALUES (127921, 12792, 12701, 12702, 'KG', 'KG', 50, 50, 50, 10, 20.00, 20.00, 1000.00, 1000.00, 0, 0, 0, 'C', '040', '00', '50',
        1101.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000.00, 0, 0, 1),
       (127931, 12793, 12701, 12702, 'KG', 'KG', 50, 50, 50, 10, 20.00, 20.00, 1000.00, 1000.00, 0, 0, 0, 'C', '040', '00', '50',
        1101.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000.00, 0, 0, 1);
