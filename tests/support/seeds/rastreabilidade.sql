-- Traceability: company 16 "Frigorífico Rastreado Ltda" (CNPJ 16.161.616/0001-61, SIF 1616,
-- Campo Grande MS) on the service (login "rastreio16", password "senha-rastreio-16", notices to
-- "rastreio@frigorifico16.com.br"; the address is each test's stand-in), load 1650 of 10/03/2026.
-- Customers: 1601 "Mercado Rastreado Ltda" (33.444.555/0001-81, takes part), 1602 "Filial
-- Rastreada" (CNPJ 33.444.555/0002-62 of the same group, CGC_MATRIZ 1601's, does not take part),
-- 1603 "Casa Fora do Grupo" (44.555.666/0001-08, no part, no group): its order 1660 is left out.
-- Products: 1601 (16010 "CONTRA FILE BOVINO RESFRIADO A VACUO", EAN 7891234567895 of standard
-- '13' for company 16, another of '14'), 1602 (16020 "ALCATRA", no EAN, bar code 7890000016020).
--
-- Cattle: property 1601 "Fazenda Boa Vista" (no CNPJ; owner 1601 "José Pecuarista", CPF
-- 123.456.789-09; NIRF 1234567-8, CAR MS-5002704-ABCD, code 501, postal code 79000-160 of Campo
-- Grande MS at -20.4428, -54.6464), purchase order 1601, receptions 1601 (producer note 880, GTA
-- 334455, species BOVINO) and 1603 (note 912, GTA 334400, species BUBALINO); property 1602 "Fazenda
-- Horizonte" (CNPJ 22.333.444/0001-05, code 502, no postal code), purchase order 1602, reception
-- 1602 (note 45, GTA 7788, BOVINO). Slaughter batches 1601 (02/03/2026, number 12, order 1601)
-- and 1602 (03/03/2026, number 13, order 1602); slaughter records 1601 (sequence 101, male, 4
-- teeth, hot weights 130.25 and 128.5, "Mediana") and 1602 (102, female, 2 teeth, 1234.5 and
-- 99.125, "Uniforme"), both of company 16. Quarters: 1601 (record 1601, band 1), 1602 (1601, band
-- 2), 1603 (1602, band 1), 1605 (1602, band 2); 1604 came in a product reception (item 1601) from
-- unit 26, whose link is UNIDADE_DOIS: its record 2601 is in that unit's database
-- (rastreabilidade_unidade.sql).
-- Production tables (family): 1601 "TRASEIRO" deboned quarters 1601 (weighing 1601, 04/03/2026
-- 08:15) and 1602 (1602, 08:20); 1602 "DIANTEIRO" quarter 1603 (1603, 05/03 09:00); 1603
-- "TRASEIRO" the received quarter 1604 (1604, 05/03 10:00); 1604 "DIANTEIRO" an intermediate cut
-- (weighing 1605 without slaughter record, batch 16105) made by table 1605 "TRASEIRO" from quarter
-- 1605 (weighing 1606, 06/03 07:00); 1606 "DIANTEIRO" consumed nothing. Production orders 1601 of
-- table 1601 (slaughter 01/03/2026, SIF 1618), 1602 of 1602 (no date, SIF 1619), 1603 to 1606.
--
-- Orders of load 1650:
-- - 1610 (customer 1601): notes 161001 (authorised) and 161002 (cancelled); boxes 9001 (product
--   1601, 12.5, made 04/03 10:30, slaughter 02/03, SIF 1616, pallet 77, table 1601), 9002 (1601,
--   0.25, 04/03 10:45, no slaughter date, table 1601) and 1234567890123456789 (1602, 1234.5,
--   05/03 11:00, slaughter 03/03, table 1602): each box twice; entries the quarters 1601, 1602
--   and 1603.
-- - 1620 (customer 1602): note 162001; box 9004 (1601, 20, table 1603: its entry through the
--   link) and box 9006 (1601, 15.75, came in with reception item 1602: slaughter 21/02/2026, SIF
--   2626; no table).
-- - 1630 (customer 1601): note 163001; box 9005 (1601, 18.3, table 1604): its entry is quarter
--   1605 through the intermediate cut of table 1605.
-- - 1640 (customer 1601): note 164001; box 9007 (1602, 9, table 1606): no entries.
-- - 1660 (customer 1603): note 166001, left out.
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, id_cidade, codigo, codigo_municipio_ibge, latitude, longitude)
VALUES (1601, 'Campo Grande', 'MS', 1601, 1601, 5002704, '-20.4428', '-54.6464');
INSERT INTO tulva_fin.cep (cep, codigo_cidade, logradouro, bairro) VALUES ('79000-160', 1601, 'Rua das Boiadas', 'Centro');
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep, sif)
VALUES (16, 'Frigorífico Rastreado Ltda', '16.161.616/0001-61', 'J', 'Rua das Boiadas', '16', 'Centro', 'Campo Grande', 'MS', '79000-160', '1616');
INSERT INTO tulva_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace, host_safe_trace, usuario_safe_trace,
                                  senha_safe_trace, destinatario_safe_trace)
