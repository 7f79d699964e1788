-- Supply entry notes (kind "ES") of the outside emitter's text, over the seeds
-- "emissor_faturamento" and "emissor_avulsa" (company 1, customer 9101, carrier 51, property 21):
--   701 from supplier 4001 (a legal person), two items (one named by its details, one by its
--       material; ST values without an ST modality), ICMS, IPI, PIS and COFINS lines, carrier 51
--       without plate (the note's), weights shown;
--   702 from customer 9101 (no supplier), the cattle producer's property 21, no carrier;
--   703 from supplier 4002, whose entity's postal code is not in the table: left out.
UPDATE tulva_ven.parametros SET exibe_peso_nfe_entrada = 1 WHERE codigo_empresa = 1;
UPDATE tulva_ven.entidade SET endereco = 'Av. Djalma', numero = '500', bairro = 'Centro', cidade = 'Manaus', uf = 'AM',
                              cep = '69000-000', fone = '(92) 3232-1010', rg_inscricao = '04.123.456-1'
 WHERE id_entidade = 8101;
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero, bairro,
                                cidade, uf, cep, fone)
VALUES (8301, 'Embalagens Paulista Indústria e Comércio de Plásticos e Papelão Limitada ME', 1, 'J', '33.444.555/0001-66',
        '110.042.490.114', 'Rua da Mooca', '1200', 'Mooca', 'SAO PAULO', 'SP', '01000-000', '11 2222-3333'),
       (8302, 'Fornecedor Sem Cep', 1, 'J', '77888999000100', NULL, 'Rua Z', '1', 'Z', 'Z', 'MS', '79999-999', NULL);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc)
VALUES (4001, 8301, 'Embalagens Paulista', 'J', '33444555000166'), (4002, 8302, 'Fornecedor Sem Cep', 'J', '77888999000100');
INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (1, '55');
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd)
VALUES (501, 'Compra de suprimentos', 1), (502, 'Entrada de produtor', NULL);
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (1101, 'Compra para industrializacao'), (1556, 'Compra de material de uso e consumo');
INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal)
VALUES (3001, 'CAIXA DE PAPELAO 40X30', 1), (3002, 'FITA ADESIVA', NULL);
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, id_nota_fiscal, nota_entrada, serie, codigo_empresa,
                                    codigo_fornecedor, codigo_cliente, sequencial_propriedade_pec,
                                    numero_categoria_nota_entrada, data_emissao, data_entrada, observacoes,
                                    observacoes_adicionais, total_produtos, frete, descontos, despesas_acessorias,
                                    valor_total, tipo_frete, sequencial_transportadora, placa_veiculo, uf_placa,
                                    especie_volumes, peso_liquido, peso_bruto)
VALUES (701, 'N', 9701, 5501, '3', 1, 4001, NULL, NULL, 501, '2026-03-15 08:00', '2026-03-16 14:00',
        E'Entrega\r\nparcial', 'Pedido de compra 88', 1100.00, 30, 5, 0, 1180.00, 'C', 51, 'qwe-4 r56', 'SP', 'CAIXA',
        120.1234, 125.5),
       (702, 'N', 9702, 5502, NULL, 1, NULL, 9101, 21, 502, '2026-03-17 08:00', '2026-03-17 09:00', NULL, NULL,
        10.00, 0, 0, 0, 10.00, 'F', NULL, NULL, NULL, NULL, NULL, NULL),
       (703, 'N', 9703, 5503, '1', 1, 4002, NULL, NULL, 501, '2026-03-17 08:00', '2026-03-17 09:00', NULL, NULL,
        1, 0, 0, 0, 1, 'F', NULL, NULL, NULL, NULL, NULL, NULL);
UPDATE tulva_mat.nota_entrada SET id_nota_fiscal = sequencial_nota_entrada + 9000 WHERE sequencial_nota_entrada IN (701, 702, 703);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
                                          base_calculo, aliquota, imposto_creditado)
VALUES (701, 1, 1101, 1000.00, 18, 180.00), (701, 2, 1101, 1000.00, 5, 50.00), (701, 3, 1101, 1000.00, 1.65, 16.50),
       (701, 4, 1101, 1000.00, 7.6, 76.00), (701, 1, 1556, 100.00, 0, 0), (702, 1, 1101, 0, 0, 0);
INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, detalhes, unidade_entrada,
    quantidade_und, valor_unitario, valor_total, codigo_natureza_operacao, situacao_icms, situacao_ipi, situacao_pis,
    situacao_cofins, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, reducao_icms,
    aliquota_reducao_icms_st, base_calculo_icms_st, aliquota_icms_st, valor_icms_st, valor_ipi_nfe, base_calculo_ipi,
    aliquota_ipi_nfe, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe, base_calculo_cofins,
    aliquota_percentual_cofins, valor_cofins_nfe)
VALUES (701, 3001, 500, 'Caixa 40x30 parda', 'UN', 20, 2.00, 1000.00, 1101, '020', '050', '001', '001', '3',
        1000.00, 18, 180.00, 10, 0, 50.00, 12, 6.00, 50.00, 1000.00, 5, 1000.00, 1.65, 16.50, 1000.00, 7.6, 76.00),
       (701, 3002, 10, NULL, 'RL', 2, 10.00, 100.00, 1556, '090', NULL, '007', '007', NULL,
        0, 0, NULL, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
       (702, 3002, 1, NULL, 'RL', 1, 10.00, 10.00, 1101, '040', NULL, '007', '007', NULL,
        0, 0, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0);
