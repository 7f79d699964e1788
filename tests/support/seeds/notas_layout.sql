-- Outgoing notes printed on the pre-printed layouts, over "empresa" (company 1), whole of their
-- own so that any program's database takes them: cities Manaus (7651) and Dourados (7652) with
-- their postal codes; customers 6511 (a company in Manaus with SUFRAMA code 123456789 valid to
-- 31/12/2027), 6512 (foreign) and 6513 (a person in Dourados); carrier 651; products 6511 PICANHA
-- BOVINA (kg) and 6512 COSTELA BOVINA (boxes) of ICMS groups 651 and 652, classified 651-0201.30.00
-- (key 651) and 652-0201.20.20 (key 6520, apart from its code); charge species 651 (the
-- original due date printed) and 652; agent 651. Romaneio 651 of company 1 (seal L-6510) with its
-- orders 6501-6503 and their notes, each in typing ("G"), printed in the order of their stored
-- numbers (6502, 6503, 6501):
--   6501 (stored 9003) to 6511: category 651 validates SUFRAMA; two products (12% ICMS, none
--        charged), the order's promotional discount of 2%, the seal, a body observation of two
--        lines, the delivery place 651 with the company's delivery text, the SUFRAMA discount of
--        1.384,15 and code; the ICMS group 651's text for the AM region; freight 150,00 (CIF) by
--        carrier 651; three titles (one by its original due date, one of the order without a
--        note) and a current-account entry; its items area holds 13 rows;
--   6502 (stored 9001) to the foreign 6512: CFOP 7101, one product with its export description,
--        no carrier, FOB, no freight, one title;
--   6503 (stored 9002) to the person 6513: two products with 12% ICMS charged, freight 60,00 FOB
--        by carrier 651, the company's freight rule of Dourados for FOB ("1": the freight on the
--        note), one title and a current-account entry.
--   6504 (stored 9004) to 6514, a company in Dourados whose state registration is stored as
--        digits: category 165 (wholesale, below 210) with the ICMS group 651's text of two lines at
--        61 columns for the MS region, two products on two CFOPs (5101 at 12%, 5102 at 7%: two ICMS
--        lines), freight 100,00 FOB by Dourados' rule, a body observation whose quoted passage
--        crosses column 61,
--        the note's observation and fiscal seal, the order collected by the bank (species 653,
--        "CO") in two titles.
-- Manual service notes (ORIGEM "M", no romaneio), each with its electronic-note record in
-- editing ("E"), for the service-note form: 6541 (stored 501) to 6511, three service items (by
-- weight, a description of 200 characters, by the day), ISS 5% and a body observation of three
-- lines; 6542 (stored 502) to the person 6513, one item, no ISS line, no observation; 6543
-- (stored 503) to 6514, one item whose description has 169 characters, ISS 2,5%.
-- Company 1 is "FRIG" (its notes go under key 0), prints on ex_ImpressaoNotaSaidaColbrente, its
-- last form 7000 (the next one 7001).
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (7651, 'MANAUS', 'AM', 1302603), (7652, 'DOURADOS', 'MS', 5003702);
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('69005-651', 7651), ('69075-651', 7651), ('79805-651', 7652);
INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('AM', 'Amazonas', 1)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = coalesce(tulva_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (6109, 'Venda de producao para a Zona Franca de Manaus'), (7101, 'Venda para o exterior'),
       (5101, 'Venda de producao do estabelecimento')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

UPDATE tulva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1;
INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE tulva_ven.parametros
   SET imprime_frete_nota = 0, percentual_base = NULL, utiliza_nfe = 0,
       observacao_local_entrega = 'Entrega agendada pelo telefone do cliente'
 WHERE codigo_empresa = 1;
UPDATE tulva.config_tulva SET imprime_nota_saida = 'ex_ImpressaoNotaSaidaColbrente', controla_formulario = 0;
INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000)
ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = excluded.sequencia_nota;

INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj)
VALUES (6511, 'Mercado Norte Ltda', 1, 'J', '44555666000177'), (6512, 'Importadora del Sur', 1, 'E', NULL),
       (6513, 'Cliente Rural', 1, 'F', '11122233344'), (6514, 'Transportes Rápidos Ltda', 1, 'J', '55666777000188');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, inscricao_estadual, endereco, numero,
                               bairro, cidade, uf, cep, fone, id_entidade, suframa, data_validade_suframa)
