-- The linked records of an entry note of company 81 (after itens_entrada).
--
-- ---- Freight apportionment: note 12971, open, an NF-e of 4081 taken as the freight bill (number 12971, emitted
-- 01/12/2026, entered three days ago) with no apportionment yet. The notes it may cover, all of
-- company 81: 12972 of 4081 (number 12972, entered the same day as the freight), 12973 and 12974
-- of 4081 with the same number 12973 (series 1 and 2, entered ten days ago), and 12975 of 4083
-- with the number 12972 too (another supplier: never found for 4081).
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12971, 81, 'M', 'A', 'NFE', '1', 12971, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        80.00, 0, 0, 0, 0, 80.00, 0, '{{chave 50 2612 22810001000134 55 1 12971 1 12971}}'),
       (12972, 81, 'M', 'A', 'NFE', '1', 12972, 4081, 12701, 12701, 8155, 1, timestamp '2026-11-28', current_date - 3,
        500.00, 0, 0, 0, 0, 500.00, 0, '{{chave 50 2611 22810001000134 55 1 12972 1 12972}}'),
       (12973, 81, 'M', 'A', 'NFE', '1', 12973, 4081, 12701, 12701, 8155, 1, timestamp '2026-11-20', current_date - 10,
        300.00, 0, 0, 0, 0, 300.00, 0, '{{chave 50 2611 22810001000134 55 1 12973 1 12973}}'),
       (12974, 81, 'M', 'A', 'NFE', '2', 12973, 4081, 12701, 12701, 8155, 1, timestamp '2026-11-21', current_date - 10,
        200.00, 0, 0, 0, 0, 200.00, 0, '{{chave 50 2611 22810001000134 55 2 12973 1 12974}}');
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada)
VALUES (12975, 81, 'M', 'A', 'NFE', '1', 12972, 4083, 12701, 12701, 8155, 1, timestamp '2026-11-28', current_date - 3,
        90.00, 0, 0, 0, 0, 90.00, 0);
--
-- ---- Equipment history: the assets 129711 "TRATOR DE ESTEIRA" (charged by two distribution lines
-- of note 12971) and 129712 "CAMINHÃO PIPA" (charged by none of its lines).
INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, codigo_empresa)
VALUES (129711, 129711, 'TR-129711', 'TRATOR DE ESTEIRA', 81), (129712, 129712, 'CM-129712', 'CAMINHÃO PIPA', 81);
INSERT INTO tulva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, valor, id_bem)
VALUES (129711, 12971, 12701, 12701, 50.00, 129711), (129712, 12971, 12701, 12701, 30.00, 129711);
