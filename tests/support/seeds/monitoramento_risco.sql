-- Company 94 on the risk-management service (after `integracoes` and `monitoramento_console`):
-- its parameters (layout "T", API 94, PGR code 7), the service's resources at the stand-in's
-- paths (each lookup's path ends in "/" for the key appended; the trip's start and cancellation
-- at its code's ":id_viagem"), and romaneio 9401 on vehicle 9401
-- (plate "DEF 5678", truck), driver 9401 (CPF 123.456.789-09, entity 94011), first assistant
-- 9402 (CPF 987.654.321-00, entity 94012) and carrier 9401 (CNPJ 12.345.678/0001-90), with order
-- 940101 and its outgoing note 94011 of 1234.50 within SC.
INSERT INTO tulva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus, codigo_pgr_padrao)
VALUES (94, 'T', 94, 7);
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico)
VALUES (9402, 94, 'BuscarVeiculo', '/ws/veiculo/', NULL, 0),
       (9403, 94, 'EnviarVeiculo', '/ws/veiculo', NULL, 0),
       (9404, 94, 'AtualizarVeiculo', '/ws/veiculo/', NULL, 0),
       (9405, 94, 'BuscarMotorista', '/ws/motorista/', NULL, 0),
       (9406, 94, 'EnviarMotorista', '/ws/motorista', NULL, 0),
       (9407, 94, 'AtualizarMotorista', '/ws/motorista/', NULL, 0),
       (9408, 94, 'BuscarAjudante', '/ws/ajudante/', NULL, 0),
       (9409, 94, 'EnviarAjudante', '/ws/ajudante', NULL, 0),
       (9410, 94, 'AtualizarAjudante', '/ws/ajudante/', NULL, 0),
       (9411, 94, 'BuscarTransportador', '/ws/transportador/', NULL, 0),
       (9412, 94, 'EnviarTransportador', '/ws/transportador', NULL, 0),
       (9413, 94, 'AtualizarViagem', '/ws/viagem/:id_viagem/status', NULL, 0),
       (9414, 94, 'cancelarViagem', '/ws/viagem/:id_viagem/status', NULL, 0);
INSERT INTO tulva_ven.entidade (id_entidade, nome, cpf_cnpj)
VALUES (94011, 'MOTORISTA RISCO', '123.456.789-09'),
       (94012, 'AJUDANTE RISCO', '987.654.321-00');
INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome, id_entidade)
VALUES (9401, 'MOTORISTA RISCO', 94011),
       (9402, 'AJUDANTE RISCO', 94012);
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, cgc)
VALUES (9401, 'RISCO TRANSPORTES LTDA', '12.345.678/0001-90');
INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, tipo_rodado, ativo_inativo, tara_kg)
VALUES ('DEF5678', 'SC', 9401, 'DEF 5678', '01', 'A', 8000);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, status_monitoramento, codigo_veiculo,
                                codigo_motorista, codigo_entregador, sequencial_transportadora)
VALUES (9401, 94, '2026-12-01', NULL, 9401, 9401, 9402, 9401);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, sequencial_romaneio)
VALUES (940101, 940101, 94, 'F', 9401);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido, valor_total_nota,
                                  sequencial_romaneio, uf, uf_dest)
VALUES (94011, 94011, '1', 'A', 940101, 1234.50, 9401, 'SC', 'SC');
