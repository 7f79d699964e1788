-- After notas_entrada and itens_entrada: what the item posting and the items tab read beside the
-- item, of company 81 and supplier 4081: delivered purchase orders with pending items, a freight
-- note and the notes it carries, a return bulletin with its reasons.
--
-- ---- Note 12707, open, of category 12701, without items yet: it delivers order 2026/12707 of
-- 4081, whose item 1 (10 kg of 12701 at 2,50, 4 received, into room 12702) has 6 kg pending,
-- item 2 (3 kg of 12703 at 9,00) was received whole, item 3 (2 UN of 12706 at 10,00, into room
-- 12701) has both pending; the order's total 72,00, the note's the pending 15,00 + 20,00.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12707, 81, 'M', 'A', 'NFE', '1', 12707, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        35.00, 0, 0, 0, 0, 35.00, 0, '{{chave 50 2612 22810001000134 55 1 12707 1 12707}}');
INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
       data_emissao, valor_total, codigo_indice, enviada, aprovado, direta)
VALUES (2026, 12707, '12707/2026', 81, 4081, timestamp '2026-11-20', 72.00, 1, 1, 'S', 0);
INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, id_item_compra, codigo_material, quantidade,
       quantidade_recebida, unidade, valor_unitario, valor_total, codigo_almoxarifado, codigo_natureza_operacao, aprovado)
VALUES (2026, 12707, 1, 127071, 12701, 10, 4, 'KG', 2.50, 25.00, 12702, 1101.0, 1),
       (2026, 12707, 2, 127072, 12703, 3, 3, 'KG', 9.00, 27.00, 12701, 1101.0, 1),
       (2026, 12707, 3, 127073, 12706, 2, 0, 'UN', 10.00, 20.00, 12701, 1101.0, 1);
INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (12707, 2026, 12707);
--
-- ---- Freight: notes 12708 (26 kg of 12701 at 20,00, its 520,00 distributed half to the cost
-- objects 12701 and 12702) and 12709 (8 kg of 12703 at 10,00, its 80,00 to 12703), both open of
-- category 12701, are carried by the freight note 12710 of carrier 4082's service, open of the
-- freight category 12705 (no stock), whose 12,01 is the 10,01 it charged on 12708 and the 2,00 on
-- 12709; it has no distribution of its own yet.
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, objeto_custo_item_nota_entrada,
       informar_equipamento_item, importacao, ativa)
VALUES (12705, 'FRETE SOBRE COMPRAS', 8155, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
SELECT n.seq, 81, 'M', 'A', 'NFE', '1', n.seq, n.fornecedor, n.categoria, n.categoria, 8155, 1, timestamp '2026-12-01', current_date - 3,
       n.produtos, 0, 0, 0, 0, n.produtos, 0, n.chave
  FROM (VALUES
    (12708, 4081, 12701, 520.00, '{{chave 50 2612 22810001000134 55 1 12708 1 12708}}'),
    (12709, 4081, 12701, 80.00, '{{chave 50 2612 22810001000134 55 1 12709 1 12709}}'),
    (12710, 4082, 12705, 12.01, '{{chave 35 2612 22820002000160 55 1 12710 1 12710}}'))
    AS n (seq, fornecedor, categoria, produtos, chave);
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (127081, 12708, 12701, 12702, 'KG', 'KG', 26, 26, 26, 2, 20.00, 20.00, 520.00, 520.00, 0, 0, 0, 'C', '000', 1101.0),
       (127091, 12709, 12703, 12701, 'KG', 'KG', 8, 8, 8, 1, 10.00, 10.00, 80.00, 80.00, 0, 0, 0, 'C', '000', 1101.0);
INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_objeto_custo, valor, origem)
VALUES (127081, 12708, 12701, 260.00, 'M'), (127082, 12708, 12702, 260.00, 'M'), (127091, 12709, 12703, 80.00, 'M');
INSERT INTO tulva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada, valor_frete)
VALUES (127101, 12710, 12708, 10.01), (127102, 12710, 12709, 2.00);
--
-- ---- A return bulletin: category 12704 moves stock, counts boxes and asks for the bulletin;
-- note 12711, open, receives back order 12711's goods (bulletin 12711, partial): items 127111 of
-- the new material 12708 (sausage, sold as product 127080; 5 kg in 1 box at 12,00), 127112 of the
-- kit 12706 (product 127060; 2 UN in 1 box at 10,00) and 127113 of 12701 (2 kg in 1 box at
-- 20,00), which the bulletin does not return. The bulletin's reasons: 12711 "AVARIA NA
-- EMBALAGEM" (no weight break) for the sausage, 12712 "QUEBRA DE PESO" for the kit.
INSERT INTO tulva_mat.material (codigo_material, nome, unidade_estoque, codigo_unidade_medida, codigo_almoxarifado, utiliza_lote_validade,
       tipo_material, situacao, aplicacao_direta, codigo_grupo, codigo_familia, destaca_ipi_base_calculo_icms)
