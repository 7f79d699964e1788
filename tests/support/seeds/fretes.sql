-- Road freight bills (after `empresa`): company 1 with its freight supplier 1601 (no CT-e, its own
-- numbering, ICMS paid by the taker, outgoing-freight category 1601 of series "A1"), company 16
-- without a freight supplier (shared numbering), both permitted to the test login; the parties'
-- entities of the login's entity setup (16011 company 1 itself in Campo Grande, 16012 a customer in
-- São Paulo, 16013 a customer of type "E" in Dourados, 16014 a consignee, 16015 a cattle producer
-- with his rural property 1601 "FAZENDA BOA VISTA" in Dourados), the driver 1601, the carrier 1601,
-- the fleet's vehicles 1601 (with RNTRC) and 1602 (without), trip 1601 of vehicle 1601 and driver
-- 1601, cargo natures 1601-1603 (1603 inactive), prices 1601-1602 of company 1 and 1603 of company
-- 16, CFOPs 5353 and 6353 (and 1353, an entry one) with the freight CFOPs MS-MS and MS-SP, tax
-- situations "00" and "20" (with reduction).
-- Romaneio 1631 (notes 16311 "7001" and 16312 "7002" of customer 16012, both with their bills) and
-- 1632 (notes 16321-16323). Bills of company 1: 16101 (101, pending), 16102 (102, printed, its
-- receivable title 16102), 16103 (103, cancelled, sender by the rural property), 16104 (104,
-- printed and released, its entry note 16104), 16105 (105, released, CT-e authorised); of company
-- 16: 16106 (1, pending, a paper note of model 1A). Each bill carries its note; its totals are the
-- sums of its values, its ICMS 12 % of its base (in company 1's totals, not in company 16's).
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
VALUES (16, 'Distribuidora Dezesseis Ltda', '16.161.616/0001-84', 'J', 'Rua das Palmeiras', '160', 'Centro', 'Dourados', 'MS',
        '79816-001')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 1), (tulva.usuario_banco(), 16) ON CONFLICT DO NOTHING;
INSERT INTO tulva_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL'), ('SP', 'SAO PAULO') ON CONFLICT (uf) DO NOTHING;
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf)
VALUES (16001, 'CAMPO GRANDE', 'MS'), (16002, 'SÃO PAULO', 'SP'), (16003, 'DOURADOS', 'MS');
INSERT INTO tulva_fin.cep (cep, codigo_cidade)
VALUES ('79016-001', 16001), ('01016-001', 16002), ('79816-001', 16003), ('79816-002', 16003);

INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, cpf_cnpj, tipo_entidade, rg_inscricao, endereco, numero, bairro, cidade,
                                uf, cep, fone)
VALUES (16001, 'Transportes Pantanal Ltda', 1, '16.001.000/0001-46', 'J', '283016001', 'Rodovia BR-163', 'km 10', 'Distrito',
        'Campo Grande', 'MS', '79016-001', '6733331601'),
       (16011, 'Frigorífico Teste Ltda', 1, '12.345.678/0001-90', 'J', '283000001', 'Rua A', '10', 'Centro', 'Campo Grande', 'MS',
        '79016-001', '6733330001'),
       (16012, 'Casa de Carnes Paulista Ltda', 1, '16.012.000/0001-41', 'J', '110016012', 'Av. Paulista', '1600', 'Bela Vista',
        'São Paulo', 'SP', '01016-001', '1133331612'),
       (16013, 'Empório Dourados', 1, '16.013.000/0001-66', 'E', '283016013', 'Rua Hayel Bon Faker', '1613', 'Centro', 'Dourados',
        'MS', '79816-001', '6734331613'),
       (16014, 'Atacado Consignatário Ltda', 1, '16.014.000/0001-80', 'J', '110016014', 'Rua Voluntários da Pátria', '1614',
        'Santana', 'São Paulo', 'SP', '01016-001', '1133331614'),
       (16015, 'José Pecuarista', 1, '160.150.002-52', 'F', '1601500', 'Estrada Vicinal', 's/n', 'Zona Rural', 'Dourados', 'MS',
        '79816-002', '6799991615'),
       (16021, 'João da Silva Motorista', 1, '160.210.001-29', 'F', '1602100', 'Rua B', '21', 'Centro', 'Campo Grande', 'MS',
        '79016-001', '6799991621');
INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_entidade, nome, inscricao_produtor, endereco, numero, cep,
                                         cnpj)
VALUES (1601, 16015, 'FAZENDA BOA VISTA', '28.300.123-4', 'Estrada Vicinal', 's/n', '79816-002', '16.015.000/0001-03');
INSERT INTO tulva_ven.setup_entidade (id_setup_entidade, username) VALUES (1601, tulva.usuario_banco());
INSERT INTO tulva_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES (1601, 1);
INSERT INTO tulva_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
VALUES (16011, 1), (16012, 1), (16013, 1), (16014, 1), (16015, 1), (16001, 2);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, cidade, uf, cep, id_entidade)
VALUES (16012, 'Casa de Carnes Paulista Ltda', 'J', '16.012.000/0001-41', 'Av. Paulista', '1600', 'São Paulo', 'SP', '01016-001',
        16012),
       (16013, 'Empório Dourados', 'J', '16.013.000/0001-66', 'Rua Hayel Bon Faker', '1613', 'Dourados', 'MS', '79816-001', 16013);

-- The freight supplier, the company's parameters and category.
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, cidade, uf)
VALUES (1601, 16001, 'Transportes Pantanal Ltda', 'J', '16.001.000/0001-46', 'Campo Grande', 'MS');
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, registro_70)
VALUES (1601, 'SAÍDA DE FRETE', 'A1', 0);
INSERT INTO tulva_ven.parametros (codigo_empresa, fornecedor_frete, fornecedor_titulo_frete, serie, observacao_ctrc,
                                  icms_pago_tomador, especie_nota_frete, serie_nota_frete, controla_ctrc_empresa, utiliza_cte,
                                  identificacao_ambiente_cte, serie_cte, categoria_frete_saida, gerar_receber_frete_terceiro)
VALUES (1, 1601, 1601, 'U', 'MERCADORIA TRANSPORTADA SOB RESPONSABILIDADE DO TRANSPORTADOR', 1, 'CTRC', 'U', 1, 0, 2, '1', 1601, 0),
       (16, NULL, NULL, 'U', NULL, 0, NULL, NULL, 0, 0, 2, '1', NULL, 0)
ON CONFLICT (codigo_empresa) DO UPDATE
   SET fornecedor_frete = excluded.fornecedor_frete, fornecedor_titulo_frete = excluded.fornecedor_titulo_frete,
       serie = excluded.serie, observacao_ctrc = excluded.observacao_ctrc, icms_pago_tomador = excluded.icms_pago_tomador,
       especie_nota_frete = excluded.especie_nota_frete, serie_nota_frete = excluded.serie_nota_frete,
       controla_ctrc_empresa = excluded.controla_ctrc_empresa, utiliza_cte = excluded.utiliza_cte,
       identificacao_ambiente_cte = excluded.identificacao_ambiente_cte, serie_cte = excluded.serie_cte,
       categoria_frete_saida = excluded.categoria_frete_saida, gerar_receber_frete_terceiro = excluded.gerar_receber_frete_terceiro;

