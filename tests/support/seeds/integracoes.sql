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
