-- The entry-note console's rows. Companies 81 (uses NF-e and the Multi CT-e integration, its
-- analysis console on, base folder for the XML export; CGC stored punctuated), 82 (no NF-e, no
-- parameters of its own) and 83 (not permitted to the test login); Brazil as their country.
-- Suppliers 4081 and 4083 (MS) and carrier 4082 (SP), whose CNPJs are stored as digits, as the
-- destined-document service writes them; customer 981 (a return's). Categories 8101 (purchases,
-- model 55), 8102 (freight, model 57), 8103 (restricted, the test login listed), 8104 (restricted
-- to "DIRETOR"), 8105 (customer returns), 8141 (road freight, model 57, fixing freight type "C" and
-- the road modality); the freight category fixes the freight type "F". Carriers 8262 (of entity
-- and supplier 8261) and 8263, the transport modalities ROD and AER, the towns 82611 and 82612.
-- Models 55 (species NFE, series 1 written "000") and 57 (CTE, series 1); company 81's payables
-- fall due 28 days after entry at the earliest. Entry notes of company 81 entered in the last days:
--   8001 open, NF-e of 4081 (its stored XML valid, events CC then CO, two stock transfers);
--   8002 open, NF-e of 4083 (stored XML valid, event CC); 8003 divergences; 8004 warnings;
--   8005 cancelled; 8006 denied; 8007 closed; 8008 awaiting analysis; 8009 analysed;
--   8010 open with its divergences released (reads FECHADA); 8011 open, entered 90 days ago;
--   8012 open of category 8103; 8013 open of category 8104; 8016 the CT-e of carrier 4082 (stored
--   XML valid, a Multi CT-e item of its key); 8017 open, its stored NF-e fails the schema;
--   8018 a customer return (listed nowhere); 8020 a return the company issued itself (its NF-e
--   authorised, made by OPERADOR on 05/12/2026 at 14:37);
--   the notes of each kind the detail window opens apart, entered 400 days ago, their keys of 2511 (outside every
--   period and key the console's tests list): 8021 an electricity bill (model 06), 8022 a CT-e with its
--   freight letter, 8023 of the foreign supplier 4084, 8024 of category 8106 (expense contract),
--   8025 of category 8107 (asks for the return bulletin); the imported note is 8001, the CT-e 8016;
-- 8014 of company 82 and 8015 of company 83. Every note's VALOR_TOTAL is its products plus freight
-- and IPI less discounts; every key is made of its note's parts.
-- Destined documents of company 81 no note holds, emitted on 10/12/2026 (7101-7107 NF-e of 4081,
-- 4083 and an unknown issuer, 7108-7110 CT-e of 4082 without a stored total): 7101 pending (no
-- event), 7102 acknowledged (CC), 7103 confirmed (CC, then 1), 7104 unknown to the company (DO),
-- 7105 confirmed with its XML downloaded, 7106 cancelled, 7107 acknowledged but unconfirmed,
-- 7108 a CT-e whose stored XML is valid (value 1.850,00), 7109 a CT-e whose stored XML is cut
-- short, 7110 a CT-e with no XML, 7111 of an unknown issuer (events OR then X). Company 81 also has
-- the answers of the keys of 8001 and 8016 (held by notes: not listed there).
-- Multi CT-e: items 9101 (key of 7108, an error logged), 9102 (key of 8016) and 9103 (finished);
-- complement 9201 (key of 7110).
INSERT INTO tulva_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 55, 'BRASIL') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep, id_pais)
VALUES (81, 'Frigorífico Entrada Ltda', '11.810.001/0001-18', 'J', 'Rodovia BR 163', '1800', 'Distrito Industrial', 'Campo Grande', 'MS', '79000-000', 1),
       (82, 'Comércio Sem NFe Ltda', '11.820.002/0001-43', 'J', 'Rua Dois', '82', 'Centro', 'Dourados', 'MS', '79800-000', 1),
       (83, 'Outra Empresa Ltda', '11.830.003/0001-79', 'J', 'Rua Três', '83', 'Centro', 'Três Lagoas', 'MS', '79600-000', 1);
INSERT INTO tulva.empresas_permitidas (username, codigo_empresa) VALUES (tulva.usuario_banco(), 81), (tulva.usuario_banco(), 82)
ON CONFLICT DO NOTHING;
INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, ativar_integracao_multi_cte, fluxo_entrada)
VALUES (81, 1, 2, 1, 1, 'EN');
-- The company's own return notes: species and series of those it issues.
UPDATE tulva_ven.parametros SET serie_devolucao_saida = '2', especie_devolucao_saida = 'NFE',
                                serie_materia_prima = '3', especie_materia_prima = 'NFE'
 WHERE codigo_empresa = 81;
INSERT INTO tulva_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento, permite_varias_ordens_compra, utiliza_console_divergencia)
VALUES (81, '000000000', 0, 1);
INSERT INTO tulva_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (81, '/var/lib/tulva/xml_entrada');
INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, especie_padrao, serie_padrao, formato_serie)
VALUES (8155, '55', 'Nota Fiscal Eletrônica', 'NFE', '1', '000'), (8157, '57', 'Conhecimento de Transporte Eletrônico', 'CTE', '1', NULL);
INSERT INTO tulva_fin.parametros (codigo_empresa, dias_minimo_vencimento, aprova_titulo_fechamento_nota, permite_aprovacao_criador)
VALUES (81, 28, 0, 1);
-- Both models are electronic (their notes carry a key the save checks); the suppliers' states with
-- their SEFAZ codes.
UPDATE tulva_fis.modelo_documento_efd SET eletronico = 1 WHERE id_modelo_documento_efd IN (8155, 8157);
INSERT INTO tulva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MS', 'MATO GROSSO DO SUL', 50), ('SP', 'SAO PAULO', 35)
ON CONFLICT (uf) DO UPDATE SET codigo_orgao_sefaz = EXCLUDED.codigo_orgao_sefaz;
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao, imprime_nota_devolucao)
VALUES (8101, 'COMPRA DE INSUMOS', 8155, 0, 0, 0, 0),
       (8102, 'CONHECIMENTO DE FRETE', 8157, 0, 1, 0, 0),
       (8103, 'COMPRA RESTRITA AO ALMOXARIFADO', 8155, 1, 0, 0, 0),
       (8104, 'COMPRA RESTRITA A DIRETORIA', 8155, 1, 0, 0, 0),
       (8105, 'DEVOLUÇÃO DE VENDA', 8155, 0, 0, 1, 1),
       (8106, 'SERVIÇOS POR CONTRATO', 8155, 0, 0, 0, 0),
       (8107, 'COMPRA COM BOLETIM DE OCORRÊNCIA', 8155, 0, 0, 0, 0),
       (8131, 'ABASTECIMENTO DA FROTA', 8155, 0, 0, 0, 0);
