-- Manual notes (ORIGEM "M") printed on the manual-note layouts, over "empresa" (company 1), whole
-- of their own so that any program's database takes them (companies and sequences another seed
-- made are left as they are). Companies 2 (SIF 2002),
-- 4 (the Ibiuna plant, SIF 4004), 5 (the Itajai plant, no SIF) and 6 (SIF 6006); the form
-- sequences of companies 1 (7000), 4 (400) and 5 (500); company 2 has none. Customers 1111 (a
-- company in Dourados, entity 1111 "Casa de Carnes Pantanal", CNPJ 12345678000195, registration
-- 283456789) and 1112 (a person, entity 1112 "Joao da Silva", CPF 11122233344); customer 1113
-- has no entity. Carrier 111; category 111; products 1111 PICANHA (ICMS group 111, classified
-- 111-0201.30.00) and 1112 COSTELA (classified 112-0201.20.20); title species 111; the ICMS
-- group 111's text for category 111 in the MS region. Notes, each of company 1 in typing ("G")
-- unless said:
--   11101 (stored 123) to 1111: 15 items, the first with a description of 100 characters
--         (item k: k pieces of 10 kg at 10,00, total 100,00 x k: 12.000,00 in all), ICMS 12% on
--         12.000,00 (1.440,00) on CFOP 5101, freight 50,00 CIF by carrier 111, a body observation
--         of two lines, additional observations of 60 characters, titles 123-1 and 123-2 (and
--         123-3 of no species) of 6.025,00;
--   11102 (stored 124) to 1112: printed already ("I"), one item of 80,00, title 124-1;
--   11103 (stored 125) to 1113, the customer without entity: one item;
--   11104 (stored 126) of company 4 to 1111: two items (1111, 1112), three titles;
--   11105 (stored 127) of company 5 to 1112: one item, FOB;
--   11106 (stored 128) to 1111 with title 128 (no "-"): one item of 300,00.
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, sif)
VALUES (2, 'Frigorifico Dois Ltda', '22.222.222/0001-22', 'J', '2002'),
       (4, 'Duvesca Ibiuna Ltda', '44.444.444/0001-44', 'J', '4004'),
       (5, 'Duvesca Itajai Ltda', '55.555.555/0001-55', 'J', NULL),
       (6, 'Frigorifico Seis Ltda', '66.666.666/0001-66', 'J', '6006')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000), (4, 400), (5, 500)
ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE tulva.config_tulva SET controla_formulario = 0;
INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 5)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = coalesce(tulva_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (5101, 'Venda de producao do estabelecimento')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, endereco,
                                numero, bairro, cidade, uf, cep, fone)
VALUES (1111, 1111, 'Casa de Carnes Pantanal', 1, 'J', '12.345.678/0001-95', '283456789', 'Rua Marcelino Pires', '1200',
        'Centro', 'Dourados', 'MS', '79805-111', '(67) 3421-5500'),
       (1112, 1112, 'Joao da Silva', 1, 'F', '111.222.333-44', NULL, 'Rua Rural', '7', 'Vila', 'Dourados', 'MS',
        '79805-112', NULL);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, id_entidade, uf, cidade)
VALUES (1111, 'Casa de Carnes Pantanal Ltda', 'J', '12345678000195', 1111, 'MS', 'Dourados'),
       (1112, 'Joao da Silva', 'F', '11122233344', 1112, 'MS', 'Dourados'),
       (1113, 'Cliente Sem Cadastro', 'J', '99888777000166', NULL, 'MS', 'Dourados');
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, cgc, inscricao_estadual, endereco, numero,
                                      cidade, uf)
VALUES (111, 'Transportes Pantanal Ltda', '55666777000188', '280000111', 'Rua das Cargas', '90',
        'Campo Grande do Sul Mato Grosso', 'MS');
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie)
VALUES (111, 'Venda manual', '1', 'NF');
INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)
VALUES (111, '111', '0201.30.00'), (112, '112', '0201.20.20');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               sequencial_classificacao_fiscal, sequencial_grupo_icms)
VALUES (1111, 1111, 'Picanha', 'KG', 111, 111), (1112, 1112, 'Costela', 'KG', 112, NULL);
INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf,
                                       codigo_situacao_tributaria, observacao)
SELECT 111, 111, e.codigo_regiao_uf, '000', 'Produto inspecionado pelo servico oficial.' FROM tulva_mat.estado e WHERE e.uf = 'MS';
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (111, 'DM', 'Duplicata');

INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, origem, codigo_empresa,
                                  codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,
                                  observacoes_corpo, observacoes_adicionais, total_produtos, frete, despesas_acessorias,
                                  valor_ipi, valor_total, tipo_frete, sequencial_transportadora, placa_veiculo,
                                  quantidade_volumes, especie_volumes, peso_liquido, peso_bruto)
