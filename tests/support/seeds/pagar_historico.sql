-- The payable detail's history and related tabs (after "pagar"): the settings count foreign paid
-- values by MOEDA_ESTRANGEIRA1 (2, "US$") and MOEDA_ESTRANGEIRA2 (3, "€", added here).
-- Title 15601 (national, 1000): paid 300 gross (+10 -5, 305 net, reconciled) in reais by movement
-- 15601, 60 in euros by 15602, 100 in dollars by 15603; invoice settlements of 80 and of 20 (this
-- one offsetting return note 15601, outgoing note 7788); 40 awaiting approval; the payment of
-- 15601 reversed (movement 15604); two electronic payments cancelled (77 refused, then 78 sent);
-- two settlements cancelled (and one of a receivable, not listed); paid 120 and 30 by advance
-- titles 15605 and 15606 (origin "A").
-- Conversion 15601 (company 1, 1000): titles 15602 (600) and 15603 (400) into title 15604.
INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (3, 'EURO', '€', ',0.00')
  ON CONFLICT (codigo_indice) DO UPDATE SET cifra = excluded.cifra, mascara = excluded.mascara;
UPDATE tulva.config_tulva SET moeda_estrangeira1 = 2, moeda_estrangeira2 = 3, conta_moeda_internacional = 0;
-- The payments of "pagar" were made in reais, by bank payment kind 1.
UPDATE tulva_fin.pagamento_titulo SET moeda_pagamento = 1, codigo_tipo_baixa = 1
 WHERE sequencial_pagamento_titulo IN (15031, 15041, 15042, 15051);
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco,
   origem, usuario_criacao, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, data_baixa, valor,
   multa, mora_diaria, abatimento, codigo_indice, situacao_aprovacao, valor_pago, tipo_desconto, modalidade_pagamento)
VALUES
  (15601, 1, 15, 151, 'NF-15601', '.', 'D', tulva.usuario_banco(), 1501, current_date - 20, current_date + 5, current_date + 5, NULL, 1000, 0, 0, 0, 1, 'N', 0, 'P', '00'),
  (15602, 1, 15, 151, 'NF-15602', '.', 'D', tulva.usuario_banco(), 1501, current_date - 30, current_date - 7, current_date - 7, current_date - 7, 600, 0, 0, 0, 1, 'N', 0, 'P', '00'),
  (15603, 1, 15, 152, 'TIT-15603', '.', 'D', tulva.usuario_banco(), 1501, current_date - 30, current_date - 7, current_date - 7, current_date - 7, 400, 0, 0, 0, 1, 'N', 0, 'P', '00'),
  (15604, 1, 15, 151, 'CV-15604', '.', 'O', tulva.usuario_banco(), 1501, current_date - 7, current_date + 30, current_date + 30, NULL, 1000, 0, 0, 0, 1, 'N', 0, 'P', '00'),
  (15605, 1, 15, 151, 'AD-15605', '.', 'A', tulva.usuario_banco(), 1504, current_date - 15, current_date - 10, current_date - 10, current_date - 10, 500, 0, 0, 0, 1, 'N', 0, 'P', '00'),
  (15606, 1, 15, 151, 'AD-15606', '.', 'A', tulva.usuario_banco(), 1505, current_date - 15, current_date - 10, current_date - 10, current_date - 10, 50, 0, 0, 0, 1, 'N', 0, 'P', '00');
INSERT INTO tulva_fin.movimento_bancario (sequencial_movimento_bancario, valor, sequencial_conta_corrente, data, documento,
                                          codigo_especie_movimento, codigo_empresa, situacao) VALUES
  (15601, 300, 1541, current_date - 6, '2001', 'CHE', 1, 'C'),
  (15602, 60, 1537, current_date - 5, '2002', 'TED', 1, NULL),
  (15603, 100, 1541, current_date - 4, '2003', 'TED', 1, NULL),
  (15604, -300, 1541, current_date - 2, '2001E', 'EST', 1, NULL);
