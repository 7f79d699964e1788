-- The NF-e texts' golden notes: a 4.x company in the normal regime (911, Curitiba PR), a Simples
-- company (912) and a 3.x one (913); the installation LORQUEST sends box products per box.
INSERT INTO tulva.parameters (name) VALUES ('LORQUEST');
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, uf, tipo_pessoa, regime_tributario, nome_fantasia,
    logradouro, numero_endereco, bairro, codigo_municipio, cidade, cep, fone, inscricao_estadual)
VALUES (911, 'FRIGORIFICO MODELO LTDA', '78.393.592/0001-46', 'PR', 'J', 3, 'MODELO', 'RUA DAS INDUSTRIAS', '100',
        'CIC', '4106902', 'CURITIBA', '81000000', '4133330000', '9012345678'),
       (912, 'MERCEARIA SIMPLES ME', '11.222.333/0001-81', 'PR', 'J', 1, NULL, 'RUA A', '1', 'CENTRO', '4106902',
        'CURITIBA', '80000000', NULL, '9087654321'),
       (913, 'ATACADO TRES LTDA', '33.444.555/0001-81', 'SP', 'J', 3, NULL, 'AV B', 'S/N', 'SE', '3550308',
        'SAO PAULO', '01000000', NULL, '111222333444');
INSERT INTO tulva_nfe.parametros (codigo_empresa, versao_xml, identificacao_ambiente_nfe, versao_procedimento,
    id_csrt_resp_tecnico, envia_hash_resp_tecnico)
VALUES (911, '4.00', 1, 'TULVA 1.0', NULL, 0), (912, '4.00', 1, 'TULVA 1.0', NULL, 0),
       (913, '3.10', 1, 'TULVA 1.0', NULL, 0);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, consumidor_final, email)
VALUES (5001, 'SUPERMERCADO CLIENTE SA', 'J', '55.666.777/0001-81', 0, '  compras@cliente.example  '),
       (5002, 'JOSE PRODUTOR', 'F', '123.456.789-09', 1, NULL);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, placa_reboque, placa_reboque2) VALUES (801, 'AAA1111', 'bbb-2c22');
INSERT INTO tulva_fro.equipamento VALUES ('BBB2C22', 'PR');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, apuracao_quantidade_expedida,
    quantidade_embalagem)
VALUES (9001, 3001, 'LINGUICA 5KG CX', 1, 12);
INSERT INTO tulva_ven.produto_ean VALUES (3001, 911, '14', '17891000315504');
-- Sale 101: CST 00, CST 10 with ST and FCP, a box product (and three more items below); three positive instalments and a zero
-- one, two authorised readers, carrier, plate and trailer. Its totals are its six items' sums:
-- products 200 + 100 + 160 + 600 + 100 + 50; ICMS base 200 + 100 + 0 + 100, ICMS 36 + 12 + 0 + 4 and
-- the FCP 2 (the note's ICMS holds it, 54); ST 10 and FCP-ST 1 (the note's ST 11); the relief 6
-- (item 6); IPI 5; PIS 3.30 + 1.65 + 2.64 + 1.65; COFINS 15.20 + 7.60 + 12.16 + 7.60; the note
-- 1210 + 10 + 1 + 5; the instalments 426 + 0 + 400 + 400.
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, senha_chave_acesso, modelo, serie,
    numero_documento, data_emissao, data_saida_entrada, tipo_documento, forma_emissao, finalidade_emissao,
    natureza_operacao, codigo_entidade_dest, documento_dest, nome_dest, ie_dest, ind_ie_dest, logradouro_dest,
    numero_dest, bairro_dest, codigo_municipio_dest, municipio_dest, uf_dest, cep_dest, codigo_pais_dest, pais_dest,
    codigo_municipio_fg, origem, base_icms, valor_icms, valor_fcp, base_icms_st, valor_icms_st, valor_fcp_st,
    valor_produtos, valor_ipi, valor_pis, valor_cofins, valor_total, valor_tributos, valor_icms_deson, modalidade_frete,
    documento_transp, nome_transportadora, ie_transp, endereco_transp, municipio_transp, uf_transp, placa, uf_placa,
    quantidade_volumes, especie_volumes, peso_liquido, peso_bruto, sequencial_romaneio, informacoes_complementares,
    forma_pgto_sefaz)
