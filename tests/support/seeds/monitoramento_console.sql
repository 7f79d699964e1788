-- Company 93 on the routing service (after `integracoes`): its parameters (layout "P", API 93;
-- the other layouts' ids null) and romaneios for the monitoring console: 9301, not sent, on
-- vehicle 9301 with driver 9301, with
-- orders 930101 and 930102 on route 501 (POIs 11 and 12) and 930103 on route 502 (POI 21); 9302,
-- whose first order 930201 has no route id nor POI.
INSERT INTO tulva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_pathfind)
VALUES (93, 'P', 93);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, status_monitoramento, codigo_veiculo,
                                codigo_motorista)
VALUES (9301, 93, '2026-12-01', NULL, 9301, 9301),
       (9302, 93, '2026-12-01', NULL, NULL, NULL);
-- 9301's driver.
INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome) VALUES (9301, 'MOTORISTA ROTA 501');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, sequencial_romaneio,
                              rota_monitoramento_id, rota_monitoramento_poi)
VALUES (930101, 930101, 93, 'F', 9301, 501, '11'),
       (930102, 930102, 93, 'F', 9301, 501, '12'),
       (930103, 930103, 93, 'F', 9301, 502, '21'),
       (930201, 930201, 93, 'F', 9302, NULL, NULL);
-- The fleet the plate lookup reads: equipment 9301, plate "ABC 1234" (a blank where a route file
-- writes a dash), active, model 93 and asset 93; equipment 9302, plate "XYZ 9999", inactive. Order
-- 930301 of company 93 in no romaneio, 930302 cancelled ("C").
INSERT INTO tulva_fro.modelo (codigo_modelo, descricao) VALUES (93, 'CAMINHAO BAU');
INSERT INTO tulva_fis.bem (sequencial_bem, marca_bem, id_bem) VALUES (93, 'VOLVO', 93);
INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, tipo_rodado, ativo_inativo, tara_kg,
                                   codigo_modelo, id_bem)
VALUES ('ABC1234', 'SC', 9301, 'ABC 1234', '01', 'A', 7500, 93, 93),
       ('XYZ9999', 'SC', 9302, 'XYZ 9999', '00', 'I', 9000, 93, NULL);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao)
VALUES (930301, 930301, 93, 'F'),
       (930302, 930302, 93, 'C');