-- CFOPs, tax situations, cargo natures and prices.
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao, nome)
VALUES (5353, 'PRESTACAO DE SERVICO DE TRANSPORTE ESTADUAL', 'S', 'FRETE DENTRO DO ESTADO'),
       (6353, 'PRESTACAO DE SERVICO DE TRANSPORTE INTERESTADUAL', 'S', 'FRETE PARA OUTRO ESTADO'),
       (1353, 'AQUISICAO DE SERVICO DE TRANSPORTE', 'E', 'FRETE DE ENTRADA')
ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = excluded.operacao, nome = excluded.nome;
INSERT INTO tulva_ven.natureza_operacao_frete (id_natureza_operacao_frete, uf_remetente, uf_destinatario, codigo_natureza_operacao)
VALUES (1601, 'MS', 'MS', 5353), (1602, 'MS', 'SP', 6353);
INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_reducao)
VALUES ('00', 'TRIBUTADA INTEGRALMENTE', 0), ('20', 'COM REDUCAO DE BASE DE CALCULO', 1)
ON CONFLICT (codigo) DO UPDATE SET codigo_tipo_reducao = excluded.codigo_tipo_reducao;
INSERT INTO tulva_pec.natureza_carga (id_natureza_carga, descricao, situacao)
VALUES (1601, 'CARNE BOVINA RESFRIADA', 'A'), (1602, 'FARINHA DE CARNE E OSSO', 'A'), (1603, 'SEBO BOVINO', 'I');
INSERT INTO tulva_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio)
VALUES (1601, 1, 'SÃO PAULO', 1, 100.00, 45.50), (1602, 1, 'DOURADOS', 3, 80.00, 12.30), (1603, 16, 'CAMPO GRANDE', 1, 95.00, 0);

-- The fleet, the carrier, the driver and the trip.
INSERT INTO tulva_fro.tipo_frota (codigo_tipo, descricao) VALUES (1601, 'CAVALO MECÂNICO');
INSERT INTO tulva_fro.marca (id_marca, descricao) VALUES (1601, 'VOLVO FH 540 GLOBETROTTER');
INSERT INTO tulva_fro.equipamento (placa, uf, id_marca, codigo_equipamento, descricao_equipamento, codigo_tipo, placa_carreta, rntrc)
VALUES ('HQT 1A23', 'MS', 1601, 1601, 'VOLVO FH 6X4', 1601, 'HQT 4B56', '04567890'),
       ('NRX 2C34', 'MS', 1601, 1602, 'VOLVO FH 4X2', 1601, NULL, NULL);
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, endereco, numero, cidade, uf)
VALUES (1601, 16001, 'Transportes Pantanal Ltda', '16.001.000/0001-46', 'Rodovia BR-163', 'km 10', 'Campo Grande', 'MS');
INSERT INTO tulva_rh.funcionario (codigo_funcionario, id_entidade, cnh) VALUES (1601, 16021, '01234567890');
INSERT INTO tulva_ven.viagem_transportadora (id_viagem_transportadora, codigo_empresa, data, placa_veiculo, codigo_motorista)
VALUES (1601, 1, '2026-12-01', 'HQT 1A23', 1601);

-- The romaneios, their orders and notes (with their NF-e and items).
INSERT INTO tulva_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (1601, 'RESFRIADO'), (1602, 'CONGELADO');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, id_tipo_conservacao)
VALUES (16001, 16001, 'PICANHA BOVINA RESFRIADA', 1601), (16002, 16002, 'COSTELA BOVINA CONGELADA', 1602);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo, uf_placa,
                                sequencial_transportadora)
VALUES (1631, 1, '2026-12-01', 'E', 'HQT 1A23', 'MS', 1601), (1632, 1, '2026-12-02', NULL, 'HQT 1A23', 'MS', 1601);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao)
VALUES (16311, 163110, 1, 16012, '2026-11-30', 'F'), (16312, 163120, 1, 16012, '2026-11-30', 'F'),
       (16321, 163210, 1, 16013, '2026-12-01', 'F'), (16322, 163220, 1, 16013, '2026-12-01', 'F'),
       (16323, 163230, 1, 16013, '2026-12-01', 'F');
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
VALUES (1631, 16311), (1631, 16312), (1632, 16321), (1632, 16322), (1632, 16323);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, especie, serie, numero_documento,
                                   nome_dest, valor_total, data_emissao, chave_acesso)
