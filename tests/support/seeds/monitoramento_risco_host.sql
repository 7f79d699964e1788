-- The trip-monitoring console's risk-management road through the host, after `empresa`,
-- `nfe_host` and `integracoes` (the test makes company 1 the risk-management service's, API 979,
-- and points the API at its stand-in): API 979 "Trafegus" with its Basic login and the resources
-- of the vehicle, driver and carrier lookups, the trip's insertion and its start; open romaneio
-- 9795 of company 1 on vehicle 9795 (plate "RSK 7R95", truck) with driver 9795 "Rita Risco"
-- (CPF 979.797.979-95) and carrier 9795 (CNPJ 97.979.797/0001-95), order 9795 invoiced by note
-- 9795 of 979.50 within SC, whose NF-e is authorised.
INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (979, 'Trafegus', 'http://127.0.0.1:9', 'usuario-risco-host', 'senha-risco-host');
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico)
VALUES (97901, 979, 'Authenticate', '/ws/autenticacao', NULL, 0),
       (97902, 979, 'BuscarVeiculo', '/ws/veiculo/', NULL, 0),
       (97903, 979, 'BuscarMotorista', '/ws/motorista/', NULL, 0),
       (97904, 979, 'BuscarTransportador', '/ws/transportador/', NULL, 0),
       (97905, 979, 'InserirViagem', '/ws/viagem', NULL, 0),
       (97906, 979, 'AtualizarViagem', '/ws/viagem/:id_viagem/status', NULL, 0);
INSERT INTO tulva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (97951, 'Rita Risco', '979.797.979-95');
INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (9795, 'Rita Risco', 97951);
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, cgc)
VALUES (9795, 'RISCO HOST TRANSPORTES LTDA', '97.979.797/0001-95');
INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, tipo_rodado, ativo_inativo)
VALUES ('RSK7R95', 'SC', 9795, 'RSK 7R95', '01', 'A');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo, codigo_veiculo, codigo_motorista,
                                sequencial_transportadora)
VALUES (9795, 1, '2026-03-17', NULL, 'RSK7R95', 9795, 9795, 9795);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, sequencial_romaneio)
VALUES (9795, 97950, 1, 'F', 9795);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9795, 9795);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, especie, serie, numero_documento, nome_dest, valor_total)
VALUES (9795, 1, 'A', 'NFE', '1', 9795, 'Mercado do Risco', 979.50);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa,
                                  sequencial_romaneio, valor_total_nota, uf, uf_dest)
VALUES (9795, 9795, '1', 9795, 9795, 1, 9795, 979.50, 'SC', 'SC');