VALUES (11101, 123, '1', 'NF', 'G', 'M', 1, 1111, 111, '2026-03-16', '2026-03-17',
        E'Entregar na doca 3\r\nHorario de recebimento 7h as 11h', 'Pedido de compra 4471 do cliente, entrega programada 1',
        12000.00, 50.00, 0, 0, 12050.00, 'C', 111, 'MSA1111', 15, 'CAIXA', 1200, 1250.5),
       (11102, 124, '1', 'NF', 'I', 'M', 1, 1112, 111, '2026-03-16', '2026-03-16', NULL, NULL, 80.00, 0, 0, 0, 80.00,
        'F', NULL, NULL, 1, 'CAIXA', 8, 9),
       (11103, 125, '1', 'NF', 'G', 'M', 1, 1113, 111, '2026-03-16', '2026-03-16', NULL, NULL, 50.00, 0, 0, 0, 50.00,
        'F', NULL, NULL, 1, 'CAIXA', 5, 6),
       (11104, 126, '1', 'NF', 'G', 'M', 4, 1111, 111, '2026-03-18', '2026-03-18', 'Carga lacrada', NULL, 700.00, 0, 0,
        0, 700.00, 'F', 111, 'MSA4444', 2, 'CAIXA', 50, 55),
       (11105, 127, '1', 'NF', 'G', 'M', 5, 1112, 111, '2026-03-19', '2026-03-19', NULL, NULL, 90.00, 0, 0, 0, 90.00,
        'F', NULL, NULL, 1, 'CAIXA', 9, 10),
       (11106, 128, '1', 'NF', 'G', 'M', 1, 1111, 111, '2026-03-20', '2026-03-20', NULL, NULL, 300.00, 0, 0, 0, 300.00,
        'F', NULL, NULL, 1, 'CAIXA', 30, 31);
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,
                                         aliquota_icms_nfe, situacao_icms)
SELECT 1110100 + k, 11101, CASE WHEN k % 2 = 1 THEN '1111' ELSE '1112' END,
       CASE WHEN k = 1 THEN 'PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30'
            ELSE 'CORTE BOVINO ' || k END,
       'KG', k, 10 * k, 10.00, 100.00 * k, 12, '000'
  FROM generate_series(1, 15) k;
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,
                                         aliquota_icms_nfe, situacao_icms)
VALUES (1110201, 11102, '1112', 'COSTELA BOVINA', 'KG', 1, 8, 10.00, 80.00, 12, '000'),
       (1110301, 11103, '1112', 'COSTELA BOVINA', 'KG', 1, 5, 10.00, 50.00, 12, '000'),
       (1110401, 11104, '1111', 'PICANHA BOVINA', 'KG', 2, 40, 15.00, 600.00, 12, '000'),
       (1110402, 11104, '1112', 'COSTELA BOVINA', 'KG', 1, 10, 10.00, 100.00, 12, '000'),
       (1110501, 11105, '1112', 'COSTELA BOVINA', 'KG', 1, 9, 10.00, 90.00, 12, '000'),
       (1110601, 11106, '1111', 'PICANHA BOVINA', 'KG', 1, 20, 15.00, 300.00, 12, '000');
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (11101, 1, 1, 5101, 12000.00, 12, 1440.00, 'Venda de producao propria do estabelecimento'),
       (11102, 1, 1, 5101, 80.00, 12, 9.60, NULL),
       (11103, 1, 1, 5101, 50.00, 12, 6.00, NULL),
       (11104, 1, 1, 5101, 700.00, 12, 84.00, 'Venda'),
       (11105, 1, 1, 5101, 90.00, 12, 10.80, NULL),
       (11106, 1, 1, 5101, 300.00, 12, 36.00, NULL);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      data_emissao, data_vencimento, data_vencimento_original, valor,
                                      sequencial_especie_titulo)
VALUES (111011, 1, '123-1', 1111, '2026-03-16', '2026-04-15', '2026-04-15', 6025.00, 111),
       (111012, 1, '123-2', 1111, '2026-03-16', '2026-05-15', '2026-05-15', 6025.00, 111),
       (111013, 1, '123-3', 1111, '2026-03-16', '2026-06-15', '2026-06-15', 0.00, NULL),
       (111021, 1, '124-1', 1112, '2026-03-16', '2026-04-15', '2026-04-15', 80.00, 111),
       (111041, 4, '126-1', 1111, '2026-03-18', '2026-04-18', '2026-04-18', 200.00, 111),
       (111042, 4, '126-2', 1111, '2026-03-18', '2026-05-18', '2026-05-18', 250.00, 111),
       (111043, 4, '126-3', 1111, '2026-03-18', '2026-06-18', '2026-06-18', 250.00, 111),
       (111061, 1, '128', 1111, '2026-03-20', '2026-04-20', '2026-04-20', 300.00, 111);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (111011, 11101), (111012, 11101), (111013, 11101), (111021, 11102), (111041, 11104), (111042, 11104),
       (111043, 11104), (111061, 11106);
