-- The payable detail window's rows (after "pagar"): title 15011's entry notes, 1511 linked
-- directly and 1512 through its due-date row 15111; local company 15's minimum of 20 days to the
-- due date, commitment 1501's minimum of 5 days at company 1; supplier 1506 blocked; cost-split table 1501.
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, data_entrada, data_emissao, valor_total)
VALUES (1511, 1511, 'NF', '1', current_date - 3, current_date - 4, 1100), (1512, 1512, 'NF', '1', current_date - 3, current_date - 4, 400);
INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)
VALUES (15111, 15011, 400, 0, 1512);
UPDATE tulva_fin.parametros SET dias_minimo_vencimento = 20 WHERE codigo_empresa = 15;
INSERT INTO tulva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (15, 20) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva_fin.parametros_empenho (codigo_empresa, codigo_empenho, dias_minimo_vencimento) VALUES (1, 1501, 5);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, situacao, bloqueado)
VALUES (1506, NULL, 'FRIGORIFICO BLOQUEADO LTDA', 'BLOQUEADO', '15.060.000/0001-06', 'J', 'A', 1);
INSERT INTO tulva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1501, 'RATEIO ADMINISTRATIVO');
