-- After notas_entrada and itens_entrada: the entry item's stock room, direct application and cost
-- distribution, of company 81 and supplier 4081.
--
-- ---- Materials: 12731 a material ("M") applied directly by default, 12732 a product ("P"), 12733,
-- 12734 and 12735 materials of the hardware group (family 31, group 31), all stocked in room
-- 12702; the seasoning 12703 stocked in 12702 too.
INSERT INTO tulva_mat.material (codigo_material, nome, unidade_estoque, codigo_unidade_medida, codigo_almoxarifado,
       utiliza_lote_validade, tipo_material, situacao, aplicacao_direta, codigo_grupo, codigo_familia)
VALUES (12731, 'Parafuso sextavado', 'UN', 'UN', 12702, 0, 'M', 'D', 1, 31, 31),
       (12732, 'Linguiça toscana', 'KG', 'KG', 12702, 0, 'P', 'D', 0, 1, 1),
       (12733, 'Óleo lubrificante', 'UN', 'UN', 12702, 0, 'M', 'D', 0, 31, 31),
       (12734, 'Graxa industrial', 'UN', 'UN', 12702, 0, 'M', 'D', 0, 31, 31),
       (12735, 'Pneu 295/80', 'UN', 'UN', 12702, 0, 'M', 'D', 0, 31, 31);
INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default)
VALUES (12731, 'UN', 1, 1), (12732, 'KG', 1, 1), (12733, 'UN', 1, 1), (12734, 'UN', 1, 1), (12735, 'UN', 1, 1);
INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, ativo)
VALUES (12702, 12731, 100, '1'), (12702, 12732, 50, '1'), (12702, 12703, 10, '1'), (12702, 12733, 10, '1'),
       (12702, 12734, 10, '1'), (12702, 12735, 10, '1');
-- The hardware group has no commitment of its own: it lists 12731 and 12732 (expenses) and 12733
-- (revenue).
INSERT INTO tulva_mat.grupo (codigo_familia, codigo_grupo, nome, codigo_empenho, permite_todas_contas_consumo)
VALUES (31, 31, 'FERRAGENS', NULL, 0);
INSERT INTO tulva_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho)
VALUES (31, 31, 12731), (31, 31, 12732), (31, 31, 12733);
--
-- ---- Commitments: 12731, 12732 and 12734 of the expenses' group 12731 ("D"), 12733 of the revenue
-- group 12732 ("R"); their ledger accounts of company 81: 12731 with cost centres and two cost
-- objects (12731, 12732), 12732 with its single cost object 12731, 12734 with an account below it
-- (no leaf), 12733 a leaf of the revenue group.
INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo)
VALUES (12731, 'DESPESAS OPERACIONAIS', 'D'), (12732, 'RECEITAS', 'R');
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho, codigo_conta_contabil)
VALUES (12731, 'MANUTENÇÃO DE MÁQUINAS', 1, 1, 12731, 12731), (12732, 'LUBRIFICANTES', 1, 1, 12731, 12732),
       (12733, 'RECEITAS DIVERSAS', 1, 1, 12732, 12733), (12734, 'DESPESAS DE OUTRO SETOR', 1, 1, 12731, 12734);
INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa,
       possui_centro_custo, codigo_grupo_empenho)
VALUES (12731, 81, '12731', 'MANUTENÇÃO DE MÁQUINAS', NULL, 1, 1, 12731), (12732, 81, '12732', 'LUBRIFICANTES', NULL, 1, 1, 12731),
       (12733, 81, '12733', 'RECEITAS DIVERSAS', NULL, 1, 0, 12732), (12734, 81, '12734', 'DESPESAS DE OUTRO SETOR', NULL, 1, 0, 12731),
       (12739, 81, '12739', 'DESPESAS DE OUTRO SETOR - ANALÍTICA', 12734, 1, 0, 12731);
-- Cost objects 12731 and 12732 (active), 12733 (inactive); the connected user (employee 12731)
-- charges 12731 and 12732, employee 12732 (another login) charges 12703; the commitments of the
-- company's cost objects: 12731 and 12733 of 12731, 12732 of 12732, 12734 of 12703.
INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)
VALUES (12731, 'MANUTENÇÃO', 1), (12732, 'OFICINA', 1), (12733, 'DESATIVADO', 0);
INSERT INTO tulva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
VALUES (12731, 12731), (12731, 12732), (12732, 12731);
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username) VALUES (12731, tulva.usuario_banco()), (12732, 'OUTRO12731');
INSERT INTO tulva_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo)
VALUES (12731, 12731), (12731, 12732), (12732, 12703);
INSERT INTO tulva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, conta)
VALUES (12731, 81, 12731, '12731'), (12733, 81, 12731, '12733'), (12732, 81, 12732, '12732'), (12734, 81, 12703, '12734');
--
-- ---- Assets: 127311 a truck of the fleet (active, cost object 12731) and 127312 a forklift of
-- company 82 (another group), 127313 an industrial object written off, 127314 a mill; the truck's
-- fleet orders 127311 (open) and 127312 (closed); the mill's industrial orders 127311 (open) and
-- 127312 (closed).
INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, codigo_empresa, codigo_objeto_custo, data_baixa)
VALUES (127311, 127311, 'FRO-127311', 'Caminhão baú', 81, 12731, NULL),
       (127312, 127312, 'FRO-127312', 'Empilhadeira da filial', 82, NULL, NULL),
       (127313, 127313, 'IND-127313', 'Moedor antigo', 81, 12732, date '2026-06-30'),
       (127314, 127314, 'IND-127314', 'Moedor de carne', 81, NULL, NULL);
INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, id_bem, ativo_inativo, numero_placa)
VALUES ('QAB1D23', 'MS', 127311, 127311, 'A', 'QAB1D23'), ('QAB1D24', 'MS', 127312, 127312, 'A', 'QAB1D24');
INSERT INTO tulva_fro.ordem_servico (sequencial_ordem_servico, codigo_equipamento, data_abertura, data_encerramento)
VALUES (127311, 127311, timestamp '2026-11-20 08:00', NULL), (127312, 127311, timestamp '2026-10-01 08:00', timestamp '2026-10-02 17:00');
INSERT INTO tulva_man.objeto_industria (sequencial_objeto_industria, id_bem, descricao)
VALUES (127313, 127313, 'Moedor antigo'), (127314, 127314, 'Moedor de carne');
INSERT INTO tulva_man.ordem_servico (sequencial_ordem_servico, sequencial_objeto_industria, descricao_ordem_servico, data_abertura,
       data_encerramento)
VALUES (127311, 127314, 'Troca das facas do moedor', timestamp '2026-11-25 08:00', NULL),
       (127312, 127314, 'Revisão anual do moedor', timestamp '2026-09-01 08:00', timestamp '2026-09-03 12:00');
--
-- ---- Note 12731, open, of category 12701 (no per-item distribution), products 1070,00: items 127311
-- (25 kg of 12701 at 20,00 in room 12702), 127312 (2 kg of 12703 at 10,00 in 12702), 127313
-- (10 UN of 12731 at 10,00 in 12702, applied directly, its 100,00 in two lines of 60,00 and 40,00
-- to commitment 12731), 127314 (5 UN of 12733 at 30,00, applied directly, no line yet), 127315
-- (10 UN of 12734 at 10,00, applied directly, with a line of 120,00 whose commitment 99731 was
-- deleted) and 127316 (2 UN of 12735 at 100,00, applied directly, its line of 200,00 made from the
-- trip expense 127311 of trip 127311); its reception 12731 took the goods into room 12702.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12731, 81, 'M', 'A', 'NFE', '1', 12731, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1070.00, 0, 0, 0, 0, 1070.00, 0, '{{chave 50 2612 22810001000134 55 1 12731 1 12731}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao, despesas_acessorias, valor_frete,
       valor_ipi, valor_icms_st)
VALUES (127311, 12731, 12701, 12702, 'KG', 'KG', 25, 25, 25, 5, 20.00, 20.00, 500.00, 500.00, 0, 0, 0, 'C', '000', 1101.0, 0, 0, 0, 0),
       (127312, 12731, 12703, 12702, 'KG', 'KG', 2, 2, 2, 1, 10.00, 10.00, 20.00, 20.00, 0, 0, 0, 'C', '000', 1101.0, 0, 0, 0, 0),
       (127313, 12731, 12731, 12702, 'UN', 'UN', 10, 10, 10, 1, 10.00, 10.00, 100.00, 100.00, 0, 0, 1, 'C', '000', 1101.0, 0, 0, 0, 0),
       (127314, 12731, 12733, 12702, 'UN', 'UN', 5, 5, 5, 1, 30.00, 30.00, 150.00, 150.00, 0, 0, 1, 'C', '000', 1101.0, 0, 0, 0, 0),
       (127315, 12731, 12734, 12702, 'UN', 'UN', 10, 10, 10, 1, 10.00, 10.00, 100.00, 100.00, 0, 0, 1, 'C', '000', 1101.0, 0, 0, 0, 0),
       (127316, 12731, 12735, 12702, 'UN', 'UN', 2, 2, 2, 1, 100.00, 100.00, 200.00, 200.00, 0, 0, 1, 'C', '000', 1101.0, 0, 0, 0, 0);
INSERT INTO tulva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor)
VALUES (127311, 12731, 12731, 12702, 12731, NULL, 60.00), (127312, 12731, 12731, 12702, 12731, NULL, 40.00),
       (127315, 12731, 12734, 12702, 99731, NULL, 120.00), (127316, 12731, 12735, 12702, 12731, 12731, 200.00);
INSERT INTO tulva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, id_objeto_custo_item_entrada, descricao, valor)
VALUES (127311, 127311, 127316, 'PNEUS TROCADOS NA VIAGEM', 200.00);
INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, serie) VALUES (12731, 81, 12731, '1');
INSERT INTO tulva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, quantidade, codigo_almoxarifado)
VALUES (127311, 12731, 27, 12702);