UPDATE tulva_mat.categoria_nota_entrada SET contrato_despesa = 1 WHERE numero = 8106;
-- The category of each linked-document group: the fleet's supply orders.
UPDATE tulva_mat.categoria_nota_entrada SET exige_ordem_abastecimento = 1 WHERE numero = 8131;
UPDATE tulva_mat.categoria_nota_entrada SET tipo_frete = 'F' WHERE numero = 8102;
UPDATE tulva_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1 WHERE numero = 8107;
INSERT INTO tulva_mat.categoria_entrada_usuario (sequencial_categoria_entrada, username)
VALUES (8103, tulva.usuario_banco()), (8104, 'DIRETOR');
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (8181, 8181, 'Insumos Pantanal Ltda', 1, '22810001000134', 'J', 0),
       (8182, 8182, 'Transportadora Rota Sul Ltda', 1, '22820002000160', 'J', 0),
       (8183, 8183, 'Embalagens Norte Ltda', 1, '22830003000195', 'J', 1),
       (8191, 8191, 'Mercado Bom Preço Ltda', 1, '33810001000150', 'J', 0),
       (8184, 8184, 'Frigorífico del Plata S.A.', 1, '30710001000154', 'E', 0);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, ativo)
VALUES (4081, 8181, 'Insumos Pantanal Ltda', 'J', '22810001000134', 'Avenida Afonso Pena', '4081', 'Centro', 'Campo Grande', 'MS', '79002-000', 1),
       (4082, 8182, 'Transportadora Rota Sul Ltda', 'J', '22820002000160', 'Rua do Frete', '4082', 'Brás', 'São Paulo', 'SP', '03000-000', 1),
       (4083, 8183, 'Embalagens Norte Ltda', 'J', '22830003000195', 'Rua das Caixas', '4083', 'Vila Nova', 'Campo Grande', 'MS', '79004-000', 1),
       (4084, 8184, 'Frigorífico del Plata S.A.', 'J', '30710001000154', 'Avenida del Puerto', '4084', 'Centro', 'Assunção', 'EX', '00000-000', 1);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, id_entidade, endereco, numero, bairro, cidade, uf, cep)
VALUES (981, 'Mercado Bom Preço Ltda', 'J', '33810001000150', 8191, 'Rua do Comércio', '981', 'Centro', 'Campo Grande', 'MS', '79005-000');

-- The notes: supplier or customer, category, situation, number, entry days ago, values.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor, codigo_cliente,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe,
        data_baixa_divergencia, id_nota_fiscal)
SELECT n.seq, n.empresa, n.origem, n.situacao, n.especie, '1', n.numero, n.fornecedor, n.cliente, n.categoria, n.categoria,
       CASE WHEN n.especie = 'CTE' THEN 8157 ELSE 8155 END, 1, timestamp '2026-12-01', current_date - n.dias,
       n.produtos, n.frete, n.desconto, 0, n.ipi, n.produtos + n.frete + n.ipi - n.desconto, n.importada, n.chave,
       CASE WHEN n.seq = 8010 THEN current_date - 1 END, n.nfe
  FROM (VALUES
    (8001, 81, 'M', 'A', 'NFE', 1001, 4081, NULL::numeric, 8101, 5, 250.00, 0.00, 0.00, 0.00, 1, '{{chave 50 2612 22810001000134 55 1 1001 1 1001}}', NULL::numeric),
    (8002, 81, 'M', 'A', 'NFE', 1002, 4083, NULL, 8101, 10, 480.00, 20.00, 0.00, 0.00, 1, '{{chave 50 2612 22830003000195 55 1 1002 1 1002}}', NULL),
    (8003, 81, 'M', 'D', 'NFE', 1003, 4081, NULL, 8101, 3, 1200.00, 0.00, 50.00, 0.00, 0, '{{chave 50 2612 22810001000134 55 1 1003 1 1003}}', NULL),
    (8004, 81, 'M', 'V', 'NFE', 1004, 4081, NULL, 8101, 3, 90.00, 0.00, 0.00, 9.00, 0, '{{chave 50 2612 22810001000134 55 1 1004 1 1004}}', NULL),
    (8005, 81, 'M', 'C', 'NFE', 1005, 4083, NULL, 8101, 4, 70.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22830003000195 55 1 1005 1 1005}}', NULL),
    (8006, 81, 'M', 'R', 'NFE', 1006, 4083, NULL, 8101, 4, 65.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22830003000195 55 1 1006 1 1006}}', NULL),
    (8007, 81, 'M', 'F', 'NFE', 1007, 4081, NULL, 8101, 6, 310.00, 0.00, 10.00, 0.00, 0, '{{chave 50 2612 22810001000134 55 1 1007 1 1007}}', NULL),
    (8008, 81, 'M', 'O', 'NFE', 1008, 4081, NULL, 8101, 2, 55.50, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22810001000134 55 1 1008 1 1008}}', NULL),
    (8009, 81, 'M', 'L', 'NFE', 1009, 4083, NULL, 8101, 2, 44.40, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22830003000195 55 1 1009 1 1009}}', NULL),
    (8010, 81, 'M', 'A', 'NFE', 1010, 4081, NULL, 8101, 7, 150.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22810001000134 55 1 1010 1 1010}}', NULL),
    (8011, 81, 'M', 'A', 'NFE', 1011, 4081, NULL, 8101, 90, 33.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22810001000134 55 1 1011 1 1011}}', NULL),
    (8012, 81, 'M', 'A', 'NFE', 1012, 4083, NULL, 8103, 1, 12.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22830003000195 55 1 1012 1 1012}}', NULL),
    (8013, 81, 'M', 'A', 'NFE', 1013, 4083, NULL, 8104, 1, 13.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22830003000195 55 1 1013 1 1013}}', NULL),
    (8014, 82, 'M', 'A', 'NFE', 1014, 4081, NULL, 8101, 2, 14.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22810001000134 55 1 1014 1 1014}}', NULL),
    (8015, 83, 'M', 'A', 'NFE', 1015, 4081, NULL, 8101, 2, 15.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 22810001000134 55 1 1015 1 1015}}', NULL),
    (8016, 81, 'M', 'A', 'CTE', 2016, 4082, NULL, 8102, 3, 1850.00, 0.00, 0.00, 0.00, 1, '{{chave 35 2612 22820002000160 57 1 2016 1 2016}}', NULL),
    (8017, 81, 'M', 'A', 'NFE', 1017, 4083, NULL, 8101, 4, 77.00, 0.00, 0.00, 0.00, 1, '{{chave 50 2612 22830003000195 55 1 1017 1 1017}}', NULL),
    (8018, 81, 'D', 'A', 'NFE', 1018, NULL, 981, 8105, 2, 18.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 33810001000150 55 1 1018 1 1018}}', NULL),
    (8020, 81, 'D', 'A', 'NFE', 20, NULL, 981, 8105, 5, 120.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2612 11810001000118 55 1 20 1 20}}', 8020),
    (8021, 81, 'M', 'A', 'NFE', 1021, 4081, NULL, 8101, 400, 321.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2511 22810001000134 06 1 1021 1 1021}}', NULL),
    (8022, 81, 'M', 'A', 'CTE', 2022, 4082, NULL, 8102, 400, 640.00, 0.00, 0.00, 0.00, 0, '{{chave 35 2511 22820002000160 57 1 2022 1 2022}}', NULL),
    (8023, 81, 'M', 'A', 'NFE', 1023, 4084, NULL, 8101, 400, 900.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2511 30710001000154 55 1 1023 1 1023}}', NULL),
    (8024, 81, 'M', 'A', 'NFE', 1024, 4083, NULL, 8106, 400, 75.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2511 22830003000195 55 1 1024 1 1024}}', NULL),
    (8025, 81, 'M', 'A', 'NFE', 1025, 4081, NULL, 8107, 400, 42.00, 0.00, 0.00, 0.00, 0, '{{chave 50 2511 22810001000134 55 1 1025 1 1025}}', NULL))
  AS n(seq, empresa, origem, situacao, especie, numero, fornecedor, cliente, categoria, dias, produtos, frete, desconto, ipi,
       importada, chave, nfe);
INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
VALUES (8106, '06', 'Nota Fiscal/Conta de Energia Elétrica');
-- The paper note (model 01, no key) and the energy bill's default series kept as typed.
INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, especie_padrao, serie_padrao, eletronico)
VALUES (8101, '01', 'Nota Fiscal', 'NF', '1', 0);
UPDATE tulva_mat.nota_entrada SET id_modelo_documento_efd = 8106 WHERE sequencial_nota_entrada = 8021;
UPDATE tulva_mat.nota_entrada SET sequencial_carta_frete = 80221 WHERE sequencial_nota_entrada = 8022;
-- The CT-e 8022 carries: company 81's own CT-e 2022 of series 1, its freight letter, and the two
-- fuelling orders of its trip that the note pays (a third, of the same trip, still unpaid).
INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, valor_prestacao_servico_total)
VALUES (80221, 81, 2022, '1', 'A', 640.00);
INSERT INTO tulva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, total_subcontratacao, valor_subcontratacao)
VALUES (80221, 80221, 560.00, 512.50);
INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_emissao) VALUES (80221, 81, timestamp '2026-11-20');
INSERT INTO tulva_fis.cte_viagem_abastecimento
       (id_cte_viagem_abastecimento, id_cte_viagem, combustivel, quantidade, sequencial_nota_entrada, codigo_ordem_abastecimento)
VALUES (80221, 80221, 'DIESEL S10', 300.000, 8022, 221), (80222, 80221, 'DIESEL S10', 150.000, 8022, 222),
       (80223, 80221, 'DIESEL S10', 80.000, NULL, 223);
INSERT INTO tulva_ven.devolucao_cliente (sequencial_devolucao_cliente, sequencial_nota_entrada) VALUES (8018, 8018);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, chave_acesso, numero_documento, serie, codigo_empresa, modelo,
                                   emitente, usuario_criacao, data_criacao, data_emissao, valor_total)
SELECT 8020, 'A', 1, n.chave_acesso_nfe, 20, '1', 81, '55', 0, 'OPERADOR', timestamp '2026-12-05 14:37:00', timestamp '2026-12-01', 120.00
  FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 8020;
INSERT INTO tulva_mat.entrada_transferencia (id_entrada_transferencia, sequencial_nota_entrada) VALUES (80011, 8001), (80012, 8001);

-- The answers of the destined-document service: the documents no note holds and two that notes hold.
INSERT INTO tulva_fis.mde_consultaretorno
       (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, serie, nnf, cnpj_emitente, nome_emitente, valor_total, dhemi,
        handle, tipo_consulta, xml_download, arquivo_xml_invalido, cienciaoperacao_confirmada)
