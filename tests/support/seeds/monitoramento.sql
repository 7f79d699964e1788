-- The trip-monitoring service's loads, company 77 "Frigorífico Monitorado" (Dourados, IBGE 5003702,
-- postal code 79800-000): monitoring on with layout "R", login "monitor77" and password
-- "senha-monitor-77" (the address is each test's stand-in), cancellation anomaly "15", kind
-- "CARRETA", temperatures -18 to 4. Region 7701 "Região Sul MS", driver 7701 "João da Silva"
-- (phone (67) 99999-7701), weighing 7701 of 12345.678, carrier 7701 monitored; customers 7701
-- "Mercado Um Ltda" (at -22.22, -54.8), 7702 "Açougue Dois" (no position) and 7703 "Casa de
-- Carnes Três"; customer 7701's delivery place 7 ("LE-7", Rua do Porto 700, Porto, Ponta Porã, at
-- -22.536, -55.7255); representative 7701 "Carlos Representante"; units KG and CX; package 7701 of
-- 0.5; products 7701 (77010 "PICANHA BOVINA", KG, package 7701) and 7702 (77020 "CUPIM", CX, "CCO").
--
-- Load 7710 (17/03/2026, plate ABC1D23): orders 7711 (place 7, loading order 1, delivery
-- 20/03/2026 07:00) and 7713 (place 7, order 1, delivery 19/03/2026 15:30, representative 7702
-- not registered) and 7712 (no place, order 2, no delivery date) of customer 7701; 7714 of
-- customer 7702 cancelled. Authorised notes 77101 (770101 series 1, of 7711: 10.04, gross 100.5,
-- net 95.25, left 17/03 18:00, observations "Entregar pela manhã" and "Carga <refrigerada> &
-- lacrada"; items: 22 KG of 7701 at 45.9 and 3 CX of 7702 at 12.5), 77103 (770103 series 2, of
-- 7713: 10.04, gross 20.25, net 19; no items) and 77102 (770102 series 1, of 7712: 1234.56, gross
-- 50, net 48.5, left 18/03 06:30; 5 CX of 7702 at 20); 77104 (of the cancelled order) authorised
-- and 77105 (of 7711) pending. Order 7711's item of 7701 shipped in two batches, 10 and 12 kg
-- (batches 77001: made 01/03/2026, tare 1.5; 77002: made 27/02/2026 08:00, no tare; neither with
-- an expiry date); order 7712's item of 7702 by gross weight, 41.5, without batches.
-- Load 7720, split into transshipment loads: 7721 (order 7725 of customer 7703, note 77205 of 100)
-- and 7722 (order 7726 of customer 7702, note 77206 of 200) are its; 7724 is a transshipment load
-- not marked as one of the split (order 7727, note 77207) and 7720 itself holds order 7728 (note
-- 77208): neither is sent. Load 7740 has only a pending note (77401 of order 7741).
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, id_cidade, codigo, codigo_municipio_ibge)
VALUES (7701, 'Dourados', 'MS', 7701, 7701, 5003702), (7702, 'Ponta Porã', 'MS', 7702, 7702, 5006606);
INSERT INTO tulva_fin.cep (cep, codigo_cidade, logradouro, bairro) VALUES ('79800-000', 7701, 'Rua Principal', 'Centro');
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
VALUES (77, 'Frigorífico Monitorado Ltda', '11.222.333/0001-81', 'J', 'Rua Principal', '77', 'Centro', 'Dourados', 'MS', '79800-000');
INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, utiliza_monitoramento_viagem, layout_integracao, web_service_host,
                                  web_service_url, web_service_usuario, web_service_senha, caminho_exportacao_xml,
                                  codigo_cancelamento, tipo_monitoramento, temperatura_minima, temperatura_maxima)