VALUES (101, 911, '{{chave 41 2612 78393592000146 55 1 101 1 101}}', '00000101', '55', '1', 101,
        TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-01 09:00:00', 1, 1, 1, 'VENDA DE PRODUCAO', 5001,
        '55.666.777/0001-81', 'SUPERMERCADO CLIENTE SA', '1234567890', 1, 'AV CLIENTE', '500', 'BATEL', '4106902',
        'CURITIBA', 'PR', '80420000', '1058', 'BRASIL', '4106902', 'F', 400.00, 54.00, 2.00, 120.00, 11.00, 1.00,
        1210.00, 5.00, 9.24, 42.56, 1226.00, 80.00, 6.00, 0, '44.555.666/0001-81', 'TRANSPORTES RAPIDO LTDA', '9055443322',
        'ROD BR 277 KM 1', 'CURITIBA', 'PR', 'ABC1D23', 'PR', 12, 'CAIXA', 120.000, 130.500, 801,
        E'PEDIDO 77\r\nENTREGA NO PERIODO DA MANHA', '15');
INSERT INTO tulva_nfe.nota_fiscal_parcela VALUES (101, 1, DATE '2026-12-31', 426.00), (101, 2, DATE '2027-01-30', 0),
       (101, 3, DATE '2027-01-31', 400.00), (101, 4, DATE '2027-03-02', 400.00);
INSERT INTO tulva_nfe.nota_fiscal_autoriza_xml VALUES (101, 1, '99.888.777/0001-00'), (101, 2, '987.654.321-00');
INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ean, ncm, cfop,
    unidade, quantidade, valor_unitario, valor_total, origem, tag_icms, cst_icms, modalidade_bc, base_icms,
    aliquota_icms, valor_icms, valor_tributos, cst_pis, base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins,
    aliquota_cofins, valor_cofins, pedido_cliente)
VALUES (1011, 101, 1, '2001', 'PICANHA RESFRIADA', '7891000315507', '02013000', '5101', 'KG', 10, 20, 200.00, 0, '000',
        '000', 3, 200.00, 18, 36.00, 40.00, '01', 200.00, 1.65, 3.30, '01', 200.00, 7.6, 15.20, 'PC-9 '),
       (1012, 101, 2, '2002', 'LINGUICA TOSCANA', NULL, '16010000', '5401', 'KG', 5, 20, 100.00, 0, '010', '010', 3,
        100.00, 12, 12.00, 20.00, '01', 100.00, 1.65, 1.65, '01', 100.00, 7.6, 7.60, NULL),
       (1013, 101, 3, '3001', 'LINGUICA 5KG CX', '7891000315507', '16010000', '5101', 'UN', 24, 6.6666666667, 160.00, 0,
        '000', '000', 3, 0, 0, 0, 20.00, '01', 160.00, 1.65, 2.64, '01', 160.00, 7.6, 12.16, NULL);
UPDATE tulva_nfe.nota_fiscal_item SET base_fcp = 100.00, aliquota_fcp = 2, valor_fcp = 2.00, modalidade_bc_st = 4,
       mva_st = 40, base_st = 120.00, aliquota_st = 19, valor_st = 11.00, base_fcp_st = 120.00, aliquota_fcp_st = 1,
       valor_fcp_st = 1.00, tag_ipi = '07', cst_ipi = '50', enquadramento_ipi = '999', base_ipi = 100.00,
       aliquota_ipi = 5, valor_ipi = 5.00
 WHERE id_item_nota = 1012;
