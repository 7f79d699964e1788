-- Company 95's route returns (after `integracoes` and `monitoramento_entregas`): the routing
-- resources of API 95 at the stand-in's /ravex/ paths ("obterRotas" ending where its query
-- follows, its pointer at 27/12/2026 08:00:00), and the orders a route may bring: 970401 to
-- 970403 of company 95 in no romaneio, 970404 of company 94, 970405 cancelled; order 960101 is
-- already in romaneio 9601. Vehicle 9601's plate is "GHI 9012".
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico, ponteiro_integracao)
VALUES (9531, 95, 'obterRotas', '/ravex/rotas?', NULL, 0, '27/12/2026 08:00:00'),
       (9532, 95, 'obterItensRota', '/ravex/rotas/:id_rota/itens', NULL, 0, NULL),
       (9533, 95, 'cancelarRota', '/ravex/roteiros/:roteiro_integracao_ravex/cancelar', NULL, 0, NULL),
       (9534, 95, 'cancelarPedido', '/ravex/roteiros/:roteiro_integracao_ravex/pedidos/cancelar', NULL, 0, NULL);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio)
VALUES (970401, 970401, 95, 96901, 'A', NULL), (970402, 970402, 95, 96902, 'A', NULL), (970403, 970403, 95, 96901, 'A', NULL),
       (970404, 970404, 94, 96901, 'A', NULL), (970405, 970405, 95, 96902, 'C', NULL);
