-- The payables of entry notes of company 81 (after notas_entrada): category 8101, supplier 4081,
-- entered 3 days ago, issued on 01/12/2026; species 14101 "DP" (duplicata); bank 14101.
-- Favoured suppliers 14101 (its bank 14101, agency 1410-1, account 14101-0, seller "Marta Vendas")
-- and 14102 (bank code 0, no seller). Withheld tax type 14101 "IRRF SERVICOS" (at source, making a
-- payable), configured for company 81 with supplier 4081 as its creditor.
--
-- Note 14101, open, 515,00: its own payables 14101 (100,00, of 4081, slip 23790.14101), 14102 (the
-- payable of its IRRF line 14101, 15,00), 14104 (200,00, favoured 14101) and the forecast 14105
-- (50,00, favoured 14102, origin "P"); the supplier's advance 14103 (500,00, origin "A") pays
-- 150,00 of it through the instalment link 14101.
-- Note 14102, closed ("F"), 80,00: its payable 14106.
-- Note 14103, open, 60,00, without payables.
INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (14101, 'BANCO PANTANAL');
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria)
VALUES (14101, 'DP', 'DUPLICATA', 0);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, tipo_pessoa, cgc, endereco, numero, bairro,
       cidade, uf, cep, codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente, ativo)
VALUES (14101, NULL, 'Carnes Favorecidas Ltda', 'Favorecida', 'J', '14101001000137', 'Rua do Banco', '141', 'Centro', 'Campo Grande',
        'MS', '79002-141', 14101, '1410', '1', '14101', '0', 1),
       (14102, NULL, 'Sem Banco Ltda', 'Sem Banco', 'J', '14102002000104', 'Rua Sem Conta', '142', 'Centro', 'Dourados',
        'MS', '79800-142', 0, NULL, NULL, NULL, NULL, 1);
UPDATE tulva_mat.fornecedor SET nome_vendedor = 'Marta Vendas' WHERE codigo_fornecedor = 14101;
UPDATE tulva_mat.fornecedor SET nome_fantasia = 'Pantanal Insumos' WHERE codigo_fornecedor = 4081;
INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, gera_titulo_pagar)
VALUES (14101, 'IRRF SERVICOS', 1, 1);
INSERT INTO tulva_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa, codigo_fornecedor, sequencial_especie_titulo, dia_vencimento)
VALUES (14101, 81, 4081, 14101, 20);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada)
VALUES (14101, 81, 'M', 'A', 'NFE', '1', 1001000014101, 4081, 8101, 8101, 8155, 1, timestamp '2026-12-01', current_date - 3,
        515.00, 0, 0, 0, 0, 515.00, 0),
       (14102, 81, 'M', 'F', 'NFE', '1', 14102, 4081, 8101, 8101, 8155, 1, timestamp '2026-12-01', current_date - 3,
        80.00, 0, 0, 0, 0, 80.00, 0),
       (14103, 81, 'M', 'A', 'NFE', '1', 14103, 4081, 8101, 8101, 8155, 1, timestamp '2026-12-01', current_date - 3,
        60.00, 0, 0, 0, 0, 60.00, 0);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
       base_calculo, aliquota, imposto_creditado, origem, retencao_fonte)
VALUES (14101, 14101, 14101, 1, 1000.00, 1.50, 15.00, 'M', 1);
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem,
   codigo_fornecedor, codigo_favorecido, codigo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, multa,
   mora_diaria, codigo_indice, sequencial_nota_entrada, sequencial_tributacao_entrada, situacao_aprovacao, observacao)
VALUES (14101, 81, 81, 14101, '10010000141011', '23790.14101', 'M', 4081, NULL, 14101, timestamp '2026-12-01', current_date + 30,
        current_date + 30, 100.00, 0, 2.00, 0.10, 1, 14101, NULL, 'N', 'Primeira parcela da compra'),
       (14102, 81, 81, 14101, '10010000141012', '.', 'M', 4081, NULL, NULL, timestamp '2026-12-01', current_date + 31,
        current_date + 31, 15.00, 0, 0, 0, 1, 14101, 14101, 'N', 'IRRF retido na nota'),
       (14103, 81, 81, 14101, 'AD-14103', '.', 'A', 4081, NULL, NULL, timestamp '2026-11-20', current_date + 10,
        current_date + 10, 500.00, 0, 0, 0, 1, NULL, NULL, 'A', 'Adiantamento ao fornecedor'),
       (14104, 81, 81, 14101, '10010000141013', '.', 'M', 4081, 14101, NULL, timestamp '2026-12-01', current_date + 32,
        current_date + 32, 200.00, 0, 0, 0, 1, 14101, NULL, 'N', 'Segunda parcela, paga ao favorecido'),
       (14105, 81, 81, 14101, '10010000141014', '.', 'P', 4081, 14102, NULL, timestamp '2026-12-01', current_date + 33,
        current_date + 33, 50.00, 0, 0, 0, 1, 14101, NULL, 'N', NULL),
       (14106, 81, 81, 14101, '141021', '.', 'M', 4081, NULL, NULL, timestamp '2026-12-01', current_date + 30,
        current_date + 30, 80.00, 0, 0, 0, 1, 14102, NULL, 'N', NULL);
INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)
VALUES (14101, 14103, 500.00, 150.00, 14101);
