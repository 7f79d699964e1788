-- Invoicing notes (kind "F") of the outside emitter's text, over company 1 (the seed "empresa")
-- in the test environment and company 2, agricultural, in production:
--   601 a customer with SUFRAMA, a delivery place, a carrier, three titles with discounts (one of
--       another representative's commission "R", one valued by an index), a pauta item, a batch
--       weighing, a sale to a public body with ICMS lines and an ICMS group text;
--   602 a foreign customer, a carrier without CNPJ and freight "C" (the issuer carries), no title;
--   603 company 2's note to a rural property (agricultural recipient), carrier without CNPJ and
--       freight "F" (the customer carries);
--   604 no tax line; 605 company 2's category without fiscal validity; 606 company 3, whose
--       postal code is not in TULVA_FIN.CEP: the three left out.
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (7001, 'CAMPO GRANDE', 'MS', 5002704), (7002, 'SAO PAULO', 'SP', 3550308), (7003, 'DOURADOS', 'MS', 5003702),
       (7004, 'MANAUS', 'AM', 1302603);
INSERT INTO tulva_fin.cep (cep, codigo_cidade)
VALUES ('79000-000', 7001), ('01000-000', 7002), ('79800-000', 7003), ('69000-000', 7004)
ON CONFLICT (cep) DO UPDATE SET codigo_cidade = excluded.codigo_cidade;
INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('AM', 'Amazonas', 1), ('SP', 'São Paulo', 3)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = excluded.codigo_regiao_uf;

UPDATE tulva_fis.empresa
   SET nome_fantasia = 'Frigo Teste', inscricao_estadual = '28.123.456-7', inscricao_municipal = '9988',
       cnae = '1011201', fone = '+55 (67) 3321-4455', ramo_atividade = 'FRIG'
 WHERE codigo_empresa = 1;
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf,
                               cep, inscricao_estadual, ramo_atividade, fone)
VALUES (2, 'Agro Teste S/A', '98.765.432/0001-10', 'J', 'Rodovia MS 156', NULL, 'Zona Rural', 'DOURADOS', 'MS',
        '79800-000', NULL, 'AGRI', '67 3411-2233'),
       (3, 'Sem Cep Ltda', '11.111.111/0001-11', 'J', 'Rua X', '1', 'Y', 'Z', 'MS', '79999-999', '1', 'FRIG', NULL);
INSERT INTO tulva_ven.parametros (codigo_empresa, versao_xml_nfe, formato_impressao_danfe, versao_processo_emissao_nfe,
                                  identificacao_ambiente_nfe, exibe_valor_frete_nfe, exibe_peso_nfe_saida,
                                  casa_decimal_peso_nfe, imprime_icms_frete_nota, utiliza_selo_fiscal)
VALUES (1, ' 4.00 ', NULL, ' 3.10.49 ', 2, 1, 1, 2, 1, 1), (2, '4.00', 2, '3.10.49', 1, 0, 0, 3, 0, 0),
       (3, '4.00', 1, '3.10.49', 2, 0, 0, 3, 0, 0)
ON CONFLICT (codigo_empresa) DO UPDATE
   SET versao_xml_nfe = excluded.versao_xml_nfe, formato_impressao_danfe = excluded.formato_impressao_danfe,
       versao_processo_emissao_nfe = excluded.versao_processo_emissao_nfe,
       identificacao_ambiente_nfe = excluded.identificacao_ambiente_nfe,
       exibe_valor_frete_nfe = excluded.exibe_valor_frete_nfe, exibe_peso_nfe_saida = excluded.exibe_peso_nfe_saida,
       casa_decimal_peso_nfe = excluded.casa_decimal_peso_nfe, imprime_icms_frete_nota = excluded.imprime_icms_frete_nota,
       utiliza_selo_fiscal = excluded.utiliza_selo_fiscal;

INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj)
VALUES (8101, 'Mercado Norte Ltda', 1, 'J', '44555666000177'), (8102, 'Importadora del Sur', 1, 'E', NULL),
       (8103, 'Fazenda Boa Vista', 1, 'F', '12345678909'), (8104, 'Transportes Rápidos Ltda', 1, 'J', NULL),
       (8105, 'Carreteiro Sem Cadastro', 1, 'F', NULL), (8106, 'João Motorista', 1, 'F', '98765432100'),
       (8107, 'Cliente Rural', 1, 'F', '11122233344');
INSERT INTO tulva_fin.pais (codigo_pais, descricao, codigo_bacen) VALUES (1058, 'Brasil', 1058), (5860, 'Paraguay', 5860);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, inscricao_estadual, endereco, numero,
                               bairro, cidade, uf, cep, fone, id_entidade, suframa, data_validade_suframa, codigo_pais)
