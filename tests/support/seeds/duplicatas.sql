-- The duplicata print of the notes of seed "boleto_titulos" (load "empresa", "boleto_titulos" and
-- "empresa_permitida" first: the login sees company 1 alone). The issuer's telephone and state
-- registration, the payers' cities and registrations, the notes' customers (501 and 502 of payer
-- 601, 511 and 521 of 602, 522 of 603), and four titles more: 6101 of company 2 on note 511 (not
-- permitted), 6102 of order 602 as a whole (invoiced in note 511 alone), 6103 of order 601 as a
-- whole (invoiced in notes 501 and 502), 6104 related to both notes 501 and 502 itself.
UPDATE tulva_fis.empresa
   SET fone = '(67) 3321-0000', inscricao_estadual = '28.123.456-7', endereco = 'Rodovia BR 163 Km 5', numero = 'S/N',
       cidade = 'Campo Grande', uf = 'MS'
 WHERE codigo_empresa = 1;
UPDATE tulva_fin.cliente SET cidade = 'Campo Grande', uf = 'MS', inscricao_estadual = '28.999.888-1' WHERE codigo_cliente = 601;
UPDATE tulva_fin.cliente SET cidade = 'São Paulo', uf = 'SP', inscricao_estadual = 'ISENTO' WHERE codigo_cliente = 602;
UPDATE tulva_fin.cliente SET cidade = 'Campo Grande', uf = 'MS' WHERE codigo_cliente = 603;
UPDATE tulva_mat.nota_saida SET codigo_cliente = 601 WHERE sequencial_nota_saida IN (6011, 6012);
UPDATE tulva_mat.nota_saida SET codigo_cliente = 602 WHERE sequencial_nota_saida IN (6021, 6031);
UPDATE tulva_mat.nota_saida SET codigo_cliente = 603 WHERE sequencial_nota_saida = 6032;
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
                                      data_emissao, data_vencimento, valor, desconto, data_desconto, codigo_banco,
                                      id_especie_cobranca)
VALUES (6101, 2, 'F6101', 1, 602, '2026-03-02', '2026-05-21', 70, 0, NULL, 104, 601),
       (6102, 1, '511-2', 2, 602, '2026-03-02', '2026-06-20', 175.20, 0, NULL, 104, 601),
       (6103, 1, '501-3', 3, 601, '2026-03-01', '2026-04-30', 333.33, 3.5, '2026-04-25', 104, 601),
       (6104, 1, '501-4', 4, 601, '2026-03-01', '2026-04-20', 1234.56, 0, NULL, 104, 602);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (6101, 6021, 602), (6102, NULL, 602), (6103, NULL, 601), (6104, 6012, 601), (6104, 6011, 601);
