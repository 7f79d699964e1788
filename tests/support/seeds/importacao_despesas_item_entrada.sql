-- After notas_entrada, itens_entrada and distribuicao_itens_entrada: an entry item's import data
-- and trip expenses, of company 81.
--
-- ---- Import: supplier 14741 (entity 14741) is inactive, 4081 and 4083 active; the entity 14742
-- may be an intermediary. Category 14741 imports; its note 14741, open, of the foreign supplier
-- 4084, with item 147411 (25 kg of 12701 at 20,00 in room 12702): a whole declaration (DI
-- 2412345678 cleared at Santos, SP, exporter 4084, by sea, on behalf of the intermediary 14742)
-- with two additions, 001 by 4081 and 002 by 4083.
INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (14741, 'Fabricante Inativo Ltda'), (14742, 'Comercial Importadora Atlântico Ltda');
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep,
       ativo, situacao)
VALUES (14741, 14741, 'Fabricante Inativo Ltda', 'J', '14741000000100', 'Rua Fechada', '1', 'Centro', 'Campo Grande', 'MS', '79002-000', 0, 'I');
INSERT INTO tulva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('EX', 'EXTERIOR', 99)
ON CONFLICT (uf) DO UPDATE SET codigo_orgao_sefaz = COALESCE(tulva_mat.estado.codigo_orgao_sefaz, EXCLUDED.codigo_orgao_sefaz);
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, operacao_controle_patrimonial,
       objeto_custo_item_nota_entrada, informar_equipamento_item, importacao, ativa)
VALUES (14741, 'IMPORTAÇÃO DE INSUMOS', 8155, 0, 0, 0, 0, 1, 0, 0, NULL, 0, 0, 1, 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (14741, 81, 'M', 'A', 'NFE', '1', 14741, 4084, 14741, 14741, 8155, 1, timestamp '2026-12-01', current_date - 3,
        500.00, 0, 0, 0, 0, 500.00, 0, '{{chave 99 2612 30710001000154 55 1 14741 1 14741}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao, despesas_acessorias, valor_frete,
       valor_ipi, valor_icms_st,
       tipo_di, numero_di, numero_acdraw, data_registro_di, uf_desembaraco, local_desembaraco, data_desembaraco,
       id_entidade_exportador, base_calculo_importacao, despesas_aduaneiras, valor_imposto_importacao, iof,
       tpvia_transporte_intermediario, import_valor_adicional_renov, import_tipo_intermediador, import_id_entidade_inter)
VALUES (147411, 14741, 12701, 12702, 'KG', 'KG', 25, 25, 25, 0, 20.00, 20.00, 500.00, 500.00, 0, 0, 0, 'C', '000', 1101.0, 0, 0, 0, 0,
        '0', '2412345678', NULL, date '2026-11-20', 'SP', 'Santos', date '2026-11-24',
        8184, 500.00, 35.00, 70.00, 1.90,
        1, 12.50, 2, 14742);
INSERT INTO tulva_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao, codigo_fabricante, desconto)
VALUES (147411, 147411, 1, 8181, 0), (147412, 147411, 2, 8183, 12.34);
--
-- ---- Trip expenses: note 14742, open, of supplier 4081 and category 12701, item 147421 (10 UN of
-- 12734 at 10,00 in room 12702, applied directly, no line yet). The supplier's expenses: 147421
-- (trip 14742, truck 127311, account 12731, cost object 12731, 2 l, 35,50) and 147422 (trip 14742,
-- account 12732, no vehicle nor cost object, 64,50) free; 147423 used by line 127311 of note 12731;
-- 147424 free but of an account of company 82; 147425 free without an account; 147426 of supplier
-- 4083.
INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa)
VALUES (14749, 82, '14749', 'FRETES DA FILIAL', NULL, 1);
INSERT INTO tulva_fis.cte_viagem (id_cte_viagem) VALUES (14742), (14743);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (14742, 81, 'M', 'A', 'NFE', '1', 14742, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        100.00, 0, 0, 0, 0, 100.00, 0, '{{chave 50 2612 22810001000134 55 1 14742 1 14742}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao, despesas_acessorias, valor_frete,
       valor_ipi, valor_icms_st)
VALUES (147421, 14742, 12734, 12702, 'UN', 'UN', 10, 10, 10, 1, 10.00, 10.00, 100.00, 100.00, 0, 0, 1, 'C', '000', 1101.0, 0, 0, 0, 0);
INSERT INTO tulva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, id_objeto_custo_item_entrada, descricao, valor,
       quantidade, despesa_valor, id_bem, codigo_conta_contabil, codigo_objeto_custo, codigo_fornecedor)
VALUES (147421, 14742, NULL, 'COMBUSTÍVEL NA VIAGEM', 35.50, 2, 35.50, 127311, 12731, 12731, 4081),
       (147422, 14742, NULL, 'PEDÁGIOS DA VIAGEM', 64.50, 1, 64.50, NULL, 12732, NULL, 4081),
       (147423, 14742, 127311, 'ESTADIA DO MOTORISTA', 80.00, 1, 80.00, NULL, 12731, NULL, 4081),
       (147424, 14743, NULL, 'FRETE DA FILIAL', 90.00, 1, 90.00, NULL, 14749, NULL, 4081),
       (147425, 14743, NULL, 'DESPESA SEM CONTA', 15.00, 1, 15.00, NULL, NULL, NULL, 4081),
       (147426, 14743, NULL, 'DESPESA DE OUTRO FORNECEDOR', 40.00, 1, 40.00, NULL, 12731, NULL, 4083);
--
-- ---- Remittance notes for storage (category 14741 of orders) of the customer 14741, the
-- supplier 4081's entity 8181: 5001 twice (14741 on 01/11, 14742 on 05/11), both carrying material
-- 12734; 5002 (14743) of the customer 14742, the entity of supplier 4083.
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem)
VALUES (14741, 'REMESSA PARA ARMAZENAGEM', 1);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, id_entidade)
VALUES (14741, 'Insumos Pantanal Ltda', 'J', '22810001000134', 8181), (14742, 'Embalagens Norte Ltda', 'J', '22830003000195', 8183);
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES (14741, 14741, 'Graxa industrial', 12734);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, codigo_empresa, codigo_cliente, data_saida,
       sequencial_categoria_pedido, valor_total_nota)
VALUES (14741, 5001, '1', 'I', 81, 14741, timestamp '2026-11-01', 14741, 100.00),
       (14742, 5001, '2', 'I', 81, 14741, timestamp '2026-11-05', 14741, 100.00),
       (14743, 5002, '1', 'I', 81, 14742, timestamp '2026-11-03', 14741, 100.00);
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario)
VALUES (14741, 14741, 14741, 10, 10.00), (14742, 14742, 14741, 10, 10.00), (14743, 14743, 14741, 10, 10.00);
