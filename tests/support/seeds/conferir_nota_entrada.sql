-- Closing and reopening entry notes of company 81 (after totais_nota_entrada), supplier 4081
-- (entity 8181), category 12731 that posts stock on entry; entered 100 days ago, before the
-- company's closed assessments.
--
-- Note 12731, open, an NF-e the destined-document service announced as authorised: 2 kg of the
-- seasoning 12703 at 10,00 and 1 kg of the sausage 12708 at 15,00 (35,00, the header's products
-- total). Its payable 12731 names it; its number and series have two finished product receptions,
-- 12731 of its own supplier and 12732 of supplier 4082 (entity 8182); the return lot 12731 of its
-- bulletin 12731 (order 12731 of the outgoing note 12731) is open. Closing it gives "F", stock and
-- the items' text in the payable's observations.
-- Notes 12732 and 12733 are authorised NF-e too. Note 12732, open: its header says 50,00 for 35,00 of items ("O", "D").
-- Note 12733, open: its item's goods value says 2 x 10,00 = 25,00 ("A", "V").
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, estoque, utiliza_quantidade_caixa, controle_patrimonial, operacao_controle_patrimonial,
       objeto_custo_item_nota_entrada, informar_equipamento_item, importacao, ativa, atualiza_estoque_entrada)
VALUES (12731, 'COMPRA PARA ESTOQUE', 8155, 0, 0, 0, 0, 1, 0, 0, NULL, 0, 0, 0, 1, 'S');
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (12731, 81, 'M', 'A', 'NFE', '1', 12731, 4081, 12731, 12731, 8155, 1, timestamp '2026-08-01', current_date - 100,
        35.00, 0, 0, 0, 0, 35.00, 0, '{{chave 50 2608 22810001000134 55 1 12731 1 12731}}'),
       (12732, 81, 'M', 'A', 'NFE', '1', 12732, 4081, 12731, 12731, 8155, 1, timestamp '2026-08-01', current_date - 100,
        50.00, 0, 0, 0, 0, 50.00, 0, '{{chave 50 2608 22810001000134 55 1 12732 1 12732}}'),
       (12733, 81, 'M', 'A', 'NFE', '1', 12733, 4081, 12731, 12731, 8155, 1, timestamp '2026-08-01', current_date - 100,
        25.00, 0, 0, 0, 0, 25.00, 0, '{{chave 50 2608 22810001000134 55 1 12733 1 12733}}');
INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
       valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
       aplicacao_direta, utilizacao, codigo_situacao_tributaria, codigo_natureza_operacao)
VALUES (127311, 12731, 12703, 12701, 'KG', 'KG', 2, 2, 2, 0, 10.00, 10.00, 20.00, 20.00, 0, 0, 0, 'C', '000', 1101.0),
       (127312, 12731, 12708, 12701, 'KG', 'KG', 1, 1, 1, 0, 15.00, 15.00, 15.00, 15.00, 0, 0, 0, 'C', '000', 1101.0),
       (127321, 12732, 12703, 12701, 'KG', 'KG', 2, 2, 2, 0, 10.00, 10.00, 20.00, 20.00, 0, 0, 0, 'C', '000', 1101.0),
       (127322, 12732, 12708, 12701, 'KG', 'KG', 1, 1, 1, 0, 15.00, 15.00, 15.00, 15.00, 0, 0, 0, 'C', '000', 1101.0),
       (127331, 12733, 12703, 12701, 'KG', 'KG', 2, 2, 2, 0, 10.00, 10.00, 25.00, 25.00, 0, 0, 0, 'C', '000', 1101.0);
INSERT INTO tulva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, serie, nnf, cnpj_emitente,
       nome_emitente, valor_total, dhemi, tipo_consulta)
VALUES (12731, 81, '{{chave 50 2608 22810001000134 55 1 12731 1 12731}}', 'AUTORIZADA', '1', 12731, '22810001000134',
        'Insumos Pantanal Ltda', 35.00, timestamp '2026-08-01', 'NFE'),
       (12732, 81, '{{chave 50 2608 22810001000134 55 1 12732 1 12732}}', 'AUTORIZADA', '1', 12732, '22810001000134',
        'Insumos Pantanal Ltda', 50.00, timestamp '2026-08-01', 'NFE'),
       (12733, 81, '{{chave 50 2608 22810001000134 55 1 12733 1 12733}}', 'AUTORIZADA', '1', 12733, '22810001000134',
        'Insumos Pantanal Ltda', 25.00, timestamp '2026-08-01', 'NFE');
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, numero_titulo, origem, codigo_fornecedor, data_emissao,
   data_vencimento_original, data_vencimento, valor, sequencial_nota_entrada, situacao_aprovacao, observacao)
VALUES (12731, 81, 81, '12731-1', 'D', 4081, timestamp '2026-12-01', current_date + 27, current_date + 27, 35.00, 12731, 'N',
        'Compra de insumos');
INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, numero_nota_entrada, serie,
       id_entidade, data_fim_processo, usuario_fim_processo)
VALUES (12731, 81, 'N', timestamp '2026-12-02 08:00:00', 12731, '1', 8181, timestamp '2026-12-02 09:00:00', 'recepcao'),
       (12732, 81, 'N', timestamp '2026-12-02 08:30:00', 12731, '1', 8182, timestamp '2026-12-02 09:30:00', 'recepcao');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido) VALUES (12731, 81, 12731);
INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada)
VALUES (12731, 12731, 12731);
INSERT INTO tulva_ven.lote_devolucao (id_lote_devolucao, sequencial_pedido, descricao, id_boletim_ocorrencia_dev)
VALUES (12731, 12731, 'LOTE DE DEVOLUÇÃO 12731', 12731);
--
-- ---- Title approvals: species 12731 needs approval of type 12731 ("COMPRAS"), level 12731;
-- employee 12731 is the database user of the tests, without a place in the level's hierarchy
-- (a test gives him one).
INSERT INTO tulva_ger.tipo_alcada (codigo_tipo_alcada, descricao) VALUES (12731, 'COMPRAS');
INSERT INTO tulva_ger.alcada (codigo_alcada, codigo_tipo_alcada) VALUES (12731, 12731);
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria, necessita_aprovacao,
       codigo_tipo_alcada)
VALUES (12731, 'DPA', 'DUPLICATA COM APROVAÇÃO', 0, 1, 12731);
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username) VALUES (12731, tulva.usuario_banco());
UPDATE tulva_fin.titulo_pagar SET sequencial_especie_titulo = 12731 WHERE sequencial_titulo_pagar = 12731;