VALUES (9101, 'Mercado Norte Ltda', 'J', '44.555.666/0001-77', '04.123.456-1', 'Av. Djalma', '500', 'Centro', 'Manaus',
        'AM', '69000-000', '(92) 3232-1010', 8101, '123456789', '2027-12-31', 1058),
       (9102, 'Importadora del Sur', 'E', NULL, NULL, 'Calle 1', NULL, 'Centro', 'Asunción', 'EX', NULL, '595 21 555',
        8102, NULL, NULL, 5860),
       (9103, 'Cliente Rural', 'F', '111.222.333-44', NULL, 'Rua Rural', '7', 'Vila', 'Dourados', 'MS', '79800-000',
        NULL, 8107, NULL, NULL, NULL);
INSERT INTO tulva_agr.propriedade_rural (sequencial_propriedade, id_entidade, inscricao_estadual, endereco, cep, telefone)
VALUES (31, 8103, '28.999.888-1', 'Estrada do Barreiro km 12', '79800-000', '(67) 99876-5432');
INSERT INTO tulva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, codigo_cidade)
VALUES (41, 9101, 'Rua do Porto', '12', 'Distrito Industrial', 7004);
INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao)
VALUES (5, 5, '30/60/90', 1);
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, id_entidade) VALUES (77, 'JMOT', 8106);
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, inscricao_estadual,
                                      endereco, numero, cidade, uf)
VALUES (51, 8104, 'Transportes Rápidos Ltda', '55.666.777/0001-88', 'ISENTO', 'Rua das Cargas', '90', 'Campo Grande', 'MS'),
       (52, 8105, 'Carreteiro Sem Cadastro', 'não tem', NULL, 'Sem endereço', NULL, NULL, NULL);
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, valida_suframa, venda_orgao_publico,
                                        gera_doc_sem_validade_fiscal)
VALUES (61, 'Venda órgão público', 1, 1, 0), (62, 'Exportação', 0, 0, 0), (63, 'Remessa sem valor', 0, 0, 1);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, placa_veiculo, uf_placa, numero_lacre, codigo_motorista)
VALUES (71, 'abc-1d23', 'MS', 'L-998', 77), (72, NULL, NULL, NULL, NULL);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                              sequencial_categoria_pedido, sequencial_local_entrega, codigo_condicao_pagamento,
                              ordem_carregamento)
VALUES (81, 7101, 1, 9101, 61, 41, 5, '3'), (82, 7102, 1, 9102, 62, NULL, NULL, NULL);
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (5101, 'Venda de producao do estabelecimento'), (7101, 'Venda para o exterior'), (5102.1, 'Venda de mercadoria');

INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, codigo_cliente,
                                  sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido,
                                  sequencial_propriedade, data_emissao, data_saida, observacoes, observacoes_corpo,
                                  observacoes_adicionais, total_produtos, frete, aliquota_frete, desconto_valor,
                                  valor_ipi, despesas_acessorias, valor_total_nota, tipo_frete,
                                  sequencial_transportadora, quantidade_volumes, especie_volumes, marca,
                                  peso_liquido, peso_bruto, selo_fiscal, id_nota_fiscal)
VALUES (601, 1501, '1-U', 1, 9101, 81, 71, 61, NULL, '2026-03-10 09:30', '2026-03-10 10:00',
        E'Observação\r\ndo fisco', 'Entregar na doca 2', 'Pedido urgente', 1234.50, 1234567.89, 12, 0, 0, 0,
        1235802.39, 'F', 51, 12.0, 'CAIXA', 'FRIGO', 480.455, 500.456, 'SF-77', 9601),
       (602, 1502, NULL, 1, 9102, 82, 71, 62, NULL, '2026-03-11 08:00', NULL, NULL, NULL, NULL, 500, 0, 0, 10, 0, 0,
        490, 'C', 52, 1, 'PALETE', NULL, NULL, NULL, NULL, 9602),
       (603, 1503, '2', 2, 9103, NULL, 72, 62, 31, '2026-03-12 08:00', '2026-03-12 08:00', NULL, NULL, NULL, 100, 0,
        0, 0, 0, 0, 100, 'F', 52, NULL, NULL, NULL, 10, 11, NULL, 9603),
       (604, 1504, '1', 1, 9101, NULL, 71, 62, NULL, '2026-03-12 08:00', NULL, NULL, NULL, NULL, 1, 0, 0, 0, 0, 0, 1,
        'F', 51, NULL, NULL, NULL, NULL, NULL, NULL, 9604),
       (605, 1505, '1', 2, 9103, NULL, 72, 63, NULL, '2026-03-12 08:00', NULL, NULL, NULL, NULL, 1, 0, 0, 0, 0, 0, 1,
        'F', 51, NULL, NULL, NULL, NULL, NULL, NULL, 9605),
       (606, 1506, '1', 3, 9101, NULL, 71, 62, NULL, '2026-03-12 08:00', NULL, NULL, NULL, NULL, 1, 0, 0, 0, 0, 0, 1,
        'F', 51, NULL, NULL, NULL, NULL, NULL, NULL, 9606);

INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (601, 1, 1, 5101, 1234.50, 12, 148.14, 'ICMS proprio da venda normal'), (601, 3, 1, 5101, 1234.50, 1.65, 20.37, NULL),
       (601, 4, 1, 5101, 1234.50, 7.6, 93.82, NULL), (601, 8, 2, 5101, 0, 0, 0, NULL),
       (602, 1, 2, 7101, 0, 0, 0, NULL), (603, 1, 2, 5102.1, 0, 0, 0, NULL), (605, 1, 2, 5101, 0, 0, 0, NULL),
       (606, 1, 2, 5101, 0, 0, 0, NULL);

INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm) VALUES (1, '0201.30.00'), (2, '2011000');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, descricao_exportacao,
                               codigo_unidade_medida, sequencial_classificacao_fiscal, sequencial_grupo_icms)
VALUES (1001, 1001, 'Picanha', 'PICANHA BOVINA', 'BEEF RUMP CAP', 'KG', 1, 5),
       (1002, 1002, 'Costela', 'COSTELA BOVINA', 'BEEF RIBS', 'KG', 2, 6);
UPDATE tulva.config_tulva SET tabela_pauta = 3;
INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)
VALUES (3, 1001, 45.5), (3, 1002, 0), (4, 1002, 99);
INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, observacao)
VALUES (61, 5, 1, E'Isento conforme\r\nDecreto 1'), (61, 6, 1, '  '), (61, 5, 3, 'Outra região');

INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
    codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto,
    situacao_icms, situacao_ipi, situacao_pis, situacao_cofins, modalidade_icms, modalidade_icms_st,
    base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, aliquota_reducao, base_calculo_icms_st, aliquota_icms_st,
    valor_icms_st, valor_ipi_nfe, base_calculo_ipi, aliquota_ipi_nfe, base_calculo_pis, aliquota_percentual_pis,
    valor_pis_nfe, base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe)
VALUES (6011, 601, 1001, 5101, NULL, 'P', 10, 25.5, 40.00, 5, '020', '052', '001', '001', '3', NULL,
        969.00, 12, 116.28, 5, NULL, NULL, NULL, 0, 0, 0, 969.00, 1.65, 15.99, 969.00, 7.6, 73.64),
       (6012, 601, 1002, 5101, 'CX', 'U', 3, 30, 88.50, 0, '010', NULL, '001', '001', '3', '4',
        265.50, 12, 31.86, 0, 300.00, 17, 19.14, 0, 0, 0, 265.50, 1.65, 4.38, 265.50, 7.6, 20.18),
       (6021, 602, 1001, 7101, NULL, 'U', 20, 20, 25.00, 0, '041', NULL, '008', '008', NULL, NULL,
        0, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0),
       (6031, 603, 1002, 5102.1, NULL, 'P', 2, 10, 10.00, 0, '090', NULL, '007', '007', NULL, NULL,
        0, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO tulva_ven.item_saida_produto_lote (id_item_saida_produto, peso) VALUES (6011, 25.125);

INSERT INTO tulva_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (1, 'Normal', 'N'), (2, 'Rede', 'R')
ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.representante (codigo_representante, razao_social, codigo_tipo_comissao)
VALUES (91, 'Representante Norte', 1), (92, 'Rede Própria', 2), (93, 'Sem tipo', NULL)
ON CONFLICT (codigo_representante) DO UPDATE SET codigo_tipo_comissao = excluded.codigo_tipo_comissao;
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat)
VALUES (801, 'Boleto', 'O'), (802, 'Carteira', 'A') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (990, 'Dólar teste') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES (990, '2026-03-10', 2);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      codigo_representante, data_emissao, data_vencimento, data_vencimento_original,
                                      valor, desconto, id_especie_cobranca, codigo_indice)
VALUES (96011, 1, '1501-1', 9101, 91, '2026-03-10', '2026-04-12', '2026-04-09', 400.00, 5, 801, NULL),
       (96012, 1, '1501-2', 9101, 93, '2026-03-10', '2026-05-10', '2026-05-09', 500.00, 2, 802, NULL),
       (96013, 1, '1501-3', 9101, 92, '2026-03-10', '2026-06-10', '2026-06-10', 167.25, 0, 802, 990),
       (96014, 1, '9999-1', 9101, 91, '2026-03-10', '2026-06-10', '2026-06-10', 1000, 0, 802, NULL);
-- By the note, by the order; a relation naming another note is not the note's.
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (96011, 601, 81), (96012, NULL, 81), (96013, 601, NULL), (96014, 699, 81);
