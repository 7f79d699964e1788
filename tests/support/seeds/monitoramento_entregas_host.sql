-- The trip-monitoring console's delivery-monitoring road through the host, after `empresa`,
-- `nfe_host` and `integracoes` (the test makes company 1 the delivery-monitoring service's, API
-- 978, and points the API at its stand-in): API 978 "Ravex" with its password-grant login and the
-- invoiced trip's resources at the stand-in's /ravex/ paths; open romaneio 9785 of company 1 on
-- vehicle 9785 (service id 'V-785') of owner 9785 (carrier 'T-785'), order 9785 of client 97851
-- (point 'P-785') invoiced by note 9785 of 978.50, its NF-e authorised with one item.
INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (978, 'Ravex', 'http://127.0.0.1:9', 'usuario-ravex-host', 'senha-ravex-host');
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico)
VALUES (97801, 978, 'Authenticate', '/oauth/token', NULL, 0),
       (97802, 978, 'localizarViagemFaturadaIdentificador', '/ravex/viagens-faturadas/identificador/', NULL, 0),
       (97803, 978, 'enviarViagemFaturada', '/ravex/viagens-faturadas', NULL, 0),
       (97804, 978, 'localizarEntrega', '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido', NULL, 0),
       (97805, 978, 'enviarEntregas', '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas', NULL, 0),
       (97806, 978, 'enviarNotasFiscais',
        '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais', NULL, 0),
       (97807, 978, 'enviarItensNotasFiscais',
        '/ravex/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais/:id_integracao_monitoramento_nota/itens',
        NULL, 0),
       (97808, 978, 'cancelarViagemFaturada', '/ravex/viagens-faturadas/:id_viagem_monitoramento/cancelar', NULL, 0);
INSERT INTO tulva_fro.proprietario (codigo_proprietario, nome, id_integracao_ravex) VALUES (9785, 'ENTREGAS HOST LTDA', 'T-785');
INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, tipo_rodado, ativo_inativo, codigo_proprietario,
                                   id_integracao_ravex)
VALUES ('ENT7R85', 'SC', 9785, 'ENT 7R85', '01', 'A', 9785, 'V-785');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, bairro, cidade, uf, id_integracao_ravex)
VALUES (97851, 'MERCADO DA ENTREGA', 'CENTRO', 'BLUMENAU', 'SC', 'P-785');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, codigo_veiculo, km_final, situacao)
VALUES (9785, 1, '2026-03-17', 0, 9785, 97.5, 'F');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio,
                              ordem_carregamento)
VALUES (9785, 97850, 1, 97851, 'F', 9785, 1);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9785, 9785);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, especie, serie, numero_documento, nome_dest, valor_total)
VALUES (9785, 1, 'A', 'NFE', '1', 9785, 'Mercado da Entrega', 978.50);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido, codigo_cliente,
                                  codigo_empresa, sequencial_romaneio, valor_total, valor_total_nota, peso_bruto, peso_liquido,
                                  quantidade_volumes, uf, uf_dest)
VALUES (9785, 9785, '1', 'A', 9785, 9785, 97851, 1, 9785, 978.50, 978.50, 55, 50, 5, 'SC', 'SC');
INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_item, unidade_medida, valor_unitario,
                                 quantidade, quantidade_volumes)
VALUES (978501, 9785, NULL, 'CARNE BOVINA', 'KG', 19.57, 50, 5);
