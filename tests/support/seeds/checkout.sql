-- The card checkout's registry, species and orders (company 1). API 162 "Checkout" (its URL at a
-- closed port, pointed at the stand-in by the test; client id "cliente-checkout" and its secret;
-- an old token already expired) with its resources 16201 to 16209 under "checkout/...".
INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token)
VALUES (162, 'Checkout', 'http://127.0.0.1:9/', ' cliente-checkout ', 'segredo-checkout-teste', 'token-antigo',
        TIMESTAMP '2026-01-01 00:00:00');
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico)
VALUES (16201, 162, 'Token', 'checkout/token', NULL, 0),
       (16202, 162, 'CriarLinkPagamento', 'checkout/products', NULL, 0),
       (16203, 162, 'AtualizarLinkPagamento', 'checkout/products', NULL, 0),
       (16204, 162, 'ConsultarLinkPagamento', 'checkout/products', NULL, 0),
       (16205, 162, 'ExcluirLinkPagamento', 'checkout/products', NULL, 0),
       (16206, 162, 'ConsultarPagamentoIDLink', 'checkout/products', NULL, 0),
       (16207, 162, 'ConsultarPagamentoCheckoutOrderNumber', 'checkout/orders', NULL, 0),
       (16208, 162, 'CapturarTransacao', 'checkout/orders', NULL, 0),
       (16209, 162, 'CancelarTransacao', 'checkout/orders', NULL, 0);

-- The notice of a link, and the species: 16201 through the checkout (10 % raise over the order's
-- value), 16202 a card machine (no checkout).
INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto)
VALUES (16201, NULL, 'Pedido [PEDIDO]: link de pagamento', 'Pague o pedido [PEDIDO] em [LINK]');
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api, id_integracao_api,
                                        prec_acresc_pre_autorizado, id_auto_texto_integracao)
VALUES (16201, 'CARTAO CHECKOUT', 'CT', 1, 162, 10, 16201),
       (16202, 'CARTAO MAQUINA', 'CT', 0, NULL, NULL, NULL);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf,
                               cep, email)
VALUES (16201, 'CASA DE CARNES IBIRAPUTA LTDA', 'J', '11.444.777/0001-61', 'RUA DAS PALMEIRAS', '120', 'CENTRO',
        'CAMPO GRANDE', 'MS', '79002-000', 'compras@ibiraputa.example');

-- Products: 16201 by weight (KG, 1.2 kg a piece), 16202 by weight packed loose ("L"), 16203 a
-- unit product (UN, 0.8 kg).
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido, codigo_unidade_medida,
                               codigo_unidade_peso, embalagem)
VALUES (16201, 16201, 'PICANHA BOVINA RESFRIADA', 1.2, 'KG', 'KG', NULL),
       (16202, 16202, 'LINGUICA TOSCANA', 0.5, 'KG', 'KG', 'L'),
       (16203, 16203, 'CAIXA ISOPOR', 0.8, 'UN', NULL, NULL);

-- Orders of customer 16201, species 16201 unless said, delivered 2026-12-05:
-- 16201 two items, 10.5 kg of 16201 at 59.90 (628.95) and 3 units of 16203 at 12.345 (37.035,
--   37.04; 2.4 kg): 665.99, raised 10 % to 732.59 (73259 cents), 12.9 kg (12900);
-- 16202 shipped 16202 weighed 2.0005 kg at 10.00 (20.01; 2.001 kg): raised 22.01;
-- 16203 its link "lnk-16203" current (valid until 2099), 16204 its link "lnk-16204" lapsed;
-- 16205 to 16209 paid (newest "F" row) and invoiced: 16205 500.00 of 500.00, 16206 450.25 of
--   500.00, 16207 450.25 of 400.00 (larger), 16208 already cancelled, 16209 300.00 without
--   titles; 16210 of species 16202; 16211 its checkout order number with a blank, "/" and "?".
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao,
                              data_entrega, situacao, id_especie_cobranca, id_link, url_link, order_number_link,
                              cartao_situacao)
VALUES (16201, 6201, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16201, NULL, NULL, NULL, NULL),
       (16202, 6202, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16201, NULL, NULL, NULL, NULL),
       (16203, 6203, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'E', 16201, 'lnk-16203',
        'https://pag.local/lnk-16203', NULL, 'P'),
       (16204, 6204, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'E', 16201, 'lnk-16204',
        'https://pag.local/lnk-16204', NULL, 'P'),
       (16205, 6205, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16201, 'lnk-16205',
        'https://pag.local/lnk-16205', 'ord-16205', 'A'),
       (16206, 6206, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16201, 'lnk-16206',
        'https://pag.local/lnk-16206', 'ord-16206', 'A'),
       (16207, 6207, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16201, 'lnk-16207',
        'https://pag.local/lnk-16207', 'ord-16207', 'A'),
       (16208, 6208, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'C', 16201, NULL, NULL,
        'ord-16208', 'C'),
       (16209, 6209, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16201, 'lnk-16209',
        'https://pag.local/lnk-16209', 'ord-16209', 'A'),
       (16210, 6210, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16202, NULL, NULL, NULL, NULL),
       (16211, 6211, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16201, 'lnk-16211',
        'https://pag.local/lnk-16211', 'ord 16211/ç?x', 'A');
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_peso, quantidade_expedido, expedido, tipo_unidade_medida, valor_unitario)
VALUES (1620101, 16201, 16201, 10.5, NULL, NULL, 0, 'K', 59.90),
       (1620102, 16201, 16203, 3, NULL, NULL, 0, 'U', 12.345),
       (1620201, 16202, 16202, 2, 2.0005, 2, 1, 'K', 10.00),
       (1620301, 16203, 16201, 10, NULL, NULL, 0, 'K', 50.00),
       (1620401, 16204, 16201, 10, NULL, NULL, 0, 'K', 50.00),
       (1620501, 16205, 16201, 10, NULL, NULL, 0, 'K', 45.4545),
       (1620601, 16206, 16201, 10, NULL, NULL, 0, 'K', 45.4545),
       (1620701, 16207, 16201, 10, NULL, NULL, 0, 'K', 36.3636),
       (1620801, 16208, 16201, 10, NULL, NULL, 0, 'K', 40.00),
       (1620901, 16209, 16201, 10, NULL, NULL, 0, 'K', 27.2727),
       (1621001, 16210, 16201, 10, NULL, NULL, 0, 'K', 40.00),
       (1621101, 16211, 16201, 10, NULL, NULL, 0, 'K', 45.4545);