VALUES (16311, 1, 'A', 1, 'NFE', '1', 7001, 'Casa de Carnes Paulista Ltda', 12500.00, '2026-12-01',
        '{{chave 50 2612 12345678000190 55 1 7001 1 7001}}'),
       (16312, 1, 'A', 1, 'NFE', '1', 7002, 'Casa de Carnes Paulista Ltda', 9000.00, '2026-12-01',
        '{{chave 50 2612 12345678000190 55 1 7002 1 7002}}'),
       (16321, 1, 'A', 1, 'NFE', '1', 7011, 'Empório Dourados', 4000.00, '2026-12-02',
        '{{chave 50 2612 12345678000190 55 1 7011 1 7011}}'),
       (16322, 1, 'A', 1, 'NFE', '1', 7012, 'Empório Dourados', 3000.00, '2026-12-02',
        '{{chave 50 2612 12345678000190 55 1 7012 1 7012}}'),
       (16323, 1, 'A', 1, 'NFE', '1', 7013, 'Empório Dourados', 2000.00, '2026-12-02',
        '{{chave 50 2612 12345678000190 55 1 7013 1 7013}}'),
       -- Company 16's note of the same number as company 1's 7001, in another series.
       (16399, 16, 'A', 1, 'NFE', '2', 7001, 'Casa de Carnes Paulista Ltda', 500.00, '2026-12-01',
        '{{chave 50 2612 16161616000184 55 2 7001 1 7001}}');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, id_nota_fiscal, sequencial_pedido,
                                  codigo_empresa, codigo_cliente, valor_total_nota, total_produtos, data_emissao, data_saida,
                                  sequencial_romaneio, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto)
VALUES (16311, 7001, '1', 'NFE', 'I', 16311, 16311, 1, 16012, 12500.00, 12500.00, '2026-12-01', '2026-12-01', 1631, 100, 'CAIXAS',
        2450, 2500),
       (16312, 7002, '1', 'NFE', 'I', 16312, 16312, 1, 16012, 9000.00, 9000.00, '2026-12-01', '2026-12-01', 1631, 72, 'CAIXAS',
        1760, 1800),
       (16321, 7011, '1', 'NFE', 'I', 16321, 16321, 1, 16013, 4000.00, 4000.00, '2026-12-02', '2026-12-02', 1632, 40, 'CAIXAS',
        980, 1000),
       (16322, 7012, '1', 'NFE', 'I', 16322, 16322, 1, 16013, 3000.00, 3000.00, '2026-12-02', '2026-12-02', 1632, 30, 'CAIXAS',
        740, 750),
       (16323, 7013, '1', 'NFE', 'I', 16323, 16323, 1, 16013, 2000.00, 2000.00, '2026-12-02', '2026-12-02', 1632, 20, 'CAIXAS',
        490, 500);
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
                                          valor_unitario, codigo_natureza_operacao)
VALUES (16311, 16311, 16001, 100, 2500, 125.00, 6101), (16312, 16312, 16002, 72, 1800, 125.00, 6101),
       (16321, 16321, 16001, 40, 1000, 100.00, 5101), (16322, 16322, 16001, 30, 750, 100.00, 5101),
       (16323, 16323, 16002, 20, 500, 100.00, 5101);

