-- The MDF-e texts' manifests: company 921 (the technical notes 2021.001, 2021.002 and 2022.001 in
-- force in production) and 922 (none in force).
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, uf)
VALUES (921, 'FRIGORIFICO MODELO LTDA', '78.393.592/0001-46', 'PR'), (922, 'ATACADO TRES LTDA', '33.444.555/0001-81', 'SC');
INSERT INTO tulva_nfe.parametros (codigo_empresa, cnpj_resp_tecnico, nome_resp_tecnico, email_resp_tecnico,
    fone_resp_tecnico, id_csrt_resp_tecnico, envia_hash_resp_tecnico)
VALUES (921, '11222333000181', 'SUPORTE TULVA', 'suporte@tulva.example', '4133334444', 1, 1),
       (922, '11222333000181', 'SUPORTE TULVA', 'suporte@tulva.example', '4133334444', NULL, 0);
INSERT INTO tulva_nfe.nota_tecnica_vigencia (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia)
VALUES ('2021.001', '1.01', 921, '58', 'P', DATE '2022-01-01'), ('2021.002', '1.02', 921, '58', 'P', DATE '2022-01-01'),
       ('2022.001', '1.00', 921, '58', 'P', DATE '2023-01-01'), ('2021.001', '1.01', 922, '58', 'P', DATE '2099-01-01');
INSERT INTO tulva_fin.cidade (codigo_cidade, id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
VALUES (9701, 9701, 9701, 'SAO PAULO', 'SP', 3550308), (9702, 9702, 9702, 'CURITIBA', 'PR', 4106902),
       (9703, 9703, 9703, 'CURITIBA - PR', 'PR', 4106902), (9704, 9704, 9704, 'JOINVILLE', 'SC', 4209102);
INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm) VALUES (97, '0201.30.00');
INSERT INTO tulva_fis.cte (id_cte, chave_acesso) VALUES (9701, '{{chave 41 2612 11222333000181 57 1 9701 1 9701}}');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, chave_acesso, forma_emissao, documento_dest, valor_total, data_emissao)
VALUES (9701, '{{chave 41 2612 78393592000146 55 1 9701 1 9701}}', 1, '55.666.777/0001-81', 1500.00, TIMESTAMP '2026-12-05 08:00:00'),
       (9702, '{{chave 41 2612 78393592000146 55 1 9702 5 9702}}', 5, '55.666.777/0001-81', 2345.67, TIMESTAMP '2026-12-07 08:00:00');
