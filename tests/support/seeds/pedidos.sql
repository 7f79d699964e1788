-- The sales-order entry's rows (after `empresa` and `empresa_permitida`): company 2 (which the test
-- login may not see until a test lets it); the sales parameters of companies 1 (orders by agent, freight
-- modality 3, delivery within 10 calendar days) and 2 (by sales team, legal names); the test
-- login's staff row (sees every order, may change expedited and approved ones, cancel and
-- release prices, sees the freight) and two others, VENDEDORX86 (8602) and VENDEDOR_86 (8603, the
-- agent 861's entity, agent type "S"); agents 861 and 862; regions 861 (sector 861, the login's)
-- and 862; sales team 861 (code 86: the login sees only his own orders of it, VENDEDOR_86 all);
-- customers in a network, 8611 (the head office, with a delivery place and charge species 861),
-- 8612 (a person of region 862) and 8613 (a branch of 8611), their postal codes in cities with
-- their IBGE codes (8602, 8603; city 8601 of the delivery place has none); categories 861 (the
-- agent 861's) and 862 (needs approval); price table 861 (number 86) with products of line 86 (released to agent 861) 8601 (boxes weighed in KG, 2,5 kg net),
-- 8602 (by weight) and 8603 (packs, 0,5 kg; the table of type "UN", any condition); conditions 861
-- (code 86, one instalment) and 862 (code 87, 30 days), both allowed to the customers' situation
-- 861 ("NORMAL 86") in every company; charge species 861 (carteira,
-- minimum order 100,00 for agent 861) and 862 (card), both allowed with both conditions; port 861;
-- company 1's weekends of January and February 2026 as days without collection.
--
-- Orders of company 1, agent 861, customer 8611, table 861, condition 861, species 861, region
-- 861 (values are the items' own: unit items of a KG product at 2,5 kg the unit):
--   8601 Incompleto (open): 10 boxes of 8601 at 30,00 (750,00) and 20 kg of 8602 at 15,00 (300,00) = 1.050,00, 45 kg
--   8602 Pendente (situation E, closed): 40 packs of 8603 at 5,50 = 220,00, 20 kg
--   8603 Aprovado (closed): 12,5 kg of 8602 at 18,00 = 225,00
--   8604 Em Expedição in the list, Aprovado in the detail: 4 boxes of 8601 shipped weighing 10,4 kg
--        at 30,00 (312,00) and 10 kg of 8602 not shipped at 15,00 (150,00) = 462,00, 20,4 kg
--   8605 Expedido in the list, Em Expedição in the detail: 20 packs of 8603, 18 shipped weighing
--        9,1 kg, at 6,00 = 108,00
--   8606 Cancelado, 8607 Faturado (note 86071), 8608 Reprovado
--   8609 of team 861 typed by VENDEDOR_86, 8610 of team 861 typed by the login
--   8611 of customer 8612 in region 862; 8612 of company 2; 8613 an export order (container 8613)
--   8614 (open) on the open romaneio 861 of company 1: 6 boxes of 8601 at 30,00 and 10 packs of
--        8603 at 6,00 = 510,00, its order observation "ENTREGAR PELA MANHÃ"
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
VALUES (2, 'Frigorífico Filial Ltda', '12.345.678/0002-71', 'J', 'Rua B', '20', 'Centro', 'Dourados', 'MS', '79800-000')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva_ven.parametros (codigo_empresa, filtro_digitacao_pedido, frete_padrao, tipo_nome_cliente, dias_maximo_entrega,
                                  tipo_dias_maximo_entrega, utiliza_frete_pedido, versao_xml_nfe)
VALUES (1, NULL, 3, 'F', 10, 'C', 1, '4.00'), (2, 'E', 1, 'R', 5, 'U', 0, '3.10')
ON CONFLICT (codigo_empresa) DO UPDATE SET filtro_digitacao_pedido = excluded.filtro_digitacao_pedido,
    frete_padrao = excluded.frete_padrao, tipo_nome_cliente = excluded.tipo_nome_cliente,
    dias_maximo_entrega = excluded.dias_maximo_entrega, tipo_dias_maximo_entrega = excluded.tipo_dias_maximo_entrega,
    utiliza_frete_pedido = excluded.utiliza_frete_pedido, versao_xml_nfe = excluded.versao_xml_nfe;

INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES
  (8651, 8651, 'REPRESENTANTE 86 LTDA'), (8652, 8652, 'REPRESENTANTE 862 LTDA'),
  (8661, 8661, 'MERCADO CENTRAL 86 LTDA'), (8662, 8662, 'JOAO DA SILVA'), (8663, 8663, 'MERCADO CENTRAL FILIAL 86');
INSERT INTO tulva_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade, venda_padrao) VALUES
  (861, 'REPRESENTANTE 86 LTDA', 'AGENTE 86', 8651, 'T'), (862, 'REPRESENTANTE 862 LTDA', 'AGENTE 862', 8652, 'T');
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, id_entidade, visualizar_pedidos, visualiza_pedidos_usuario,
                                  alterar_pedidos, altera_pedido_aprovado, cancelar_pedido, permite_liberar_preco_venda,
                                  visualiza_frete_pedido, tipo_agente) VALUES
  (8601, tulva.usuario_banco(), NULL, 1, 0, 1, 1, 1, 1, 1, NULL),
  (8602, 'VENDEDORX86', NULL, 1, 0, 1, 1, 1, 0, 0, NULL),
  (8603, 'VENDEDOR_86', 8651, 0, 1, 0, 0, 0, 0, 0, 'S');

