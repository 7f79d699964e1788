-- Company 95 on the delivery-monitoring service (after `integracoes`): its parameters (layout
-- "X", API 95, unit 501, shipper 601), the service's resources at the stand-in's /ravex/ paths,
-- vehicle 9601 (service id 'V-88') of owner 9601 (carrier 'T-77'), clients 96901 and 96902 of
-- type 96 "VAREJO" (reference points 'P-1' and 'P-2') in Blumenau, client 96901 delivered at its
-- place 96001 in Gaspar. Romaneio 9601 (320.5 km): order 960101 of 96901 at its place (loaded
-- first) with NF-e 6001 and 6002, order 960102 of 96902 (loaded last) with NF-e 6003 and 6004,
-- each NF-e with two items (product 9601 in KG, product 9602 in boxes of 12.5 kg); NF-e 6001
-- carried by the authorised CT-e 8001, 6002 only by the cancelled CT-e 8002. Romaneio 9602 is
-- cancelled ("c" in lower case) and 9603 has a return note, each with an order and its NF-e.
INSERT INTO tulva_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, id_empresa_ravex, id_embarcador_ravex)
VALUES (95, 'X', 95, 501, 601);
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico)
VALUES (9502, 95, 'localizarViagemFaturadaIdentificador', '/ravex/viagens-faturadas/identificador/', NULL, 0),
       (9503, 95, 'enviarViagemFaturada', '/ravex/viagens-faturadas', NULL, 0),
       (9504, 95, 'localizarEntrega', '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido', NULL, 0),
       (9505, 95, 'enviarEntregas', '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas', NULL, 0),
       (9506, 95, 'enviarNotasFiscais',
        '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais', NULL, 0),
       (9507, 95, 'enviarItensNotasFiscais',
        '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais/:id_integracao_monitoramento_nota/itens',
        NULL, 0),
       (9508, 95, 'cancelarViagemFaturada', '/ravex/viagens-faturadas/:id_viagem_monitoramento/cancelar', NULL, 0);
INSERT INTO tulva_fro.proprietario (codigo_proprietario, nome, id_integracao_ravex) VALUES (9601, 'TRANSPORTES VALE LTDA', 'T-77');
INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, tipo_rodado, ativo_inativo, tara_kg,
                                   codigo_proprietario, id_integracao_ravex)
VALUES ('GHI9012', 'SC', 9601, 'GHI 9012', '01', 'A', 7000, 9601, 'V-88');
INSERT INTO tulva_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (96, 'VAREJO');
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (96001, 'BLUMENAU', 'SC'), (96002, 'GASPAR', 'SC');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, bairro, cidade, uf, codigo_cidade, latitude, longitude,
                               sequencial_tipo_cliente, id_integracao_ravex)
VALUES (96901, 'MERCADO VALE LTDA', 'CENTRO', 'BLUMENAU', 'SC', 96001, -26.91, -49.06, 96, 'P-1'),
       (96902, 'ACOUGUE GARCIA LTDA', 'GARCIA', 'BLUMENAU', 'SC', 96001, -26.95, -49.08, 96, 'P-2');
INSERT INTO tulva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, codigo_cidade, latitude,
                                     longitude, nome)
VALUES (96001, 96901, 'RUA ITAJAI', '50', 'POCO GRANDE', 96002, -26.93, -48.95, 'DEPOSITO');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, id_integracao_ravex)
VALUES (9601, 9601, 'CARCACA BOVINA', 1, 'PR-1'), (9602, 9602, 'COSTELA CONGELADA CX', 12.5, 'PR-2');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, codigo_veiculo, km_final, situacao)
VALUES (9601, 95, '2026-12-05', 9601, 320.5, 'F'),
       (9602, 95, '2026-12-05', 9601, 10, 'c'),
       (9603, 95, '2026-12-05', 9601, 10, 'F');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio,
                              ordem_carregamento, sequencial_local_entrega)
VALUES (960101, 960101, 95, 96901, 'F', 9601, 1, 96001),
       (960102, 960102, 95, 96902, 'F', 9601, 2, NULL),
       (960201, 960201, 95, 96902, 'F', 9602, 1, NULL),
       (960301, 960301, 95, 96902, 'F', 9603, 1, NULL);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, especie, serie, numero_documento, valor_total)
VALUES (96011, 95, 'A', 'NFE', '1', 6001, 1000), (96012, 95, 'A', 'NFE', '1', 6002, 500.5),
       (96013, 95, 'A', 'NFE', '1', 6003, 250), (96014, 95, 'A', 'NFE', '2', 6004, 125.25),
       (96021, 95, 'A', 'NFE', '1', 6021, 10), (96031, 95, 'A', 'NFE', '1', 6031, 10);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido, codigo_cliente,
                                  codigo_empresa, valor_total, peso_bruto, peso_liquido, quantidade_volumes, sequencial_romaneio)
VALUES (96011, 6001, '1', 'A', 96011, 960101, 96901, 95, 1000, 110, 100, 10, 9601),
       (96012, 6002, '1', 'A', 96012, 960101, 96901, 95, 500.5, 55.5, 50, 5, 9601),
       (96013, 6003, '1', 'A', 96013, 960102, 96902, 95, 250, 30, 25, 2, 9601),
       (96014, 6004, '2', 'A', 96014, 960102, 96902, 95, 125.25, 13, 12.5, 1, 9601),
       (96021, 6021, '1', 'A', 96021, 960201, 96902, 95, 10, 1, 1, 1, 9602),
       (96031, 6031, '1', 'A', 96031, 960301, 96902, 95, 10, 1, 1, 1, 9603);
INSERT INTO tulva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (9603, 96031);
INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_item, unidade_medida, valor_unitario,
                                 quantidade, quantidade_volumes)
VALUES (960111, 96011, 9601, 'CARCACA BOVINA', 'KG', 9.5, 80.25, 4), (960112, 96011, 9602, 'COSTELA CONGELADA CX', 'CX', 20, 2, 2),
       (960121, 96012, 9601, 'CARCACA BOVINA', 'KG', 9.5, 40, 2), (960122, 96012, 9602, 'COSTELA CONGELADA CX', 'CX', 20, 1, 1),
       (960131, 96013, 9601, 'CARCACA BOVINA', 'KG', 9.5, 20, 1), (960132, 96013, 9602, 'COSTELA CONGELADA CX', 'CX', 20, 1, 1),
       (960141, 96014, 9601, 'CARCACA BOVINA', 'KG', 9.5, 10, 1), (960142, 96014, 9602, 'COSTELA CONGELADA CX', 'CX', 20, 1, 1),
       (960211, 96021, 9601, 'CARCACA BOVINA', 'KG', 9.5, 1, 1), (960311, 96031, 9601, 'CARCACA BOVINA', 'KG', 9.5, 1, 1);
INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (9601, 95);
INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, data_emissao, valor_total_carga)
VALUES (96011, 95, 8001, '1', 'A', '2026-12-05 10:30:00', 1500.75), (96012, 95, 8002, '1', 'C', '2026-12-05 10:40:00', 700);
INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, sequencial_nota_saida, id_cte_viagem_pedido, id_cte_viagem)
VALUES (96011, 96011, 96011, 96011, 9601), (96012, 96012, 96012, 96012, 9601);