-- 101's other items: CST 60 (retained ST, a fuel, the destination's ICMS), 051 deferred, 040
-- relieved with its motive.
INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ncm, cfop,
    unidade, quantidade, valor_unitario, valor_total, origem, tag_icms, cst_icms, modalidade_bc, base_icms,
    aliquota_icms, valor_icms, cst_pis, cst_cofins)
VALUES (1014, 101, 4, '5001', 'OLEO DIESEL S10', '27101921', '5656', 'L', 100, 6, 600.00, 0, '060', '060', NULL, NULL,
        NULL, NULL, '04', '04'),
       (1015, 101, 5, '2003', 'COSTELA', '02012090', '5101', 'KG', 10, 10, 100.00, 0, '051', '051', 3, 100.00, 12,
        4.00, '01', '01'),
       (1016, 101, 6, '2004', 'FIGADO', '02062200', '5101', 'KG', 10, 5, 50.00, 0, '040', '040', NULL, NULL, NULL, NULL,
        '06', '06');
UPDATE tulva_nfe.nota_fiscal_item SET base_st_retido = 500.00, valor_st_retido = 60.00, aliquota_st_consumidor = 17,
       valor_icms_substituto = 25.00, codigo_anp = 820101034, descricao_anp = 'OLEO DIESEL B S10 - COMUM',
       base_uf_dest = 600.00, aliquota_fcp_uf_dest = 2, aliquota_icms_uf_dest = 18, aliquota_icms_inter = 12,
       aliquota_icms_inter_part = 100, valor_fcp_uf_dest = 12.00, valor_icms_uf_dest = 36.00, valor_icms_uf_remet = 0
 WHERE id_item_nota = 1014;
UPDATE tulva_nfe.nota_fiscal_item SET valor_icms_operacao = 12.00, percentual_diferimento = 66.6667,
       valor_icms_diferido = 8.00, base_pis = 100.00, aliquota_pis = 1.65, valor_pis = 1.65, base_cofins = 100.00,
       aliquota_cofins = 7.6, valor_cofins = 7.60
 WHERE id_item_nota = 1015;
UPDATE tulva_nfe.nota_fiscal_item SET valor_icms_deson = 6.00, motivo_deson = 9 WHERE id_item_nota = 1016;
-- Simples 102: CSOSN 101 with its credit, 300 and 900; PIS and COFINS of CST 49 (other operations) at 0.
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, senha_chave_acesso, modelo, serie,
    numero_documento, data_emissao, tipo_documento, forma_emissao, finalidade_emissao, natureza_operacao,
    documento_dest, nome_dest, ind_ie_dest, logradouro_dest, numero_dest, bairro_dest, codigo_municipio_dest,
    municipio_dest, uf_dest, cep_dest, codigo_pais_dest, pais_dest, codigo_municipio_fg, origem, base_icms, valor_icms,
    valor_produtos, valor_total, modalidade_frete, forma_pgto_sefaz)
VALUES (102, 912, '{{chave 41 2612 11222333000181 55 1 102 1 102}}', '00000102', '55', '1', 102,
        TIMESTAMP '2026-12-02 10:00:00', 1, 1, 1, 'VENDA', '123.456.789-09', 'JOSE PRODUTOR', 9, 'RUA DAS ARAUCARIAS',
        '45', 'CENTRO', '4106902', 'CURITIBA', 'PR', '80010000', '1058', 'BRASIL', '4106902', 'F', 10.00, 1.20, 60.00,
        60.00, 9, '01');
INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ncm, cfop,
    unidade, quantidade, valor_unitario, valor_total, origem, tag_icms, cst_icms, modalidade_bc, base_icms,
    aliquota_icms, valor_icms, aliquota_credito_sn, valor_credito_sn, cst_pis, cst_cofins)