-- Their card history: the links' pre-authorisations and the payments found by order number.
INSERT INTO tulva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
                                                  data_evento, vigencia_autorizacao, valor, status,
                                                  link_preautorizacao, bandeira, codigo_autorizacao)
VALUES (1620301, 16203, 'A', TIMESTAMP '2026-12-01 09:00:00', TIMESTAMP '2026-12-01 09:00:00', TIMESTAMP '2099-12-31 00:00:00',
        550.00, 1, 'https://pag.local/lnk-16203', NULL, NULL),
       (1620401, 16204, 'A', TIMESTAMP '2026-12-01 09:00:00', TIMESTAMP '2026-12-01 09:00:00', TIMESTAMP '2026-12-02 00:00:00',
        550.00, 1, 'https://pag.local/lnk-16204', NULL, NULL),
       (1620501, 16205, 'F', TIMESTAMP '2026-12-02 10:00:00', TIMESTAMP '2026-12-02 09:58:00', TIMESTAMP '2099-12-31 00:00:00',
        500.00, 2, NULL, 'Visa', 'AUT501'),
       (1620601, 16206, 'F', TIMESTAMP '2026-12-02 10:00:00', TIMESTAMP '2026-12-02 09:58:00', TIMESTAMP '2099-12-31 00:00:00',
        500.00, 2, NULL, 'Visa', 'AUT601'),
       (1620701, 16207, 'F', TIMESTAMP '2026-12-02 10:00:00', TIMESTAMP '2026-12-02 09:58:00', TIMESTAMP '2099-12-31 00:00:00',
        400.00, 2, NULL, 'Master', 'AUT701'),
       (1620801, 16208, 'C', TIMESTAMP '2026-12-02 10:00:00', TIMESTAMP '2026-12-02 10:00:00', NULL, 440.00, 5, NULL, NULL, NULL),
       (1620901, 16209, 'F', TIMESTAMP '2026-12-02 10:00:00', TIMESTAMP '2026-12-02 09:58:00', TIMESTAMP '2099-12-31 00:00:00',
        300.00, 2, NULL, 'Elo', 'AUT901'),
       (1621101, 16211, 'F', TIMESTAMP '2026-12-02 10:00:00', TIMESTAMP '2026-12-02 09:58:00', TIMESTAMP '2099-12-31 00:00:00',
        500.00, 2, NULL, 'Visa', 'AUT111');
-- The invoiced titles of 16205 (one of 500.00), 16206 and 16207 (two each, 450.25) and 16211
-- (500.00).
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
                                      data_emissao, data_vencimento, valor)
VALUES (1620501, 1, '6205/1', 1, 16201, TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2027-01-02 00:00:00', 500.00),
       (1620601, 1, '6206/1', 1, 16201, TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2027-01-02 00:00:00', 225.13),
       (1620602, 1, '6206/2', 2, 16201, TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2027-02-01 00:00:00', 225.12),
       (1620701, 1, '6207/1', 1, 16201, TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2027-01-02 00:00:00', 225.13),
       (1620702, 1, '6207/2', 2, 16201, TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2027-02-01 00:00:00', 225.12),
       (1621101, 1, '6211/1', 1, 16201, TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2027-01-02 00:00:00', 450.00);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (1620501, NULL, 16205), (1620601, NULL, 16206), (1620602, NULL, 16206), (1620701, NULL, 16207),
       (1620702, NULL, 16207), (1621101, NULL, 16211);
-- 16212: its link "lnk-16212" current and no checkout order number yet (the cancellation's
-- sequence starts by reading its payments).
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao,
                              data_entrega, situacao, id_especie_cobranca, id_link, url_link, order_number_link,
                              cartao_situacao)
VALUES (16212, 6212, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'E', 16201, 'lnk-16212',
        'https://pag.local/lnk-16212', NULL, 'P');
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_peso, quantidade_expedido, expedido, tipo_unidade_medida, valor_unitario)
VALUES (1621201, 16212, 16201, 10, NULL, NULL, 0, 'K', 50.00);
INSERT INTO tulva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
                                                  data_evento, vigencia_autorizacao, valor, status, link_preautorizacao)
VALUES (1621201, 16212, 'A', TIMESTAMP '2026-12-01 09:00:00', TIMESTAMP '2026-12-01 09:00:00', TIMESTAMP '2099-12-31 00:00:00',
        550.00, 1, 'https://pag.local/lnk-16212');
