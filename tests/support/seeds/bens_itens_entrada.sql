-- After itens_entrada: the entry item's asset tab, of company 81 and supplier 4081. Asset
-- categories 12751 (machines: depreciated at 20 % a year), 12752 (tools: depreciated, no rate) and
-- 12753 (land: not depreciated); brands 12751 "FT" and 12752 "SM" with a model each (FT-100, SM-20);
-- locations 12751 (at cost object 12701) and 12752 (of none); the registered assets 127510 of company
-- 81 and 127511 of company 82, of no item; the employee 12751 who may answer for an asset.
-- Note categories 12751, 12752 and 12753 control assets of operations "A", "T" and "R"; their open
-- notes 12751 (no items), 12752 (item 127521, 2 kg of material 12701 at 300,00 whose assets
-- 127520 and 127521 it made, with their unit rows) and 12753 (item 127531 revaluing asset 127510).
INSERT INTO tulva_fis.categoria_bem (id_categoria_bem, descricao, calcular_depreciacao, taxa_depreciacao)
VALUES (12751, 'MÁQUINAS E EQUIPAMENTOS', 1, 20), (12752, 'FERRAMENTAS', 1, 0), (12753, 'TERRENOS', 0, 0);
INSERT INTO tulva_fis.marca_bem (id_marca_bem, codigo, descricao) VALUES (12751, 'FT', 'FRIGOTEC'), (12752, 'SM', 'SERRAMAQ');
INSERT INTO tulva_fis.modelo_bem (id_modelo_bem, codigo, descricao, id_marca_bem)
VALUES (12751, 'FT-100', 'Serra de fita FT-100', 12751), (12752, 'SM-20', 'Serra de carcaça SM-20', 12752);
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, nome) VALUES (12751, 'MANUT12751', 'JOSÉ DA MANUTENÇÃO');
INSERT INTO tulva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (12751, 'Sala de máquinas', 12701), (12752, 'Almoxarifado central', NULL);
INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, codigo_empresa, id_categoria, id_marca_bem, id_modelo_bem,
       valor_aquisicao, id_local)
VALUES (127510, 127510, '127510', 'Serra de carcaça', 81, 12751, 12752, 12752, 1500.00, 12752),
       (127511, 127511, '127511', 'Balança rodoviária', 82, 12751, NULL, NULL, 9000.00, NULL);
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, operacao_controle_patrimonial,
       objeto_custo_item_nota_entrada, informar_equipamento_item, importacao, ativa)
VALUES (12751, 'AQUISIÇÃO DE BENS', 8155, 0, 0, 0, 0, 1, 0, 1, 'A', 0, 0, 0, 1),
       (12752, 'TRANSFERÊNCIA DE BENS', 8155, 0, 0, 0, 0, 1, 0, 1, 'T', 0, 0, 0, 1),
       (12753, 'REAVALIAÇÃO DE BENS', 8155, 0, 0, 0, 0, 1, 0, 1, 'R', 0, 0, 0, 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
SELECT n.seq, 81, 'M', 'A', 'NFE', '1', n.seq, 4081, n.categoria, n.categoria, 8155, 1, timestamp '2026-12-01',
       current_date - 3, n.produtos, 0, 0, 0, 0, n.produtos, 0, n.chave
  FROM (VALUES
    (12751, 12751, 0.00, '{{chave 50 2612 22810001000134 55 1 12751 1 12751}}'),
    (12752, 12752, 600.00, '{{chave 50 2612 22810001000134 55 1 12752 1 12752}}'),
    (12753, 12753, 1500.00, '{{chave 50 2612 22810001000134 55 1 12753 1 12753}}'))
    AS n (seq, categoria, produtos, chave);
-- The assets item 127521 made, before the item: a stored item without assets would make them.
INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, codigo_empresa, sequencial_nota_entrada, sequencial_item_entrada,
       id_categoria, id_marca_bem, id_modelo_bem, valor_aquisicao)
VALUES (127520, 127520, '127520', 'Moedor de carne', 81, 12752, 127521, 12751, 12751, 12751, 300.00),
       (127521, 127521, '127521', 'Moedor de carne', 81, 12752, 127521, 12751, 12751, 12751, 300.00);
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao, codigo_bem_inicial, descricao_bem,
       id_categoria_bem, id_marca_bem, id_modelo_bem, valor_base_depreciacao_bem, taxa_depreciacao_bem, vida_util_bem,
       valor_depreciacao_acumulada, gerar_ciap_bem, valor_base_ciap_bem, id_bem)
VALUES (127521, 12752, 12701, 12702, 'KG', 'KG', 2, 2, 2, 0, 300.00, 300.00, 600.00, 600.00, 0, 0, 0, 'C', '000', 1101.0,
        '127520', 'Moedor de carne', 12751, 12751, 12751, 300.00, 20, 5, 0, 0, 0, NULL),
       (127531, 12753, 12701, 12702, 'KG', 'KG', 1, 1, 1, 0, 1500.00, 1500.00, 1500.00, 1500.00, 0, 0, 0, 'C', '000', 1101.0,
        NULL, 'Serra de carcaça', NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 127510);
INSERT INTO tulva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, id_bem, numero_serie)
VALUES (127521, 127521, 127520, 'MC-001'), (127522, 127521, 127521, NULL);