VALUES (7101, 81, '{{chave 50 2612 22810001000134 55 1 7101 1 7101}}', 'AUTORIZADA', '1', 7101, '22810001000134', 'Insumos Pantanal Ltda', 410.00, '2026-12-10 09:00', 7101, 'NFE', 'N', 'N', 'N'),
       (7102, 81, '{{chave 50 2612 22810001000134 55 1 7102 1 7102}}', 'AUTORIZADA', '1', 7102, '22810001000134', NULL, 420.00, '2026-12-10 09:10', 7102, 'NFE', 'N', 'N', 'S'),
       (7103, 81, '{{chave 50 2612 22830003000195 55 1 7103 1 7103}}', 'AUTORIZADA', '1', 7103, '22830003000195', 'Embalagens Norte Ltda', 430.00, '2026-12-10 09:20', 7103, 'NFE', 'N', 'N', 'S'),
       (7104, 81, '{{chave 50 2612 22830003000195 55 1 7104 1 7104}}', 'AUTORIZADA', '1', 7104, '22830003000195', 'Embalagens Norte Ltda', 440.00, '2026-12-10 09:30', 7104, 'NFE', 'N', 'N', 'S'),
       (7105, 81, '{{chave 50 2612 22810001000134 55 1 7105 1 7105}}', 'AUTORIZADA', '1', 7105, '22810001000134', 'Insumos Pantanal Ltda', 450.00, '2026-12-10 09:40', 7105, 'NFE', 'S', 'N', 'S'),
       (7106, 81, '{{chave 50 2612 22810001000134 55 1 7106 1 7106}}', 'CANCELADA', '1', 7106, '22810001000134', 'Insumos Pantanal Ltda', 460.00, '2026-12-10 09:50', 7106, 'NFE', 'N', 'N', 'N'),
       (7107, 81, '{{chave 50 2612 22830003000195 55 1 7107 1 7107}}', 'Autorizada', '1', 7107, '22830003000195', 'Embalagens Norte Ltda', 470.00, '2026-12-10 10:00', 7107, 'NFE', 'N', 'N', 'N'),
       (7108, 81, '{{chave 35 2612 22820002000160 57 1 7108 1 7108}}', 'AUTORIZADA', '1', 7108, '22820002000160', 'Transportadora Rota Sul Ltda', NULL, '2026-12-10 10:10', 7108, 'CTE', 'S', 'N', 'N'),
       (7109, 81, '{{chave 35 2612 22820002000160 57 1 7109 1 7109}}', 'AUTORIZADA', '1', 7109, '22820002000160', 'Transportadora Rota Sul Ltda', NULL, '2026-12-10 10:20', 7109, 'CTE', 'S', 'S', 'N'),
       (7110, 81, '{{chave 35 2612 22820002000160 57 1 7110 1 7110}}', 'AUTORIZADA', '1', 7110, '22820002000160', 'Transportadora Rota Sul Ltda', NULL, '2026-12-10 10:30', 7110, 'CTE', 'N', 'N', 'N'),
       (7111, 81, '{{chave 50 2612 33810001000150 55 1 7111 1 7111}}', 'AUTORIZADA', '1', 7111, '33810001000150', NULL, 480.00, '2026-12-10 10:40', 7111, 'NFE', 'N', 'N', 'S'),
       (7112, 81, '{{chave 50 2612 22810001000134 55 1 1001 1 1001}}', 'AUTORIZADA', '1', 1001, '22810001000134', 'Insumos Pantanal Ltda', 250.00, '2026-12-01 08:00', 7112, 'NFE', 'S', 'N', 'S'),
       (7113, 81, '{{chave 35 2612 22820002000160 57 1 2016 1 2016}}', 'AUTORIZADA', '1', 2016, '22820002000160', 'Transportadora Rota Sul Ltda', 1850.00, '2026-12-01 08:00', 7113, 'CTE', 'S', 'N', 'S');

-- The manifest events, in the order they were sent.
INSERT INTO tulva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario)
SELECT h.id, m.chave, h.evento, timestamp '2026-12-11 08:00' + h.id * interval '1 minute', 'OPERADOR'
  FROM (VALUES (1, 7102, 'CC'), (2, 7103, 'CC'), (3, 7103, '1'), (4, 7104, 'DO'), (5, 7105, '1'), (6, 7107, 'CC'),
               (7, 7111, 'OR'), (8, 7111, 'X'), (9, 7112, 'CC'), (10, 7112, 'CO'), (11, 7113, 'CC')) h(id, mde, evento)
  JOIN tulva_fis.mde_consultaretorno m ON m.id_mdeconsultaretorno = h.mde;
INSERT INTO tulva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario)
SELECT 12, n.chave_acesso_nfe, 'CC', timestamp '2026-12-11 09:00', 'OPERADOR' FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 8002;

