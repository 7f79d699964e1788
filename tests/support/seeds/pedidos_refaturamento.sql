-- Re-invoicing's rows (after `pedidos`): product 8604 (FRALDINHA KG, loaded with the day's
-- production) and the composition of 8601 (PICANHA CX) as 8602, 8603 and 8604; the return reason
-- 861; bulletin 8601 of company 1 over the invoiced order 8607, to be re-invoiced and still
-- pending: 8 kg of 8602 at 20,00 from the order's item 860701 (to any customer) and 5 packs of
-- 8603 weighing 2,5 kg at 6,00 with no source item, to customer 8612; the company's traceability
-- off.
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_unidade_peso,
                               peso_liquido, peso_bruto, sequencial_linha, permite_carregar_producao_dia) VALUES
  (8604, 8604, 'FRALDINHA KG', 'KG', NULL, 1, 1.05, 86, 1);
INSERT INTO tulva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES
  (8601, 8602, 1), (8601, 8603, 2), (8601, 8604, 1);
INSERT INTO tulva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (861, 'AVARIA NO TRANSPORTE');
INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, sequencial_pedido, operacao,
                                              tipo_refaturamento, refaturamento, pendente_refaturamento,
                                              codigo_motivo_devolucao_venda, data_boletim, observacao) VALUES
  (8601, 1, 8607, 'D', 'T', 1, 1, 861, '2026-01-16 10:00', 'CAIXAS AMASSADAS NA DESCARGA');
INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_item_pedido,
                                                   sequencial_produto, peso, quantidade, valor_unitario,
                                                   codigo_unidade_medida, codigo_motivo_devolucao_venda,
                                                   cliente_destino_refaturamento) VALUES
  (8601, 8607, 860701, 8602, 8, 8, 20, 'KG', 861, NULL),
  (8601, 8607, NULL, 8603, 2.5, 5, 6, 'PC', 861, 8612);
UPDATE tulva_ven.parametros SET rastreabilidade_refaturamento = 0 WHERE codigo_empresa = 1;
