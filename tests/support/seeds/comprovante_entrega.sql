-- Delivery proofs, after `empresa`: company 1 prints the payment receipt; customer entity 7605
-- with two telephones of the listed types and one of another; romaneio 765 with its driver
-- (employee 7605, entity 7615) and plate; authorised notes of orders 7615-7685: 7615 of 27 items (boxes of 2 at 10,00: 540,00,
-- two titles), 7625 of 13 items (the first of 12,5 kg at 20,00 in two shipped pieces), 7635 of
-- one composed item (4 pieces, its batch of two component products), 7645 of one item of
-- 1.234.567,89, 7655 without items, 7685 of 3 x 400,00 + 34,50 ICMS-ST; 7665 in editing (refused)
-- and 7675 in editing of a category without fiscal validity. Note 7615's first item was shipped
-- as one batch of 25,5 kg reaching slaughter record 7605 through production batch and quarter
-- 7605. Romaneio 765 holds every order. 7695 is a typed note without an order (below).
INSERT INTO tulva_ven.parametros (codigo_empresa, imprime_recibo_pgto_entrega, imp_rastreab_comprov_entrega,
                                  exibe_prod_pai_composicao)
VALUES (1, 1, 0, 0)
ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_recibo_pgto_entrega = 1, imp_rastreab_comprov_entrega = 0,
                                          exibe_prod_pai_composicao = 0;
INSERT INTO tulva_ven.entidade (id_entidade, nome, fantasia, telefone, celular)
VALUES (7605, 'Mercado Bom Preço Ltda', 'Bom Preço', '(67) 3333-1111', '(67) 99999-2222'),
       (7615, 'João Motorista', NULL, NULL, NULL);
INSERT INTO tulva_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, telefone)
VALUES (7605, 7605, 'PR', '(67) 3321-0001'), (7615, 7605, 'CO', '(67) 3321-0002'), (7625, 7605, 'FX', '(67) 3321-9999');
INSERT INTO tulva_fin.representante (codigo_representante, razao_social) VALUES (765, 'Carlos Vendas');
INSERT INTO tulva_rh.funcionario (codigo_funcionario, id_entidade) VALUES (7605, 7615);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, placa_veiculo, codigo_motorista) VALUES (765, 'ABC1D23', 7605);
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal)
VALUES (765, 'VENDA ATACADO', 0), (775, 'BONIFICACAO', 1);
INSERT INTO tulva_ven.regiao_venda (sequencial_regiao_venda, descricao) VALUES (765, 'GRANDE DOURADOS');
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (765, 'BOLETO BANCARIO');
INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (765, 765, '28/35 DIAS');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, id_entidade_dest, nome_dest, documento_dest,
                                   logradouro_dest, numero_dest, bairro_dest, municipio_dest, uf_dest, cep_dest,
                                   data_emissao, data_criacao, visualizar)
SELECT n, 1, CASE WHEN n IN (7665, 7675) THEN 'D' ELSE 'A' END, 1, 1, 'NFE', '1', n, 7605,
       'Mercado Bom Preço Ltda', '12345678000195', 'Rua das Flores', '100', 'Centro', 'Dourados', 'MS',
       '79800000', '2026-03-16 10:00:00', '2026-03-16 10:00:00', 1
  FROM generate_series(7615, 7685, 10) AS n;
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_representante,
                              sequencial_categoria_pedido, ordem_carregamento, sequencial_regiao_venda,
                              sequencial_condicao_pagamento, sequencial_romaneio, id_especie_cobranca)
SELECT n, n - 7000, 1, 765, CASE WHEN n = 7675 THEN 775 ELSE 765 END, 3, 765, 765, 765, 765
  FROM generate_series(7615, 7685, 10) AS n;
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal,
                                  sequencial_pedido, data_emissao, sequencial_romaneio, id_especie_cobranca)