-- The bills and their notes.
INSERT INTO tulva_pec.frete_ctrc
  (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
   usuario_cancelamento, data_cancelamento, tipo_conhecimento, tipo_servico, tipo_frete, codigo_frete,
   id_entidade_remetente, propriedade_rural_remetente, id_propriedade_remetente, id_entidade_destinatario,
   propriedade_rural_destinatario, endereco_destinatario, cidade_destinatario, uf_destinatario, quempaga, id_cidade_coleta,
   id_cidade_entrega, codigo_veiculo, marca_veiculo, placa, uf_placa, placa_carreta, id_cidade_placa, codigo_motorista,
   transportadora, tipo_viagem, id_viagem_transportadora, id_natureza_carga, qtde_volumes, especie, peso_fatura, total_fatura,
   unidade_medida, sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada, emissao_nf_transportada,
   total_nf_transportada, modelo_nf_transportada, nota_propria, id_preco_frete, tipo_preco, peso_frete, valor_subtotal,
   valor_sec_cat, valor_despesas, valor_pedagio, valor_outros, base_calculo, aliquota, valor_icms, valor_total,
   situacao_tributacao_icms, codigo_natureza_operacao, responsavel_seguro, observacao, sequencial_nota_entrada, notas_manifesto)
VALUES
  (16101, 1, 101, 'A1', '2026-12-01', '2026-12-01', 'P', 0, 'D', NULL, NULL, 'N', 0, 'P', 0,
   16011, 0, NULL, 16012, 0, 'Av. Paulista 1600', 'São Paulo', 'SP', 1, 16001,
   16002, 1601, 'VOLVO FH 540 GL', 'HQT 1A23', 'MS', 'HQT 4B56', 16001, 1601,
   1601, 'I', 1601, 1601, 100, 'CAIXAS', 2500, 12500.00,
   1, 16311, 7001, '1', '2026-12-01',
   12500.00, '55', 1, 1601, 1, 2500, 250.00,
   0, 0, 45.50, 0, 295.50, 12, 35.46, 330.96,
   '00', 6353, 4, 'CARGA SEGURADA', NULL, '7001'),
  (16102, 1, 102, 'A1', '2026-12-01', '2026-12-01', 'I', 0, 'D', NULL, NULL, 'N', 0, 'P', 0,
   16011, 0, NULL, 16012, 0, 'Av. Paulista 1600', 'São Paulo', 'SP', 1, 16001,
   16002, 1601, 'VOLVO FH 540 GL', 'HQT 1A23', 'MS', 'HQT 4B56', 16001, 1601,
   1601, 'I', 1601, 1601, 72, 'CAIXAS', 1800, 9000.00,
   1, 16312, 7002, '1', '2026-12-01',
   9000.00, '55', 1, 1601, 1, 1800, 180.00,
   0, 0, 45.50, 0, 225.50, 12, 27.06, 252.56,
   '00', 6353, 4, NULL, NULL, '7002'),
  (16103, 1, 103, 'A1', '2026-12-02', '2026-12-02', 'C', 0, 'D', 'OPERADOR', '2026-12-03', 'N', 0, 'P', 0,
   16015, 1, 1601, 16013, 0, 'Rua Hayel Bon Faker 1613', 'Dourados', 'MS', 0, 16003,
   16003, 1601, 'VOLVO FH 540 GL', 'HQT 1A23', 'MS', 'HQT 4B56', 16001, 1601,
   1601, 'I', NULL, 1602, 40, 'CAIXAS', 1000, 4000.00,
   1, 16321, 7011, '1', '2026-12-02',
   4000.00, '55', 1, 1602, 3, 1000, 80.00,
   0, 0, 12.30, 0, 92.30, 12, 11.08, 103.38,
   '00', 5353, 0, NULL, NULL, '7011'),
  (16104, 1, 104, 'A1', '2026-12-02', '2026-12-02', 'I', 1, 'D', NULL, NULL, 'N', 0, 'P', 0,
   16011, 0, NULL, 16013, 0, 'Rua Hayel Bon Faker 1613', 'Dourados', 'MS', 0, 16001,
   16003, 1601, 'VOLVO FH 540 GL', 'HQT 1A23', 'MS', 'HQT 4B56', 16001, 1601,
   1601, 'I', NULL, 1601, 30, 'CAIXAS', 750, 3000.00,
   1, 16322, 7012, '1', '2026-12-02',
   3000.00, '55', 1, 1602, 3, 750, 60.00,
   0, 0, 12.30, 0, 72.30, 12, 8.68, 80.98,
   '00', 5353, 0, NULL, 16104, '7012'),
  (16105, 1, 105, 'A1', '2026-12-02', '2026-12-02', 'I', 1, 'A', NULL, NULL, 'N', 0, 'P', 0,
   16011, 0, NULL, 16013, 0, 'Rua Hayel Bon Faker 1613', 'Dourados', 'MS', 0, 16001,
   16003, 1601, 'VOLVO FH 540 GL', 'HQT 1A23', 'MS', 'HQT 4B56', 16001, 1601,
   1601, 'I', NULL, 1601, 20, 'CAIXAS', 500, 2000.00,
   1, 16323, 7013, '1', '2026-12-02',
   2000.00, '55', 1, 1602, 3, 500, 40.00,
   0, 0, 12.30, 0, 52.30, 12, 6.28, 58.58,
   '00', 5353, 0, NULL, NULL, '7013'),
  (16106, 16, 1, 'U', '2026-12-02', '2026-12-02', 'P', 0, 'D', NULL, NULL, 'N', 0, 'P', 0,
   16011, 0, NULL, 16013, 0, 'Rua Hayel Bon Faker 1613', 'Dourados', 'MS', 0, 16001,
   16003, NULL, 'MERCEDES', 'ABC 1D23', 'MS', NULL, 16001, NULL,
   NULL, 'I', NULL, 1601, 10, 'CAIXAS', 200, 1500.00,
   1, NULL, 911, '1', '2026-12-01',
   1500.00, '1A', 0, 1603, 1, 200, 19.00,
   0, 0, 0, 0, 19.00, 12, 2.28, 19.00,
   '00', 5353, 0, NULL, NULL, NULL);