-- The stored XML of the NF-e: one authorised document of the supplier to company 81 per key, of one
-- item whose value is the note's; 8017's lacks its nature of operation, which the layout requires.
INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml)
SELECT d.id, d.chave,
       replace(replace(replace(replace(replace(replace(replace(replace(
         CASE WHEN d.invalido THEN replace(t.xml, '<natOp>Venda de mercadoria</natOp>', '') ELSE t.xml END,
         '@CHAVE@', d.chave), '@CNF@', lpad(d.numero::text, 8, '0')), '@NNF@', d.numero::text), '@CDV@', right(d.chave, 1)),
         '@CUF@', left(d.chave, 2)), '@EMIT@', substr(d.chave, 7, 14)), '@NOME@', d.nome), '@VALOR@', to_char(d.valor, 'FM99999990.00'))
  FROM (VALUES
    (80010, 1001, '{{chave 50 2612 22810001000134 55 1 1001 1 1001}}', 'Insumos Pantanal Ltda', 250.00, false),
    (80020, 1002, '{{chave 50 2612 22830003000195 55 1 1002 1 1002}}', 'Embalagens Norte Ltda', 500.00, false),
    (80170, 1017, '{{chave 50 2612 22830003000195 55 1 1017 1 1017}}', 'Embalagens Norte Ltda', 77.00, true),
    (71050, 7105, '{{chave 50 2612 22810001000134 55 1 7105 1 7105}}', 'Insumos Pantanal Ltda', 450.00, false))
    AS d(id, numero, chave, nome, valor, invalido),
  (VALUES ('<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe@CHAVE@" versao="4.00"><ide><cUF>@CUF@</cUF><cNF>@CNF@</cNF><natOp>Venda de mercadoria</natOp><mod>55</mod><serie>1</serie><nNF>@NNF@</nNF><dhEmi>2026-12-01T08:00:00-04:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>5002704</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>@CDV@</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>9</indPres><procEmi>0</procEmi><verProc>ERP 4.1</verProc></ide><emit><CNPJ>@EMIT@</CNPJ><xNome>@NOME@</xNome><enderEmit><xLgr>Avenida Afonso Pena</xLgr><nro>4081</nro><xBairro>Centro</xBairro><cMun>5002704</cMun><xMun>Campo Grande</xMun><UF>MS</UF><CEP>79002000</CEP></enderEmit><IE>283000081</IE><CRT>3</CRT></emit><dest><CNPJ>11810001000118</CNPJ><xNome>Frigorifico Entrada Ltda</xNome><enderDest><xLgr>Rodovia BR 163</xLgr><nro>1800</nro><xBairro>Distrito Industrial</xBairro><cMun>5002704</cMun><xMun>Campo Grande</xMun><UF>MS</UF></enderDest><indIEDest>9</indIEDest></dest><det nItem="1"><prod><cProd>1</cProd><cEAN>SEM GTIN</cEAN><xProd>Insumo para abate</xProd><NCM>39232990</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>@VALOR@</vUnCom><vProd>@VALOR@</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib><vUnTrib>@VALOR@</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS40><orig>0</orig><CST>40</CST></ICMS40></ICMS><PIS><PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto></det><total><ICMSTot><vBC>0.00</vBC><vICMS>0.00</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>@VALOR@</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS><vOutro>0.00</vOutro><vNF>@VALOR@</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp><pag><detPag><tPag>15</tPag><vPag>@VALOR@</vPag></detPag></pag></infNFe><Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/><Reference URI="#NFe@CHAVE@"><Transforms><Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/><Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms><DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/><DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature></NFe><protNFe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>MS_PL_NFe_4</verAplic><chNFe>@CHAVE@</chNFe><dhRecbto>2026-12-01T08:00:05-04:00</dhRecbto><nProt>150260000000@CDV@00</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>
')) AS t(xml);
-- 8002's note carries 480,00 of products and 20,00 of freight; its document the same.
UPDATE tulva_fis.mde_xmlnfe
   SET arquivo_xml = replace(replace(replace(replace(arquivo_xml, '<vProd>500.00</vProd><cEANTrib>', '<vProd>480.00</vProd><cEANTrib>'),
                     '<vUnCom>500.00</vUnCom>', '<vUnCom>480.00</vUnCom>'), '<vUnTrib>500.00</vUnTrib>', '<vUnTrib>480.00</vUnTrib>'),
                     '<vProd>500.00</vProd><vFrete>0.00</vFrete>', '<vProd>480.00</vProd><vFrete>20.00</vFrete>')
 WHERE id_mde_xmlnfe = 80020;

-- The stored XML of the CT-e of carrier 4082 to company 81, freight of 4081's note 8001: 8016's,
-- 7108's, and 7109's cut short.
INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml)
SELECT d.id, d.chave,
       CASE WHEN d.cortado THEN left(x.xml, 900) ELSE x.xml END
  FROM (VALUES
    (80160, '{{chave 35 2612 22820002000160 57 1 2016 1 2016}}', 2016, 1850.00, false),
    (71080, '{{chave 35 2612 22820002000160 57 1 7108 1 7108}}', 7108, 1850.00, false),
    (71090, '{{chave 35 2612 22820002000160 57 1 7109 1 7109}}', 7109, 990.00, true)) AS d(id, chave, numero, valor, cortado),
  LATERAL (SELECT replace(replace(replace(replace(replace(t.xml, '@CHAVE@', d.chave), '@CCT@', lpad(d.numero::text, 8, '0')),
                  '@NCT@', d.numero::text), '@CDV@', right(d.chave, 1)), '@VALOR@', to_char(d.valor, 'FM99999990.00')) AS xml
             FROM (VALUES ('<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe xmlns="http://www.portalfiscal.inf.br/cte"><infCte versao="4.00" Id="CTe@CHAVE@"><ide><cUF>35</cUF><cCT>@CCT@</cCT><CFOP>6353</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod><serie>1</serie><nCT>@NCT@</nCT><dhEmi>2026-12-01T08:00:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>@CDV@</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>TMS 2.0</verProc><cMunEnv>3550308</cMunEnv><xMunEnv>SAO PAULO</xMunEnv><UFEnv>SP</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>5002704</cMunIni><xMunIni>CAMPO GRANDE</xMunIni><UFIni>MS</UFIni><cMunFim>5002704</cMunFim><xMunFim>CAMPO GRANDE</xMunFim><UFFim>MS</UFFim><retira>1</retira><indIEToma>1</indIEToma><toma3><toma>3</toma></toma3></ide><emit><CNPJ>22820002000160</CNPJ><IE>111222333444</IE><xNome>Transportadora Rota Sul Ltda</xNome><enderEmit><xLgr>RUA DO FRETE</xLgr><nro>4082</nro><xBairro>BRAS</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>03000000</CEP><UF>SP</UF></enderEmit><CRT>3</CRT></emit><rem><CNPJ>22810001000134</CNPJ><IE>283000081</IE><xNome>Insumos Pantanal Ltda</xNome><enderReme><xLgr>AVENIDA AFONSO PENA</xLgr><nro>4081</nro><xBairro>CENTRO</xBairro><cMun>5002704</cMun><xMun>CAMPO GRANDE</xMun><UF>MS</UF></enderReme></rem><dest><CNPJ>11810001000118</CNPJ><IE>283000018</IE><xNome>Frigorifico Entrada Ltda</xNome><enderDest><xLgr>RODOVIA BR 163</xLgr><nro>1800</nro><xBairro>DISTRITO INDUSTRIAL</xBairro><cMun>5002704</cMun><xMun>CAMPO GRANDE</xMun><UF>MS</UF></enderDest></dest><vPrest><vTPrest>@VALOR@</vTPrest><vRec>@VALOR@</vRec><Comp><xNome>FRETE PESO</xNome><vComp>@VALOR@</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>@VALOR@</vBC><pICMS>0.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga><vCarga>250.00</vCarga><proPred>INSUMOS</proPred><infQ><cUnid>01</cUnid><tpMed>KG</tpMed><qCarga>500.0000</qCarga></infQ></infCarga><infDoc><infNFe><chave>{{chave 50 2612 22810001000134 55 1 1001 1 1001}}</chave></infNFe></infDoc><infModal versaoModal="4.00"><rodo><RNTRC>12345678</RNTRC></rodo></infModal></infCTeNorm></infCte><infCTeSupl><qrCodCTe><![CDATA[https://homologacao.cte.fazenda.example/qrcode?chCTe=@CHAVE@&tpAmb=2]]></qrCodCTe></infCTeSupl><Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/><Reference URI="#CTe@CHAVE@"><Transforms><Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/><Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms><DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/><DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature></CTe><protCTe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><chCTe>@CHAVE@</chCTe><dhRecbto>2026-12-01T08:01:00-03:00</dhRecbto><nProt>135260000002016</nProt><digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>
')) AS t(xml)) x;

-- The Multi CT-e of the transport-management integration.
INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao,
                                     cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_log_erros, cte_finalizado)
VALUES (9101, 9101, 91010, 1, 'PRT-9101', 7108, '1', '{{chave 35 2612 22820002000160 57 1 7108 1 7108}}', '2026-12-10 10:10', 'A',
        'Categoria de entrada não informada', 0),
       (9102, 9102, 91020, 1, 'PRT-9102', 2016, '1', '{{chave 35 2612 22820002000160 57 1 2016 1 2016}}', '2026-12-01 08:00', 'A', NULL, 0),
       (9103, 9103, 91030, 1, 'PRT-9103', 7110, '1', '{{chave 35 2612 22820002000160 57 1 7110 1 7110}}', '2026-12-10 10:30', 'A', NULL, 1);
INSERT INTO tulva_ven.multicte_complementar (id_multicte_complementar, integrado, protocolo_integracao, cte_numero, cte_serie,
                                             cte_chave_acesso, cte_data_emissao, cte_situacao, cte_finalizado)
VALUES (9201, 1, 'PRT-9201', 7110, '1', '{{chave 35 2612 22820002000160 57 1 7110 1 7110}}', '2026-12-10 10:30', 'T', 0);
-- The items of 8023 (900,00 = 600,00 + 300,00), under the return bulletin 82301 of order 9823:
-- 82301 of material 82301 (stock unit KG, kept by batch and expiry, NCM 02013000, the supplier's
-- codes TRS-01 and TRS-02, its product's export name) with its situations, CFOP 3101, asset 8231,
-- credit type 101 and base 01, the issuer as its exporter, processes 10,00 + 5,00 principal and
-- 2,50 additional, remittance note 7823, internal rate 17 and rate difference 5 without an origin
-- rate, the withholding's tax type 8231 and service type 100000005; 82302 of material 82302 with nothing joined but its origin rate 4.
INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao) VALUES (8123, 'ALMOXARIFADO CENTRAL');
INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm) VALUES (8123, '02013000');
INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, unidade_estoque, utiliza_lote_validade)
VALUES (82301, 'Traseiro bovino resfriado', 8123, 'KG', 1), (82302, 'Dianteiro bovino', NULL, 'KG', 0);
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)
VALUES (823010, 823010, 'TRASEIRO BOVINO RESFRIADO EXPORTACAO', 82301);
INSERT INTO tulva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
VALUES (82301, 4084, 'TRS-01'), (82301, 4084, 'TRS-02'), (82301, 4081, 'ZZZ-99');
INSERT INTO tulva_fis.tipo_tributacao (codigo_tipo_tributacao, descricao, permitir_aliquotas_diversas) VALUES (8231, 'DIVERSAS', 1);
INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao) VALUES ('823', 'Outras (importação)', 8231);
INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao) VALUES ('823', 'E', 'Outras entradas'), ('823', 'S', 'Outras saídas');
INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao)
VALUES ('823', 'E', 'Outras operações de entrada'), ('823', 'S', 'Outras operações de saída');
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (3101.0, 'COMPRA PARA INDUSTRIALIZAÇÃO')
ON CONFLICT DO NOTHING;
INSERT INTO tulva_fis.categoria_bem (id_categoria_bem, descricao, calcular_depreciacao) VALUES (8231, 'MÁQUINAS E EQUIPAMENTOS', 1);
INSERT INTO tulva_fis.bem (sequencial_bem, marca_bem, codigo_bem, descricao) VALUES (8231, 'FRIGOMAQ', 'BEM-8231', 'Serra de carcaça');
INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (8231, 'DESOSSA');
INSERT INTO tulva_fis.tipo_credito (codigo_tipo_credito, descricao) VALUES ('823', 'Crédito vinculado à receita tributada');
INSERT INTO tulva_fis.base_credito (codigo_base_credito, descricao) VALUES ('82', 'Aquisição de bens utilizados como insumo');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido) VALUES (82301, 9823);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie) VALUES (82301, 7823, '1');
INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada, operacao,
       opcao_devolucao, recepcao_fisica, devolucao_integral, data_boletim)