VALUES (6511, 'Mercado Norte Ltda', 'J', '44.555.666/0001-77', '04.123.456-1', 'Av. Djalma', '500', 'Centro', 'Manaus',
        'AM', '69005-651', '(92) 3232-1010', 6511, '123456789', '2027-12-31'),
       (6512, 'Importadora del Sur', 'E', NULL, NULL, 'Calle 1', NULL, 'Centro', 'Asunción', 'EX', NULL, '595 21 555',
        6512, NULL, NULL),
       (6513, 'Cliente Rural', 'F', '111.222.333-44', NULL, 'Rua Rural', '7', 'Vila', 'Dourados', 'MS', '79805-651',
        NULL, 6513, NULL, NULL);
INSERT INTO tulva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, nome, endereco, numero, bairro, codigo_cidade, cep)
VALUES (651, 6511, 'Deposito Norte', 'Rua do Porto', '12', 'Distrito Industrial', 7651, '69075-651');
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, inscricao_estadual,
                                      endereco, numero, cidade, uf)
VALUES (651, 6514, 'Transportes Rápidos Ltda', '55.666.777/0001-88', 'ISENTO', 'Rua das Cargas', '90', 'Campo Grande', 'MS');
INSERT INTO tulva_ven.preco_frete (sequencial_preco_frete, codigo_empresa, codigo_cidade, tipo_frete_pedido, tipo_frete, aliquota_icms)
VALUES (651, 1, 7652, '2', 1, 12), (652, 1, 7651, '1', 2, 12);
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat)
VALUES (651, 'Boleto (vencimento original)', 'O'), (652, 'Carteira', 'A');
INSERT INTO tulva_fin.representante (codigo_representante, razao_social) VALUES (651, 'Representante Norte');

INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)
VALUES (651, '651', '0201.30.00'), (6520, '652', '0201.20.20');
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, descricao_exportacao,
                               codigo_unidade_medida, sequencial_classificacao_fiscal, sequencial_grupo_icms)
VALUES (6511, 6511, 'Picanha', 'PICANHA BOVINA', 'BEEF RUMP CAP', 'KG', 651, 651),
       (6512, 6512, 'Costela', 'COSTELA BOVINA', 'BEEF RIBS', 'KG', 6520, 652);
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, valida_suframa, venda_orgao_publico, serie, especie)
VALUES (651, 'Venda Zona Franca', 1, 0, '1', 'NF'), (652, 'Exportação direta', 0, 0, '2', 'NFE'),
       (653, 'Venda consumidor', 0, 0, '1', 'NF');
INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, observacao)
SELECT 651, 651, e.codigo_regiao_uf,
       E'Produto destinado a Zona Franca de Manaus,\r\nisento de ICMS conforme Convenio 65/88.'
  FROM tulva_mat.estado e WHERE e.uf = 'AM';
INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, observacao)
SELECT 651, 652, e.codigo_regiao_uf + 100, 'Texto de outra regiao' FROM tulva_mat.estado e WHERE e.uf = 'AM';

INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, uf_placa, numero_lacre)
VALUES (651, 1, '2026-03-16', 'MSA6510', 'MS', 'L-6510');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido, sequencial_romaneio, sequencial_local_entrega,
                              desconto_promocional, ordem_carregamento, data_emissao, situacao)
VALUES (6501, 65010, 1, 6511, 651, 651, 651, 651, 2, 1, '2026-03-14', 'F'),
       (6502, 65020, 1, 6512, 651, 652, 651, NULL, NULL, 2, '2026-03-14', 'F'),
       (6503, 65030, 1, 6513, 651, 653, 651, NULL, NULL, 3, '2026-03-14', 'F');
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (651, 6501), (651, 6502), (651, 6503);

-- Totals from the items: 6501 250 kg x 40,00 + 20 boxes x 88,50 = 11.770,00, less the promotional
-- 2% (235,40) and the SUFRAMA discount (1.384,15: 12% of 11.534,60), plus freight 150,00;
-- 6502 20 kg x 25,00; 6503 10 boxes x 88,50 + 12,5 kg x 42,00 = 1.410,00 plus freight 60,00.
-- Net weights the items' weights; gross ones with the packaging.
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, codigo_empresa, codigo_cliente,
                                  sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, data_emissao,
                                  data_saida, observacoes_corpo, total_produtos, desconto_valor, frete, valor_ipi,
                                  despesas_acessorias, valor_total_nota, tipo_frete, sequencial_transportadora,
                                  quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto, codigo_representante)
VALUES (6501, 9003, 'U', 'NF', 'G', 1, 6511, 6501, 651, 651, '2026-03-16', '2026-03-16',
        E'Entregar na doca 3\r\nHorário de recebimento 7h às 11h', 11770.00, 1619.55, 150.00, 0, 0, 10300.45, 'C', 651,
        30, 'CAIXA', 'FRIGO', 550, 580.5, 651),
       (6502, 9001, 'U', 'NF', 'G', 1, 6512, 6502, 651, 652, '2026-03-16', '2026-03-17', NULL, 500.00, 0, 0, 0, 0,
        500.00, 'F', NULL, 1, 'PALETE', NULL, 20, 22, 651),
       (6503, 9002, 'U', 'NF', 'G', 1, 6513, 6503, 651, 653, '2026-03-16', '2026-03-16', NULL, 1410.00, 0, 60.00, 0, 0,
        1470.00, 'F', 651, 0, NULL, NULL, 162.5, 175, 651);
INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, tipo_desconto) VALUES (6501, 1384.15, 'SF');
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (6501, 1, 2, 6109, 0, 0, 0), (6502, 1, 2, 7101, 0, 0, 0), (6503, 1, 1, 5101, 1410.00, 12, 169.20);
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
    codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto,
    situacao_icms, aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe)
VALUES (65011, 6501, 6511, 6109, NULL, 'P', 10, 250, 40.00, 0, '040', 12, 0, 0),
       (65012, 6501, 6512, 6109, 'CX', 'U', 20, 300, 88.50, 0, '040', 12, 0, 0),
       (65021, 6502, 6511, 7101, NULL, 'P', 2, 20, 25.00, 0, '041', 0, 0, 0),
       (65031, 6503, 6512, 5101, 'CX', 'U', 10, 150, 88.50, 0, '000', 12, 885.00, 106.20),
       (65032, 6503, 6511, 5101, NULL, 'P', 1, 12.5, 42.00, 0, '000', 12, 525.00, 63.00);

INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      codigo_representante, data_emissao, data_vencimento, data_vencimento_original,
                                      valor, id_especie_cobranca, titulo_adiantamento)
VALUES (65011, 1, '9003-1', 6511, 651, '2026-03-16', '2026-04-17', '2026-04-15', 3433.48, 651, 0),
       (65012, 1, '9003-2', 6511, 651, '2026-03-16', '2026-05-15', '2026-05-15', 3433.48, 652, 0),
       (65013, 1, '9003-3', 6511, 651, '2026-03-16', '2026-06-14', '2026-06-14', 3433.49, 652, 0),
       (65021, 1, '9001-1', 6512, 651, '2026-03-16', '2026-04-15', '2026-04-15', 500.00, 652, 0),
       (65031, 1, '9002-1', 6513, 651, '2026-03-16', '2026-04-15', '2026-04-15', 1470.00, 652, 0);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (65011, 6501, 6501), (65012, 6501, 6501), (65013, NULL, 6501), (65021, 6502, 6502), (65031, 6503, 6503);
INSERT INTO tulva_ven.conta_corrente_entidade (id_conta_corrente_entidade, sequencial_nota_saida, documento, valor)
VALUES (6501, 6501, NULL, 10300.45), (6503, 6503, NULL, 1470.00);

-- Note 6504: 20 kg x 40,00 (CFOP 5101, 12%) + 10 boxes x 70,00 (5102, 7%) = 1.500,00, plus freight
-- 100,00 FOB (Dourados' rule: on the note, 12%); ICMS 96,00 + 49,00.
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (5102, 'Venda de mercadoria adquirida de terceiros'), (5933, 'Prestacao de servico - ISSQN')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat, tipo)
VALUES (653, 'Boleto bancário', 'A', 'CO');
INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 5)
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = coalesce(tulva_mat.estado.codigo_regiao_uf, excluded.codigo_regiao_uf);
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, valida_suframa, venda_orgao_publico, serie, especie)
VALUES (165, 'Venda atacado', 0, 0, '1', 'NF');
INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, observacao)
SELECT 165, 651, e.codigo_regiao_uf,
       'Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial.'
  FROM tulva_mat.estado e WHERE e.uf = 'MS';
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj)
VALUES (6515, 'Casa de Carnes Pantanal', 1, 'J', '12345678000195');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, inscricao_estadual, endereco, numero,
                               bairro, cidade, uf, cep, fone, id_entidade)
VALUES (6514, 'Casa de Carnes Pantanal Ltda', 'J', '12.345.678/0001-95', '283456789', 'Rua Marcelino Pires', '1200',
        'Centro', 'Dourados', 'MS', '79805-651', '(67) 3421-5500', 6515);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido, sequencial_romaneio, ordem_carregamento, data_emissao, situacao,
                              id_especie_cobranca)
VALUES (6504, 65040, 1, 6514, 651, 165, 651, 4, '2026-03-14', 'F', 653);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (651, 6504);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, codigo_empresa, codigo_cliente,
                                  sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, data_emissao,
                                  data_saida, observacoes_corpo, observacoes, selo_fiscal, total_produtos, desconto_valor,
                                  frete, valor_ipi, despesas_acessorias, valor_total_nota, tipo_frete,
                                  sequencial_transportadora, quantidade_volumes, especie_volumes, marca, peso_liquido,
                                  peso_bruto, codigo_representante)