VALUES (16, 1, 'http://127.0.0.1:9/safetrace', '127.0.0.1', ' rastreio16 ', ' senha-rastreio-16 ', 'rastreio@frigorifico16.com.br');

INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, cgc_matriz, ativo_safe_trace, cidade, uf)
VALUES (1601, 'Mercado Rastreado Ltda', 'J', '33.444.555/0001-81', NULL, 1, 'Campo Grande', 'MS'),
       (1602, 'Filial Rastreada', 'J', '33.444.555/0002-62', '33.444.555/0001-81', 0, 'Campo Grande', 'MS'),
       (1603, 'Casa Fora do Grupo', 'J', '44.555.666/0001-08', NULL, 0, 'Campo Grande', 'MS');

INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra)
VALUES (1601, 16010, 'CONTRA FILE BOVINO RESFRIADO A VACUO', '7890000016010'),
       (1602, 16020, 'ALCATRA', '7890000016020');
INSERT INTO tulva_ven.produto_ean (codigo_produto, codigo_empresa, padrao, ean)
VALUES (16010, 16, '13', '7891234567895'), (16010, 16, '14', '17891234567892');

-- The cattle side.
INSERT INTO tulva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (1601, 'José Pecuarista', '123.456.789-09'),
                                                                   (1602, 'Horizonte Agropecuária', '22.333.444/0001-05');
INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_entidade, nome, descricao, cnpj, id_propriedade_rural, nirf, numero_car, cep)
VALUES (1601, 1601, 'Boa Vista', 'Fazenda Boa Vista', NULL, 501, '1234567-8', 'MS-5002704-ABCD', '79000-160'),
       (1602, 1602, 'Horizonte', 'Fazenda Horizonte', '22.333.444/0001-05', 502, NULL, NULL, NULL);
INSERT INTO tulva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade_rural)
VALUES (1601, 16, 1601), (1602, 16, 1602);
INSERT INTO tulva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (1601, 1601), (1603, 1601), (1602, 1602);
INSERT INTO tulva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, sequencial_propriedade_rural, numero, id_recebimento_gado)
VALUES (1601, 1601, 1601, 880, 1601), (1602, 1601, 1601, 912, 1603), (1603, 1602, 1602, 45, 1602);
INSERT INTO tulva_pec.gta (id_gta, id_recebimento_gado, numero) VALUES (1601, 1601, 334455), (1602, 1603, 334400), (1603, 1602, 7788);
INSERT INTO tulva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1601, 'BOVINO'), (1602, 'BUBALINO');
INSERT INTO tulva_pec.especie_gado (codigo_especie, descricao, id_grupo_especie) VALUES (1601, 'BOI', 1601), (1602, 'BÚFALO', 1602);
INSERT INTO tulva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, codigo_especie)
VALUES (1601, 1601, 1601), (1602, 1603, 1602), (1603, 1602, 1601);
INSERT INTO tulva_pec.lote_abate (id_lote_abate, data_abate, sequencia, id_ordem_compra_gado)
VALUES (1601, '2026-03-02', 12, 1601), (1602, '2026-03-03', 13, 1602);
INSERT INTO tulva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1601, 'Mediana'), (1602, 'Uniforme');
INSERT INTO tulva_pec.registro_abate (id_registro_abate, especie, sequencia_abate, data_abate, codigo_empresa, id_lote_abate, sexo, numero_dentes)
VALUES (1601, 'BOI', 101, '2026-03-02', 16, 1601, 'M', 4), (1602, 'BOI', 102, '2026-03-03', 16, 1602, 'F', 2);
INSERT INTO tulva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2, id_qualidade_carcaca)
VALUES (1601, 1601, 130.25, 128.5, 1601), (1602, 1602, 1234.5, 99.125, 1602);
INSERT INTO tulva_pcp.quarteio (id_quarteio, id_registro_abate, banda)
VALUES (1601, 1601, 1), (1602, 1601, 2), (1603, 1602, 1), (1604, 2601, 1), (1605, 1602, 2);

-- The unit the received quarter came from.
INSERT INTO tulva.unidade (codigo_empresa, dblink) VALUES (26, 'UNIDADE_DOIS');
INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao) VALUES (1601, 16, '2026-03-04');
INSERT INTO tulva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso, data_abate, codigo_sif)
VALUES (1601, 1601, 1601, 1, 60, '2026-02-20', 2626), (1602, 1601, 1601, 1, 15.75, '2026-02-21', 2626);
INSERT INTO tulva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, numero_caixa, id_item_recepcao_produto, codigo_empresa_origem)
VALUES (1601, 1620, 9104, 1601, 26);

-- Production.
INSERT INTO tulva_pcp.familia (id_familia, descricao) VALUES (1601, 'TRASEIRO'), (1602, 'DIANTEIRO');
INSERT INTO tulva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao, id_familia)
VALUES (1601, 16, 'D', '2026-03-04', 1601), (1602, 16, 'D', '2026-03-05', 1602), (1603, 16, 'D', '2026-03-05', 1601),
       (1604, 16, 'D', '2026-03-06', 1602), (1605, 16, 'D', '2026-03-06', 1601), (1606, 16, 'D', '2026-03-07', 1602);