VALUES (82301, 82301, 8023, 'D', 'P', 1, 1, timestamp '2025-11-20');
INSERT INTO tulva_mat.item_entrada
       (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, quantidade, valor_unitario,
        valor_total, codigo_situacao_tributaria, situacao_ipi, situacao_pis, situacao_cofins, codigo_natureza_operacao, id_bem,
        id_categoria_bem, codigo_objeto_custo_bem, codigo_tipo_credito, codigo_base_credito, id_entidade_exportador,
        sequencial_nota_saida, aliquota_icms_interno, diferencial_aliquota, aliquota_estado_origem)
VALUES (82301, 8023, 82301, 8123, 100, 6.00, 600.00, '823', '823', '823', '823', 3101.0, 8231, 8231, 8231, '823', '82', 8184,
        82301, 17, 5, NULL),
       (82302, 8023, 82302, 8123, 50, 6.00, 300.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL, 17, 5, 4);
INSERT INTO tulva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, numero_processo, valor_processo)
VALUES (82301, 82301, 'P', '0001823-01.2025', 10.00), (82302, 82301, 'P', '0001823-02.2025', 5.00),
       (82303, 82301, 'A', '0001823-03.2025', 2.50);
-- 8023's export invoice INV-2025-0823 of sales order 82301 (its whole 900,00), its financial
-- distribution to ledger account 82301, and the cattle purchase order 82301 of rancher José
-- Bento Arruda on the property Fazenda Boa Vista (900,00) it pays.
INSERT INTO tulva_ven.ordem_venda (id_ordem_venda, tipo) VALUES (82301, 'EX');
INSERT INTO tulva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (82301, 'INV-2025-0823', 82301);
INSERT INTO tulva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor)
VALUES (82301, 8023, 82301, 900.00);
INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
VALUES (82301, 81, '1.1.04.001', 'ESTOQUE DE CARNES');
INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_conta_contabil, valor, origem)
VALUES (82301, 8023, 82301, 900.00, 'M');
INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (82301, 'José Bento Arruda');
INSERT INTO tulva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (82301, 82301);
INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_entidade, nome) VALUES (82301, 82301, 'Fazenda Boa Vista');
INSERT INTO tulva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade_rural, id_pecuarista, valor_total)
VALUES (82301, 81, 82301, 82301, 900.00);
INSERT INTO tulva_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada, id_ordem_compra_gado,
       valor_total)
