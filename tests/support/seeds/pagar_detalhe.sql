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
-- The notes' columns: note 1511 of category 1501, delivering purchase orders 88/2025, 7/2026 and
-- 12/2026; note 1512's second due-date row 15112 paid 150 by advance title 15016 (origin "A").
-- Title 15017 (origin "M") is paid by cattle settlement 1501 (purchase order 1501, advance 250),
-- whose note is 1513: its own note 1514 (no due-date rows) and note 1515's due-date row 15113
-- that names it are not listed.
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao) VALUES (1501, 'COMPRA DE INSUMOS');
UPDATE tulva_mat.nota_entrada SET sequencial_categoria_entrada = 1501 WHERE sequencial_nota_entrada = 1511;
INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) VALUES (2026, 12), (2025, 88), (2026, 7);
INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (1511, 2026, 12), (1511, 2025, 88), (1511, 2026, 7);
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, data_entrada, data_emissao, valor_total)
VALUES (1513, 1513, 'NFP', '1', current_date - 8, current_date - 9, 900), (1514, 1514, 'NF', '1', current_date - 8, current_date - 9, 900),
       (1515, 1515, 'NF', '1', current_date - 8, current_date - 9, 300);
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco,
   origem, usuario_criacao, codigo_fornecedor, codigo_favorecido, id_conta_corrente_entidade, data_emissao, data_vencimento_original,
   data_vencimento, data_baixa, valor, multa, mora_diaria, abatimento, codigo_indice, id_contrato, id_contrato_cambio,
   sequencial_nota_entrada, situacao_aprovacao, valor_pago, tipo_desconto, modalidade_pagamento)
VALUES
  (15016, 1, 15, 153, '15016', '15016', 'A', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 6, current_date + 15, current_date + 15, NULL, 150, 0, 0, 0, 1, NULL, NULL, NULL, 'N', 0, 'P', '00'),
  (15017, 1, 15, 153, '15017', '15017', 'M', tulva.usuario_banco(), 1501, NULL, NULL, current_date - 8, current_date + 20, current_date + 20, NULL, 900, 0, 0, 0, 1, NULL, NULL, 1514, 'N', 0, 'P', '00');
INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)
VALUES (15112, 15016, 150, 150, 1512), (15113, 15017, 300, 0, 1515);
INSERT INTO tulva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, valor_total, data_emissao)
VALUES (1501, 1, 900, current_date - 10);
INSERT INTO tulva_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, valor_adiantamento) VALUES (1501, 1501, 1, 250);
INSERT INTO tulva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo) VALUES (1501, 1513, 'F');
INSERT INTO tulva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento, valor, data,
                                              sequencial_titulo_pagar)
VALUES (1501, 1501, NULL, 900, current_date - 8, 15017);
-- Attachments: note 1511's own file 1511; title 15011's scanned invoice 1501 and its boleto 1502
-- (listed by note 1511 directly and by note 1512 through due-date row 15111), advance title
-- 15016's receipt 1503 (note 1512's due-date row 15112), title 15017's settlement statement 1504
-- (cattle settlement 1501 of note 1513; note 1514, its own, lists nothing: the settlement pays it).
INSERT INTO tulva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)
VALUES (1511, 1511, NULL, 'XML DA NOTA 1511', 'nota1511.xml', convert_to('<nfeProc>1511</nfeProc>', 'UTF8'));
INSERT INTO tulva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)
VALUES (1501, 15011, 'NOTA FISCAL ESCANEADA', 'nf15011.pdf', convert_to('%PDF-1.4 nota 15011', 'UTF8')),
       (1502, 15011, 'BOLETO DO FORNECEDOR', 'boleto15011.pdf', convert_to('%PDF-1.4 boleto 15011', 'UTF8')),
       (1503, 15016, 'RECIBO DO ADIANTAMENTO', 'recibo15016.pdf', convert_to('%PDF-1.4 recibo 15016', 'UTF8')),
       (1504, 15017, 'DEMONSTRATIVO DO ACERTO', 'acerto1501.pdf', convert_to('%PDF-1.4 acerto 1501', 'UTF8'));
PERFORM setval('tulva_fin.sq_titulo_pagar_anexos', greatest(1600, (SELECT last_value FROM tulva_fin.sq_titulo_pagar_anexos)));