INSERT INTO tulva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, data_abate, codigo_sif)
VALUES (1601, 1601, 1601, '2026-03-01', 1618), (1602, 1602, 1602, NULL, 1619), (1603, 1603, 1601, NULL, 1616),
       (1604, 1604, 1601, NULL, 1616), (1605, 1605, 1601, NULL, 1616), (1606, 1606, 1602, NULL, 1616);
-- The batches consumed: quarters, the received quarter, the intermediate cut.
INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, peso, id_quarteio, id_tabela_pcp, id_item_recepcao_produto)
VALUES (16101, 9101, 1616, 60, 1601, NULL, NULL), (16102, 9102, 1616, 59, 1602, NULL, NULL), (16103, 9103, 1616, 61, 1603, NULL, NULL),
       (16104, 9104, 2626, 60, 1604, NULL, 1601), (16105, 9105, 1616, 30, NULL, 1605, NULL), (16106, 9106, 1616, 58, 1605, NULL, NULL);
INSERT INTO tulva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, id_lote_entrada, id_registro_abate, data_movimento)
VALUES (1601, 1601, 60, 16101, 1601, '2026-03-04 08:15:00'), (1602, 1601, 59, 16102, 1601, '2026-03-04 08:20:00'),
       (1603, 1602, 61, 16103, 1602, '2026-03-05 09:00:00'), (1604, 1603, 60, 16104, 2601, '2026-03-05 10:00:00'),
       (1605, 1604, 30, 16105, NULL, '2026-03-06 12:00:00'), (1606, 1605, 58, 16106, 1602, '2026-03-06 07:00:00');
-- The boxes shipped.
INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, peso, data_producao, data_abate, id_pallet_expedicao,
                                    id_tabela_pcp, id_ordem_producao, id_item_recepcao_produto)
VALUES (16201, 9001, 1616, 12.5, '2026-03-04 10:30:00', '2026-03-02', 77, 1601, 1601, NULL),
       (16202, 9002, 1616, 0.25, '2026-03-04 10:45:00', NULL, NULL, 1601, 1601, NULL),
       (16203, 1234567890123456789, 1616, 1234.5, '2026-03-05 11:00:00', '2026-03-03', 78, 1602, 1602, NULL),
       (16204, 9004, 1616, 20, '2026-03-05 12:00:00', NULL, 78, 1603, 1603, NULL),
       (16205, 9005, 1616, 18.3, '2026-03-06 13:00:00', NULL, 79, 1604, 1604, NULL),
       (16206, 9006, 2626, 15.75, '2026-03-04 09:00:00', NULL, 79, NULL, NULL, 1602),
       (16207, 9007, 1616, 9, '2026-03-07 08:00:00', NULL, 80, 1606, 1606, NULL),
       (16208, 9008, 1616, 5, '2026-03-07 08:30:00', NULL, 80, 1606, 1606, NULL);

-- Load 1650 and its orders, items, boxes reserved and notes.
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (1650, 16, '2026-03-10');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao, sequencial_romaneio)
VALUES (1610, 1610, 16, 1601, '2026-03-08', 'F', 1650), (1620, 1620, 16, 1602, '2026-03-08', 'F', 1650),
       (1630, 1630, 16, 1601, '2026-03-08', 'F', 1650), (1640, 1640, 16, 1601, '2026-03-08', 'F', 1650),
       (1660, 1660, 16, 1603, '2026-03-08', 'F', 1650);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso)
VALUES (16101, 1610, 1601, 2, 12.75), (16102, 1610, 1602, 1, 1234.5), (16201, 1620, 1601, 2, 35.75),
       (16301, 1630, 1601, 1, 18.3), (16401, 1640, 1602, 1, 9), (16601, 1660, 1602, 1, 5);
INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, sequencial_produto, quantidade)
VALUES (16201, 16101, 16201, 12.5, 9001, 1601, 1), (16202, 16101, 16202, 0.25, 9002, 1601, 1),
       (16203, 16102, 16203, 1234.5, 1234567890123456789, 1602, 1), (16204, 16201, 16204, 20, 9004, 1601, 1),
       (16206, 16201, 16206, 15.75, 9006, 1601, 1), (16205, 16301, 16205, 18.3, 9005, 1601, 1),
       (16207, 16401, 16207, 9, 9007, 1602, 1), (16208, 16601, 16208, 5, 9008, 1602, 1);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido, codigo_cliente, sequencial_romaneio, codigo_empresa, data_emissao)
VALUES (161001, 161001, '1', 'I', 1610, 1601, 1650, 16, '2026-03-10'), (161002, 161002, '1', 'C', 1610, 1601, 1650, 16, '2026-03-10'),
       (162001, 162001, '1', 'I', 1620, 1602, 1650, 16, '2026-03-10'), (163001, 163001, '1', 'I', 1630, 1601, 1650, 16, '2026-03-10'),
       (164001, 164001, '1', 'I', 1640, 1601, 1650, 16, '2026-03-10'), (166001, 166001, '1', 'I', 1660, 1603, 1650, 16, '2026-03-10');
