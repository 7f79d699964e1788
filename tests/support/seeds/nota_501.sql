-- Title 500's invoice: NF-e 501 (authorised, series 1, with its access key) and its exit note
-- 501 of 100,00 issued on 2026-03-01.
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, chave_acesso, numero_documento, serie)
VALUES (501, 'A', 1, '{{chave 50 2603 12345678000190 55 1 501 1 501}}', 501, '1');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, valor_total_nota,
                                  data_emissao, chave_acesso_nfe)
VALUES (501, 501, '1', 'N', 501, 100, '2026-03-01', '{{chave 50 2603 12345678000190 55 1 501 1 501}}');
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (500, 501);
