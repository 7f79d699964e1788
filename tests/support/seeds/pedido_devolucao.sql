-- A goods return's order and what a new order for it rests on (after `empresa`): agent 57
-- (entity 4057, selling "T"), customer 571 (entity 5071, region 3, situation 1, credit limit 1000,
-- no table of its own), customer 572 (entity 5072) of agent 58, category 57 of agent 57, table 570 (number 57)
-- of agent 57 with products 5701 (unit, net weight 2) at minimum 10.00 and 5702 (weight) at 5.00,
-- composed product 5703 of 5704 and 5705 in the table too, condition 570 (code 57, the only one
-- of situation 1), species 57 of agent 57; the returned order 57000 of customer 571 (category 57,
-- operation "V") with its items of 5701 and 5702, and reason 57 of the returns.
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (4057, 4057, 'AGENTE 57'), (4058, 4058, 'AGENTE 58');
INSERT INTO tulva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade, venda_padrao)
VALUES (57, 'AGENTE CINQUENTA E SETE', 'AGENTE 57', 4057, 'T'), (58, 'AGENTE CINQUENTA E OITO', 'AGENTE 58', 4058, 'T');
INSERT INTO tulva_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (1, 'NORMAL') ON CONFLICT DO NOTHING;
INSERT INTO tulva_ven.regiao_venda (sequencial_regiao_venda, descricao) VALUES (3, 'REGIAO TRES') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantasia, codigo_entidade, id_entidade, sequencial_regiao_venda,
                               sequencial_situacao_cliente, limite_credito)
VALUES (571, 'CLIENTE 571 LTDA', 'CLIENTE 571', 5071, 5071, 3, 1, 1000),
       (572, 'CLIENTE 572 LTDA', 'CLIENTE 572', 5072, 5072, 3, 1, 0);
INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (571, 57), (572, 58);
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao) VALUES (57, 'VENDA 57', 'V');
INSERT INTO tulva_ven.categoria_pedido_representante VALUES (57, 57);
INSERT INTO tulva_ven.parametros (codigo_empresa, filtro_categoria_pedido) VALUES (1, 0)
    ON CONFLICT (codigo_empresa) DO UPDATE SET filtro_categoria_pedido = 0;
INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa) VALUES (570, 57, 'TABELA 57', 1);
INSERT INTO tulva_ven.tabela_preco_representante VALUES (570, 57);
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, peso_bruto)
VALUES (5701, 5701, 'PRODUTO UNIDADE', 2, 2), (5702, 5702, 'PRODUTO PESO', 1, 1), (5703, 5703, 'PRODUTO COMPOSTO', 1, 1),
       (5704, 5704, 'COMPONENTE A', 1, 1), (5705, 5705, 'COMPONENTE B', 1, 1);
INSERT INTO tulva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (5703, 5704, 1), (5703, 5705, 2);
INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela)
VALUES (570, 5701, 10, 12), (570, 5702, 5, 6), (570, 5703, 1, 1), (570, 5704, 1, 1), (570, 5705, 1, 1);
INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (570, 57, 'A VISTA 57');
INSERT INTO tulva_fin.condicao_situacao VALUES (1, 570);
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (57, 'CARTEIRA 57', 'CA');
INSERT INTO tulva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante) VALUES (57, 57);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, data_emissao,
                              situacao, sequencial_categoria_pedido, sequencial_tabela_preco, sequencial_condicao_pagamento)
VALUES (57000, 57000, 1, 571, 57, '2026-01-05', 'A', 57, 570, 570);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida)
VALUES (570001, 57000, 5701, 10, 12, 'U'), (570002, 57000, 5702, 20, 6, 'P');
INSERT INTO tulva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (57, 'AVARIA 57');
