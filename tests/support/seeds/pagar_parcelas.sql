-- Payable titles to part into instalments (after "pagar"): company 1, local company 15, species
-- 151, supplier 1501, emitted 5 January 2027, first due 10 January 2027.
-- 15201 "100-1" of 300 split 100 (commitment 1501, object 15) and 200 (commitment 1502, no
-- object, history 7); 15202 "NF77" of 100 of entry note 1521 (total 1000, also paid by 15206 of
-- 250), origin "M", without split; 15203 "500" of 80 beside the stored "500-4", so its third
-- instalment of five is taken; 15204 "123-1/5" and 15205 "123/1", origin "P" with local company 16.
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, data_entrada, data_emissao, valor_total)
VALUES (1521, 1521, 'NF', '1', '2027-01-05', '2027-01-04', 1000);
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco,
   origem, usuario_criacao, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, multa,
   mora_diaria, codigo_indice, sequencial_nota_entrada, situacao_aprovacao, tipo_desconto, modalidade_pagamento, observacao)
VALUES
  (15201, 1, 15, 151, '100-1', '.', 'D', tulva.usuario_banco(), 1501, '2027-01-05', '2027-01-10', '2027-01-10', 300, 5, 0.5, 1, NULL, 'N', 'P', '00', 'copiada'),
  (15202, 1, 15, 151, 'NF77', '.', 'M', tulva.usuario_banco(), 1501, '2027-01-05', '2027-01-10', '2027-01-10', 100, 0, 0, 1, 1521, 'N', 'P', '00', NULL),
  (15203, 1, 15, 151, '500', '.', 'D', tulva.usuario_banco(), 1501, '2027-01-05', '2027-01-10', '2027-01-10', 80, 0, 0, 1, NULL, 'N', 'P', '00', NULL),
  (15204, 1, 16, 151, '123-1/5', '.', 'P', tulva.usuario_banco(), 1501, '2027-01-05', '2027-01-31', '2027-01-31', 60, 0, 0, 1, NULL, 'N', 'P', '00', NULL),
  (15205, 1, 16, 151, '123/1', '.', 'P', tulva.usuario_banco(), 1501, '2027-01-05', '2027-01-31', '2027-01-31', 60, 0, 0, 1, NULL, 'N', 'P', '00', NULL),
  (15206, 1, 15, 151, 'NF77-A', '.', 'M', tulva.usuario_banco(), 1501, '2027-01-05', '2027-02-10', '2027-02-10', 250, 0, 0, 1, 1521, 'N', 'P', '00', NULL),
  (15207, 1, 15, 151, '500-4', '.', 'D', tulva.usuario_banco(), 1501, '2027-01-05', '2027-04-10', '2027-04-10', 80, 0, 0, 1, NULL, 'N', 'P', '00', NULL);
INSERT INTO tulva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, origem, id_historico)
VALUES (15201, 15201, 1501, 15, 100, 'A', NULL), (15202, 15201, 1502, NULL, 200, NULL, 7);
PERFORM setval('tulva_fin.sq_custo_titulo_pagar', greatest(15300, (SELECT last_value FROM tulva_fin.sq_custo_titulo_pagar)));
PERFORM setval('tulva_fin.sq_titulo_pagar', greatest(15300, (SELECT last_value FROM tulva_fin.sq_titulo_pagar)));
