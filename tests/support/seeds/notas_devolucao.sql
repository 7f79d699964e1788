-- The returns the return-note forms print, each a whole record: the return, its entry note and
-- its entry tax lines, the outgoing notes it refers to with their items and discounts, the
-- customer and its entity, the products with their ICMS group and classification, a carrier, a
-- rural property:
--   1171 customer 1171 (CNPJ, "J") returns three products (1001 by weight, 1002 by unit, 1234567)
--        of note 4711 of company 4 (a 5 % "PR" discount and an "ES" one), carrier 117, entry note
--        1710 with observations;
--   1172 customer 1172 (CPF, "F"), company 4, no carrier, already printed ("I");
--   1173 customer 1173 abroad ("EX"), company 4, cancelled ("C");
--   1175 company 5 (note 5751); 1177 company 7 (note 7771), freight 12,50 and other expenses 3,40;
--   1170 refers to no outgoing note.
-- Companies 4, 5 and 7 with their note sequences; rural property 117 (Fazenda Boa Vista).
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, uf)
VALUES (4, 'Duvesca Alimentos - Ibiuna', '11222333000181', 'J', 'SP'), (5, 'Duvesca Alimentos - Itajai', '11222333000262', 'J', 'SC'),
       (7, 'Duvesca Alimentos - Matriz', '11222333000343', 'J', 'MS')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (4, 400), (5, 500), (7, 700)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 5), ('EX', 'Exterior', 9)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = coalesce(tulva_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, codigo_natureza_devolucao)
VALUES (1202, 'Devolucao de venda', 'Devolução de venda de produção do estabelecimento', 1202)
ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET nome = excluded.nome, codigo_natureza_devolucao = excluded.codigo_natureza_devolucao;
INSERT INTO tulva_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (117, 'ATACADO');

INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, uf)
VALUES (1171, 1171, 'Casa de Carnes Sorocaba Ltda', 1, 'J', '12.345.678/0001-95', 'MS'),
       (1172, 1172, 'Joao da Silva', 1, 'F', '123.456.789-09', 'MS'),
       (1173, 1173, 'Carniceria del Sur SA', 1, 'J', NULL, 'EX');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep, fone,
                               inscricao_estadual, id_entidade, sequencial_tipo_cliente)
VALUES (1171, 'Casa de Carnes Sorocaba Ltda', 'J', '12345678000195', 'Rua das Palmeiras', '450', 'Centro', 'Campo Grande', 'MS',
        '79002-100', '(67) 3321-4400', '283456789', 1171, 117),
       (1172, 'Joao da Silva', 'F', '12345678909', 'Rua Sete', '7', 'Vila Nova', 'Dourados', 'MS', '79800-000', '(67) 3411-0000',
        'ISENTO', 1172, 117),
       (1173, 'Carniceria del Sur SA', 'J', '', 'Avenida Mitre', '900', 'Centro', 'Asuncion', 'EX', '1209', '+595 21 44',
        'EXT-1', 1173, 117);
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, cgc, inscricao_estadual, endereco, numero, cidade, uf,
                                      placa_veiculo, bairro, cep, telefone)
VALUES (117, 'Transportes Serra Azul Ltda', '55666777000188', '280000111', 'Rua das Cargas', '90', 'Campo Grande', 'MS', 'MSA3011',
        'Distrito Industrial', '79100-000', '(67) 3000-1000');
INSERT INTO tulva_coop.propriedade_rural (sequencial_propriedade, id_propriedade_rural, nome, endereco, numero, bairro, cidade, uf, cep,
                                          inscricao_produtor)
VALUES (117, 117, 'Fazenda Boa Vista', 'Estrada do Boi D''Agua km 12', NULL, NULL, 'Terenos', 'MS', '79190-000', '28.111.222-3');

INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm, codigo_classificacao)
VALUES (117, '02013000', '0201300');
INSERT INTO tulva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (117, 117, 'CARNES BOVINAS');
INSERT INTO tulva_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf,
                                       aliquota, codigo_situacao_tributaria, observacao)
VALUES (1171, 117, 117, 5, 12, '000', NULL), (1179, 117, 117, 9, 0, '041', NULL);
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida,
                               sequencial_grupo_icms, sequencial_classificacao_fiscal)
VALUES (11701, 1001, 'Picanha', 'PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS', 'KG', 117, 117),
       (11702, 1002, 'Caixa de costela', 'COSTELA BOVINA CONGELADA', 'CX', 117, 117),
       (11703, 1234567, 'Alcatra', 'ALCATRA BOVINA', 'KG', 117, 117);

-- The outgoing notes returned from.
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, data_emissao, situacao, origem,
                                  sequencial_categoria_pedido)
