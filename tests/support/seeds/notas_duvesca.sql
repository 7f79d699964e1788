-- The meat packer's plants and their notes on the pre-printed Duvesca forms, over "empresa" and
-- "notas_layout" (customers 6513 and 6514, products 6511 and 6512, carrier 651, city Dourados):
-- companies 2 (SIF 1212), 4 (Ibiuna, SIF 4545), 5 (Itajai, SIF 5656) and 6 (SIF 6767), each
-- "FRIG" with its form sequence (2: 3000, 4: 4000, 5: 5000) and sales parameters without
-- electronic notes; the pauta fiscal's price table 671 (6511 at 45,00, 6512 at 70,00); driver
-- 6711 JOAO MOTORISTA DA SILVA. Romaneio 671 of company 4 (driver 6711) with orders 6711-6714
-- and their notes in typing ("G"), leaving on 17/03/2026 at 08:45:
--   6711 (stored 9201, company 4) to 6514: 20 kg of 6511 at 40,00 + 10 boxes of 6512 at 70,00
--        = 1.500,00, ICMS 12% (5101: 180,00), freight 0, two titles 9201-1 and 9201-2;
--   6712 (stored 9202, company 4) to the person 6513: 10 kg of 6511 at 42,00 = 420,00, no ICMS
--        line, one title;
--   6713 (stored 9203, company 2) to 6514: 30 kg of 6511 at 40,00 + 5 boxes of 6512 at 70,00 =
--        1.550,00, ICMS 12% (5101: 186,00), CIF freight 25,00 by carrier 651 in the total
--        (1.575,00), two titles;
--   6714 (stored 9204, company 5) to 6514: 5 kg of 6511 at 40,00 = 200,00, one title.
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, ramo_atividade, sif)
VALUES (2, 'Duvesca Alimentos Ltda', '22.333.444/0001-02', 'FRIG', '1212'),
       (4, 'Duvesca Ibiuna Ltda', '22.333.444/0004-04', 'FRIG', '4545'),
       (5, 'Duvesca Itajai Ltda', '22.333.444/0005-05', 'FRIG', '5656'),
       (6, 'Duvesca Seis Ltda', '22.333.444/0006-06', 'FRIG', '6767')
ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = excluded.razao_social, ramo_atividade = excluded.ramo_atividade,
                                           sif = excluded.sif;
INSERT INTO tulva_ven.parametros (codigo_empresa, imprime_frete_nota, utiliza_nfe)
VALUES (2, 0, 0), (4, 0, 0), (5, 0, 0), (6, 0, 0)
ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_frete_nota = 0, utiliza_nfe = 0;
INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (2, 3000), (4, 4000), (5, 5000)
ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = excluded.sequencia_nota;
UPDATE tulva.config_tulva SET tabela_pauta = 671;
INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)
VALUES (671, 6511, 45.00), (671, 6512, 70.00);
INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome) VALUES (6711, 'JOAO MOTORISTA DA SILVA');

INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, uf_placa, codigo_motorista)
VALUES (671, 4, '2026-03-17', 'MSB6520', 'MS', 6711);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido, sequencial_romaneio, ordem_carregamento, data_emissao, situacao)
VALUES (6711, 67110, 4, 6514, 651, 165, 671, 1, '2026-03-16', 'F'),
       (6712, 67120, 4, 6513, 651, 653, 671, 2, '2026-03-16', 'F'),
       (6713, 67130, 2, 6514, 651, 165, 671, 3, '2026-03-16', 'F'),
       (6714, 67140, 5, 6514, 651, 165, 671, 4, '2026-03-16', 'F');
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
VALUES (671, 6711), (671, 6712), (671, 6713), (671, 6714);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, codigo_empresa, codigo_cliente,
                                  sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, data_emissao,
                                  data_saida, total_produtos, desconto_valor, frete, valor_ipi, despesas_acessorias,
                                  valor_total_nota, tipo_frete, sequencial_transportadora, quantidade_volumes,
                                  especie_volumes, marca, peso_liquido, peso_bruto, codigo_representante)
VALUES (6711, 9201, 'U', 'NF', 'G', 4, 6514, 6711, 671, 165, '2026-03-17', '2026-03-17 08:45:00', 1500.00, 0, 0, 0, 0,
        1500.00, 'F', 651, 11, 'CAIXA', 'DUV', 120, 131, 651),
       (6712, 9202, 'U', 'NF', 'G', 4, 6513, 6712, 671, 653, '2026-03-17', '2026-03-17 08:45:00', 420.00, 0, 0, 0, 0,
        420.00, 'F', NULL, 1, 'CAIXA', NULL, 10, 11, 651),
       (6713, 9203, 'U', 'NF', 'G', 2, 6514, 6713, 671, 165, '2026-03-17', '2026-03-17 08:45:00', 1550.00, 0, 25.00, 0, 0,
        1575.00, 'C', 651, 7, 'CAIXA', 'DUV', 130, 140, 651),
       (6714, 9204, 'U', 'NF', 'G', 5, 6514, 6714, 671, 165, '2026-03-17', '2026-03-17 08:45:00', 200.00, 0, 0, 0, 0,
        200.00, 'F', 651, 1, 'CAIXA', NULL, 5, 6, 651);
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (6711, 1, 1, 5101, 1500.00, 12, 180.00, 'Venda de producao propria'),
       (6713, 1, 1, 5101, 1550.00, 12, 186.00, 'Venda de producao propria'),
       (6714, 1, 1, 5101, 200.00, 12, 24.00, 'Venda de producao propria');
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
    codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto,
    situacao_icms, aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe)
VALUES (67111, 6711, 6511, 5101, NULL, 'P', 2, 20, 40.00, 0, '000', 12, 800.00, 96.00),
       (67112, 6711, 6512, 5101, 'CX', 'U', 10, 100, 70.00, 0, '000', 12, 700.00, 84.00),
       (67121, 6712, 6511, 5101, NULL, 'P', 1, 10, 42.00, 0, '041', 0, 0, 0),
       (67131, 6713, 6511, 5101, NULL, 'P', 3, 30, 40.00, 0, '000', 12, 1200.00, 144.00),
       (67132, 6713, 6512, 5101, 'CX', 'U', 5, 100, 70.00, 0, '000', 12, 350.00, 42.00),
       (67141, 6714, 6511, 5101, NULL, 'P', 1, 5, 40.00, 0, '000', 12, 200.00, 24.00);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      codigo_representante, data_emissao, data_vencimento, data_vencimento_original,
                                      valor, id_especie_cobranca, titulo_adiantamento)
VALUES (67111, 4, '9201-1', 6514, 651, '2026-03-17', '2026-04-16', '2026-04-16', 750.00, 652, 0),
       (67112, 4, '9201-2', 6514, 651, '2026-03-17', '2026-05-16', '2026-05-16', 750.00, 652, 0),
       (67121, 4, '9202-1', 6513, 651, '2026-03-17', '2026-04-16', '2026-04-16', 420.00, 652, 0),
       (67131, 2, '9203-1', 6514, 651, '2026-03-17', '2026-04-16', '2026-04-16', 787.50, 652, 0),
       (67132, 2, '9203-2', 6514, 651, '2026-03-17', '2026-05-16', '2026-05-16', 787.50, 652, 0),
       (67141, 5, '9204-1', 6514, 651, '2026-03-17', '2026-04-16', '2026-04-16', 200.00, 652, 0);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (67111, 6711, 6711), (67112, 6711, 6711), (67121, 6712, 6712), (67131, 6713, 6713), (67132, 6713, 6713),
       (67141, 6714, 6714);