INSERT INTO tulva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria, sequencial_nota_saida,
                                       numero_documento, serie, data_emissao, chave_acesso_nfe, base_calculo_icms, valor_icms,
                                       base_calculo_icms_st, valor_icms_st, valor_produtos, valor_total_nf,
                                       codigo_natureza_operacao)
VALUES (16101, 16101, '55', 1, 16311, 7001, '1', '2026-12-01', NULL, NULL, NULL, NULL, NULL, NULL, 12500.00, NULL),
       (16102, 16102, '55', 1, 16312, 7002, '1', '2026-12-01', NULL, NULL, NULL, NULL, NULL, NULL, 9000.00, NULL),
       (16103, 16103, '55', 1, 16321, 7011, '1', '2026-12-02', NULL, NULL, NULL, NULL, NULL, NULL, 4000.00, NULL),
       (16104, 16104, '55', 1, 16322, 7012, '1', '2026-12-02', NULL, NULL, NULL, NULL, NULL, NULL, 3000.00, NULL),
       (16105, 16105, '55', 1, 16323, 7013, '1', '2026-12-02', NULL, NULL, NULL, NULL, NULL, NULL, 2000.00, NULL),
       (16106, 16106, '1A', 0, NULL, 911, '1', '2026-12-01', NULL, 1500.00, 180.00, 0, 0, 1500.00, 1500.00, 5102);

-- What the printed bills' documents are: 16102's receivable title from its payer, 16104's entry note.
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente, data_emissao,
                                      data_vencimento, data_vencimento_original, valor, origem, id_frete_ctrc)
VALUES (16102, 1, 'CTRC 102', 1, 16012, '2026-12-01', '2026-12-31', '2026-12-31', 252.56, 'D', 16102);
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, nota_entrada, serie, especie, codigo_empresa, codigo_fornecedor,
                                    data_emissao, data_entrada, total_produtos, valor_total, id_frete_ctrc)
VALUES (16104, 'F', 104, 'U', 'CTRC', 1, 1601, '2026-12-02', '2026-12-02', 80.98, 80.98, 16104);
