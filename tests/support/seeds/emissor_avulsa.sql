-- Manual notes (kind "A") of the outside emitter's text, over the seed "emissor_faturamento":
--   611 a complementary note (category 64) to note 601 (a paper note: B14), sent to the cattle
--       producer's property 21, two discounts, its own plate and payment condition, two service
--       items (one without product: its code from the note's CFOP, one with a discount of 10.00),
--       one title;
--   613 an ordinary note referring to note 602 by its key (B13);
--   612 a note to the foreign customer, who has no postal code: left out.
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, nota_complemento)
VALUES (64, 'Complemento de preço', 1);
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj)
VALUES (8201, 'Pecuarista Silva', 1, 'F', '22233344455');
INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_entidade, nome, inscricao_produtor, endereco,
                                         numero, bairro, cep, telefone)
VALUES (21, 8201, 'Sítio Silva', '28.777.666-5', 'Linha 4', '200', 'Assentamento', '79800-000', '67 3000-1111');
UPDATE tulva_mat.nota_saida SET chave_acesso_nfe = '{{chave 50 2603 12345678000190 55 1 1502 1 602}}'
 WHERE sequencial_nota_saida = 602;
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, sequencial_propriedade_pec, codigo_condicao_pagamento,
                                  data_emissao, data_saida, observacoes_corpo, observacoes_adicionais, total_produtos,
                                  frete, desconto_valor, valor_ipi, despesas_acessorias, valor_total_nota, tipo_frete,
                                  sequencial_transportadora, placa_veiculo, uf_placa, id_nota_fiscal,
                                  id_nota_fiscal_referencia)
VALUES (611, 1601, '1', 1, 9101, 64, 21, 5, '2026-03-20 10:00', '2026-03-20 10:00', E'Complemento\tde preço',
        'Ref. NF 1501', 150.00, 20, 0, 0, 0, 155.00, 'F', 51, 'xyz-9 8 7', 'MS', 9611, 9601),
       (612, 1602, '1', 1, 9102, 62, NULL, NULL, '2026-03-20 10:00', NULL, NULL, NULL, 1, 0, 0, 0, 0, 1, 'F', 51,
        NULL, NULL, 9612, NULL),
       (613, 1603, '1', 1, 9101, 62, NULL, NULL, '2026-03-21 10:00', NULL, NULL, NULL, 1, 0, 0, 0, 0, 1, 'F', 51,
        NULL, NULL, 9613, 9602);
INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor) VALUES (611, 10.00), (611, 5.00);
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (611, 1, 2, 5101, 0, 0, 0);
UPDATE tulva_ven.produto SET codigo_unidade_peso = 'KG' WHERE sequencial_produto = 1001;
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, sequencial_produto,
    codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, desconto_valor,
    codigo_natureza_operacao, situacao_icms, situacao_pis, situacao_cofins, base_calculo_icms, aliquota_icms_nfe,
    valor_icms_nfe, reducao_base_icms)
VALUES (6112, 611, NULL, NULL, E'Diferença de\r\npreço', NULL, 1, NULL, 50.00, 0, 5101, '041', '007', '007', 0, 0, 0, 0),
       (6111, 611, 1001, '1001', 'Picanha complemento', 'CX', 2, 4.5, 20.00, 10.00, 5101, '041', '007', '007', 0, 0, 0, 0);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      codigo_representante, data_emissao, data_vencimento, data_vencimento_original,
                                      valor, desconto, id_especie_cobranca)
VALUES (96111, 1, '1601-1', 9101, 91, '2026-03-20', '2026-04-20', '2026-04-19', 155.00, 0, 802);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (96111, 611);
