-- One small event of each kind of the item-reclassification document, on company 1. Products
-- share their material's code (product 9501 is material 9501); materials 9501-9503, 9505 and 9506
-- carry an EFD item type, 9504 does not. Product 9501 (carcass, code 95010, warehouse 3) is
-- composed of 9502 and 9503 (2 each) and 9505 (1); 9505 (code 95050, shipped as its components)
-- of 9502 (3) and 9504 (1); 9506 of 9502 (1).
-- FAT: romaneio 9510, orders 9511 (10/03/2026) and 9512 (09/03/2026): order 9511's item drawn
--   from movement 95111 of product 9502, its batches two of 9501 (100.5 and 99.25, warehouse 3) and
--   one of 9502 itself; order 9512's item from movement 95121 of 9503, one batch of 9501 (80,
--   warehouse 4); order 9513's item from movement 95131 of 9504 (no EFD type), a batch of 9501.
--   Romaneio 9520: order 9521 whose batch keeps its movement's product 9502.
-- OP: production table 9530 (operation C, 11/03/2026) making 9501 from its items 95301 (product
--   9502: batches of 120 and 110 in warehouse 5) and 95302 (9503: one of 130.5 in warehouse 6);
--   table 9531 (operation C) making 9502 from 9502.
-- NF: entry note 9540 (number 4540 series 1, supplier 9540 of entity 9540, 12/03/2026) bringing
--   materials 9501 and 9506; reception 9540 of the same number, series and entity: items of 9502
--   (3 units, 150, warehouse 7), 9503 counted by shipped quantity (4 units, 160; and 0 units, 10),
--   9505 (1 unit, 40); reception 9541 of the same number from entity 9541 (not the note's).
-- EP: production table 9550 (13/03/2026) making 9501 (order 95501, boning weighings 955011 of
--   250.5 and 955012 of 240), its exit movements of reclassification type 95: 9502 of each
--   weighing, 9503 of the first; and left out: 9503's entry, 9502's exit of quantity 0, 9503's
--   exit of type 96 (not a reclassification).
INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (9540, 'Frigorífico Parceiro Ltda'), (9541, 'Outro Fornecedor Ltda');
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc)
VALUES (9540, 9540, 'Frigorífico Parceiro Ltda', 'J', '44555666000181');
INSERT INTO tulva_mat.material (codigo_material, nome, codigo_tipo_item_efd)
VALUES (9501, 'Carcaça bovina', '04'), (9502, 'Dianteiro bovino', '04'), (9503, 'Traseiro bovino', '04'),
       (9504, 'Sebo bovino', NULL), (9505, 'Kit dianteiro', '04'), (9506, 'Meia carcaça bovina', '04')
ON CONFLICT (codigo_material) DO UPDATE SET nome = excluded.nome, codigo_tipo_item_efd = excluded.codigo_tipo_item_efd;
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, romaneio_composicao,
                               apuracao_quantidade_expedida, codigo_almoxarifado)
VALUES (9501, 95010, 'CARCACA BOVINA', 9501, 0, NULL, 3), (9502, 95020, 'DIANTEIRO BOVINO', 9502, 0, NULL, 3),
       (9503, 95030, 'TRASEIRO BOVINO', 9503, 0, 1, 3), (9504, 95040, 'SEBO BOVINO', 9504, 0, NULL, 3),
       (9505, 95050, 'KIT DIANTEIRO', 9505, 1, NULL, 3), (9506, 95060, 'MEIA CARCACA BOVINA', 9506, 0, NULL, 3);
INSERT INTO tulva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade)
VALUES (9501, 9502, 2), (9501, 9503, 2), (9501, 9505, 1), (9505, 9502, 3), (9505, 9504, 1), (9506, 9502, 1);
INSERT INTO tulva_ven.tipo_movimento_produto (codigo_tipo_movimento, descricao, classificacao)
VALUES (95, 'Reclassificação de desossa', 'R'), (96, 'Saída para venda', 'N');

INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (9510, 1, '2026-03-10'), (9520, 1, '2026-03-10');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_romaneio, reentrega)
VALUES (9511, 95110, 1, '2026-03-10 08:15:00', 9510, 0), (9512, 95120, 1, '2026-03-09 07:30:00', 9510, 0),
       (9513, 95130, 1, '2026-03-08 09:00:00', 9510, 0), (9521, 95210, 1, '2026-03-10 10:00:00', 9520, 0);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
VALUES (9510, 9511), (9510, 9512), (9510, 9513), (9520, 9521);
INSERT INTO tulva_ven.conta_corrente_produto (seq_conta_corrente, codigo_material, sequencial_produto, operacao, quantidade, peso)
VALUES (95111, 9502, 9502, 'E', 3, 249.75), (95121, 9503, 9503, 'E', 1, 80), (95131, 9504, 9504, 'E', 1, 20),
       (95211, 9502, 9502, 'E', 1, 60);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, seq_conta_corrente_entrada)
VALUES (95111, 9511, 9502, 3, 95111), (95121, 9512, 9503, 1, 95121), (95131, 9513, 9504, 1, 95131), (95211, 9521, 9502, 1, 95211);
INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, quantidade, codigo_almoxarifado)
VALUES (951111, 95111, 9501, 100.5, 1, 3), (951112, 95111, 9501, 99.25, 1, 3), (951113, 95111, 9502, 50, 1, 3),
       (951211, 95121, 9501, 80, 1, 4), (951311, 95131, 9501, 20, 1, 4), (952111, 95211, 9502, 60, 1, 3);

INSERT INTO tulva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao)
VALUES (9530, 1, 'C', '2026-03-11 06:00:00'), (9531, 1, 'C', '2026-03-11 06:30:00'), (9550, 1, 'D', '2026-03-13 05:00:00');
INSERT INTO tulva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto)
VALUES (95301, 9530, 9501), (95311, 9531, 9502), (95501, 9550, 9501);
INSERT INTO tulva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto)
VALUES (95301, 9530, 9502), (95302, 9530, 9503), (95311, 9531, 9502);
INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, id_item_tabela_pcp, peso, codigo_almoxarifado)
VALUES (953011, 95301, 120, 5), (953012, 95301, 110, 5), (953021, 95302, 130.5, 6), (953111, 95311, 75, 5);

INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, codigo_empresa, codigo_fornecedor, data_entrada)
VALUES (9540, 4540, '1', 1, 9540, '2026-03-12 14:00:00');
INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade) VALUES (9540, 9501, 2), (9540, 9506, 1);
INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, numero_nota_fiscal, serie_nota_fiscal, id_entidade)
VALUES (9540, 1, '2026-03-12 13:00:00', 4540, '1', 9540), (9541, 1, '2026-03-12 13:30:00', 4540, '1', 9541);
INSERT INTO tulva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso,
                                             codigo_almoxarifado)
VALUES (95401, 9540, 9502, 3, 150, 7), (95402, 9540, 9503, 4, 160, 7), (95403, 9540, 9503, 0, 10, 7), (95404, 9540, 9505, 1, 40, 7),
       (95411, 9541, 9503, 2, 999, 7);

INSERT INTO tulva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, data_pesagem)
VALUES (955011, 95501, 250.5, '2026-03-13 06:00:00'), (955012, 95501, 240, '2026-03-13 06:10:00');
INSERT INTO tulva_ven.conta_corrente_produto (seq_conta_corrente, codigo_material, sequencial_produto, documento, operacao, quantidade,
                                              peso, codigo_tipo_movimento, id_pesagem_desossa)
VALUES (955011, 9502, 9502, 9550, 'S', 1, 120, 95, 955011), (955012, 9503, 9503, 9550, 'S', 1, 130, 95, 955011),
       (955013, 9502, 9502, 9550, 'S', 1, 118, 95, 955012), (955014, 9503, 9503, 9550, 'E', 1, 125, 95, 955012),
       (955015, 9502, 9502, 9550, 'S', 0, 5, 95, 955012), (955016, 9503, 9503, 9550, 'S', 1, 126, 96, 955012);
