-- Company 177 on the transport-management platform: its shipper row (city 1771, IBGE 4205407),
-- API 177 "MultiCTe" (at a closed port until a test points it at the stand-in; token
-- "token-multicte-teste") with the seven resources the console logs (1771 to 1777), branch code
-- 12. Romaneio 1771 (carrier 1771, operation type 1771 "VENDA", driver 1771, 320 km, own fleet
-- "PR") on tractor "ABC 1D23" (equipment 17711, fleet type 1771) with trailers "REB 1A11" (17712,
-- type 1772) and "REB 2B22" (17713, type 1773); orders 17711 to 17713 (loading order 1 to 3) with
-- their authorised notes 501 to 503 (addressees 17721 "J", 17722 "F", 17723 "E" abroad); note 501
-- has two items (products 1771 chilled and 1772 frozen), 502 and 503 one each (1771).
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (1771, 'FLORIANÓPOLIS', 'SC', 4205407),
       (1772, 'SÃO PAULO', 'SP', 3550308);
INSERT INTO tulva_fin.cep (cep, codigo_cidade, logradouro, bairro)
VALUES ('88010000', 1771, 'RUA DAS INDÚSTRIAS', 'CENTRO'),
       ('01001000', 1772, 'PRAÇA DA SÉ', 'SÉ');
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, tipo_pessoa, endereco, numero, bairro,
                               cidade, uf, cep, fone, inscricao_estadual)
VALUES (177, 'Frigorífico Multi Ltda', 'Frigomulti', '11222333000181', 'J', 'RUA DAS INDÚSTRIAS', '100', 'CENTRO',
        'FLORIANÓPOLIS', 'SC', '88010000', '4833330000', '255555555');
INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url, token)
VALUES (177, 'MultiCTe', 'http://127.0.0.1:9', 'token-multicte-teste');
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico)
VALUES (1771, 177, 'AdicionarCarga', NULL, NULL, 0),
       (1772, 177, 'EnviarArquivoXMLNFe', NULL, NULL, 0),
       (1773, 177, 'IntegrarNotasFiscais', NULL, NULL, 0),
       (1774, 177, 'BuscarCTesPorCarga', NULL, NULL, 0),
       (1775, 177, 'BuscarMDFesPorCarga', NULL, NULL, 0),
       (1776, 177, 'SolicitarCancelamentoDaCarga', NULL, NULL, 0),
       (1777, 177, 'ConsultarDetalhesCancelamentoDaCarga', NULL, NULL, 0);
INSERT INTO tulva_ven.parametros (codigo_empresa, codigo_filial_integ_multi_cte, id_integracao_api_multi_cte)
VALUES (177, 12, 177);
-- The carrier, the addressees and the driver.
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, tipo_entidade, rg_inscricao,
                                endereco, numero, bairro, cidade, uf, cep, telefone)
VALUES (17711, 17711, 'Transportes Frios Ltda', 'Frios Express', '45997418000153', 'J', '254444444', 'RODOVIA BR 101',
        'KM 5', 'DISTRITO', 'FLORIANÓPOLIS', 'SC', '88010000', '4832220000'),
       (17721, 17721, 'Mercado Central Ltda', 'Central', '60701190000104', 'J', '110042490114', 'PRAÇA DA SÉ', '10', 'SÉ',
        'SÃO PAULO', 'SP', '01001000', NULL),
       (17722, 17722, 'José da Silva', NULL, '52998224725', 'F', NULL, 'PRAÇA DA SÉ', '20', 'SÉ', 'SÃO PAULO', 'SP',
        '01001000', NULL),
       (17723, 17723, 'Importadora del Plata SA', NULL, '00000000000000', 'E', NULL, 'AV. CORRIENTES', '1000',
        'CENTRO', 'BUENOS AIRES', 'EX', NULL, NULL),
       (17731, 17731, 'João Motorista', NULL, '11144477735', 'F', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, inscricao_estadual,
                                      endereco, numero, bairro, cidade, uf, cep, telefone, uf_placa, rntrc,
                                      liberacao_pagamento)
VALUES (1771, 17711, 'Transportes Frios Ltda', '45997418000153', '254444444', 'RODOVIA BR 101', 'KM 5', 'DISTRITO',
        'FLORIANÓPOLIS', 'SC', '88010000', '4832220000', 'SC', '12345678', 1);
INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (1771, 'João Motorista', 17731);
INSERT INTO tulva_ven.tipo_operacao_transp (id_tipo_operacao_transp, descricao, codigo_integracao_multicte)
VALUES (1771, 'VENDA REFRIGERADA', 'VENDA');
INSERT INTO tulva_ven.setor_entrega (sequencial_setor_entrega, descricao, distancia_km)
VALUES (1771, 'GRANDE SÃO PAULO', 700);
-- The fleet: types and the three plates.
INSERT INTO tulva_fro.tipo_frota (codigo_tipo, descricao) VALUES (1771, 'CAVALO 6X2'), (1772, 'CARRETA BAU'),
                                                                 (1773, 'CARRETA SIDER');
INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, tipo_rodado, tipo_carroceria,
                                   codigo_tipo, rntrc, renavam, capacidade_carga, capacidade_m3, data_aquisicao)
VALUES ('ABC1D23', 'SC', 17711, 'ABC 1D23', '03', '00', 1771, '12345678', '00123456789', 0, 0, '2024-03-01'),
       ('REB1A11', 'SC', 17712, 'REB-1A11', '06', '02', 1772, '12345678', '00123456790', 27000, 90, '2024-03-01'),
       ('REB2B22', 'PR', 17713, 'REB 2B22', '06', '05', 1773, '12345678', '00123456791', 25000, 85, '2023-05-10');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, sequencial_transportadora,
                                placa_veiculo, placa_reboque, placa_reboque2, uf_placa, tipo_transporte, km_inicial,
                                km_final, codigo_motorista, id_tipo_operacao_transp, sequencial_setor_entrega)
VALUES (1771, 177, '2026-12-28', 1771, 'ABC 1D23', 'REB1A11', 'REB 2B22', 'SC', 'PR', 1000, 1320, 1771, 1771, 1771);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
                              sequencial_romaneio, ordem_carregamento, reentrega)
VALUES (17711, 17711, 177, 17721, 'F', 1771, 1, 0),
       (17712, 17712, 177, 17722, 'F', 1771, 2, 0),
       (17713, 17713, 177, 17723, 'F', 1771, 3, 0);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie, codigo_empresa, modelo, especie,
                                   id_entidade_dest, codigo_entidade_dest, nome_dest, tipo_dest, documento_dest,
                                   ie_dest, logradouro_dest, numero_dest, bairro_dest, codigo_municipio_dest,
                                   municipio_dest, cep_dest, valor_total, peso_bruto, peso_liquido,
                                   sequencial_romaneio, sequencial_pedido, data_emissao)
VALUES (17711, 'A', 501, '1', 177, '55', 'NFE', 17721, 17721, 'Mercado Central Ltda', 'J', '60701190000104',
        '110042490114', 'PRAÇA DA SÉ', '10', 'SÉ', 3550308, 'SÃO PAULO', '01001000', 1500.50, 520.250, 500.125,
        1771, 17711, '2026-12-28'),
       (17712, 'A', 502, '1', 177, '55', 'NFE', 17722, 17722, 'José da Silva', 'F', '52998224725', NULL,
        'PRAÇA DA SÉ', '20', 'SÉ', 3550308, 'SÃO PAULO', '01001000', 300.00, 105.000, 100.000, 1771, 17712,
        '2026-12-28'),
       (17713, 'A', 503, '1', 177, '55', 'NFE', 17723, 17723, 'Importadora del Plata SA', 'E', '00000000000000', NULL,
        'AV. CORRIENTES', '1000', 'CENTRO', 9999999, 'BUENOS AIRES', NULL, 2000.00, 210.000, 200.000, 1771, 17713,
        '2026-12-28');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                  sequencial_romaneio, codigo_empresa, especie, valor_total_nota, peso_bruto,
                                  peso_liquido, codigo_cliente, data_emissao)
VALUES (17711, 501, '1', 'A', 17711, 17711, 1771, 177, 'NFE', 1500.50, 520.250, 500.125, 17721, '2026-12-28'),
       (17712, 502, '1', 'A', 17712, 17712, 1771, 177, 'NFE', 300.00, 105.000, 100.000, 17722, '2026-12-28'),
       (17713, 503, '1', 'A', 17713, 17713, 1771, 177, 'NFE', 2000.00, 210.000, 200.000, 17723, '2026-12-28');
-- Products, materials, groups and conservation types of the items.
INSERT INTO tulva_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (1771, 'Resfriado'), (1772, 'CONGELADO');
INSERT INTO tulva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (17, 71, 'BOVINOS RESFRIADOS'),
                                                                       (17, 72, 'BOVINOS CONGELADOS');
INSERT INTO tulva_mat.material (codigo_material, nome, peso_liquido, peso_bruto, codigo_familia, codigo_grupo)
VALUES (1771, 'PICANHA RESFRIADA', 1.0000, 1.0500, 17, 71),
       (1772, 'ACÉM CONGELADO', 1.0000, 1.0200, 17, 72);
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_tipo_conservacao)
VALUES (1771, 1771, 'PICANHA RESFRIADA KG', 1771, 1771),
       (1772, 1772, 'ACÉM CONGELADO KG', 1772, 1772);
INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_item, unidade_medida,
                                 valor_unitario, quantidade)
VALUES (177111, 17711, 1771, 'PICANHA RESFRIADA KG', 'KG', 2.0010, 250.125),
       (177112, 17711, 1772, 'ACÉM CONGELADO KG', 'KG', 4.0000, 250.000),
       (177121, 17712, 1771, 'PICANHA RESFRIADA KG', 'KG', 3.0000, 100.000),
       (177131, 17713, 1771, 'PICANHA RESFRIADA KG', 'KG', 10.0000, 200.000);