VALUES (82301, 8023, 82301, 900.00);
-- The purchase orders 8023 delivers, all of its supplier 4084, with their payment terms:
-- 2025/82301 of purchase process 8231, whose latest quotation round 82302 has 4084 answer
-- "28/35/42 DIAS" (its earlier round "30 DIAS", supplier 4081's answer "À VISTA"); 2025/82302 of
-- process 8232, which only 4081 quoted, so its own payment forms "DEPÓSITO À VISTA" (0 days) and
-- "BOLETO 30 DIAS"; 2025/82303 of no process, whose four forms run past the 40 characters shown.
INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor, sequencial_processo_compra)
VALUES (2025, 82301, 4084, 8231), (2025, 82302, 4084, 8232), (2025, 82303, 4084, NULL);
INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (8023, 2025, 82301), (8023, 2025, 82302), (8023, 2025, 82303);
INSERT INTO tulva_mat.condicao_pagamento_compra (sequencial_condicao_pagamento, descricao)
VALUES (82301, '30 DIAS'), (82302, '28/35/42 DIAS'), (82303, 'À VISTA');
INSERT INTO tulva_mat.cotacao_compra (id_cotacao_compra, sequencial_processo_compra)
VALUES (82301, 8231), (82302, 8231), (82303, 8232);
INSERT INTO tulva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,
                                                 sequencial_condicao_pagamento)
VALUES (82301, 82301, 4084, 82301), (82302, 82302, 4084, 82302), (82303, 82302, 4081, 82303), (82304, 82303, 4081, 82303);
INSERT INTO tulva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias)
VALUES (82301, 'BOLETO 30 DIAS', 30), (82302, 'DEPÓSITO À VISTA', 0), (82303, 'BOLETO 60 DIAS', 60),
       (82304, 'BOLETO 90 DIAS', 90);
INSERT INTO tulva_mat.ordem_compra_forma_pagamento (ano_ordem_compra, numero_ordem_compra, codigo_forma_pagamento)
VALUES (2025, 82302, 82301), (2025, 82302, 82302),
       (2025, 82303, 82301), (2025, 82303, 82302), (2025, 82303, 82303), (2025, 82303, 82304);
-- Item 82301 of 8023 also names its asset's model FS-400 and location "SALA DE DESOSSA", the line
-- 8232 it is an aggregate of, its clearance in Paraná, its unit CX12, the trading company 82302
-- that imported it, and its PIS/COFINS situation 823 has its own base exception: the ICMS off
-- both bases, the poverty fund off the COFINS base only.
INSERT INTO tulva_fis.modelo_bem (id_modelo_bem, codigo, descricao) VALUES (8231, 'FS-400', 'Serra fita FS-400');
INSERT INTO tulva_fis.local_bem (id_local_bem, descricao) VALUES (8231, 'SALA DE DESOSSA');
INSERT INTO tulva_fis.bem (sequencial_bem, marca_bem, codigo_bem, descricao) VALUES (8232, 'FRIGOMAQ', 'BEM-8232', 'Linha de desossa');
INSERT INTO tulva_mat.estado (uf, nome) VALUES ('PR', 'Paraná') ON CONFLICT (uf) DO NOTHING;
INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX12', 'CAIXA COM 12') ON CONFLICT DO NOTHING;
INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (82302, 'Trading Importadora Ltda');
UPDATE tulva_mat.item_entrada
   SET id_modelo_bem = 8231, id_local_bem = 8231, id_agregado = 8232, uf_desembaraco = 'PR', codigo_unidade_medida = 'CX12',
       import_id_entidade_inter = 82302
 WHERE sequencial_item_entrada = 82301;
-- Item 82301's social-security withholding: the REINF tax type 8231 allowing other rates and the
-- service classification 100000005.
INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida, entrada, permitir_todas_categorias,
       reinf_retencao_previdenciaria, reinf_aliquota_principal, permitir_aliquotas_diversas)
VALUES (8231, 'INSS RETIDO DIVERSAS', 0, 1, 1, 1, 11, 1);
INSERT INTO tulva_fis.reinf_classificacao_servicos (codigo, descricao) VALUES (100000005, 'Digitação');
UPDATE tulva_mat.item_entrada SET codigo_tipo_imposto = 8231, codigo_tipo_servico = 100000005 WHERE sequencial_item_entrada = 82301;
UPDATE tulva_fis.situacao_tributaria_pis_cofins
   SET possui_excecao_base_pis_cofins = 1, deduz_icms_base_pis = 1, deduz_icms_base_cofins = 1, deduz_fecp_base_pis = 0,
       deduz_fecp_base_cofins = 1
 WHERE codigo_situacao_pis_cofins = '823' AND operacao = 'E';
-- 8023's attachments: its own scan, and the receipt attached to payable 82301 ("823-01"), which
-- the payment of settlement 82301 (of cattle order 82301, the note among its notes) made; the
-- payable 82302 of another settlement, with its own attachment, is no business of 8023's.
INSERT INTO tulva_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (82301, 82301), (82302, 82301);
INSERT INTO tulva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo) VALUES (82301, 8023, 'F');
INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem)
VALUES (82301, 81, '823-01', 900.00, 'M'), (82302, 81, '823-02', 100.00, 'M');
INSERT INTO tulva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento, valor, data,
                                              sequencial_titulo_pagar)
