-- Outgoing invoicing's romaneios (after `empresa`, `empresa_permitida` and `titulos_receber`):
-- company 1's open romaneios 81 (orders 811 and 812) and 82 (order 821, grouped under master 81,
-- waiting for monitoring "P"); 83 is closed and 84 of company 3, neither listed. Notes: 8101
-- (number 5001, order 811, generated, agent 31, charge species 31, 1500,00, NF-e authorised, on
-- manifest 91) with its title 8111 "5001-1" of 750,00; 8102 (5002, order 812, cancelled, no agent,
-- its NF-e in editing); 8201 (5003, order 821, printed, no charge species, NF-e authorised, on
-- manifest 92). Charge species 31 carries title species 31 "DM" and commitment 1; company 1 last
-- printed form 5002.
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, marchant, distribuir,
                                tipo_romaneio, placa_veiculo, sequencial_romaneio_mestre, status_monitoramento, data_baixa)
VALUES (81, 1, '2026-03-10', 'E', 0, 'N', 'N', 'ABC1D23', NULL, NULL, NULL),
       (82, 1, '2026-03-11', NULL, 1, 'C', 'N', 'XYZ9K87', 81, 'P', NULL),
       (83, 1, '2026-03-01', NULL, 0, 'N', 'N', NULL, NULL, NULL, '2026-03-02'),
       (84, 3, '2026-03-10', NULL, 0, 'N', 'N', NULL, NULL, NULL, NULL);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              data_emissao, situacao)
VALUES (811, 70811, 1, 31, 31, '2026-03-09', 'F'), (812, 70812, 1, 32, NULL, '2026-03-09', 'F'),
       (821, 70821, 1, 31, 31, '2026-03-10', 'F'), (831, 70831, 1, 31, 31, '2026-03-01', 'F');
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
VALUES (81, 811), (81, 812), (82, 821), (83, 831);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, especie, serie, numero_documento,
                                   nome_dest, valor_total)
VALUES (8101, 1, 'A', 1, 'NFE', '1', 5001, 'ALFA', 1500), (8102, 1, 'D', 1, 'NFE', '1', 5002, 'BETA', 200),
       (8201, 1, 'A', 1, 'NFE', '1', 5003, 'ALFA', 300);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, id_nota_fiscal, sequencial_pedido,
                                  codigo_empresa, codigo_cliente, codigo_representante, id_especie_cobranca, valor_total_nota,
                                  data_emissao, data_saida)
VALUES (8101, 5001, '1', 'NFE', 'G', 8101, 811, 1, 31, 31, 31, 1500, '2026-03-10', '2026-03-10'),
       (8102, 5002, '1', 'NFE', 'C', 8102, 812, 1, 32, NULL, 31, 200, '2026-03-10', '2026-03-10'),
       (8201, 5003, '1', 'NFE', 'I', 8201, 821, 1, 31, 31, NULL, 300, '2026-03-11', '2026-03-11');
INSERT INTO tulva_fis.mdfe (id_mdfe, situacao) VALUES (91, 'F'), (92, 'F');
INSERT INTO tulva_fis.mdfe_documento (id_mdfe, id_nota_fiscal) VALUES (91, 8101), (92, 8201);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente,
                                      codigo_representante, data_emissao, data_vencimento, data_vencimento_original, valor,
                                      sequencial_especie_titulo, id_especie_cobranca, codigo_empenho, codigo_indice, origem)
VALUES (8111, 1, 1, '5001-1', 31, 31, '2026-03-10', '2026-04-10', '2026-04-10', 750, 31, 31, 1, 1, 'F');
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (8111, 8101, 811);
UPDATE tulva_fin.especie_cobranca SET sequencial_especie_titulo = 31, codigo_empenho = 1 WHERE id_especie_cobranca = 31;
INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 5002);
INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, tipo_ambiente) VALUES (1, 0, 1)
  ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 0, tipo_ambiente = 1;
