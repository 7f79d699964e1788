-- Re-invoicing's rows (after `pedidos`): product 8604 (FRALDINHA KG, loaded with the day's
-- production) and the composition of 8601 (PICANHA CX) as 8602, 8603 and 8604; the return reason
-- 861; bulletin 8601 of company 1 over the invoiced order 8607, to be re-invoiced and still
-- pending: 8 kg of 8602 at 20,00 from the order's item 860701 (to any customer) and 5 packs of
-- 8603 weighing 2,5 kg at 6,00 with no source item, to customer 8612; the company's traceability
-- off. Re-deliveries of the approved order 8603 (REENTREGA 1): bulletins 8602 and 8603 of
-- operation 'R' (reasons 861 and 862), sent again on romaneios 862 (18 Jan, VENDEDOR_86) and 863
-- (21 Jan, VENDEDORX86), and bulletin 8604, a return ('D') with a delivery control row of its
-- own. Return notes of the entry category 8681 (asks for an occurrence bulletin): 8681 of
-- company 1 and customer 8611, 8682 of company 1 and customer 8612, 8683 of company 2, 8684 of
-- company 1 already closed ('F'); 8685 of company 1 in category 8682, which asks for none.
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

INSERT INTO tulva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (862, 'ESTABELECIMENTO FECHADO');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete) VALUES
  (862, 1, '2026-01-18', NULL), (863, 1, '2026-01-21', NULL);
UPDATE tulva_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 8603;
INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, sequencial_pedido, operacao,
                                              tipo_refaturamento, refaturamento, pendente_refaturamento,
                                              codigo_motivo_devolucao_venda, data_boletim, observacao) VALUES
  (8602, 1, 8603, 'R', NULL, 0, 0, 861, '2026-01-17 16:00', 'CAMARA FRIA CHEIA'),
  (8603, 1, 8603, 'R', NULL, 0, 0, 862, '2026-01-20 11:00', 'CLIENTE PEDIU NOVA DATA'),
  (8604, 1, 8603, 'D', NULL, 0, 0, 861, '2026-01-22 10:00', 'DEVOLUCAO PARCIAL');
INSERT INTO tulva_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, situacao,
                                                sequencial_romaneio_reentrega, id_boletim_ocorrencia_dev, usuario, data) VALUES
  (8601, 8603, 'F', 862, 8602, 'VENDEDOR_86', '2026-01-18 09:00'),
  (8602, 8603, 'F', 863, 8603, 'VENDEDORX86', '2026-01-21 14:30'),
  (8603, 8603, 'F', 861, 8604, 'VENDEDOR_86', '2026-01-22 15:00');
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, solicitar_boletim_ocorrencia) VALUES
  (8681, 'DEVOLUCAO DE VENDA 86', 1), (8682, 'COMPRA 86', 0);
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, nota_entrada, serie, especie, codigo_empresa, codigo_cliente,
                                    data_emissao, data_entrada, situacao, sequencial_categoria_entrada) VALUES
  (8681, 'E', 5101, '1', 'NFE', 1, 8611, '2026-01-15', '2026-01-16', 'A', 8681),
  (8682, 'E', 5102, '2', 'NFE', 1, 8612, '2026-01-16', '2026-01-17', NULL, 8681),
  (8683, 'E', 5103, '1', 'NFE', 2, 8611, '2026-01-17', '2026-01-18', 'A', 8681),
  (8684, 'E', 5104, '1', 'NFE', 1, 8611, '2026-01-18', '2026-01-19', 'F', 8681),
  (8685, 'E', 5105, '1', 'NFE', 1, 8611, '2026-01-19', '2026-01-20', 'A', 8682);