VALUES (82301, 82301, 82301, 900.00, timestamp '2025-11-25', 82301), (82302, 82302, 82301, 100.00, timestamp '2025-11-25', 82302);
INSERT INTO tulva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo)
VALUES (82301, 8023, 'Nota digitalizada', 'nf1023.pdf');
INSERT INTO tulva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo)
VALUES (82302, 82301, 'Recibo do acerto', 'acerto82301.pdf'), (82303, 82302, 'Recibo de outro acerto', 'acerto82302.pdf');
-- Item 82301's PIS and COFINS (600,00 at 1,65% and 7,60%, of the domestic market: its credit base
-- 82 is not an import's), and its material's product 823010 is composed of the bone product
-- 823020, which no material has.
UPDATE tulva_mat.item_entrada
   SET base_calculo_pis = 600.00, valor_pis_nfe = 9.90, base_calculo_cofins = 600.00, valor_cofins_nfe = 45.60
 WHERE sequencial_item_entrada = 82301;
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (823020, 823020, 'OSSO BOVINO');
INSERT INTO tulva_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES (823010, 823020);

-- The participants the header resolves: two suppliers of one head office sharing a CNPJ (the
-- second's entity inactive), an inactive supplier of its own CNPJ, a supplier without entity, a
-- rural producer (Brazilian, country code 55) with a property in Dourados, and an inactive
-- customer.
INSERT INTO tulva_fis.pais (id_pais, codigo_pais, descricao) VALUES (55, 55, 'BRASIL (DDI)') ON CONFLICT DO NOTHING;
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional, id_pais)
VALUES (8185, 8185, 'Couros Cerrado Ltda', 1, '22850005000120', 'J', 0, 55),
       (8186, 8186, 'Couros Cerrado Ltda Filial', 0, '22850005000120', 'J', 0, 55),
       (8187, 8187, 'Sebo Antigo Ltda', 0, '22870007000150', 'J', 0, 55),
       (8189, 8189, 'Antônio Prado Leme', 1, '52998224725', 'F', 0, 55),
       (8192, 8192, 'Açougue Fechado Ltda', 0, '33820002000170', 'J', 0, 55);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, cgc_matriz, endereco, numero, bairro, cidade, uf, cep, ativo)
VALUES (4085, 8185, 'Couros Cerrado Ltda', 'J', '22850005000120', '22850005000120', 'Rua do Curtume', '4085', 'Centro', 'Goiânia', 'GO', '74000-000', 1),
       (4086, 8186, 'Couros Cerrado Ltda Filial', 'J', '22850005000120', '22850005000120', 'Rua do Curtume', '4086', 'Setor Sul', 'Goiânia', 'GO', '74001-000', 1),
       (4087, 8187, 'Sebo Antigo Ltda', 'J', '22870007000150', '22870007000150', 'Rua Velha', '4087', 'Centro', 'Cuiabá', 'MT', '78000-000', 1),
       (4088, NULL, 'Fornecedor Sem Entidade Ltda', 'J', '22880008000100', NULL, 'Rua Solta', '4088', 'Centro', 'Cuiabá', 'MT', '78001-000', 1),
       (4089, 8189, 'Antônio Prado Leme', 'F', '52998224725', NULL, 'Estrada da Serra', 'km 12', 'Zona Rural', 'Dourados', 'MS', '79800-000', 1);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, id_entidade, endereco, numero, bairro, cidade, uf, cep)
VALUES (982, 'Açougue Fechado Ltda', 'J', '33820002000170', 8192, 'Rua do Comércio', '982', 'Centro', 'Campo Grande', 'MS', '79005-000');
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (82501, 'Dourados', 'MS');
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79804-970', 82501);
INSERT INTO tulva_pec.propriedade_rural
       (sequencial_propriedade_rural, id_propriedade_rural, id_entidade, nome, descricao, inscricao_produtor, endereco, cep)
VALUES (82501, 82501, 8189, 'Fazenda Santa Luzia', 'Fazenda Santa Luzia', '283004110', 'Estrada da Serra km 12', '79804-970');

-- The transport tab: a carrier that issues its own CT-e (8262, registered on entity 8261, which is
-- also supplier 8261: the code a CT-e's participant brings is read as the carrier's entity) and
-- another carrier (8263, of entity 8263); the road modality, which carries a plate, and the air one,
-- which does not; a road-freight category of model 57 fixing the freight type ("C") and the
-- modality; the towns a freight leaves from and goes to.
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (8261, 8261, 'Rodoviário Cerrado Ltda', 1, '22860006000171', 'J', 0),
       (8263, 8263, 'Expresso Pantanal Ltda', 1, '22860063000109', 'J', 0);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, ativo)
VALUES (8261, 8261, 'Rodoviário Cerrado Ltda', 'J', '22860006000171', 'Rodovia BR-163', 'km 5', 'Distrito Industrial', 'Campo Grande', 'MS', '79108-000', 1);
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, inscricao_estadual, endereco, numero, cidade, uf,
                                      placa_veiculo, uf_placa, gerar_conhecimento_transporte)
VALUES (8262, 8261, 'Rodoviário Cerrado Ltda', '22860006000171', '283100261', 'Rodovia BR-163', 'km 5', 'Campo Grande', 'MS', 'QAB1C23', 'MS', 1),
       (8263, 8263, 'Expresso Pantanal Ltda', '22860063000109', '283100263', 'Avenida Ernesto Geisel', '8263', 'Campo Grande', 'MS', 'FRT4E56', 'MS', 0);
INSERT INTO tulva_mat.modalidade_transporte (id_modalidade_transporte, codigo_modalidade_transporte, descricao, utiliza_placa)
VALUES (8261, 'ROD', 'Rodoviário', 1), (8262, 'AER', 'Aéreo', 0);
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
                                              imprime_nota_devolucao, tipo_frete, id_modalidade_transporte)
VALUES (8141, 'FRETE RODOVIÁRIO CONTRATADO', 8157, 0, 1, 0, 0, 'C', 8261);
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, id_cidade) VALUES (82611, 'Campo Grande', 'MS', 82611), (82612, 'São Paulo', 'SP', 82612);