INSERT INTO tulva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj)
VALUES (9701, 'CONTRATANTE FRETE LTDA', 'J', '44555666000181'), (9702, 'JOAO CAMINHONEIRO', 'F', '12345678909');
-- 701: the whole manifest (company 921): two loading municipalities (one row twice), Curitiba
-- (two city rows of one IBGE code) and São Paulo, a CT-e by the CT-e's key and one by the
-- document's, a paper CT, an NF-e and one in FS-DA, a paper NF; two seals, a CIOT, two drivers,
-- a tractor of another company and three trailers (one a person's), two toll vouchers, a
-- contractor that does not go (CIOT and voucher), insurance of the emitter's side (4) with two
-- endorsements and a blank one, payment in instalments with components and a PIX key.
INSERT INTO tulva_fis.mdfe (id_mdfe, codigo_empresa, situacao, situacao_fechamento, forma_emissao, chave_acesso,
    chave_acesso_digito, numero_mdfe, serie, modelo_codigo_documento, data_emissao, tipo_ambiente, tipo_emitente,
    tipo_transportador, modalidade_transporte, processo_emissao, processo_emissao_versao, uf_carregamento_inicial,
    uf_descarregamento_final, emitente_cnpj, emitente_ie, emitente_nome, emitente_fantasia, emitente_logradouro,
    emitente_numero, emitente_complemento, emitente_bairro, emitente_municipio_codigo, emitente_municipio_nome,
    emitente_cep, emitente_uf, emitente_uf_codigo_ibge, emitente_fone, emitente_email, total_quantidade_cte,
    total_quantidade_ct, total_quantidade_nfe, total_quantidade_nf, total_valor_mercadoria_transp,
    total_unidade_medida_carga, total_peso_bruto_carga, informacao_fisco, informacao_complementar, tipo_carga,
    produto_predominante, cean, id_classificacao_fiscal, cep_inicial, cep_final, rntrc,
    veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidade_kg, veiculo1_capacidade_m3,
    veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf, veiculo1_outro_proprietario,
    veiculo1_proprietario_tipo, veiculo1_proprietario_cpf_cnpj, veiculo1_proprietario_rntc, veiculo1_proprietario_nome,
    veiculo1_proprietario_ie, veiculo1_proprietario_uf,
    veiculo2_codigo, veiculo2_placa, veiculo2_tara, veiculo2_capacidade_kg, veiculo2_capacidade_m3,
    veiculo2_tipo_carroceria, veiculo2_uf, veiculo2_outro_proprietario, veiculo2_proprietario_tipo,
    veiculo2_proprietario_cpf_cnpj, veiculo2_proprietario_rntc, veiculo2_proprietario_nome, veiculo2_proprietario_ie,
    veiculo2_proprietario_uf,
    veiculo3_codigo, veiculo3_placa, veiculo3_tara, veiculo3_capacidade_kg, veiculo3_capacidade_m3,
    veiculo3_tipo_carroceria, veiculo3_uf,
    veiculo4_codigo, veiculo4_placa, veiculo4_tara, veiculo4_capacidade_kg, veiculo4_capacidade_m3,
    veiculo4_tipo_carroceria, veiculo4_uf)
VALUES (701, 921, 'D', 'F', 1, '{{chave 41 2612 78393592000146 58 1 701 1 701}}', NULL, 701, '1', '58',
        TIMESTAMP '2026-12-10 07:30:00', 1, 1, 'ETC', 1, 0, '3.00', 'PR', 'SP', '78393592000146', '9012345678',
        'FRIGORIFICO MODELO LTDA', 'MODELO', 'RUA DAS INDUSTRIAS', '100', 'BLOCO B', 'CIC', 4106902, 'CURITIBA',
        '81000-000', 'PR', 41, '4133330000', 'fiscal@modelo.example', 2, 1, 2, 1, 7845.67, '01', 12000.5,
        'INFO AO FISCO', 'CARGA REFRIGERADA', 5, 'CARNE BOVINA', 'SEM GTIN', 97, '81.000-000', '01000-000', '1234567',
        'TR01', 'ABC1D23', 9000, 25000, 80, '03', '02', 'PR', 1, 'J', '66777888000181', '7654321',
        'LOCADORA DE CAMINHOES SA', '9011122233', 'SC',
        'RB02', 'DEF4G56', 6000, 30000, 90, '02', 'PR', 1, 'F', '12345678909', '111', 'JOAO CAMINHONEIRO', 'ISENTO', 'PR',
        'RB03', 'GHI7J89', 5500, 28000, 85, '02', 'PR',
        'RB04', 'JKL0M12', 5000, 20000, 70, '03', 'SC');
INSERT INTO tulva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome)
VALUES (1, 701, 4106902, 'CURITIBA'), (2, 701, 4119905, 'PONTA GROSSA'), (3, 701, 4106902, 'CURITIBA');
INSERT INTO tulva_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (2, 701, 'SP'), (1, 701, 'SC');
INSERT INTO tulva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, id_cte, id_nota_fiscal, chave_acesso,
    municipio_descarregamento_id, numero_documento, serie, data_emissao, valor_total_carga, emitente_cnpj,
    emitente_pin_suframa)
VALUES (1, 701, 1, 9701, NULL, '{{chave 41 2612 11222333000181 57 1 9700 1 9700}}', 9701, NULL, NULL, NULL, NULL, NULL, NULL),
       (2, 701, 1, NULL, NULL, '{{chave 41 2612 11222333000181 57 1 9702 1 9702}}', 9702, NULL, NULL, NULL, NULL, NULL, NULL),
       (3, 701, 2, NULL, NULL, NULL, 9703, 5501, '1', DATE '2026-12-04', 1200.00, NULL, NULL),
       (4, 701, 3, NULL, 9701, NULL, 9701, NULL, NULL, NULL, NULL, NULL, NULL),
       (5, 701, 3, NULL, 9702, NULL, 9702, NULL, NULL, NULL, NULL, NULL, NULL),
       (6, 701, 4, NULL, NULL, NULL, 9701, 880, '2', DATE '2026-12-03', 3000.00, '33444555000181', '123456789');
