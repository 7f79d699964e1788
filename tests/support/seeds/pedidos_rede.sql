-- A network of stores with a distributed order (after `pedidos`): SUPERMERCADOS REDE 86 (8621,
-- the head office) with its stores 8622 and 8623 (of region 861; the head office is agent 861's), and its
-- distributed order 8620 (open, 2 February 2026, category 861, which approves on closing): 10
-- boxes of 8601 at 30,00 (6 to store 8622, 4 to 8623) and 20 kg of 8602 at 15,00 (12 and 8) =
-- 600,00.
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES
  (8674, 8674, 'SUPERMERCADOS REDE 86 LTDA'), (8675, 8675, 'SUPERMERCADOS REDE 86 LOJA 1'), (8676, 8676, 'SUPERMERCADOS REDE 86 LOJA 2');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantasia, nome_fantazia, tipo_pessoa, cpf_cnpj, endereco, numero,
                               bairro, cidade, uf, cep, codigo_entidade, id_entidade, sequencial_regiao_venda, cgc_matriz,
                               tipo_limite_pedido, sequencial_situacao_cliente) VALUES
  (8621, 'SUPERMERCADOS REDE 86 LTDA', 'REDE 86', 'REDE 86', 'J', '22.333.444/0001-05', 'Av. Mato Grosso', '1000',
   'Centro', 'Campo Grande', 'MS', '79002-010', 8674, 8674, 861, '22.333.444/0001-05', 'P', 861),
  (8622, 'SUPERMERCADOS REDE 86 LOJA 1', 'REDE 86 LOJA 1', 'REDE 86 LOJA 1', 'J', '22.333.444/0002-88', 'Rua Barão do Rio Branco', '200',
   'Centro', 'Campo Grande', 'MS', '79002-010', 8675, 8675, 861, '22.333.444/0001-05', 'P', 861),
  (8623, 'SUPERMERCADOS REDE 86 LOJA 2', 'REDE 86 LOJA 2', 'REDE 86 LOJA 2', 'J', '22.333.444/0003-69', 'Rua Dom Aquino', '300',
   'Centro', 'Campo Grande', 'MS', '79002-110', 8676, 8676, 861, '22.333.444/0001-05', 'P', 861);
INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (8621, 861);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, data_emissao,
                              data_criacao, situacao, fechado, sequencial_categoria_pedido, sequencial_tabela_preco,
                              sequencial_condicao_pagamento, codigo_condicao_pagamento, id_especie_cobranca,
                              sequencial_regiao_venda, usuario_digitacao, mercado, tipo_frete, situacao_sintegra,
                              distribuicao_rede) VALUES
  (8620, 8620, 1, 8621, 861, '2026-02-02', '2026-02-02 08:00', 'A', 0, 861, 861, 861, 86, 861, 861, 'VENDEDOR_86', 'I', 'C', 'H', 1);
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade,
                                   quantidade_original, valor_unitario, expedido) VALUES
  (862001, 8620, 8601, 'U', 10, 10, 30, 0), (862002, 8620, 8602, 'P', 20, 20, 15, 0);
INSERT INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente, quantidade) VALUES
  (86201, 862001, 8622, 6), (86202, 862001, 8623, 4), (86203, 862002, 8622, 12), (86204, 862002, 8623, 8);
