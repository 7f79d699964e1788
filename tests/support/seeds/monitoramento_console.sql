-- Romaneios of company 1 for the monitoring console's routing steps (after `integracoes`):
-- 9301, not sent, with orders 930101 and 930102 on route 501 (POIs 11 and 12) and 930103 on route
-- 502 (POI 21); 9302, whose first order 930201 has no route id nor POI.
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, status_monitoramento)
VALUES (9301, 1, '2026-12-01', NULL),
       (9302, 1, '2026-12-01', NULL);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, situacao, sequencial_romaneio,
                              rota_monitoramento_id, rota_monitoramento_poi)
VALUES (930101, 930101, 1, 'F', 9301, 501, '11'),
       (930102, 930102, 1, 'F', 9301, 501, '12'),
       (930103, 930103, 1, 'F', 9301, 502, '21'),
       (930201, 930201, 1, 'F', 9302, NULL, NULL);
