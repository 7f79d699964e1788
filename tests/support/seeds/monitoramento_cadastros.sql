-- Company 95's master data and orders for the delivery-monitoring service (after `integracoes` and
-- `monitoramento_entregas`): the service's master-data resources at the stand-in's /ravex/ paths;
-- fleet type 9701 "TRUCK BAU" (14,000 kg, 45.5 m3) with vehicles 9701 (owner 9701, a CNPJ, wheel
-- type 02), 9702 (owner 9702 without CNPJ, the type's heaviest tare 9,000.25 kg) and 9703 (owner
-- 9703, a CNPJ and its service id 'T-99', wheel type 05). Client type 97 "ATACADO" and client 97901
-- in Joinville with two phones; type 98 (id 'G-8') with client 97902 (its point 'P-9') and client
-- 97903 delivered at place 97003 whose state and city ids are stored. Products 9701 and 9702
-- without ids, 9703 with 'PR-3'. Order 970101 of 97901: items 970111 (9701, shipped 10.4 kg),
-- 970112 (9702 in units of 12 kg), 970113 (9701 again, by quantity); order 970201 of 97902: items
-- 970211 (9703) and 970212 (9702), its integration row 'P'; order 970301 of 97903 at its place:
-- item 970311 (9703).
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico)
VALUES (9511, 95, 'enviarTipoVeiculo', '/ravex/tipos-veiculo', NULL, 0),
       (9512, 95, 'localizarTransportadora', '/ravex/transportadoras/cnpj/', NULL, 0),
       (9513, 95, 'enviarVeiculo', '/ravex/veiculos', NULL, 0),
       (9514, 95, 'enviarGrupoReferencia', '/ravex/grupos-referencia', NULL, 0),
       (9515, 95, 'obterEstado', '/ravex/paises/:pais/estados/:sigla', NULL, 0),
       (9516, 95, 'obterCidade', '/ravex/estados/:estadoId/cidades/:nome', NULL, 0),
       (9517, 95, 'enviarPontoReferencia', '/ravex/pontos-referencia', NULL, 0),
       (9518, 95, 'enviarProdutos', '/ravex/produtos', NULL, 0),
       (9519, 95, 'enviarPedido', '/ravex/pedidos', NULL, 0),
       (9520, 95, 'enviarItensPedido', '/ravex/pedidos/:id_pedido/itens', NULL, 0),
       (9521, 95, 'alterarVeiculo', '/ravex/veiculos', NULL, 0),
       (9522, 95, 'AlterarPontoReferencia', '/ravex/pontos-referencia', NULL, 0);
INSERT INTO tulva_fro.tipo_frota (codigo_tipo, descricao, capacidade_kg, capacidade_m3) VALUES (9701, 'TRUCK BAU', 14000, 45.5);
INSERT INTO tulva_fro.proprietario (codigo_proprietario, nome, descricao, cnpj_cpf, id_integracao_ravex)
VALUES (9701, 'TRANSPORTES SERRA LTDA', 'FROTA SERRA', '12345678000199', NULL), (9702, 'JOSE DA SILVA', 'AUTONOMO JOSE', NULL, NULL),
       (9703, 'RODOVIARIO NORTE LTDA', 'FROTA NORTE', '98765432000155', 'T-99');
INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, tipo_rodado, ativo_inativo, tara_kg, codigo_tipo,
                                   codigo_proprietario, numero_patrimonio)
VALUES ('JKL3456', 'SC', 9701, 'JKL 3456', '02', 'A', 8000.5, 9701, 9701, 'F-12'),
       ('MNO7890', 'SC', 9702, 'MNO 7890', '01', 'A', 9000.25, 9701, 9702, 'F-13'),
       ('PQR1234', 'SC', 9703, 'PQR 1234', '05', 'A', 7500, 9701, 9703, 'F-14');
INSERT INTO tulva_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex)
VALUES (97, 'ATACADO', NULL), (98, 'VAREJO NORTE', 'G-8');
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (97001, 'JOINVILLE', 'SC'), (97002, 'ARAQUARI', 'SC');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, cpf_cnpj, inscricao_estadual, email, contato, endereco, numero, bairro,
                               cep, cidade, uf, codigo_cidade, latitude, longitude, id_entidade, sequencial_tipo_cliente,
                               id_integracao_ravex)
VALUES (97901, 'FRIGORIFICO NORTE LTDA', '11222333000181', '254.123.456', 'compras@norte.com.br', 'JOAO', 'RUA XV', '100',
        'CENTRO', '89201-100', 'JOINVILLE', 'SC', 97001, -26.3, -48.84, 97901, 97, NULL),
       (97902, 'MERCADO ILHA LTDA', '22333444000172', '255.000.111', 'ilha@mercado.com.br', NULL, 'RUA DONA FRANCISCA', NULL,
        'SAGUACU', '89221-000', 'JOINVILLE', 'SC', 97001, -26.28, -48.85, 97902, 98, 'P-9'),
       (97903, 'ACOUGUE ARAQUARI LTDA', '33444555000163', NULL, 'araquari@acougue.com.br', NULL, 'RUA CENTRAL', '1', 'CENTRO',
        '89245-000', 'ARAQUARI', 'SC', 97002, NULL, NULL, 97903, 98, NULL);
INSERT INTO tulva_ven.telefone_entidade (id_telefone_entidade, id_entidade, tipo_telefone, telefone)
VALUES (97901, 97901, 'F', '(47) 3433-1234'), (97902, 97901, 'C', '(47) 99999-0000');
INSERT INTO tulva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, codigo_cidade, latitude,
                                     longitude, cep, nome, id_uf_ravex, id_cidade_ravex)
VALUES (97003, 97903, 'RUA DAS PALMEIRAS', '7', 'ITINGA', 97002, -26.37, -48.78, '89245-100', 'FILIAL', 'UF-1', 'CID-1');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, peso_liquido, unidade_medida_indea,
                               preco_venda, id_integracao_ravex)
VALUES (9701, 9701, 'PICANHA', 1.05, 1, 'KG', 25.5, NULL), (9702, 9702, 'COSTELA CX', 12.5, 12, 'CX', 100, NULL),
       (9703, 9703, 'ACEM', 1, 1, 'KG', 18, 'PR-3');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, data_emissao, data_entrega,
                              observacao, sequencial_local_entrega)
VALUES (970101, 970101, 95, 97901, 'A', '2026-12-18 14:30:15', '2026-12-20 08:00:00', 'ENTREGAR PELA MANHA', NULL),
       (970201, 970201, 95, 97902, 'A', '2026-12-18 09:00:00', '2026-12-21 07:30:00', NULL, NULL),
       (970301, 970301, 95, 97903, 'A', '2026-12-18 10:00:00', '2026-12-22 13:00:00', NULL, 97003);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso,
                                   expedido, modo_embarque, tipo_unidade_medida, valor_unitario, peso_medio)
VALUES (970111, 970101, 9701, 10, 10.4, 1, 'a', 'k', 25.5, NULL),
       (970112, 970101, 9702, 2, NULL, 0, NULL, 'u', 100, NULL),
       (970113, 970101, 9701, 5, NULL, 0, NULL, 'k', 25.5, NULL),
       (970211, 970201, 9703, 3, NULL, 0, NULL, 'k', 18, NULL),
       (970212, 970201, 9702, 1, NULL, 0, NULL, 'u', 100, 12.25),
       (970311, 970301, 9703, 4, NULL, 0, NULL, 'k', 18, NULL);
INSERT INTO tulva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo)
VALUES (97021, 970201, 'F', 'P', 'API');
