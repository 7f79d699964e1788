-- After `notas_manuais`: the fixed-asset note. Category 1081 controls fixed assets by transfer
-- ('T'); cost objects 1091 ("Desativado", inactive) and 1092 ("Abate"); the asset write-off types
-- 1 ("Venda") and 2 ("Transferência", a transfer's); places 30 ("Matriz", of cost object 1091) and
-- 31 ("Sala de cortes", of 1092). Note 10810's item 10810 moved asset 25 (BEM-25) and, by its one
-- link, asset 26 (BEM-26) from the place 30 of cost object 1091 (in service, "Matriz", remark
-- "Na matriz") to the place 31 of cost object 1092 ("Filial", remark "Na filial"), written off by
-- the transfer on the note's date; the item keeps where they were before.
UPDATE tulva_ven.categoria_pedido SET controle_patrimonial = 1, operacao_controle_patrimonial = 'T'
 WHERE sequencial_categoria_pedido = 1081;
INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (1091, 'Desativado', 0), (1092, 'Abate', 1);
INSERT INTO tulva_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao) VALUES (1, 'Venda', 'V'), (2, 'Transferência', 'T');
INSERT INTO tulva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (30, 'Matriz', 1091), (31, 'Sala de cortes', 1092);
INSERT INTO tulva_fis.bem (sequencial_bem, id_bem, codigo_bem, descricao, codigo_objeto_custo, id_local, responsavel, situacao,
                           observacao_local, data_baixa, id_tipo_baixa_bem, observacao_baixa)
VALUES (1101, 25, 'BEM-25', 'Balança de carcaça', 1092, 31, 'Filial', 'T', 'Na filial', '2026-01-19', 2, 'Para a filial'),
       (1102, 26, 'BEM-26', 'Serra de peito', 1092, 31, 'Filial', 'T', 'Na filial', '2026-01-19', 2, 'Para a filial');
UPDATE tulva_mat.item_nota_servico
   SET id_bem = 25, id_tipo_baixa_bem = 2, observacao_baixa_bem = 'Para a filial', codigo_objeto_custo_bem = 1092,
       id_local_bem = 31, responsavel_bem = 'Filial', observacao_local_bem = 'Na filial',
       objeto_custo_bem_anterior = 1091, id_local_bem_anterior = 30, responsavel_bem_anterior = 'Matriz',
       situacao_anterior = 'A', observacao_local_bem_anterior = 'Na matriz'
 WHERE sequencial_item_nota_servico = 10810;
INSERT INTO tulva_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, id_bem) VALUES (10810, 10810, 26);