INSERT INTO tulva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data,
                                        codigo_tipo_baixa, valor_bruto, acrescimo1, desconto1, valor_liquido, moeda_pagamento,
                                        valor_cotacao, usuario, data_criacao, observacao) VALUES
  (15601, 15601, 15601, current_date - 6, 1, 300, 10, 5, 305, 1, 0, 'CAIXA', current_date - 6 + time '09:00', 'PRIMEIRA PARCELA'),
  (15602, 15601, 15602, current_date - 5, 1, 60, 0, 0, 60, 3, 6, 'CAIXA', current_date - 5 + time '09:00', NULL),
  (15603, 15601, 15603, current_date - 4, 1, 100, 0, 0, 100, 2, 5, 'CAIXA', current_date - 4 + time '09:00', NULL);
INSERT INTO tulva_fin.pagamento_fatura (sequencial_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, valor_bruto,
                                        valor_liquido, usuario, data_criacao) VALUES
  (15604, 15601, current_date - 3, 2, 80, 80, 'FATURA', current_date - 3 + time '10:00'),
  (15605, 15601, current_date - 3, 2, 20, 20, 'FATURA', current_date - 3 + time '11:00');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie) VALUES (15601, 7788, '1');
INSERT INTO tulva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (15601, 15601);
INSERT INTO tulva_mat.nota_devolucao_abatimento (sequencial_pagamento_fatura, sequencial_nota_devolucao) VALUES (15605, 15601);
INSERT INTO tulva_ger.pagamento_fatura_wf (sequencial_pagamento_fatura_wf, sequencial_titulo_pagar, data, codigo_tipo_baixa,
                                           valor_bruto, valor_liquido, situacao, usuario, data_criacao) VALUES
  (15606, 15601, current_date - 1, 2, 40, 40, 'P', 'FATURA', current_date - 1 + time '10:00');
INSERT INTO tulva_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data, usuario, data_criacao)
VALUES (15607, 15601, 15604, current_date - 2, 'ESTORNO', current_date - 2 + time '15:00');
INSERT INTO tulva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa, valor_bruto,
                                                acrescimo1, desconto1, valor_liquido, moeda_pagamento)
VALUES (15607, 15601, 1, 300, 10, 5, 305, 1);
INSERT INTO tulva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, numero_pagamento, data_pagamento)
VALUES (15601, 1, 1541, 77, current_date - 8), (15602, 1, 1541, 78, current_date - 7);
INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
                                               modalidade_pagamento, descricao_modalidade)
VALUES (15601, 15601, 300, 341, '01', 'CREDITO EM CONTA');
INSERT INTO tulva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar, sequencial_pagamento, id_titulo_pagar_modalidade,
                                                     usuario_cancelamento, data_cancelamento, retorno, data_baixa)
VALUES (15601, 15601, 15601, 'OPERADOR', current_date - 8 + time '16:00', 'R', NULL),
       (15601, 15602, 15601, 'GERENTE', current_date - 7 + time '16:00', 'E', NULL);
INSERT INTO tulva_fin.historico_cancelamento_liquida (id_historico_cancelamento, tipo, id_documento, data, valor, usuario, data_criacao)
VALUES (15601, 'P', 15601, current_date - 9, 250, 'CAIXA', current_date - 8 + time '08:00'),
       (15602, 'P', 15601, current_date - 9, 50, 'CAIXA', current_date - 7 + time '08:00'),
       (15603, 'R', 15601, current_date - 9, 99, 'CAIXA', current_date - 7 + time '09:00');
INSERT INTO tulva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor_pago, data_baixa)
VALUES (15601, 15605, 120, current_date - 2), (15601, 15606, 30, current_date - 1);
INSERT INTO tulva_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, valor) VALUES (15601, 1, current_date - 7, 1000);
INSERT INTO tulva_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_titulo_pagar_origem, sequencial_titulo_pagar,
                                            sequencial_conversao, valor)