INSERT INTO tulva_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre) VALUES (1, 701, 'LAC-001'), (2, 701, 'LAC-002');
INSERT INTO tulva_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot, cnpj_responsavel_ciot)
VALUES (1, 701, '12345678901', '78393592000146'), (2, 701, '999', NULL);
INSERT INTO tulva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
VALUES (1, 701, 'PEDRO MOTORISTA', '11144477735'), (2, 701, 'PAULO AJUDANTE', '22255588846');
INSERT INTO tulva_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador, numero_compra,
    valor, tipo, combinacao_veicular)
VALUES (1, 701, '11222333000181', '78393592000146', '1001', 85.5, '01', 5),
       (2, 701, '11222333000181', '78393592000146', '1002', 40, '04', 7);
INSERT INTO tulva_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cnpj, nome, numero_contrato, valor_global_contrato)
VALUES (1, 701, '44555666000181', 'CONTRATANTE FRETE LTDA', 'CT-77', 9000);
INSERT INTO tulva_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora,
    cnpj_seguradora, numero_apolice)
VALUES (1, 701, 4, '78393592000146', 'SEGURADORA CARGAS SA', '77888999000181', 'AP-2026-01');
INSERT INTO tulva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)
VALUES (1, 1, 'AV-0001'), (2, 1, '  '), (3, 1, 'AV-0002');
INSERT INTO tulva_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento, valor_contrato,
    tipo_pagamento, transporte_alto_desempenho, chave_pix, codigo_banco, agencia, digito_agencia, cnpj_epef,
    valor_adiantamento, permite_antecipar_adiantamento, antecipacao_parcela)
VALUES (1, 701, 9701, 4500.5, 1, 1, 'pix@contratante.example', '1', '1234', '5', '99888777000100', 500, 1, NULL);
INSERT INTO tulva_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete,
    tipo_componente, valor, descricao)
VALUES (1, 1, 1, 125.5, NULL), (2, 1, 99, 4375, NULL);
INSERT INTO tulva_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, tipo_pagamento,
    data_vencimento, valor_contrato)
VALUES (1, 1, 1, DATE '2027-02-10', 2000), (2, 1, 1, DATE '2027-01-10', 2000.5), (3, 1, NULL, DATE '2026-12-20', 500);
-- 702: company 922, the notes not in force: a driver, the vouchers without kind and vehicle
-- category, the bank fields written beside a PIX key, which does not go; an insurance of the
-- contractor's side (5); the payment's components (the voucher and the freight) make its contract.
INSERT INTO tulva_fis.mdfe (id_mdfe, codigo_empresa, situacao, situacao_fechamento, forma_emissao, chave_acesso,
    chave_acesso_digito, numero_mdfe, serie, modelo_codigo_documento, data_emissao, tipo_ambiente, tipo_emitente,
    tipo_transportador, modalidade_transporte, processo_emissao, processo_emissao_versao, uf_carregamento_inicial,
    uf_descarregamento_final, emitente_cnpj, emitente_ie, emitente_nome, emitente_logradouro, emitente_numero,
    emitente_bairro, emitente_municipio_codigo, emitente_municipio_nome, emitente_cep, emitente_uf,
    emitente_uf_codigo_ibge, total_quantidade_cte, total_quantidade_ct, total_quantidade_nfe, total_quantidade_nf,
    total_valor_mercadoria_transp, total_unidade_medida_carga, total_peso_bruto_carga, tipo_carga,
    produto_predominante, rntrc,
    veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf)
VALUES (702, 922, 'D', 'F', 1, '{{chave 42 2612 33444555000181 58 1 702 1 702}}', NULL, 702, '1', '58',
        TIMESTAMP '2026-12-11 10:00:00', 2, 2, 'XYZ', 1, 0, '3.00', 'SC', 'SC', '33444555000181', '254000000',
        'ATACADO TRES LTDA', 'AV B', 'S/N', 'CENTRO', 4209102, 'JOINVILLE', '89200000', 'SC', 42, 0, 0, 1, 0,
        1500, '01', 800, 5, 'MERCADORIAS EM GERAL', '7654321', 'TR09', 'XYZ9A88', 8000, '03', '02', 'SC');
INSERT INTO tulva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, id_nota_fiscal, municipio_descarregamento_id)
VALUES (7, 702, 3, 9701, 9704);
INSERT INTO tulva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome)
VALUES (4, 702, 4209102, 'JOINVILLE');
INSERT INTO tulva_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador, numero_compra,
    valor, tipo, combinacao_veicular)
