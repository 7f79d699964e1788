-- Trips over seed cte_tx2 (sown after it). Trip 81 of the CT-e's emitter: 701 by its own trip
-- order 811, 702 and 706 named by orders 812 and 813 (their own reference empty), 703 (a paper CT
-- of the manual category) by its own order 814; 705 is named by order 815 of trip 81 but its own
-- order 821 is trip 82's, so it is not trip 81's. Trip 82's emitter has another CNPJ.
-- Romaneio 5001 (master 5000) holds the notes of orders 811 and 813: CT-e 701 and 706.
-- Trip 83 of the same emitter: 704 named by its order 831.
-- Manifests: 601 of master romaneio 5000, 602 of trip 81, 603 of trip 81 not closed ('A'), 604 of
-- trip 83.
INSERT INTO tulva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj)
VALUES (9290, 'OUTRA TRANSPORTADORA', 'J', '55.444.333/0001-00');
INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente) VALUES (81, 921, 9201), (82, 921, 9290), (83, 921, 9201);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_romaneio)
VALUES (9101, 9101, '1', 'A', 99101, 5001), (9102, 9102, '1', 'A', 99102, 5001), (9103, 9103, '1', 'A', 99103, 5002);
INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, sequencial_nota_saida, id_cte_viagem_pedido, id_cte_viagem)
VALUES (NULL, 811, 9101, 811, 81), (702, 812, NULL, 812, 81), (706, 813, 9102, 813, 81), (NULL, 814, NULL, 814, 81),
       (705, 815, NULL, 815, 81), (NULL, 821, 9103, 821, 82), (704, 831, NULL, 831, 83);
UPDATE tulva_fis.cte SET id_cte_viagem_pedido = 811 WHERE id_cte = 701;
UPDATE tulva_fis.cte SET id_cte_viagem_pedido = 814, especie = 'CT', id_categoria_cte = 3 WHERE id_cte = 703;
UPDATE tulva_fis.cte SET id_cte_viagem_pedido = 821 WHERE id_cte = 705;
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre) VALUES (5000, NULL), (5001, 5000), (5002, NULL);
INSERT INTO tulva_fis.mdfe (id_mdfe, codigo_empresa, situacao, situacao_fechamento, numero_mdfe, serie, sequencial_romaneio,
    id_cte_viagem)
VALUES (601, 921, 'D', 'F', 601, '1', 5000, NULL), (602, 921, 'D', 'F', 602, '1', NULL, 81),
       (603, 921, 'D', 'A', 603, '1', NULL, 81), (604, 921, 'D', 'F', 604, '1', NULL, 83);