VALUES (15601, 15602, 15604, 15601, 600), (15602, 15603, 15604, 15601, 400);
-- Advance titles (origin "A", commitment 15601 in their cost split) and what compensated them:
-- 15611 (500): its receivable 15611 (100, rebate 40: 40 received), due-date row 15611 paid 150,
-- and a settlement of title 15604 taking 70; 15612 (300): the company's advance occurrence 190
-- with due-date row 15612 paid 100; 15613 (400): entry note 1511 (1100) alone; 15614 (250):
-- nothing yet; 15615 (250): a trip advance, with a settlement of 15604 taking 20.
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES (15601, 'ADIANTAMENTOS', 1, 1);
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco,
   origem, usuario_criacao, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, data_baixa, valor,
   multa, mora_diaria, abatimento, codigo_indice, situacao_aprovacao, valor_pago, tipo_desconto, modalidade_pagamento,
   sequencial_nota_entrada)
VALUES
  (15611, 1, 15, 151, 'AD-15611', '.', 'A', tulva.usuario_banco(), 1501, current_date - 15, current_date - 10, current_date - 10, current_date - 10, 500, 0, 0, 0, 1, 'A', 500, 'P', '00', NULL),
  (15612, 1, 15, 151, 'AD-15612', '.', 'A', tulva.usuario_banco(), 1501, current_date - 15, current_date - 10, current_date - 10, current_date - 10, 300, 0, 0, 0, 1, 'A', 300, 'P', '00', NULL),
  (15613, 1, 15, 151, 'AD-15613', '.', 'A', tulva.usuario_banco(), 1501, current_date - 15, current_date - 10, current_date - 10, current_date - 10, 400, 0, 0, 0, 1, 'A', 400, 'P', '00', 1511),
  (15614, 1, 15, 151, 'AD-15614', '.', 'A', tulva.usuario_banco(), 1501, current_date - 15, current_date - 10, current_date - 10, current_date - 10, 250, 0, 0, 0, 1, 'A', 250, 'P', '00', NULL),
  (15615, 1, 15, 151, 'AD-15615', '.', 'A', tulva.usuario_banco(), 1501, current_date - 15, current_date - 10, current_date - 10, current_date - 10, 250, 0, 0, 0, 1, 'A', 250, 'P', '00', NULL);
INSERT INTO tulva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor) VALUES
  (15611, 15611, 15601, 500), (15612, 15612, 15601, 300), (15613, 15613, 15601, 400), (15614, 15614, 15601, 250),
  (15615, 15615, 15601, 250);
INSERT INTO tulva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, sequencial_titulo_pagar, valor_adiantamento)
VALUES (15611, 1, 15611, 500), (15615, 1, 15615, 250);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, abatimento, data_emissao,
                                      data_vencimento)
VALUES (15611, 1, 'RS-15611', 100, 40, current_date - 5, current_date + 5);
INSERT INTO tulva_fin.adiantamento_resarcimento (id_adiantamento_fornecedor, sequencial_titulo_receber) VALUES (15611, 15611);
INSERT INTO tulva_ven.adiantamento_viagem (id_adiantamento_viagem, id_adiantamento_fornecedor) VALUES (15615, 15615);
INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada)
VALUES (15611, 15611, 200, 150, 1512), (15612, 15612, 100, 100, 1512);
INSERT INTO tulva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor_pago, data_baixa)
VALUES (15604, 15611, 70, current_date - 1), (15604, 15615, 20, current_date - 1);
INSERT INTO tulva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo)
VALUES (190, 'COMPENSACAO ADIANTAMENTO', 'T', 'A', 'A', 0);
INSERT INTO tulva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento)
VALUES (15612, 15612, 190, 'NOTA 1512');
INSERT INTO tulva_fin.parametros (codigo_empresa, ocorrencia_adiantamento) VALUES (1, 190)
  ON CONFLICT (codigo_empresa) DO UPDATE SET ocorrencia_adiantamento = excluded.ocorrencia_adiantamento;
