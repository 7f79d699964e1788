-- After notas_entrada and itens_entrada: the financial distribution of company 81's notes.
--
-- Commitments of group 14041 (expenses, "D"): 14041 "MANUTENÇÃO PREDIAL" and 14042 "FRETES SOBRE
-- COMPRAS"; 14043 "RECEITA DE VENDAS" of group 14042 (revenue, "R"). Each is a leaf account of
-- the company (its number the commitment's code), 14041 with the single cost object 14041 and
-- 14042 with the two cost objects 14041 and 14042. Cost objects 14041 "ABATE" and 14042
-- "DESOSSA", active, linked to commitments 14041 and 14042 for company 81.
INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo)
VALUES (14041, 'DESPESAS OPERACIONAIS', 'D'), (14042, 'RECEITAS', 'R');
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
VALUES (14041, 'MANUTENÇÃO PREDIAL', 1, 1, 14041), (14042, 'FRETES SOBRE COMPRAS', 1, 1, 14041),
       (14043, 'RECEITA DE VENDAS', 1, 1, 14042);
INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa,
       codigo_grupo_empenho, possui_centro_custo)
VALUES (14041, 81, '14041', 'MANUTENÇÃO PREDIAL', NULL, 1, 14041, 1), (14042, 81, '14042', 'FRETES SOBRE COMPRAS', NULL, 1, 14041, 1),
       (14043, 81, '14043', 'RECEITA DE VENDAS', NULL, 1, 14042, 0);
INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (14041, 'ABATE', 1), (14042, 'DESOSSA', 1);
INSERT INTO tulva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
VALUES (14041, 14041), (14042, 14041), (14042, 14042);
INSERT INTO tulva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, conta)
VALUES (14041, 81, 14041, '14041'), (14042, 81, 14041, '14042'), (14042, 81, 14042, '14042');
--
-- Two users: 14041 "ANA" with both rights (PERMITE_EXCLUIR_DISTRIB_FIN and ALTERAR_DISTRIBUICAO)
-- and both cost objects; 14042 "BRUNO" with the first right only and the object 14041. The tests
-- give one of them the session's login.
INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome, username, permite_excluir_distrib_fin, alterar_distribuicao)
VALUES (14041, 'ANA FINANCEIRO', 'ANA_FIN_14041', 1, 1), (14042, 'BRUNO COMPRAS', 'BRUNO_COMPRAS_14042', 1, 0);
INSERT INTO tulva_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo)
VALUES (14041, 14041), (14041, 14042), (14042, 14041);
--
-- Note 14041, open, of 300,00 (category 12701), entered after the cost system began, with one
-- line of 100,00 to 14042/14041 (its account 14042) and two payables: 14041 open and 14042,
-- the last in the list, approved. Note 14042, closed ("F"), of 50,00, fully distributed to
-- 14041/14041.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (14041, 81, 'M', 'A', 'NFE', '1', 14041, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        300.00, 0, 0, 0, 0, 300.00, 0, '{{chave 50 2612 22810001000134 55 1 14041 1 14041}}'),
       (14042, 81, 'M', 'F', 'NFE', '1', 14042, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        50.00, 0, 0, 0, 0, 50.00, 0, '{{chave 50 2612 22810001000134 55 1 14042 1 14042}}');
INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo,
       codigo_conta_contabil, valor, origem)
VALUES (14041, 14041, 14042, 14041, 14042, 100.00, 'M'), (14042, 14042, 14041, 14041, 14041, 50.00, 'M');
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, numero_titulo, origem, codigo_fornecedor, data_emissao,
   data_vencimento_original, data_vencimento, valor, sequencial_nota_entrada, situacao_aprovacao, observacao)
VALUES (14041, 81, 81, '14041-1', 'M', 4081, timestamp '2026-12-01', current_date + 10, current_date + 10, 150.00, 14041, 'N',
        'Manutenção'),
       (14042, 81, 81, '14041-2', 'M', 4081, timestamp '2026-12-01', current_date + 40, current_date + 40, 150.00, 14041, 'A',
        'Manutenção');
--
-- The apportionment table 14041: 14041/14041 at 1/3 and 14042/14042 at 2/3 (33,3333 and 66,6667).
INSERT INTO tulva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (14041, 'RATEIO MANUTENÇÃO');
INSERT INTO tulva_ger.tabela_rateio_item (id_tabela_rateio, item, codigo_empenho, codigo_objeto_custo, percentual)
VALUES (14041, 1, 14041, 14041, 33.3333), (14041, 2, 14042, 14042, 66.6667);