INSERT INTO tulva_ven.setor_venda (sequencial_setor_venda, descricao) VALUES (861, 'SETOR NORTE'), (862, 'SETOR SUL');
INSERT INTO tulva_ven.regiao_venda (sequencial_regiao_venda, descricao, sequencial_setor_venda) VALUES
  (861, 'NORTE 86', 861), (862, 'SUL 86', 862);
INSERT INTO tulva_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (861, tulva.usuario_banco());
INSERT INTO tulva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) VALUES (861, 86, 'EQUIPE 86');
INSERT INTO tulva_ven.equipe_venda_usuario (id_equipe_venda, username, visualiza_pedido_equipe) VALUES
  (861, tulva.usuario_banco(), 0), (861, 'VENDEDOR_86', 1);

INSERT INTO tulva_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (861, 'NORMAL 86');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantasia, nome_fantazia, tipo_pessoa, cpf_cnpj, endereco, numero,
                               bairro, cidade, uf, cep, codigo_entidade, id_entidade, sequencial_regiao_venda, cgc_matriz,
                               tipo_limite_pedido, sequencial_situacao_cliente) VALUES
  (8611, 'MERCADO CENTRAL 86 LTDA', 'MERCADO CENTRAL', 'MERCADO CENTRAL', 'J', '11.222.333/0001-81', 'Av. Afonso Pena', '100',
   'Centro', 'Campo Grande', 'MS', '79002-010', 8661, 8661, 861, '11.222.333/0001-81', 'P', 861),
  (8612, 'JOAO DA SILVA', 'JOAO', 'JOAO', 'F', '123.456.789-09', 'Rua das Flores', '7', 'Jardim', 'Dourados', 'MS', '79800-110',
   8662, 8662, 862, NULL, 'D', 861),
  (8613, 'MERCADO CENTRAL FILIAL 86', 'MERCADO FILIAL', 'MERCADO FILIAL', 'J', '11.222.333/0002-62', 'Rua 14 de Julho', '900',
   'Centro', 'Campo Grande', 'MS', '79002-110', 8663, 8663, 861, '11.222.333/0001-81', 'P', 861);
INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (8611, 861), (8612, 861), (8613, 861);
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (8601, 'Campo Grande', 'MS');
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES
  (8602, 'Campo Grande', 'MS', 5002704), (8603, 'Dourados', 'MS', 5003702);
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79002-010', 8602), ('79002-110', 8602), ('79800-110', 8603);
INSERT INTO tulva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, codigo_cidade, cep)
VALUES (8611, 8611, 'Rua do Depósito', '50', 'Industrial', 8601, '79100-000');

INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, necessita_aprovacao) VALUES
  (861, 'VENDA 86', 'N'), (862, 'VENDA COM APROVACAO 86', 'S');
INSERT INTO tulva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "default") VALUES (861, 861, 0);
INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, variacao_unidade_vendida,
                                    tipo_preco)
