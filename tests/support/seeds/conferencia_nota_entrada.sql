-- The conference of two notes of the seed notas_entrada (company 81, whose divergence console is on,
-- tolerating a weight loss of 2,5 %):
--   8003 (number 1003, series "1", of supplier 4081, with divergences) holds four items: 500 KG of
--   rib 13101, 40 boxes 13102 (by the unit), 120 KG of hump 13103 and 220 KG of carcass 13104, a
--   product composed of a hind quarter 13105 (120 KG) and a fore quarter 13106 (100 KG). Its
--   reception 13101 received 500,4 KG of rib (a difference of -0,4), 38 boxes, 121 KG of hump (-1)
--   and 219 KG of carcass (+1); of the quarters, 10 pieces each, 118,5 and 101 KG. Of its five
--   divergences, 13101 (obligatory) and 13102 (a warning) were taken by no occurrence; 13103
--   (obligatory) and 13104 (a warning) by occurrence 13101, awaiting approval; 13105 by occurrence
--   13102, resolved by the purchasing occurrence "ACEITA QUEBRA DE PESO", approved by GERENTE.
--   8008 (awaiting analysis) has its divergence 13106 taken by the pending occurrence 13103.
--   8007 (closed) has its divergence 13107, resolved with the note.
UPDATE tulva_ven.parametros SET limite_quebra_peso = 2.5 WHERE codigo_empresa = 81;
INSERT INTO tulva_mat.material (codigo_material, nome, unidade_estoque) VALUES
  (13101, 'COSTELA BOVINA', 'KG'), (13102, 'CAIXA DE PAPELÃO', 'UN'), (13103, 'CUPIM BOVINO', 'KG'),
  (13104, 'CARCACA BOVINA', 'KG'), (13105, 'TRASEIRO BOVINO', 'KG'), (13106, 'DIANTEIRO BOVINO', 'KG');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES
  (131040, 131040, 'CARCACA', 13104), (131050, 131050, 'TRASEIRO', 13105), (131060, 131060, 'DIANTEIRO', 13106);
INSERT INTO tulva_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES (131040, 131050), (131040, 131060);
INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_unitario, valor_total,
                                    sequencial_item_entrada) VALUES
  (8003, 13101, 500, 81, 1.00, 500.00, 131011), (8003, 13102, 40, 81, 2.50, 100.00, 131012),
  (8003, 13103, 120, 81, 2.50, 300.00, 131013), (8003, 13104, 220, 81, 1.3636, 300.00, 131014);
INSERT INTO tulva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material, quantidade) VALUES
  (131015, 131014, 13105, 120), (131016, 131014, 13106, 100);
INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, data_encerramento, nota_entrada,
                                        serie, id_entidade) VALUES
  (13101, 81, timestamp '2026-12-02 07:30', timestamp '2026-12-02 09:10', 1003, '1', 8181);
INSERT INTO tulva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material, quantidade, peso) VALUES
  (13101, 13101, 13101, 500.4, 500.4), (13102, 13101, 13102, 38, 0), (13103, 13101, 13103, 121, 121),
  (13104, 13101, 13104, 219, 219);
INSERT INTO tulva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso) VALUES
  (13101, 13101, 131050, 10, 118.5), (13102, 13101, 131060, 10, 101);
INSERT INTO tulva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, ocorrencia, valor_a, valor_b, tipo)
VALUES (13101, 8003, 'Quantidade da nota maior que a da ordem de compra', 500, 480, 'O'),
       (13102, 8003, 'Valor unitário acima do pedido', 2.50, 2.40, 'A'),
       (13103, 8003, 'Peso recebido maior que o da nota', 120, 121, 'O'),
       (13104, 8003, 'Valor unitário acima do pedido', 1.3636, 1.30, 'A'),
       (13105, 8003, 'Peso recebido menor que o da nota', 220, 219, 'O'),
       (13106, 8008, 'Quantidade da nota maior que a da ordem de compra', 10, 8, 'O'),
       (13107, 8007, 'Valor unitário acima do pedido', 5.55, 5.00, 'A');
INSERT INTO tulva_mat.ocorrencias_compras (id_ocorrencias_compras, descricao, necessita_justificativa, necessita_aprovacao, operacao)
VALUES (13101, 'ACEITA QUEBRA DE PESO', 1, 1, 'A'), (13102, 'DEVOLVER AO FORNECEDOR', 0, 0, 'D');
INSERT INTO tulva_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada, situacao)
VALUES (13101, 8003, 'A'), (13102, 8003, 'R'), (13103, 8008, 'P');
INSERT INTO tulva_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, id_nota_entrada_divergencia,
                                               id_ocorrencias_compras, tipo_divergencia, situacao, justificativa, usuario_criacao,
                                               data_criacao, usuario_aprovacao, data_aprovacao)
VALUES (13101, 13101, 13103, 13101, 'NF', 'N', 'Balança da recepção aferida', 'COMPRAS', timestamp '2026-12-03 10:00', NULL, NULL),
       (13102, 13101, 13104, NULL, 'NO', 'P', NULL, 'COMPRAS', timestamp '2026-12-03 10:05', NULL, NULL),
       (13103, 13102, 13105, 13101, 'NF', 'A', 'Quebra dentro do contrato', 'COMPRAS', timestamp '2026-12-03 10:10', 'GERENTE',
        timestamp '2026-12-04 08:30'),
       (13104, 13103, 13106, NULL, 'NO', 'P', NULL, 'COMPRAS', timestamp '2026-12-05 11:00', NULL, NULL);