VALUES (1021, 102, 1, '11', 'ARROZ 5KG', '10063021', '5102', 'UN', 2, 10, 20.00, 0, '101', '101', NULL, NULL, NULL,
        NULL, 1.25, 0.25, '49', '49'),
        (1022, 102, 2, '12', 'FEIJAO 1KG', '07133319', '5102', 'UN', 4, 5, 20.00, 0, '300', '300', NULL, NULL, NULL,
        NULL, NULL, NULL, '49', '49'),
        (1023, 102, 3, '13', 'OLEO 900ML', '15079011', '5102', 'UN', 2, 10, 20.00, 0, '900', '900', 3, 10.00, 12,
        1.20, 0, 0, '49', '49');
UPDATE tulva_nfe.nota_fiscal_item SET base_pis = 0, aliquota_pis = 0, valor_pis = 0, base_cofins = 0,
       aliquota_cofins = 0, valor_cofins = 0
 WHERE id_nota_fiscal = 102;
-- Return 103 of company 911: an authorised NF-e (190) by key, a paper note (191), a note of the
-- company's own producer entry (192, species NFP), an NFC-e and a fiscal-printer coupon; it gives back
-- 5 kg of picanha (CST 00 at 18%, PIS and COFINS by rate), its totals the item's.
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, modelo, serie,
    numero_documento, data_emissao, tipo_documento, origem, emitente, especie)
VALUES (190, 911, '{{chave 41 2611 55666777000181 55 1 990 1 990}}', 'A', '55', '1', 990, TIMESTAMP '2026-11-10 10:00:00',
        1, 'F', NULL, 'NFE'),
       (191, 911, NULL, 'A', '1', 'U', 77, TIMESTAMP '2026-10-03 10:00:00', 1, 'F', NULL, 'NF'),
       (192, 911, NULL, NULL, '4', '3', 55, TIMESTAMP '2026-09-20 10:00:00', 0, 'ES', 1, 'NFP');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, senha_chave_acesso, modelo, serie,
    numero_documento, data_emissao, tipo_documento, forma_emissao, finalidade_emissao, natureza_operacao,
    codigo_entidade_dest, documento_dest, nome_dest, ie_dest, ind_ie_dest, logradouro_dest, numero_dest, bairro_dest,
    codigo_municipio_dest, municipio_dest, uf_dest, cep_dest, codigo_pais_dest, pais_dest, codigo_municipio_fg, origem,
    base_icms, valor_icms, valor_pis, valor_cofins, valor_produtos, valor_total, modalidade_frete)
VALUES (103, 911, '{{chave 41 2612 78393592000146 55 1 103 1 103}}', '00000103', '55', '1', 103,
        TIMESTAMP '2026-12-03 10:00:00', 1, 1, 4, 'DEVOLUCAO DE COMPRA', 5001, '55.666.777/0001-81',
        'SUPERMERCADO CLIENTE SA', '1234567890', 1, 'AV CLIENTE', '500', 'BATEL', '4106902', 'CURITIBA', 'PR',
        '80420000', '1058', 'BRASIL', '4106902', 'F', 100.00, 18.00, 1.65, 7.60, 100.00, 100.00, 9);
INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ean, ncm, cfop,
    unidade, quantidade, valor_unitario, valor_total, origem, tag_icms, cst_icms, modalidade_bc, base_icms,
    aliquota_icms, valor_icms, cst_pis, base_pis, aliquota_pis, valor_pis, cst_cofins, base_cofins, aliquota_cofins,
    valor_cofins)
VALUES (1031, 103, 1, '2001', 'PICANHA RESFRIADA', '7891000315507', '02013000', '5202', 'KG', 5, 20, 100.00, 0, '000',
        '000', 3, 100.00, 18, 18.00, '01', 100.00, 1.65, 1.65, '01', 100.00, 7.6, 7.60);