VALUES (861, 86, 'TABELA 86', 1, 0, 'UN');
-- ICMS groups whose codes differ from their keys, so a message naming the code is told apart.
INSERT INTO tulva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (86, 586, 'CARNES 86'), (87, 587, 'EMBUTIDOS 86');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_unidade_peso,
                               peso_liquido, peso_bruto, sequencial_linha) VALUES
  (8601, 8601, 'PICANHA CX', 'CX', 'KG', 2.5, 2.6, 86), (8602, 8602, 'CARNE MOIDA', 'KG', NULL, 1, 1, 86),
  (8603, 8603, 'LINGUICA PCT', 'PC', NULL, 0.5, 0.55, 86);
-- Their line 86 is released to agent 861.
INSERT INTO tulva_ven.linha_representante (sequencial_linha, codigo_representante) VALUES (86, 861);
INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela) VALUES
  (861, 8601, 25, 30), (861, 8602, 12, 15), (861, 8603, 5, 6);
INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES
  (861, 86, 'A VISTA 86'), (862, 87, '30 DIAS 86');
INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (86, 1, 0), (87, 1, 30);
INSERT INTO tulva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (861, 861), (861, 862);
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (861, 'CARTEIRA 86', 'CA'), (862, 'CARTAO 86', 'CT');
INSERT INTO tulva_fin.especie_cobranca_condicao (id_especie_cobranca, sequencial_condicao_pagamento) VALUES
  (861, 861), (861, 862), (862, 861), (862, 862);
INSERT INTO tulva_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante, pedido_minimo) VALUES
  (861, 861, 100), (862, 861, 0);
INSERT INTO tulva_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente) VALUES (861, 8611);
INSERT INTO tulva_ven.porto (sequencial_porto, descricao) VALUES (861, 'PORTO DE SANTOS');
INSERT INTO tulva_fin.dia_sem_cobranca (codigo_empresa, data)
SELECT 1, d FROM generate_series(DATE '2026-01-01', DATE '2026-02-28', INTERVAL '1 day') g(d) WHERE extract(isodow FROM d) >= 6;

INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete) VALUES (861, 1, '2026-01-20', NULL);

INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, data_emissao,
                              data_criacao, situacao, fechado, sequencial_categoria_pedido, sequencial_tabela_preco,
                              sequencial_condicao_pagamento, codigo_condicao_pagamento, id_especie_cobranca,
                              sequencial_regiao_venda, id_equipe_venda, usuario_digitacao, mercado, tipo_frete,
                              situacao_sintegra, sequencial_romaneio, data_faturamento, data_cancelamento,
                              usuario_cancelamento, observacao_pedido) VALUES
  (8601, 8601, 1, 8611, 861, '2026-01-05', '2026-01-05 08:00', 'A', 0, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8602, 8602, 1, 8611, 861, '2026-01-06', '2026-01-06 08:00', 'E', 1, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8603, 8603, 1, 8611, 861, '2026-01-07', '2026-01-07 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8604, 8604, 1, 8611, 861, '2026-01-08', '2026-01-08 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8605, 8605, 1, 8611, 861, '2026-01-09', '2026-01-09 08:00', 'A', 1, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8606, 8606, 1, 8611, 861, '2026-01-12', '2026-01-12 08:00', 'C', 0, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, '2026-01-13', 'VENDEDOR_86', NULL),
  (8607, 8607, 1, 8611, 861, '2026-01-13', '2026-01-13 08:00', 'F', 1, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, '2026-01-15', NULL, NULL, NULL),
  (8608, 8608, 1, 8611, 861, '2026-01-14', '2026-01-14 08:00', 'R', 1, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8609, 8609, 1, 8611, 861, '2026-01-15', '2026-01-15 08:00', 'A', 0, 861, 861, 861, 86, 861, 861, 861, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8610, 8610, 1, 8611, 861, '2026-01-15', '2026-01-15 08:00', 'A', 0, 861, 861, 861, 86, 861, 861, 861, tulva.usuario_banco(), 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8611, 8611, 1, 8612, 861, '2026-01-16', '2026-01-16 08:00', 'A', 0, 861, 861, 861, 86, 861, 862, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8612, 8612, 2, 8611, 861, '2026-01-16', '2026-01-16 08:00', 'A', 0, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8613, 8613, 1, 8611, 861, '2026-01-19', '2026-01-19 08:00', 'A', 0, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'E', 'C', 'H', NULL, NULL, NULL, NULL, NULL),
  (8614, 8614, 1, 8611, 861, '2026-01-20', '2026-01-20 08:00', 'A', 0, 861, 861, 861, 86, 861, 861, NULL, 'VENDEDOR_86', 'I', 'C', 'H', 861, NULL, NULL, NULL, 'ENTREGAR PELA MANHÃ');
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (861, 8614);
INSERT INTO tulva_ven.container (id_container, sequencial_pedido, numero_container) VALUES (8613, 8613, 'TCKU 861301-3');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido, codigo_cliente, codigo_empresa,
                                  data_emissao, valor_total_nota)
