-- The integration registry the tests and roads start from: API 91 "TelvarroWebhooks" (its URL
-- with a trailing "/" at a closed port, pointed at a stand-in by the test; the Basic login
-- "webhook-teste" with blanks around it, as the registry may hold it) with its operation 911
-- "Reclassificacao" at "api/webhooks/reclassificacao"; API 92 "Roteirizador", enabled, holding
-- only its operation 921 "Rota".
INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (91, 'TelvarroWebhooks', 'http://127.0.0.1:9/', ' webhook-teste ', 'senha-webhook-teste'),
       (92, 'Roteirizador', 'http://127.0.0.1:9', 'roteirizador', 'senha-roteirizador');
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico)
VALUES (911, 91, 'Reclassificacao', 'api/webhooks/reclassificacao', NULL, 0),
       (921, 92, 'Rota', 'rotas', 5, 0);

-- The trip-monitoring console's three services, each at a closed port until a test points it at
-- its stand-in, with its "Authenticate" login: API 93 "Pathfind" (layout "P": operator "OPER93",
-- the user's "uuid" as its password) and its routing and release resources, API 94 "Trafegus"
-- (layout "T", Basic) and API 95 "Ravex" (layout "X", password grant). The paths carry their own
-- separator and the route's ":idRoute": the console puts nothing between URL and path.
INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)
VALUES (93, 'Pathfind', 'http://127.0.0.1:9', 'usuario-pathfind', 'uuid-pathfind-teste', 'OPER93'),
       (94, 'Trafegus', 'http://127.0.0.1:9', 'usuario-trafegus', 'senha-trafegus-teste', NULL),
       (95, 'Ravex', 'http://127.0.0.1:9', 'usuario-ravex', 'senha-ravex-teste', NULL);
INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          frequencia, resolve_automatico)
VALUES (931, 93, 'Authenticate', '/api/autenticacao', NULL, 0),
       (932, 93, 'confirmarCarregamento', '/api/carregamento/confirmar', NULL, 0),
       (933, 93, 'consultarliberacaoViagem', '/api/viagem/:idRoute/liberar', NULL, 0),
       (934, 93, 'liberarViagem', '/api/viagem/:idRoute/liberar', NULL, 0),
       (935, 93, 'consultaliberacaoViagem', '/api/viagem/:idRoute/liberacao', NULL, 0),
       (936, 93, 'reverterliberacaoViagem', '/api/viagem/:idRoute/reverter', NULL, 0),
       (941, 94, 'Authenticate', '/ws/autenticacao', NULL, 0),
       (951, 95, 'Authenticate', '/oauth/token', NULL, 0);