INSERT INTO tulva_nfe.nota_fiscal_devolucao VALUES (103, 190), (103, 191), (103, 192);
INSERT INTO tulva_nfe.nota_fiscal_devolucao_cupom VALUES
       (103, 1, '65', NULL, NULL, '{{chave 41 2612 78393592000146 65 1 51 1 51}}'),
       (103, 2, '2D', 3, 4567, NULL);
INSERT INTO tulva_nfe.nota_fiscal_produtor VALUES
       (103, 1, NULL, 'MT', DATE '2026-08-15', NULL, '123.456.789-09', '13.123.456-7', '4', 'A1', 881);
-- Entry 104 of company 911: an imported item with its declaration and two additions; the ICMS of the
-- import on the goods and their import tax (1000 + 100 at 4%).
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, senha_chave_acesso, modelo, serie,
    numero_documento, data_emissao, tipo_documento, forma_emissao, finalidade_emissao, natureza_operacao,
    documento_dest, nome_dest, ind_ie_dest, logradouro_dest, numero_dest, bairro_dest, codigo_municipio_dest,
    municipio_dest, uf_dest, codigo_pais_dest, pais_dest, codigo_municipio_fg, origem, base_icms, valor_icms,
    valor_produtos, valor_ii, valor_total, modalidade_frete, forma_pgto_sefaz)
VALUES (104, 911, '{{chave 41 2612 78393592000146 55 1 104 1 104}}', '00000104', '55', '1', 104,
        TIMESTAMP '2026-12-04 10:00:00', 0, 1, 1, 'COMPRA PARA INDUSTRIALIZACAO', 'AR-30112233', 'PROVEEDOR SA', 9,
        'AV CORRIENTES', '1234', 'SAN NICOLAS', '9999999', 'EXTERIOR', 'EX', '0639', 'ARGENTINA', '4106902', 'ES',
        1100.00, 44.00, 1000.00, 100.00, 1100.00, 1, '90');
INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ncm, cfop,
    unidade, quantidade, valor_unitario, valor_total, origem, tag_icms, cst_icms, modalidade_bc, base_icms,
    aliquota_icms, valor_icms, base_ii, despesas_aduaneiras, valor_ii, valor_iof, numero_di, data_di,
    local_desembaraco, uf_desembaraco)
VALUES (1041, 104, 1, '4001', 'TRIPA NATURAL', '05040011', '3101', 'KG', 100, 10, 1000.00, 1, '100', '100', 3,
        1100.00, 4, 44.00, 1000.00, 0, 100.00, 0, '2612345678', DATE '2026-11-30', 'PARANAGUA', 'PR');
INSERT INTO tulva_nfe.nota_fiscal_item_adicao VALUES (1041, 1, 'FABRICA A', 0), (1041, 2, 'FABRICA B', 12.50);
UPDATE tulva_nfe.nota_fiscal_item SET via_transporte_di = 1, despesas_aduaneiras = 250.00, tipo_intermedio_di = 2,
       documento_intermediario_di = '66.777.888/0001-81', uf_intermediario_di = 'SC', exportador_di = 7001,
       ato_drawback_di = '20269999999'
 WHERE id_item_nota = 1041;
-- Indirect export 105 of company 911: an export category's sale of an order shipped in a
-- container of goods bought for export, three entry notes behind it; 10 units spread over them.
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa) VALUES (700, 700, 911);
INSERT INTO tulva_ven.container (id_container, sequencial_pedido, exportacao_indireta) VALUES (71, 700, 1);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, modelo, serie, numero_documento,
    tipo_documento, origem)
VALUES (181, 911, '{{chave 41 2611 99888777000100 55 1 1810 1 1810}}', '55', '1', 1810, 0, 'ES'),
       (182, 911, '{{chave 41 2611 99888777000100 55 1 1820 1 1820}}', '55', '1', 1820, 0, 'ES'),
       (183, 911, '{{chave 41 2611 99888777000100 55 1 1830 1 1830}}', '55', '1', 1830, 0, 'ES');