VALUES (86071, 86071, '1', 'I', 8607, 8611, 1, '2026-01-15', 160);

INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade,
                                   quantidade_original, valor_unitario, expedido, quantidade_expedido, quantidade_peso) VALUES
  (860101, 8601, 8601, 'U', 10, 10, 30, 0, NULL, NULL), (860102, 8601, 8602, 'P', 20, 20, 15, 0, NULL, NULL),
  (860201, 8602, 8603, 'U', 40, 40, 5.5, 0, NULL, NULL),
  (860301, 8603, 8602, 'P', 12.5, 12.5, 18, 0, NULL, NULL),
  (860401, 8604, 8601, 'U', 4, 4, 30, 1, 4, 10.4), (860402, 8604, 8602, 'P', 10, 10, 15, 0, NULL, NULL),
  (860501, 8605, 8603, 'U', 20, 20, 6, 1, 18, 9.1),
  (860601, 8606, 8602, 'P', 5, 5, 15, 0, NULL, NULL),
  (860701, 8607, 8602, 'P', 8, 8, 20, 1, 8, 8),
  (860801, 8608, 8602, 'P', 10, 10, 12, 0, NULL, NULL),
  (860901, 8609, 8602, 'P', 3, 3, 10, 0, NULL, NULL),
  (861001, 8610, 8602, 'P', 2, 2, 10, 0, NULL, NULL),
  (861101, 8611, 8603, 'U', 10, 10, 5, 0, NULL, NULL),
  (861201, 8612, 8602, 'P', 1, 1, 10, 0, NULL, NULL),
  (861301, 8613, 8602, 'P', 100, 100, 10, 0, NULL, NULL),
  (861401, 8614, 8601, 'U', 6, 6, 30, 0, NULL, NULL), (861402, 8614, 8603, 'U', 10, 10, 6, 0, NULL, NULL);

-- Prices (tables linked to no agent or customer, so no lookup offers them): table 8695 (number 95,
-- kind 862 whose prices may not be typed over) derives from table 861 and holds 8601 and 8603;
-- table 8696 (number 96, by condition, by unit sold, quantity by
-- weight) prices 8602 at 20,00 less 10 % by the quantity ranges up to 100 (+0), 500 (-1), 900 (-2)
-- and above (-3), adding 2 % (2 decimals) under condition 861 and taking 1,5 % (3 decimals)
-- under 862. A promotion of 8603 in table 8695 at 6,20 in January 2026; customer 8612's agreement
-- with agent 861 in company 1 (financial discount 3 % added to the price, promotional 2 % up to
-- 5 %, special 1,5 % up to 4 %, financial up to 6 %); FIFO campaign 861 of company 1 in January
-- 2026 (agent 861, table 8695, 8601 at 28,00). Releases of customer 8612 with agent 861 in table
-- 8695: 8601 at 27,00 from 10 to 31 January 2026 and 8603 at 5,80 on 16 January 2026 for 50 or
-- more, forcing the sale, both by VENDEDORX86. The login's ranges 0 to 5 % and 5,01 to 10 %,
-- VENDEDORX86's up to 1,00 in value, with his right to release outside them; the default
-- products 8601 and 8603. Agent 861 may give the financial discount (the orders' discounts tab).
INSERT INTO tulva_ven.tipo_tabela (id_tipo_tabela, descricao, permitir_alterar_preco) VALUES (861, 'LIVRE 86', 1), (862, 'FIXA 86', 0);
UPDATE tulva_ven.tabela_preco SET id_tipo_tabela = 861 WHERE sequencial_tabela_preco = 861;
INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, variacao_unidade_vendida,
                                    tipo_preco, sequencial_tabela_base, id_tipo_tabela, tipo_qtde_negociada) VALUES
  (8695, 95, 'TABELA DERIVADA 86', 1, 0, 'UN', 861, 862, NULL),
  (8696, 96, 'TABELA FAIXAS 86', 1, 1, 'CA', NULL, 861, 'P');
INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela, preco_maximo, preco_custo) VALUES
  (8695, 8601, 26, 31, 40, 20), (8695, 8603, 5.5, 6.5, 9, 4);
INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela, permite_desconto, desconto,
                                  faixa1, faixa2, faixa3, faixa4, vlr_desconto_faixa, vlr_desconto_faixa2, vlr_desconto_faixa3,
                                  vlr_desconto_faixa4, preco_custo) VALUES
  (8696, 8602, 0, 20, 1, 10, 100, 500, 900, 99999, 0, -1, -2, -3, 11);
INSERT INTO tulva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento, acrescimo, precisao, limite_desconto) VALUES
  (8696, 861, 2, 2, 0), (8696, 862, 0, 3, 1.5);
INSERT INTO tulva_ven.promocao_preco (id_promocao_preco, sequencial_tabela_preco, sequencial_produto, data_inicial, data_final, preco_promocao)
VALUES (861, 8695, 8603, '2026-01-01', '2026-01-31', 6.2);
INSERT INTO tulva_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente, codigo_representante, desconto_financeiro,
                                         desconto_financeiro_acrescido, desconto_promocional, desconto_promocional_ate,
                                         desconto_especial, desconto_especial_ate, desconto_financeiro_ate) VALUES
  (861, 1, 8612, 861, 3, 1, 2, 5, 1.5, 4, 6);
INSERT INTO tulva_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, data_vigencia_inicial, data_vigencia_final)
VALUES (861, 1, 'CAMPANHA FIFO 86', '2026-01-01', '2026-01-31');
INSERT INTO tulva_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante) VALUES (861, 861);
INSERT INTO tulva_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) VALUES (861, 8695);
INSERT INTO tulva_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (861, 8601, 28);
INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante, sequencial_tabela_preco,
                                       sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado,
                                       data_vencimento, data_vencimento_final, comissao, altera_comissao, preco_custo_anterior,
                                       preco_custo_liberado, altera_preco_custo, venda_liberada, liberado_preco_fora_alcada,
                                       peso_minimo_liberacao, rede, sequencial_item_pedido, usuario) VALUES
  (8601, 1, 8612, 861, 8695, NULL, 8601, 31, 27, '2026-01-10', '2026-01-31', 0, 0, 20, 0, 0, 0, 0, 0, 0, NULL, 'VENDEDORX86'),
  (8602, 1, 8612, 861, 8695, NULL, 8603, 6.5, 5.8, '2026-01-16', NULL, 0, 0, 4, 0, 0, 1, 0, 50, 0, NULL, 'VENDEDORX86');
INSERT INTO tulva_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, tipo_faixa) VALUES
  (861, 0, 5, 'P'), (862, 5.01, 10, 'P'), (863, 0, 1, 'V');
INSERT INTO tulva_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) VALUES
  (861, tulva.usuario_banco()), (862, tulva.usuario_banco()), (863, 'VENDEDORX86');
UPDATE tulva_rh.funcionario SET permite_prec_fora_fx_liberacao = 1 WHERE codigo_funcionario = 8602;
INSERT INTO tulva_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto) VALUES (861, 8601), (862, 8603);
UPDATE tulva_fin.representante SET desconto_concedido = 1 WHERE codigo_representante = 861;

-- Closing and reopening: category 861 approves its orders when they close (862 leaves them
-- pending); the login may reopen orders.
UPDATE tulva_ven.categoria_pedido SET aprovacao_automatica = 1 WHERE sequencial_categoria_pedido = 861;
UPDATE tulva_rh.funcionario SET permite_reabrir_pedido = 1 WHERE codigo_funcionario = 8601;