VALUES (3, 702, '11222333000181', '33444555000181', '2001', 12.3, '01', 5);
INSERT INTO tulva_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cpf, nome)
VALUES (2, 702, '12345678909', 'JOAO CAMINHONEIRO');
INSERT INTO tulva_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, nome_seguradora, cnpj_seguradora, numero_apolice)
VALUES (2, 702, 5, 'SEGURADORA DOIS', '77888999000262', 'AP-9');
INSERT INTO tulva_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento, valor_contrato,
    tipo_pagamento, chave_pix, codigo_banco, agencia, digito_agencia, transporte_alto_desempenho, valor_adiantamento)
VALUES (2, 702, 9702, 350.00, 0, 'pix@joao.example', '237', '0450', '1', 1, 100);
INSERT INTO tulva_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete,
    tipo_componente, valor, descricao)
VALUES (3, 2, 1, 12.30, NULL), (4, 2, 99, 337.70, NULL);
INSERT INTO tulva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
VALUES (3, 702, 'CARLOS MOTORISTA', '74185296355');
-- 703: company 921, a contractor without CIOT (its only row lacks the CNPJ) and without vouchers:
-- the contractor goes with its contract; a driver; the contractor pays in cash through its payment
-- institution (no bank, no PIX key), taxes and freight.
INSERT INTO tulva_fis.mdfe (id_mdfe, codigo_empresa, situacao, situacao_fechamento, forma_emissao, chave_acesso,
    chave_acesso_digito, numero_mdfe, serie, modelo_codigo_documento, data_emissao, tipo_ambiente, tipo_emitente,
    tipo_transportador, modalidade_transporte, processo_emissao, processo_emissao_versao, uf_carregamento_inicial,
    uf_descarregamento_final, emitente_cnpj, emitente_ie, emitente_nome, emitente_logradouro, emitente_numero,
    emitente_bairro, emitente_municipio_codigo, emitente_municipio_nome, emitente_cep, emitente_uf,
    emitente_uf_codigo_ibge, total_quantidade_cte, total_quantidade_nfe, total_valor_mercadoria_transp,
    total_unidade_medida_carga, total_peso_bruto_carga, tipo_carga, produto_predominante, rntrc,
    veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf)
VALUES (703, 921, 'D', 'F', 1, '{{chave 41 2612 78393592000146 58 1 703 1 703}}', NULL, 703, '1', '58',
        TIMESTAMP '2026-12-12 16:45:00', 1, 1, 'TAC', 1, 0, '3.00', 'PR', 'PR', '78393592000146', '9012345678',
        'FRIGORIFICO MODELO LTDA', 'RUA DAS INDUSTRIAS', '100', 'CIC', 4106902, 'CURITIBA', '81000000', 'PR', 41,
        1, 0, 980, '02', 1.5, 5, 'COUROS BOVINOS SALGADOS', '1234567', 'TR01', 'ABC1D23', 9000, '03', '02', 'PR');
INSERT INTO tulva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, chave_acesso, municipio_descarregamento_id)
VALUES (8, 703, 1, '{{chave 41 2612 11222333000181 57 1 9703 1 9703}}', 9702);
INSERT INTO tulva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome)
VALUES (5, 703, 4106902, 'CURITIBA');
INSERT INTO tulva_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot, cnpj_responsavel_ciot) VALUES (3, 703, '123', ' ');
INSERT INTO tulva_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cnpj, nome, numero_contrato, valor_global_contrato)
VALUES (3, 703, '44555666000181', 'CONTRATANTE FRETE LTDA', 'CT-88', 12345.6);
INSERT INTO tulva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
VALUES (4, 703, 'PEDRO MOTORISTA', '11144477735');
INSERT INTO tulva_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento, valor_contrato,
    tipo_pagamento, cnpj_epef)
VALUES (3, 703, 9701, 600.00, 0, '99888777000100');
INSERT INTO tulva_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete,
    tipo_componente, valor, descricao)
VALUES (5, 3, 2, 60.00, NULL), (6, 3, 99, 540.00, NULL);
-- The key's check digit as the manifest stores it beside the key.
UPDATE tulva_fis.mdfe SET chave_acesso_digito = CAST(substr(chave_acesso, 44, 1) AS numeric)
 WHERE id_mdfe IN (701, 702, 703);