INSERT INTO tulva_ven.container_nota_entrada VALUES (71, 1, 181, '2612345001'), (71, 2, 182, '2612345002'),
       (71, 3, 183, '2612345003');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, senha_chave_acesso, modelo, serie,
    numero_documento, data_emissao, tipo_documento, forma_emissao, finalidade_emissao, natureza_operacao,
    codigo_natureza, documento_dest, nome_dest, ind_ie_dest, logradouro_dest, numero_dest, bairro_dest,
    codigo_municipio_dest, municipio_dest, uf_dest, codigo_pais_dest, pais_dest, codigo_municipio_fg, origem,
    sub_operacao, sequencial_pedido, valor_produtos, valor_total, modalidade_frete, forma_pgto_sefaz)
VALUES (105, 911, '{{chave 41 2612 78393592000146 55 1 105 1 105}}', '00000105', '55', '1', 105,
        TIMESTAMP '2026-12-05 10:00:00', 1, 1, 1, 'VENDA PARA EXPORTACAO', '7501', 'US-99887766', 'BUYER INC', 9,
        'FIFTH AVENUE', '100', 'MANHATTAN', '9999999', 'EXTERIOR', 'EX', '2496', 'ESTADOS UNIDOS', '4106902', 'F', 'EXP',
        700, 150.00, 150.00, 0, '90');
INSERT INTO tulva_nfe.nota_fiscal_comercio_exterior VALUES (105, 'PR', 'PORTO DE PARANAGUA');
INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ncm, cfop,
    unidade, quantidade, valor_unitario, valor_total, origem, tag_icms, cst_icms, drawback)
VALUES (1051, 105, 1, '2001', 'PICANHA CONGELADA', '02023000', '7501', 'KG', 10, 15, 150.00, 0, '041', '041',
        '20260000001');
-- 106 of the 3.x company: CST 00, and CST 60 with the ST retained before (3.x writes it with the
-- destination's ST at 0, as ICMSST has it); its totals the items' (products 50 + 30, ICMS the first's).
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, senha_chave_acesso, modelo, serie,
    numero_documento, data_emissao, tipo_documento, forma_emissao, finalidade_emissao, forma_pagamento,
    natureza_operacao, documento_dest, nome_dest, ind_ie_dest, logradouro_dest, numero_dest, bairro_dest,
    codigo_municipio_dest, municipio_dest, uf_dest, cep_dest, codigo_pais_dest, pais_dest, codigo_municipio_fg, origem,
    base_icms, valor_icms, valor_produtos, valor_total, modalidade_frete, placa, uf_placa)
VALUES (106, 913, '{{chave 35 2612 33444555000181 55 1 106 1 106}}', '00000106', '55', '1', 106,
        TIMESTAMP '2026-12-06 10:00:00', 1, 1, 1, 1, 'VENDA', '55.666.777/0001-81', 'SUPERMERCADO CLIENTE SA', 9,
        'AV CLIENTE', '500', 'BATEL', '4106902', 'CURITIBA', 'PR', '80420000', '1058', 'BRASIL', '3550308', 'F', 50.00,
        6.00, 80.00, 80.00, 0, 'XYZ9988', 'SP');
INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ean, ncm, cfop,
    unidade, quantidade, valor_unitario, valor_total, origem, tag_icms, cst_icms, modalidade_bc, base_icms,
    aliquota_icms, valor_icms)
VALUES (1061, 106, 1, '9', 'CARNE MOIDA', NULL, '02013000', '6101', 'KG', 5, 10, 50.00, 0, '000', '000', 3, 50.00,
        12, 6.00),
       (1062, 106, 2, '10', 'LINGUICA CALABRESA', NULL, '16010000', '6403', 'KG', 2, 15, 30.00, 0, '060', '060', NULL,
        NULL, NULL, NULL);
UPDATE tulva_nfe.nota_fiscal_item SET base_st = 36.00, valor_st = 4.32 WHERE id_item_nota = 1062;
