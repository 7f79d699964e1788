-- After `notas_manuais`: the printed notes for certificates and transit guides (February, series
-- 5), apart so that the list's, lookups' and numbering tests over `notas_manuais` see none of
-- them. 10815 issued ('I') with its authorised NF-e, two lines of the edible boneless beef (one
-- product on the form) and one of tallow, to the customer of Campo Grande; 10816 issued with the tallow alone; 10817 of company 2 with the same number as
-- 10816 and the beef, which the edible check of 10816 must not see. Company 1 is the SIF 1234
-- plant, types the SIF number and prints series A, -18 degrees and 2 copies.
UPDATE tulva_fis.empresa SET sif = '1234', endereco = 'Rua A', cidade = 'Campo Grande', uf = 'MS' WHERE codigo_empresa = 1;
UPDATE tulva_ven.parametros SET serie_certificado = 'A', graus_certificado = '-18', vias_certificado = 2,
                               informar_numero_sif = 1, imprime_dados_certificado = NULL
 WHERE codigo_empresa = 1;
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel, descricao_certificado, especie_volume)
VALUES (10815, 10815, 'Carne bovina desossada', 1, 'CARNE BOVINA DESOSSADA CONGELADA', 'CAIXAS'),
       (10816, 10816, 'Sebo bovino', 0, NULL, 'SACOS');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, modelo, emitente, usuario_criacao, data_criacao,
                                   codigo_empresa, origem)
VALUES (10815, 'A', 1, '55', 0, 'OPERADOR', '2026-02-10 08:00:00', 1, 'A');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie, codigo_empresa, origem, situacao,
                                  nota_manual, codigo_cliente, codigo_indice, sequencial_categoria_pedido, id_nota_fiscal,
                                  data_emissao, data_saida, total_produtos, valor_total, marca)
VALUES (10815, 501, 'NFe', '5', 1, 'M', 'I', 0, 1081, 108, 1081, 10815, '2026-02-10', '2026-02-10', 31000.00, 31000.00, 'BOI FORTE'),
       (10816, 502, 'NFe', '5', 1, 'M', 'I', 0, 1081, 108, 1081, NULL, '2026-02-11', '2026-02-11', 500.00, 500.00, NULL),
       (10817, 502, 'NFe', '5', 2, 'M', 'I', 0, 1081, 108, 1081, NULL, '2026-02-11', '2026-02-11', 900.00, 900.00, NULL);
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_total)
VALUES (10815, 10815, '10815', 'Carne desossada', 'KG', 40, 1000.5, 20000.00),
       (10816, 10815, '10815', 'Carne desossada', 'KG', 20, 500, 10000.00),
       (10817, 10815, '10816', 'Sebo bovino', 'SC', 10, 250.25, 1000.00),
       (10818, 10816, '10816', 'Sebo bovino', 'SC', 5, 125, 500.00),
       (10819, 10817, '10815', 'Carne desossada', 'KG', 3, 90, 900.00);