VALUES (77, 1, 1, 'R', 'monitoramento.local', NULL, 'monitor77', 'senha-monitor-77', '/tmp', '15', 'CARRETA', -18, 4);
INSERT INTO tulva_ven.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (7701, 'SUL MS', 'Região Sul MS');
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, codigo_entidade, fone) VALUES (7701, 'João da Silva', 1, 7701, '(67) 99999-7701');
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, id_entidade, nome) VALUES (7701, 'MOTORISTA7701', 7701, 'João da Silva');
INSERT INTO tulva_pec.pesagem (id_pesagem, peso_bruto) VALUES (7701, 12345.678);
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, cgc, utiliza_sistema_monitoramento)
VALUES (7701, 'Transportes Frios Ltda', '22.333.444/0001-81', 1);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, latitude, longitude)
VALUES (7701, 'Mercado Um Ltda', 'J', '33444555000181', 'Avenida Marcelino Pires', '1500', 'Centro', 'Dourados', 'MS', -22.22, -54.8),
       (7702, 'Açougue Dois', 'J', '44555666000181', 'Rua Dois', NULL, 'Jardim', 'Dourados', 'MS', NULL, NULL),
       (7703, 'Casa de Carnes Três', 'J', '55666777000181', 'Rua Três', '3', 'Vila', 'Dourados', 'MS', -22.3, -54.9);
INSERT INTO tulva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, codigo_cidade, nome, cep, codigo_local,
                                     latitude, longitude)
VALUES (7, 7701, 'Rua do Porto', '700', 'Porto', 7702, 'Filial Porto', '79900-000', 'LE-7', -22.536, -55.7255);
INSERT INTO tulva_fin.representante (codigo_representante, razao_social, fone, e_mail)
VALUES (7701, 'Carlos Representante', '(67) 3333-7701', 'carlos@exemplo.com.br');
INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA') ON CONFLICT DO NOTHING;
INSERT INTO tulva_ven.embalagem (codigo_embalagem, descricao, peso) VALUES (7701, 'CAIXA PAPELÃO', 0.5);
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, quantidade_embalagem, embalagem_individual,
                               embalagem_coletiva, tara_producao, codigo_embalagem, tipo_classificacao)
VALUES (7701, 77010, 'PICANHA BOVINA', 'KG', 10, 0.1, 0.3, 0.2, 7701, NULL),
       (7702, 77020, 'CUPIM', 'CX', 8, 0.1, 0.3, 0.2, 7701, 'CCO');
INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, data_producao, data_validade, tara_total, quantidade)
VALUES (77001, 770001, 10, '2026-03-01 00:00:00', NULL, 1.5, 10),
       (77002, 770002, 12, '2026-02-27 08:00:00', NULL, NULL, 12);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, tipo_romaneio, placa_veiculo, sequencial_regiao_venda,
                                codigo_motorista, id_pesagem, sequencial_transportadora, possui_romaneio_transbordo,
                                sequencial_romaneio_mestre, transbordo_carga)
VALUES (7710, 77, '2026-03-17', 'N', 'ABC1D23', 7701, 7701, 7701, 7701, 0, NULL, 0),
       (7720, 77, '2026-03-17', 'N', 'DEF2G34', 7701, 7701, NULL, 7701, 1, NULL, 0),
       (7721, 77, '2026-03-17', 'N', 'DEF2G34', 7701, 7701, NULL, 7701, 0, 7720, 1),
       (7722, 77, '2026-03-17', 'N', 'DEF2G34', 7701, 7701, NULL, 7701, 0, 7720, 1),
       (7724, 77, '2026-03-17', 'N', 'DEF2G34', 7701, 7701, NULL, 7701, 0, 7720, 0),
       (7740, 77, '2026-03-17', 'N', 'GHI3J45', 7701, 7701, NULL, 7701, 0, NULL, 0);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, data_emissao, situacao,
                              sequencial_romaneio, ordem_carregamento, sequencial_local_entrega, data_entrega)