SELECT n + 10000, n, '1', 'A', n, n, '2026-03-16 10:00:00', 765, 765
  FROM generate_series(7615, 7685, 10) AS n;
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao, codigo_unidade_peso)
SELECT 7600 + i, 760000 + i, 'PRODUTO TESTE ' || lpad(i::text, 2, '0'), 0, 'KG' FROM generate_series(1, 27) AS i;
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao, codigo_unidade_peso)
VALUES (7695, 769500, 'KIT CHURRASCO', 1, 'KG'), (7696, 769600, 'PICANHA', 0, 'KG'), (7697, 769700, 'LINGUICA', 0, 'KG');
-- 7615: 27 items; 7625: 13 items, the first by weight.
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          codigo_unidade_medida, quantidade, peso, valor_unitario, valor_icms_st)
SELECT n * 100 + i, n + 10000, 7600 + i, CASE WHEN n = 7625 AND i = 1 THEN 'KG' ELSE 'CX' END,
       CASE WHEN n = 7625 AND i = 1 THEN 12.5 ELSE 2 END, CASE WHEN n = 7625 AND i = 1 THEN NULL ELSE 3 END,
       CASE WHEN n = 7625 AND i = 1 THEN 20 ELSE 10 END, 0
  FROM (VALUES (7615, 27), (7625, 13)) AS c(n, itens), generate_series(1, c.itens) AS i;
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          codigo_unidade_medida, quantidade, peso, valor_unitario, valor_icms_st)
VALUES (763501, 17635, 7695, 'PC', 4, 30, 15, 0),
       (764501, 17645, 7601, 'UN', 1, 1, 1234567.89, 0),
       (766501, 17665, 7601, 'UN', 1, 1, 10, 0),
       (767501, 17675, 7601, 'UN', 1, 1, 10, 0),
       (768501, 17685, 7601, 'UN', 3, 3, 400, 34.5);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)
VALUES (76151, 7615, 7601, 2), (76251, 7625, 7601, 12.5), (76351, 7635, 7695, 4);
INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, quantidade,
                                        sequencial_produto, id_item_saida_produto)
VALUES (761501, 76151, 7605, 25.5, 1, 7601, 761501),
       (762501, 76251, NULL, 6.2, 1, 7601, 762501), (762502, 76251, NULL, 6.3, 1, 7601, 762501),
       (763501, 76351, NULL, 10, 1, 7696, 763501), (763502, 76351, NULL, 12, 1, 7696, 763501),
       (763503, 76351, NULL, 8, 1, 7697, 763501);
INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, id_quarteio) VALUES (7605, 7605);
INSERT INTO tulva_pcp.quarteio (id_quarteio, id_registro_abate) VALUES (7605, 7605);
INSERT INTO tulva_pec.registro_abate (id_registro_abate, especie, sequencia_abate, data_abate)
VALUES (7605, 'BOVINO', 1234, '2026-03-10');
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor)
VALUES (76151, 1, '7615-1', '2026-04-13', 270), (76152, 1, '7615-2', '2026-04-20', 270);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (76151, 17615), (76152, 17615);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
SELECT 765, n FROM generate_series(7615, 7685, 10) AS n;
-- 7695: a typed note without an order, its representative and charge species from its title:
-- 2 services at 50,00 and 5,5 kg at 20,00.
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, id_entidade_dest, nome_dest, documento_dest,
                                   logradouro_dest, numero_dest, bairro_dest, municipio_dest, uf_dest, cep_dest,
                                   data_emissao, data_criacao, visualizar, origem)
VALUES (7695, 1, 'A', 1, 1, 'NFE', '1', 7695, 7605, 'Mercado Bom Preço Ltda', '12345678000195', 'Rua das Flores',
        '100', 'Centro', 'Dourados', 'MS', '79800000', '2026-03-16 10:00:00', '2026-03-16 10:00:00', 1, 'M');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, data_emissao)
VALUES (17695, 7695, '1', 'A', 7695, '2026-03-16 10:00:00');
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_icms_st)
VALUES (769501, 17695, 'S-01', 'SERVICO DE CORTE', 'UN', 2, 0, 50, 0),
       (769502, 17695, 'S-02', 'CARNE MOIDA', 'KG', 5.5, 5.5, 20, 0);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor,
                                      codigo_representante, id_especie_cobranca)
VALUES (76951, 1, '7695-1', '2026-04-15', 210, 765, 765);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (76951, 17695);