VALUES (12708, 'Linguiça toscana', 'KG', 'KG', 12701, 0, 'E', 'D', 0, 1, 1, 0);
INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES (12708, 'KG', 1, 1);
-- The sausage and the kit are stocked, active, in room 12701, where their returns go.
INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade, ativo) VALUES (12701, 12708, 40, '1'), (12701, 12706, 12, '1');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, substituicao_pis_cofins)
VALUES (127080, 127080, 'LINGUIÇA TOSCANA', 12708, 0);
INSERT INTO tulva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo, ativo)
VALUES (12711, 'AVARIA NA EMBALAGEM', 0, 1, 1), (12712, 'QUEBRA DE PESO', 1, 1, 1);
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, objeto_custo_item_nota_entrada,
       informar_equipamento_item, importacao, ativa, solicitar_boletim_ocorrencia)
VALUES (12704, 'DEVOLUÇÃO DE VENDA COM B.O.', 8155, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1);
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12711, 81, 'M', 'A', 'NFE', '1', 12711, 4081, 12704, 12704, 8155, 1, timestamp '2026-12-01', current_date - 3,
        120.00, 0, 0, 0, 0, 120.00, 0, '{{chave 50 2612 22810001000134 55 1 12711 1 12711}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (127111, 12711, 12708, 12701, 'KG', 'KG', 5, 5, 5, 1, 12.00, 12.00, 60.00, 60.00, 0, 0, 0, 'C', '000', 1101.0),
       (127112, 12711, 12706, 12701, 'UN', 'UN', 2, 2, 2, 1, 10.00, 10.00, 20.00, 20.00, 0, 0, 0, 'C', '000', 1101.0),
       (127113, 12711, 12701, 12702, 'KG', 'KG', 2, 2, 2, 1, 20.00, 20.00, 40.00, 40.00, 0, 0, 0, 'C', '000', 1101.0);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa) VALUES (12711, 12711, 81);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_devolvida,
       codigo_motivo_devolucao_venda, tipo_devolucao)
VALUES (127111, 12711, 127080, 10, 5, 12711, 'P'), (127112, 12711, 127060, 4, 2, 12712, 'P');
INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada, codigo_empresa,
       operacao, opcao_devolucao, recepcao_fisica, devolucao_integral, data_boletim)
VALUES (12711, 12711, 12711, 81, 'D', 'P', 0, 0, timestamp '2026-11-30');
INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_item_pedido,
       sequencial_produto, quantidade, peso, codigo_motivo_devolucao_venda)
VALUES (12711, 12711, 127111, 127080, 1, 5, 12711), (12711, 12711, 127112, 127060, 2, 2, 12712);
--
-- ---- Category 12706 moves stock whose quantity the user types beside the purchase quantity
-- (INFORMAR_QTDE_AUX_MOV_ESTOQUE, under the invoicing method "METODO_M"): no boxes, no assets.
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, objeto_custo_item_nota_entrada,
       informar_equipamento_item, importacao, ativa, informar_qtde_aux_mov_estoque)
VALUES (12706, 'COMPRA COM QUANTIDADE DE ESTOQUE INFORMADA', 8155, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1);