VALUES (6504, 9004, 'U', 'NF', 'G', 1, 6514, 6504, 651, 165, '2026-03-16', '2026-03-17',
        E'Carga conferida e lacrada pelo "Servico de Inspecao Federal 1234"\r\nPedido 4471',
        'Cliente retira na doca 2', 'SF-6504', 1500.00, 0, 100.00, 0, 0, 1600.00, 'F', 651, 12, 'CAIXA', 'FRIGO', 120,
        132, 651);
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (6504, 1, 1, 5101, 800.00, 12, 96.00, 'Venda de producao propria'),
       (6504, 1, 1, 5102, 700.00, 7, 49.00, 'Revenda');
INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
    codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto,
    situacao_icms, aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe)
VALUES (65041, 6504, 6511, 5101, NULL, 'P', 2, 20, 40.00, 0, '000', 12, 800.00, 96.00),
       (65042, 6504, 6512, 5102, 'CX', 'U', 10, 100, 70.00, 0, '000', 7, 700.00, 49.00);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      codigo_representante, data_emissao, data_vencimento, data_vencimento_original,
                                      valor, id_especie_cobranca, titulo_adiantamento)
VALUES (65041, 1, '9004-1', 6514, 651, '2026-03-16', '2026-04-15', '2026-04-15', 800.00, 653, 0),
       (65042, 1, '9004-2', 6514, 651, '2026-03-16', '2026-05-15', '2026-05-15', 800.00, 653, 0);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (65041, 6504, 6504), (65042, 6504, 6504);

-- The manual service notes: 6541 1250 kg x 0,80 + 2 x 150,00 + 5 days x 40,00 = 1.500,00, ISS 5%
-- (75,00); 6542 180,00 without ISS; 6543 90,00, ISS 2,5% (2,25).
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, tipo_documento, modelo, serie, numero_documento)
VALUES (6541, 'E', 1, 1, '55', '1', 501), (6542, 'E', 1, 1, '55', '1', 502), (6543, 'E', 1, 1, '55', '1', 503);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, codigo_empresa, codigo_cliente,
                                  origem, data_emissao, data_saida, observacoes_corpo, total_produtos, valor_total_nota,
                                  id_nota_fiscal)
VALUES (6541, 501, '1', 'NFS', 'G', 1, 6511, 'M', '2026-03-18 14:20:00', '2026-03-18',
        E'Servicos prestados na unidade de Dourados entre 02/03/2026 e 13/03/2026, conforme ordens de servico 881 a 889 aprovadas pelo responsavel tecnico do cliente.\r\nRetencao de ISS conforme legislacao municipal vigente. Pagamento em conta corrente do prestador ate o quinto dia util do mes seguinte ao da prestacao.',
        1500.00, 1500.00, 6541),
       (6542, 502, '1', 'NFS', 'G', 1, 6513, 'M', '2026-03-18', '2026-03-18', NULL, 180.00, 180.00, 6542),
       (6543, 503, '1', 'NFS', 'G', 1, 6514, 'M', '2026-03-19', '2026-03-19', NULL, 90.00, 90.00, 6543);
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         codigo_unidade_medida, quantidade, peso, valor_unitario, codigo_natureza_operacao)
VALUES (65411, 6541, '47', 'DESOSSA DE CARCACA BOVINA - SERVICO POR QUILO', 'KG', 10, 1250, 0.80, 5933),
       (65412, 6541, '48', 'SERVICO DE CONGELAMENTO RAPIDO EM TUNEL DE CARCACAS E CORTES BOVINOS EMBALADOS A VACUO, COM CONTROLE DE TEMPERATURA A MENOS DEZOITO GRAUS, REGISTRO DE LOTES E EMISSAO DE LAUDO TECNICO PARA CADA PALETE',
        'UN', 2, NULL, 150.00, 5933),
       (65413, 6541, '49', 'ARMAZENAGEM EM CAMARA FRIA', 'DIA', 5, NULL, 40.00, 5933),
       (65421, 6542, '50', 'LIMPEZA E HIGIENIZACAO DE VEICULO FRIGORIFICO', 'UN', 1, NULL, 180.00, 5933),
       (65431, 6543, '51', 'SERVICO DE ROTULAGEM E REEMBALAGEM DE CORTES SUINOS EM BANDEJAS COM FILME ESTICAVEL, ETIQUETA DE VALIDADE E CODIGO DE BARRAS CONFORME PADRAO DO CLIENTE, LOTES 2026/03-AB',
        'UN', 1, NULL, 90.00, 5933);
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (6541, 11, 1, 5933, 1500.00, 5, 75.00), (6543, 11, 1, 5933, 90.00, 2.5, 2.25);
