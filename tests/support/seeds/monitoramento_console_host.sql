-- The trip-monitoring console's road through the host, after `empresa`, `nfe_host` and
-- `integracoes` (the test makes company 1 the routing service's, API 93, and points the API at its
-- stand-in): open romaneio 9781 of company 1 on vehicle 9781 (plate "MSP 7R81", active) with
-- driver 9781 "Rui Roteiro" and order 9781 on route 781 (POI "78101"), invoiced by note 9781 whose
-- NF-e is authorised.
INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome) VALUES (9781, 'Rui Roteiro');
INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, ativo_inativo)
VALUES ('MSP7R81', 'MS', 9781, 'MSP 7R81', 'A');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo, codigo_veiculo, codigo_motorista)
VALUES (9781, 1, '2026-03-16', 0, 'MSP7R81', 9781, 9781);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, sequencial_romaneio, rota_monitoramento_id,
                              rota_monitoramento_poi)
VALUES (9781, 97810, 1, 'F', 9781, 781, '78101');
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9781, 9781);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, especie, serie, numero_documento, nome_dest, valor_total)
VALUES (9781, 1, 'A', 'NFE', '1', 9781, 'Mercado da Rota', 780);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa,
                                  sequencial_romaneio)
VALUES (9781, 9781, '1', 9781, 9781, 1, 9781);
