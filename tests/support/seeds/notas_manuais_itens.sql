-- After `notas_manuais`: note 10801 (open, category 1081) with three items of unit UN and KG, each a
-- whole line (values, bases, CFOP 5101 and CST 000), the second with an export reference, and
-- two discounts of the note; the units, the CST and the nature they name.
INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('UN', 'UNIDADE'), ('KG', 'QUILOGRAMA') ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao)
VALUES ('000', 'Tributada integralmente', 1) ON CONFLICT (codigo) DO NOTHING;
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (5101, 'VENDA', 'Venda de produção', 'S', 'DE');
INSERT INTO tulva_mat.item_nota_servico
  (sequencial_item_nota_servico, sequencial_nota_saida, tipo, descricao, codigo_unidade_medida, quantidade, peso,
   valor_unitario, valor_total, desconto_valor, desconto_percentual, ipi, ipi_valor, icms, aliquota_inss, aliquota_irrf,
   aliquota_issqn_nfe, codigo_natureza_operacao, situacao_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
   valor_icms_st, despesas_acessorias)
VALUES
  (10811, 10801, 'P', 'Caixa de embalagem', 'UN', 3, 0, 10.004, 30.01, 0, 0, 0, 0, 12, 0, 0, 0, 5101, '000', 30.01, 12, 3.60, 0, 0),
  (10812, 10801, 'P', 'Costela bovina', 'KG', 1, 2.5, 3.333, 8.33, 0.33, 0, 0, 1.50, 12, 0, 0, 0, 5101, '000', 8.00, 12, 0.96, 0, 0),
  (10813, 10801, 'P', 'Fígado bovino', 'kg', 1, 1, 2.125, 2.13, 0, 10, 0, 0, 12, 0, 0, 0, 5101, '000', 1.92, 12, 0.23, 0.40, 0);
INSERT INTO tulva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_saida,
                                            quantidade_exportada)
VALUES (10812, 10812, 10801, 2.5);
INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, tipo_desconto, percentual)
VALUES (10801, 1.00, 'CO', NULL), (10801, 0.01, 'CO', NULL);
