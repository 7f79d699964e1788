-- The trip-monitoring road through the host, after `empresa` and `nfe_host`: company 1's login at
-- the trip-monitoring service ("monitor-host", password "senha-monitor-host"; the test turns the
-- service on for company 1 and names its stand-in's address), anomaly "15", kind "TRUCK"; open
-- romaneio 9771 of company 1 (plate MSM7T71, region 9771 "Região Centro", driver 9771 "Pedro
-- Motorista", carrier 9771 monitored) with order 9771 of customer 9771 "Empório Central" (loading
-- order 1, delivery 25/03/2026 08:00) and its invoiced outgoing note 9771 (1,500.00, gross 120.5)
-- of one line, 10 KG of product 9771 (97710 "ALCATRA") at 150.00; the note's NF-e is in editing.
UPDATE tulva_ven.parametros SET web_service_usuario = 'monitor-host', web_service_senha = 'senha-monitor-host',
       codigo_cancelamento = '15', tipo_monitoramento = 'TRUCK', temperatura_minima = -18, temperatura_maxima = 4
 WHERE codigo_empresa = 1;
INSERT INTO tulva_ven.regiao_venda (sequencial_regiao_venda, descricao, nome) VALUES (9771, 'CENTRO', 'Região Centro');
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, codigo_entidade, fone) VALUES (9771, 'Pedro Motorista', 1, 9771, '(67) 98888-9771');
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, id_entidade, nome) VALUES (9771, 'MOTORISTA9771', 9771, 'Pedro Motorista');
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, cgc, utiliza_sistema_monitoramento)
VALUES (9771, 'Frios Centro Transportes', '66.777.888/0001-81', 1);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, latitude, longitude)
VALUES (9771, 'Empório Central', 'J', '77888999000181', 'Rua Catorze de Julho', '977', 'Centro', 'Campo Grande', 'MS', -20.4697, -54.6201);
INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA') ON CONFLICT DO NOTHING;
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) VALUES (9771, 97710, 'ALCATRA', 'KG');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo, sequencial_regiao_venda,
                                codigo_motorista, sequencial_transportadora, possui_romaneio_transbordo, transbordo_carga)
VALUES (9771, 1, '2026-03-16', 0, 'MSM7T71', 9771, 9771, 9771, 0, 0);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio,
                              ordem_carregamento, data_entrega, reentrega)
VALUES (9771, 97710, 1, 9771, 'F', 9771, 1, '2026-03-25 08:00:00', 0);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9771, 9771);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido, codigo_cliente,
                                  codigo_empresa, sequencial_romaneio, valor_total_nota, peso_bruto, peso_liquido, data_saida)
VALUES (9771, 9771, '1', 'I', 9771, 9771, 9771, 1, 9771, 1500, 120.5, 110, '2026-03-16 18:00:00');
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario)
VALUES (977101, 9771, 9771, 10, 10, 150);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
VALUES (9771, 1, 'D', 1, 1, 'NFE', '1', 9771, '{{chave 50 2603 12345678000190 55 1 9771 1 9771}}', 'Empório Central', 1500,
        120.5, '2026-03-16 08:00:00');
