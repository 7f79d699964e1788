-- Milk entry notes of cooperative members (kind "EC") of the outside emitter's text, over the
-- seeds up to "emissor_entrada":
--   711 from supplier 4001 with the member's property 41 (a CNPJ of its own, Dourados), two entry
--       tax lines; its receipts 1 and 2: milk 1 at two prices, milk 2 (not printed), a composition
--       row of milk 3, a row of no quantity: each printed row once per tax line.
INSERT INTO tulva_coop.propriedade_rural (sequencial_propriedade, nome, cnpj, inscricao_estadual, endereco, numero, bairro,
                                          cep, telefone)
VALUES (41, 'Estância Leiteira', '66.777.888/0001-99', '28.555.444-3', 'Estrada do Leite', '5', 'Rural', '79800-000',
        '67 3444-5555');
INSERT INTO tulva_coop.leite (id_leite, descricao_faturamento, imprime_nota)
VALUES (1, 'LEITE CRU REFRIGERADO', 1), (2, 'LEITE DESCARTE', 0), (3, 'GORDURA EXCEDENTE', 1);
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, id_nota_fiscal, nota_entrada, serie, codigo_empresa,
                                    codigo_fornecedor, sequencial_propriedade_coop, numero_categoria_nota_entrada,
                                    data_emissao, data_entrada, total_produtos, frete, descontos, despesas_acessorias,
                                    valor_total, tipo_frete)
VALUES (711, 'N', 9711, 5711, '1', 1, 4001, 41, 501, '2026-03-31 08:00', '2026-03-31 08:00', 500, 0, 0, 0, 500, 'F');
INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
                                          base_calculo, aliquota, imposto_creditado)
VALUES (711, 1, 1101, 0, 0, 0), (711, 1, 1556, 0, 0, 0);
INSERT INTO tulva_coop.recebimento_leite (sequencial_recebimento, sequencial_nota_entrada) VALUES (1, 711), (2, 711);
INSERT INTO tulva_coop.item_recebimento (sequencial_recebimento, id_leite, quantidade_convertida, preco_leite)
VALUES (1, 1, 100.4, 2.10), (2, 1, 50.2, 2.10), (2, 1, 10, 2.30), (1, 2, 30, 1.00), (2, 1, 0, 9.99);
INSERT INTO tulva_coop.item_recebimento_composicao (sequencial_recebimento, id_leite, quantidade, preco_leite)
VALUES (1, 3, 2.5, 0.50), (2, 3, 0, 0.50);