VALUES (11711, 4711, 4, 1171, '2026-03-10', 'I', 'F', 117), (11712, 4712, 4, 1172, '2026-03-11', 'I', 'F', 117),
       (11713, 4713, 4, 1173, '2026-03-12', 'I', 'F', 117), (11751, 5751, 5, 1171, '2026-03-13', 'I', 'F', 117),
       (11771, 7771, 7, 1171, '2026-03-14', 'I', 'F', 117);
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
                                          valor_unitario, desconto)
VALUES (117111, 11711, 11701, 2, 20, 30, 0), (117112, 11711, 11702, 5, 50, 40, 0), (117113, 11711, 11703, 1, 12.5, 25, 0),
       (117121, 11712, 11701, 1, 10, 30, 0), (117131, 11713, 11701, 1, 10, 30, 0), (117511, 11751, 11701, 1, 10, 30, 0),
       (117711, 11771, 11701, 1, 10, 30, 0);
INSERT INTO tulva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo_desconto, percentual, valor)
VALUES (117101, 11711, 'PR', 5, 27.56), (117102, 11711, 'ES', 2, 11.03);

-- The entry notes of the returns and their entry tax lines (1 ICMS, 2 IPI, 8 ICMS-ST).
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, nota_entrada, serie, codigo_empresa, codigo_cliente, data_emissao,
                                    data_entrada, observacoes, total_produtos, frete, descontos, despesas_acessorias, valor_total,
                                    tipo_frete, sequencial_transportadora, especie_volumes, peso_bruto, peso_liquido)
VALUES (11710, 'D', 1710, '1', 4, 1171, '2026-03-20', '2026-03-21', E'Devolucao por avaria\r\nno transporte', 551.25, 0, 0, 0, 562.76,
        'C', 117, 'CAIXA', 47.5, 45),
       (11720, 'D', 1720, '1', 4, 1172, '2026-03-20', '2026-03-21', NULL, 300, 0, 0, 0, 300, 'F', NULL, NULL, 10, 10),
       (11730, 'D', 1730, '1', 4, 1173, '2026-03-20', '2026-03-21', NULL, 300, 0, 0, 0, 300, 'F', NULL, NULL, 10, 10),
       (11750, 'D', 1750, '1', 5, 1171, '2026-03-20', '2026-03-21', NULL, 300, 0, 0, 0, 300, 'F', NULL, NULL, 10, 10),
       (11770, 'D', 1770, '1', 7, 1171, '2026-03-20', '2026-03-21', NULL, 300, 12.50, 0, 3.40, 315.90, 'F', NULL, NULL, 10, 10),
       (11700, 'D', 1700, '1', 7, 1171, '2026-03-20', '2026-03-21', NULL, 0, 0, 0, 0, 0, 'F', NULL, NULL, 0, 0);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao, base_calculo,
                                          aliquota, imposto_creditado)
VALUES (11710, 1, 1202, 551.25, 12, 66.15), (11710, 2, 1202, 551.25, 1, 5.51), (11710, 8, 1202, 100, 18, 6.00),
       (11720, 1, 1202, 300, 12, 36), (11730, 1, 1202, 300, 12, 36), (11750, 1, 1202, 300, 12, 36),
       (11750, 8, 1202, 50, 18, 9), (11770, 1, 1202, 300, 12, 36), (11700, 1, 1202, 0, 0, 0);
INSERT INTO tulva_ven.devolucao_cliente (sequencial_devolucao_cliente, sequencial_nota_entrada, tipo_frete, situacao)
VALUES (1171, 11710, 'C', NULL), (1172, 11720, 'F', 'I'), (1173, 11730, 'F', 'C'), (1175, 11750, 'F', NULL),
       (1177, 11770, 'F', NULL), (1170, 11700, 'F', NULL);
INSERT INTO tulva_ven.devolucao_cliente_nota (sequencial_devolucao_cliente_nota, sequencial_devolucao_cliente, sequencial_nota_saida)
VALUES (11711, 1171, 11711), (11721, 1172, 11712), (11731, 1173, 11713), (11751, 1175, 11751), (11771, 1177, 11771);
INSERT INTO tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item, sequencial_devolucao_cliente_nota, sequencial_produto,
                                              quantidade, peso, valor_unitario)
VALUES (117111, 11711, 11701, 2, 12.5, 30), (117112, 11711, 11702, 3, 30, 40), (117113, 11711, 11703, 1, 2.5, 22.5),
       (117211, 11721, 11701, 1, 10, 30), (117311, 11731, 11701, 1, 10, 30), (117511, 11751, 11701, 1, 10, 30),
       (117711, 11771, 11701, 1, 10, 30);
