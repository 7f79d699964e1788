-- A manual note for the Valdrusa forms, over "notas_avulsas_leiaute" (company 1's form sequence
-- 7000, carrier 111, category 111, products 1111 and 1112, the ICMS group 111's text for MS,
-- title species 111). Customer 1114 (entity 1114 "Mercado Boi Gordo", a company of Dourados with
-- its own address, phone, CNPJ 33444555000166 and registration 283111222 on its customer row);
-- the cooperative's rural property 1114 "Fazenda Boa Vista" of Itapora (CNPJ 44555666000177,
-- producer's registration 280999888, no state registration, no district); product 1113 ACEM in
-- the ICMS group 113, whose text for category 111 in MS has 80 characters. Note 11107 (stored 129)
-- of company 1 in typing ("G") to 1114: ten items (item k: 10k + 0,5 kg at 12,50, products 1111
-- and 1112 in turn, the tenth 1113; the first with a description of 100 characters and IPI 5% of
-- 6,56), so that the short ICMS text (42 characters) follows the items and the long one starts a
-- second sheet; ICMS 12% on 6.937,50 (832,50) on CFOP 5101, freight 40,00 CIF by carrier 111, a
-- body observation of 113 characters, titles 129-1 and 129-2 of 3.492,03.
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, endereco,
                                numero, bairro, cidade, uf, cep, fone)
VALUES (1114, 1114, 'Mercado Boi Gordo', 1, 'J', '33.444.555/0001-66', '283111222', 'Avenida Weimar Torres', '455',
        'Jardim Central', 'Dourados', 'MS', '79800-000', '(67) 3422-1000');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, id_entidade, endereco, numero, bairro,
                               cidade, cep, uf, fone, inscricao_estadual)
VALUES (1114, 'Mercado Boi Gordo Ltda', 'J', '33444555000166', 1114, 'Avenida Weimar Torres', '455', 'Jardim Central',
        'Dourados', '79800-000', 'MS', '(67) 3422-1000', '283111222');
INSERT INTO tulva_coop.propriedade_rural (sequencial_propriedade, id_propriedade_rural, nome, cnpj, inscricao_estadual,
                                          inscricao_produtor, endereco, numero, bairro, cep, cidade, uf)
VALUES (1114, 1114, 'Fazenda Boa Vista', '44555666000177', NULL, '280999888', 'Rodovia MS 162 km 12', NULL, NULL,
        '79890000', 'Itapora', 'MS');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               sequencial_classificacao_fiscal, sequencial_grupo_icms)
VALUES (1113, 1113, 'Acem', 'KG', 112, 113);
INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf,
                                       codigo_situacao_tributaria, observacao)
SELECT 111, 113, e.codigo_regiao_uf, '000',
       'Reducao da base de calculo do ICMS conforme o regulamento estadual, anexo I, art 5'
  FROM tulva_mat.estado e WHERE e.uf = 'MS';

INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, origem, codigo_empresa,
                                  codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,
                                  observacoes_corpo, observacoes_adicionais, total_produtos, frete, despesas_acessorias,
                                  valor_ipi, valor_total, tipo_frete, sequencial_transportadora, placa_veiculo,
                                  quantidade_volumes, especie_volumes, peso_liquido, peso_bruto)
VALUES (11107, 129, '1', 'NF', 'G', 'M', 1, 1114, 111, '2026-03-21', '2026-03-21 08:15:00',
        'Mercadoria acondicionada em caixas de papelao lacradas, manter refrigerada entre 0 e 4 graus durante o transporte.',
        NULL, 6937.50, 40.00, 0, 6.56, 6984.06, 'C', 111, 'MSB2222', 10, 'CAIXA', 800.5, 850.75);
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,
                                         aliquota_icms_nfe, aliquota_ipi_nfe, valor_ipi_nfe, situacao_icms)
SELECT 1110700 + k, 11107, CASE WHEN k = 10 THEN '1113' WHEN k % 2 = 1 THEN '1111' ELSE '1112' END,
       CASE WHEN k = 1 THEN 'PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30'
            ELSE 'CORTE BOVINO ' || k END,
       'KG', 10 * k + 0.5, 10 * k + 0.5, 12.50, (10 * k + 0.5) * 12.50, 12,
       CASE WHEN k = 1 THEN 5 END, CASE WHEN k = 1 THEN 6.56 ELSE 0 END, '000'
  FROM generate_series(1, 10) k;
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (11107, 1, 1, 5101, 6937.50, 12, 832.50, 'Venda de producao propria do estabelecimento');
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      data_emissao, data_vencimento, data_vencimento_original, valor,
                                      sequencial_especie_titulo)
VALUES (111071, 1, '129-1', 1114, '2026-03-21', '2026-04-20', '2026-04-20', 3492.03, 111),
       (111072, 1, '129-2', 1114, '2026-03-21', '2026-05-20', '2026-05-20', 3492.03, 111);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (111071, 11107), (111072, 11107);