VALUES (7711, 77110, 77, 7701, 7701, '2026-03-16 09:00:00', 'F', 7710, 1, 7, '2026-03-20 07:00:00'),
       (7712, 77120, 77, 7701, 7701, '2026-03-16 09:10:00', 'F', 7710, 2, NULL, NULL),
       (7713, 77130, 77, 7701, 7702, '2026-03-16 09:20:00', 'F', 7710, 1, 7, '2026-03-19 15:30:00'),
       (7714, 77140, 77, 7702, 7701, '2026-03-16 09:30:00', 'C', 7710, 3, NULL, '2026-03-21 10:00:00'),
       (7725, 77250, 77, 7703, 7701, '2026-03-16 10:00:00', 'F', 7721, 1, NULL, '2026-03-22 08:00:00'),
       (7726, 77260, 77, 7702, 7701, '2026-03-16 10:10:00', 'F', 7722, 2, NULL, '2026-03-22 09:00:00'),
       (7727, 77270, 77, 7701, 7701, '2026-03-16 10:20:00', 'F', 7724, 3, NULL, '2026-03-22 10:00:00'),
       (7728, 77280, 77, 7701, 7701, '2026-03-16 10:30:00', 'F', 7720, 4, NULL, '2026-03-22 11:00:00'),
       (7741, 77410, 77, 7703, 7701, '2026-03-16 11:00:00', 'F', 7740, 1, NULL, '2026-03-23 08:00:00');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido, codigo_cliente, codigo_empresa,
                                  sequencial_romaneio, valor_total_nota, peso_bruto, peso_liquido, data_emissao, data_saida,
                                  observacoes_corpo, observacoes_adicionais)
VALUES (77101, 770101, '1', 'I', 7711, 7701, 77, 7710, 10.04, 100.5, 95.25, '2026-03-17 17:00:00', '2026-03-17 18:00:00',
        'Entregar pela manhã', 'Carga <refrigerada> & lacrada'),
       (77102, 770102, '1', 'I', 7712, 7701, 77, 7710, 1234.56, 50, 48.5, '2026-03-17 17:10:00', '2026-03-18 06:30:00', NULL, NULL),
       (77103, 770103, '2', 'I', 7713, 7701, 77, 7710, 10.04, 20.25, 19, '2026-03-17 17:20:00', '2026-03-17 18:00:00', NULL, 'Sem itens'),
       (77104, 770104, '1', 'I', 7714, 7702, 77, 7710, 999, 9, 9, '2026-03-17 17:30:00', '2026-03-17 18:00:00', NULL, NULL),
       (77105, 770105, '1', 'G', 7711, 7701, 77, 7710, 55, 5, 5, '2026-03-17 17:40:00', NULL, NULL, NULL),
       (77205, 772050, '1', 'I', 7725, 7703, 77, 7721, 100, 10, 9, '2026-03-17 17:00:00', '2026-03-17 19:00:00', NULL, NULL),
       (77206, 772060, '1', 'I', 7726, 7702, 77, 7722, 200, 20, 19, '2026-03-17 17:00:00', '2026-03-17 19:00:00', NULL, NULL),
       (77207, 772070, '1', 'I', 7727, 7701, 77, 7724, 300, 30, 29, '2026-03-17 17:00:00', '2026-03-17 19:00:00', NULL, NULL),
       (77208, 772080, '1', 'I', 7728, 7701, 77, 7720, 400, 40, 39, '2026-03-17 17:00:00', '2026-03-17 19:00:00', NULL, NULL),
       (77401, 774010, '1', 'G', 7741, 7703, 77, 7740, 500, 50, 49, '2026-03-17 17:00:00', NULL, NULL, NULL);
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, codigo_unidade_medida, quantidade, peso,
                                          valor_unitario)
VALUES (770101, 77101, 7701, NULL, 22, 22, 45.9),
       (770102, 77101, 7702, 'CX', 3, 30, 12.5),
       (770103, 77102, 7702, 'CX', 5, 40, 20),
       (772051, 77205, 7701, NULL, 1, 1, 10),
       (772061, 77206, 7701, NULL, 2, 2, 10);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso, quantidade_faturar,
                                   modo_embarque, quantidade_peso_bruto)
VALUES (77111, 7711, 7701, 22, 22, 22, 'P', NULL),
       (77121, 7712, 7702, 5, 40, 5, 'B', 41.5);
INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, sequencial_produto, quantidade)
VALUES (771111, 77111, 77001, 10, 770001, 7701, 10),
       (771112, 77111, 77002, 12, 770002, 7701, 12);
