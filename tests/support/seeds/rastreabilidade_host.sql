-- The traceability road through the host, after `empresa` and `nfe_host`: company 1 is put on the
-- traceability service by the test itself (its login, notices to "rastreio@empresa1.com.br" and the
-- stand-in's address, for the road only). Open romaneio 9791 of
-- 14/03/2026 with order 9791 of customer 9791 "Empório Rastreado Ltda" (55.666.777/0001-90, takes
-- part) and outgoing note 9791 (invoiced), whose NF-e (model 55, series 1) is in editing. Its
-- boxes: 979101 (product 9791, 97910 "PICANHA BOVINA RESFRIADA", EAN 7894561230017 of standard
-- '13' for company 1; 11.25, made 12/03/2026 09:30, slaughter 10/03/2026, SIF 1111, pallet 97) and
-- 979102 (same product, 1,250.5, made 12/03 09:45, same slaughter and SIF, no pallet), both of
-- production table 9791 "TRASEIRO" (order 9791 of slaughter 10/03/2026, SIF 1111), which consumed
-- nothing: the order's document has no entries.
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, cgc_matriz, ativo_safe_trace, cidade, uf)
VALUES (9791, 'Empório Rastreado Ltda', 'J', '55.666.777/0001-90', NULL, 1, 'Campo Grande', 'MS');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra)
VALUES (9791, 97910, 'PICANHA BOVINA RESFRIADA', '7890000097910');
INSERT INTO tulva_ven.produto_ean (codigo_produto, codigo_empresa, padrao, ean) VALUES (97910, 1, '13', '7894561230017');
INSERT INTO tulva_pcp.familia (id_familia, descricao) VALUES (9791, 'TRASEIRO');
INSERT INTO tulva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao, id_familia) VALUES (9791, 1, 'D', '2026-03-12', 9791);
INSERT INTO tulva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, data_abate, codigo_sif)
VALUES (9791, 9791, 9791, '2026-03-10', 1111);
INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, peso, data_producao, data_abate, id_pallet_expedicao,
                                    id_tabela_pcp, id_ordem_producao, id_item_recepcao_produto)
VALUES (979101, 979101, 1111, 11.25, '2026-03-12 09:30:00', '2026-03-10', 97, 9791, 9791, NULL),
       (979102, 979102, 1111, 1250.5, '2026-03-12 09:45:00', '2026-03-10', NULL, 9791, 9791, NULL);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
VALUES (9791, 1, '2026-03-14', NULL, 'MSR7T91');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao, sequencial_romaneio, reentrega)
VALUES (9791, 97910, 1, 9791, '2026-03-13', 'F', 9791, 0);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9791, 9791);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso)
VALUES (979101, 9791, 9791, 2, 1261.75);
INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, sequencial_produto, quantidade)
VALUES (979101, 979101, 979101, 11.25, 979101, 9791, 1), (979102, 979101, 979102, 1250.5, 979102, 9791, 1);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido, codigo_cliente,
                                  sequencial_romaneio, codigo_empresa, data_emissao)
VALUES (9791, 9791, '1', 'I', 9791, 9791, 9791, 9791, 1, '2026-03-14');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
VALUES (9791, 1, 'D', 1, 1, 'NFE', '1', 9791, '{{chave 50 2603 12345678000190 55 1 9791 1 9791}}', 'Empório Rastreado Ltda', 9791,
        1261.75, '2026-03-14 08:00:00');
