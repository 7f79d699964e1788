-- Building romaneios (after `empresa`, `empresa_permitida` and `pedidos`): commission types 871
-- (composition "S") and 872 ("R"); agent 872 (type 871, entity 8751) and the marchant agent 871
-- (type 872, the entity 8663 of customer 8613, so its sales to 8613 are sales to itself);
-- category 863 of cost object 5; the login's right over routed romaneios left at 0.
--
-- Orders of company 1, region 861, table 861, condition 861, species 861, emitted 2026-02-02 and
-- delivered 2026-02-05 unless said (values and weights are the items' own: the box product 8601
-- weighs 2,6 kg gross, 8603 0,55 kg a pack):
--   8701 closed, agent 872, customer 8611: 10 boxes of 8601 at 30,00 = 780,00, 26 kg; freight 3
--   8702 closed, agent 872, customer 8611: 20 kg of 8602 at 15,00 = 300,00, 20 kg; freight 3
--   8703 closed, agent 872, customer 8612: 40 packs of 8603 at 5,50 = 220,00, 22 kg; freight 3
--   8704, 8705 closed, the marchant agent 871, customer 8613: 5 kg of 8602 at 18,00 = 90,00 each
--   8706 closed, agent 872, customer 8611, category 863 (cost object 5): 4 kg of 8602 at 15,00 = 60,00
--   8707 open (FECHADO 0), agent 872, customer 8611: 2 kg of 8602 at 15,00 = 30,00
--   8708 closed, agent 872, customer 8611, emitted 2025-12-10: 3 kg of 8602 at 15,00 = 45,00
--   8709 closed, agent 872, customer 8611, freight 1: 6 kg of 8602 at 15,00 = 90,00
INSERT INTO tulva_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES
  (871, 'PADRAO 87', 'S'), (872, 'REPASSE 87', 'R');
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (8751, 8751, 'REPRESENTANTE 872 LTDA');
INSERT INTO tulva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade, venda_padrao, codigo_tipo_comissao) VALUES
  (871, 'MERCADO CENTRAL FILIAL 86', 'MARCHANT 871', 8663, 'T', 872),
  (872, 'REPRESENTANTE 872 LTDA', 'AGENTE 872', 8751, 'T', 871);
INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES
  (8611, 872), (8612, 872), (8613, 871);
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, necessita_aprovacao, codigo_objeto_custo) VALUES
  (863, 'VENDA OBJETO 5', 'N', 5);

INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, data_emissao,
                              data_entrega, data_criacao, situacao, fechado, sequencial_categoria_pedido, sequencial_tabela_preco,
                              sequencial_condicao_pagamento, codigo_condicao_pagamento, id_especie_cobranca,
                              sequencial_regiao_venda, usuario_digitacao, mercado, tipo_frete, codigo_modalidade_frete,
                              situacao_sintegra) VALUES
  (8701, 8701, 1, 8611, 872, '2026-02-02', '2026-02-05', '2026-02-02 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 3, 'H'),
  (8702, 8702, 1, 8611, 872, '2026-02-02', '2026-02-05', '2026-02-02 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 3, 'H'),
  (8703, 8703, 1, 8612, 872, '2026-02-02', '2026-02-05', '2026-02-02 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'F', 3, 'H'),
  (8704, 8704, 1, 8613, 871, '2026-02-02', '2026-02-05', '2026-02-02 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 3, 'H'),
  (8705, 8705, 1, 8613, 871, '2026-02-02', '2026-02-05', '2026-02-02 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 3, 'H'),
  (8706, 8706, 1, 8611, 872, '2026-02-02', '2026-02-05', '2026-02-02 08:00', 'A', 1, 863, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 3, 'H'),
  (8707, 8707, 1, 8611, 872, '2026-02-02', '2026-02-05', '2026-02-02 08:00', 'A', 0, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 3, 'H'),
  (8708, 8708, 1, 8611, 872, '2025-12-10', '2025-12-12', '2025-12-10 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 3, 'H'),
  (8709, 8709, 1, 8611, 872, '2026-02-02', '2026-02-05', '2026-02-02 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 1, 'H');
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade,
                                   quantidade_original, valor_unitario, expedido, quantidade_expedido, quantidade_peso) VALUES
  (870101, 8701, 8601, 'U', 10, 10, 30, 0, NULL, NULL),
  (870201, 8702, 8602, 'P', 20, 20, 15, 0, NULL, NULL),
  (870301, 8703, 8603, 'U', 40, 40, 5.5, 0, 0, NULL),
  (870401, 8704, 8602, 'P', 5, 5, 18, 0, NULL, NULL),
  (870501, 8705, 8602, 'P', 5, 5, 18, 0, NULL, NULL),
  (870601, 8706, 8602, 'P', 4, 4, 15, 0, NULL, NULL),
  (870701, 8707, 8602, 'P', 2, 2, 15, 0, NULL, NULL),
  (870801, 8708, 8602, 'P', 3, 3, 15, 0, NULL, NULL),
  (870901, 8709, 8602, 'P', 6, 6, 15, 0, NULL, NULL);
