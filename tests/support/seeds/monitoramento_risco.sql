-- Company 94 on the risk-management service (after `integracoes` and `monitoramento_console`):
-- its parameters (layout "T", API 94, PGR code 7), the service's resources at the stand-in's
-- paths (each lookup's path ends in "/" for the key appended; the trip's start and cancellation
-- at its code's ":id_viagem", its insertion at "/ws/viagem"), and romaneio 9401 on vehicle 9401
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
       (9414, 94, 'cancelarViagem', '/ws/viagem/:id_viagem/status', NULL, 0),
       (9415, 94, 'InserirViagem', '/ws/viagem', NULL, 0);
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

-- The trip document's romaneio 9402 (same vehicle, driver and carrier, no assistant), on route line
-- "pqr~stu": company 94 "FRIGORIFICO RISCO", whose client 94900 by its CGC gives the origin's
-- coordinates; order 940203 of client 94903 abroad ("EX", loaded first: neither a place nor the
-- destination), order 940201 of client 94901 at its delivery place 94001 (an address of 60
-- characters with number 1234, loaded second: the destination) and order 940202 of client 94902 at
-- the client's address (CEP with its dots and dash). Notes 94021 (SC, 1500.25) for 94901, 94022
-- (to PR, 800) and 94023 (to PR, 250.50) for 94902, 94024 (100) abroad, each with its NF-e; CT-e
-- 7001 (180.40) carries 94021, 7002 (95.50) 94022 and 7003 (1200) 94023, all authorised, on trip
-- 9402; CT-e 7004 of 94022 is cancelled. Romaneio 9403 has an order and no note.
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, nome_fantasia, endereco, numero, bairro, cidade, uf, cep)
VALUES (94, 'FRIGORIFICO RISCO S.A.', '94.940.940/0001-94', 'FRIGORIFICO RISCO', 'RODOVIA SC 401', 'KM 5', 'SACO GRANDE',
        'FLORIANOPOLIS', 'SC', '88032-005');
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (94001, 'JOINVILLE', 'SC', 4209102), (94002, 'CURITIBA', 'PR', 4106902), (94003, 'MONTEVIDEO', 'EX', NULL);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep,
                               codigo_cidade, latitude, longitude)
VALUES (94900, 'FRIGORIFICO RISCO S.A.', 'FRIGORIFICO RISCO', '94.940.940/0001-94', 'RODOVIA SC 401', 'KM 5', 'SACO GRANDE',
        'FLORIANOPOLIS', 'SC', '88032-005', NULL, -27.5432100, -48.5012345),
       (94901, 'ACOUGUE SAO JOAO LTDA', 'AÇOUGUE SÃO JOÃO DA CONCEIÇÃO DO NORTE', '11.222.333/0001-81', 'RUA DO ESCRITORIO',
        '1', 'CENTRO', 'JOINVILLE', 'SC', '89201-000', 94001, -26.3, -48.8),
       (94902, 'MERCADO PINHAO LTDA', 'MERCADO PINHÕES', '22.333.444/0001-90', '  RUA XV DE NOVEMBRO ', '700',
        'CENTRO HISTORICO DE CURITIBA DO PARANA', 'CURITIBA', 'PR', '80.020-310', 94002, -25.4284, -49.2733),
       (94903, 'IMPORTADORA URUGUAYA SA', 'IMPORTADORA URUGUAYA', NULL, 'AVENIDA 18 DE JULIO', '1000', 'CENTRO',
        'MONTEVIDEO', 'EX', NULL, 94003, -34.9, -56.2);
INSERT INTO tulva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, codigo_cidade, latitude,
                                     longitude, cep, nome)
VALUES (94001, 94901, 'AVENIDA DOUTOR JOÃO COLIN DA CONCEIÇÃO, GALPÃO DOS FRIGORÍFI', '1234', 'BOM RETIRO', 94001,
        -26.30445678901, -48.8487, '89.222-100', 'GALPAO');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, status_monitoramento, codigo_veiculo,
                                codigo_motorista, sequencial_transportadora, polyline_roteirizador)
VALUES (9402, 94, '2026-12-02', NULL, 9401, 9401, 9401, 'pqr~stu'),
       (9403, 94, '2026-12-03', NULL, 9401, 9401, 9401, NULL);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio,
                              ordem_carregamento, sequencial_local_entrega)
VALUES (940201, 940201, 94, 94901, 'F', 9402, 1, 94001),
       (940202, 940202, 94, 94902, 'F', 9402, 2, NULL),
       (940203, 940203, 94, 94903, 'F', 9402, 0, NULL),
       (940301, 940301, 94, 94901, 'F', 9403, 1, NULL);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, especie, serie, numero_documento, valor_total)
VALUES (94021, 94, 'A', 'NFE', '1', 5001, 1500.25), (94022, 94, 'A', 'NFE', '1', 5002, 800),
       (94023, 94, 'A', 'NFE', '1', 5003, 250.50), (94024, 94, 'A', 'NFE', '1', 5004, 100);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido, codigo_cliente,
                                  codigo_empresa, valor_total_nota, sequencial_romaneio, uf, uf_dest)
VALUES (94021, 5001, '1', 'A', 94021, 940201, 94901, 94, 1500.25, 9402, 'SC', 'SC'),
       (94022, 5002, '1', 'A', 94022, 940202, 94902, 94, 800, 9402, 'SC', 'PR'),
       (94023, 5003, '1', 'A', 94023, 940202, 94902, 94, 250.50, 9402, 'SC', 'PR'),
       (94024, 5004, '1', 'A', 94024, 940203, 94903, 94, 100, 9402, 'SC', 'EX');
INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (9402, 94);
INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, valor_prestacao_servico_total)
VALUES (94021, 94, 7001, '1', 'A', 180.40), (94022, 94, 7002, '1', 'A', 95.50), (94023, 94, 7003, '1', 'A', 1200),
       (94024, 94, 7004, '1', 'C', 50);
INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, sequencial_nota_saida, id_cte_viagem_pedido, id_cte_viagem)
VALUES (94021, 94021, 94021, 94021, 9402), (94022, 94022, 94022, 94022, 9402), (94023, 94023, 94023, 94023, 9402),
       (94024, 94024, 94022, 94024, 9402);
