-- The linked records of an entry note of company 81 (after itens_entrada).
--
-- ---- Freight apportionment: note 12971, open, an NF-e of 4081 taken as the freight bill (number 12971, emitted
-- 01/12/2026, entered three days ago) with no apportionment yet. The notes it may cover, all of
-- company 81: 12972 of 4081 (number 12972, entered the same day as the freight), 12973 and 12974
-- of 4081 with the same number 12973 (series 1 and 2, entered ten days ago), and 12975 of 4083
-- with the number 12972 too (another supplier: never found for 4081).
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12971, 81, 'M', 'A', 'NFE', '1', 12971, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        80.00, 0, 0, 0, 0, 80.00, 0, '{{chave 50 2612 22810001000134 55 1 12971 1 12971}}'),
       (12972, 81, 'M', 'A', 'NFE', '1', 12972, 4081, 12701, 12701, 8155, 1, timestamp '2026-11-28', current_date - 3,
        500.00, 0, 0, 0, 0, 500.00, 0, '{{chave 50 2611 22810001000134 55 1 12972 1 12972}}'),
       (12973, 81, 'M', 'A', 'NFE', '1', 12973, 4081, 12701, 12701, 8155, 1, timestamp '2026-11-20', current_date - 10,
        300.00, 0, 0, 0, 0, 300.00, 0, '{{chave 50 2611 22810001000134 55 1 12973 1 12973}}'),
       (12974, 81, 'M', 'A', 'NFE', '2', 12973, 4081, 12701, 12701, 8155, 1, timestamp '2026-11-21', current_date - 10,
        200.00, 0, 0, 0, 0, 200.00, 0, '{{chave 50 2611 22810001000134 55 2 12973 1 12974}}');
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada)
VALUES (12975, 81, 'M', 'A', 'NFE', '1', 12972, 4083, 12701, 12701, 8155, 1, timestamp '2026-11-28', current_date - 3,
        90.00, 0, 0, 0, 0, 90.00, 0);
--
-- ---- Equipment history: the assets 129711 "TRATOR DE ESTEIRA" (charged by two distribution lines
-- of note 12971) and 129712 "CAMINHÃO PIPA" (charged by none of its lines).
INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, codigo_empresa)
VALUES (129711, 129711, 'TR-129711', 'TRATOR DE ESTEIRA', 81), (129712, 129712, 'CM-129712', 'CAMINHÃO PIPA', 81);
INSERT INTO tulva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, valor, id_bem)
VALUES (129711, 12971, 12701, 12701, 50.00, 129711), (129712, 12971, 12701, 12701, 30.00, 129711);
--
-- ---- Cattle and supply orders: category 12971 demands a cattle order, 12972 supply orders. Note
-- 12976 of 4081 (category 12971, open) and note 12977 of 4081 (category 12972, open). The cattle
-- orders of the rancher 129701 (Fazenda Santa Rita): 129701 (1.500,00, emitted 10/12/2026),
-- 129702 (total 0: never offered), 129703 (700,00, emitted 05/12/2026); with 82301 of notas_entrada
-- (900,00, settled by note 8023, offered still). The supply orders of trip 129701 (emitted
-- 15/12/2026): 5001 at 4081's station (entity 8181), free; 5002 there, cancelled; 5003 there,
-- paid by note 12972; 5004 at another station (entity 129701).
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, operacao_controle_patrimonial,
       objeto_custo_item_nota_entrada, informar_equipamento_item, importacao, ativa, livro_fiscal, conta_debito,
       exige_ordem_compra_animais, exige_ordem_abastecimento)
VALUES (12971, 'COMPRA DE GADO', 8155, 0, 0, 0, 0, 1, 0, 0, NULL, 0, 0, 0, 1, 1, 1, 1, 0),
       (12972, 'ABASTECIMENTO DE FROTA', 8155, 0, 0, 0, 0, 1, 0, 0, NULL, 0, 0, 0, 1, 1, 1, 0, 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12976, 81, 'M', 'A', 'NFE', '1', 12976, 4081, 12971, 12971, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1500.00, 0, 0, 0, 0, 1500.00, 0, '{{chave 50 2612 22810001000134 55 1 12976 1 12976}}'),
       (12977, 81, 'M', 'A', 'NFE', '1', 12977, 4081, 12972, 12972, 8155, 1, timestamp '2026-12-01', current_date - 3,
        400.00, 0, 0, 0, 0, 400.00, 0, '{{chave 50 2612 22810001000134 55 1 12977 1 12977}}');
INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (129701, 'Antônio Carlos Pires');
INSERT INTO tulva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (129701, 129701);
INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_entidade, nome) VALUES (129701, 129701, 'Fazenda Santa Rita');
INSERT INTO tulva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade_rural, id_pecuarista, valor_total,
       data_emissao)
VALUES (129701, 81, 129701, 129701, 1500.00, timestamp '2026-12-10'), (129702, 81, 129701, 129701, 0, timestamp '2026-12-11'),
       (129703, 81, 129701, 129701, 700.00, timestamp '2026-12-05');
INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_emissao) VALUES (129701, 81, timestamp '2026-12-15');
INSERT INTO tulva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, id_entidade_posto, combustivel, quantidade,
       codigo_ordem_abastecimento, sequencial_nota_entrada, data_cancelamento)
VALUES (129701, 129701, 8181, 'DIESEL S10', 300, 5001, NULL, NULL),
       (129702, 129701, 8181, 'DIESEL S10', 200, 5002, NULL, timestamp '2026-12-16'),
       (129703, 129701, 8181, 'DIESEL S10', 100, 5003, 12972, NULL),
       (129704, 129701, 129701, 'DIESEL S10', 150, 5004, NULL, NULL);
--
-- ---- Order history: order 2026/12971 of 4081 (10 kg of material 12701 at 20,00, 4 received)
-- delivered by notes 12972 (2 kg, 40,00) and 12973 (2 kg, 40,00), each with an item of 12701.
INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor) VALUES (2026, 12971, 4081);
INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, id_item_compra, codigo_material, quantidade,
       quantidade_recebida, unidade, valor_unitario, valor_total)
VALUES (2026, 12971, 1, 129711, 12701, 10, 4, 'KG', 20.00, 200.00);
INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (12972, 2026, 12971), (12973, 2026, 12971);
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (129721, 12972, 12701, 12701, 'KG', 'KG', 2, 2, 2, 1, 20.00, 20.00, 40.00, 40.00, 0, 0, 0, 'C', '000', 1101.0),
       (129731, 12973, 12701, 12701, 'KG', 'KG', 2, 2, 2, 1, 20.00, 20.00, 40.00, 40.00, 0, 0, 0, 'C', '000', 1101.0);
