-- After `empresa` and `empresa_permitida`: the manual notes (ORIGEM 'M') of company 1 in January
-- 2026, one per situation the list tells apart, and the rows around them.
-- Company 1 issues NF-e (production, emitter 2) with ISS; company 2 (not the login's) does not.
UPDATE tulva_fis.empresa SET incide_iss = 1, ramo_atividade = 'F' WHERE codigo_empresa = 1;
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, cidade, uf, incide_iss)
VALUES (2, 'Distribuidora Dois Ltda', '11.222.333/0001-81', 'J', 'Dourados', 'MS', 0)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, tipo_ambiente)
VALUES (1, 1, 1, 2, 2)
ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1, tipo_emissor = 2, tipo_ambiente = 2;
INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (108, 'REAL') ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, valida_cfop) VALUES
  (1081, '55', 1), (1082, '01', 0)
ON CONFLICT (id_modelo_documento_efd) DO NOTHING;
-- Category 1081 sells on NF-e (model 55), 1082 on paper (model 01); both allow manual notes for
-- every company. 1083 complements a note (the referenced-note panel), 1084 references an ECF
-- coupon, 1085 is transmitted outside the system, 1086 does not allow manual notes, 1087 is
-- deactivated, 1088 exports (the port panel) and allows company 1 only by its list (empty).
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, nota_complemento,
                                        nfe_produtor_rural, id_modelo_documento_efd, permite_nota_avulsa,
                                        permissao_empresa, cupom_fiscal_referenciado, nfe_transmitida_fora_sistema,
                                        ativa, sub_operacao)
VALUES (1081, 'VENDA MANUAL NFE', 'V', 0, 0, 1081, 1, 0, 0, 0, 1, NULL),
       (1082, 'VENDA MANUAL TALAO', 'V', 0, 0, 1082, 1, 0, 0, 0, 1, NULL),
       (1083, 'COMPLEMENTO DE PRECO', 'V', 1, 0, 1081, 1, 0, 1, 0, 1, NULL),
       (1084, 'VENDA COM CUPOM', 'V', 0, 0, 1081, 1, 0, 1, 0, 1, NULL),
       (1085, 'VENDA EMISSOR EXTERNO', 'V', 0, 0, 1081, 1, 0, 0, 1, 1, NULL),
       (1086, 'SEM NOTA AVULSA', 'V', 0, 0, 1081, 0, 0, 0, 0, 1, NULL),
       (1087, 'DESATIVADA', 'V', 0, 0, 1081, 1, 0, 0, 0, 0, NULL),
       (1088, 'EXPORTACAO', 'V', 0, 0, 1081, 1, 1, 0, 0, 1, 'EXP');
-- The customers' entities: 1081 active, 1082 deactivated.
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa)
VALUES (1081, 'Mercado Avulso Ltda', 1), (1082, 'Prefeitura de Avulsa', 0);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, cpf_cnpj, endereco, numero, bairro, cidade, uf, cep,
                               inscricao_estadual, orgao_publico)
VALUES (1081, 'Mercado Avulso Ltda', '04.252.011/0001-10', 'Rua das Flores', '108', 'Centro', 'Campo Grande', 'MS',
        '79002-000', '283456789', 0),
       (1082, 'Prefeitura de Avulsa', '03.501.509/0001-06', 'Praça Central', '1', 'Centro', 'Cuiabá', 'MT',
        '78005-000', 'ISENTO', 1);
UPDATE tulva_fin.cliente SET id_entidade = codigo_cliente WHERE codigo_cliente IN (1081, 1082);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf)
VALUES (1081, 'Fornecedor Paulista Ltda', '60.701.190/0001-04', 'SP');
-- The NF-e rows: 10803's authorised by the system, 10804's an outside one (EMITENTE 1).
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, modelo, emitente, usuario_criacao, data_criacao)
VALUES (10803, 'A', 1, '55', 0, 'OPERADOR', '2026-01-12 09:30:00'),
       (10804, 'A', 1, NULL, 1, 'OPERADOR', '2026-01-13 10:00:00');

-- The notes, by their keys:
--   10801 no situation, no divergence (P)        10802 no situation, two divergences (D)
--   10803 closed (G), its NF-e authorised          10804 issued on paper (I, NOTA_MANUAL 1)
--   10805 issued (I, NOTA_MANUAL 0)                10806 cancelled (C)
--   10807 denied (R)                               10808 open, one transfer row, a supplier of SP
--   10809 open, two transfer rows                  10810 open, with an item and a title
--   10811 index 999 without a row (never listed)   10812 of company 2
--   10813 of December 2025 (outside the period)   10814 an invoiced note (ORIGEM 'F')
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie, codigo_empresa, origem, situacao,
                                  nota_manual, codigo_cliente, codigo_fornecedor, codigo_indice, sequencial_categoria_pedido,
                                  id_nota_fiscal, data_emissao, data_saida, total_produtos, valor_total, observacoes_corpo)
VALUES
  (10801, 1001, 'NFe', '1', 1, 'M', NULL, 0, 1081, NULL, 108, 1081, NULL, '2026-01-10', '2026-01-10', 100.00, 100.00, NULL),
  (10802, 1002, 'NFe', '1', 1, 'M', NULL, 0, 1081, NULL, 108, 1081, NULL, '2026-01-11', '2026-01-11', 200.00, 210.00, NULL),
  (10803, 1003, 'NFe', '1', 1, 'M', 'G', 0, 1081, NULL, 108, 1081, 10803, '2026-01-12', '2026-01-12', 300.00, 300.00, NULL),
  (10804, 51, 'NF', '2', 1, 'M', 'I', 1, 1082, NULL, 108, 1082, 10804, '2026-01-13', '2026-01-13', 400.00, 400.00, NULL),
  (10805, 1005, 'NFe', '1', 1, 'M', 'I', 0, 1081, NULL, 108, 1081, NULL, '2026-01-14', '2026-01-14', 500.00, 500.00, NULL),
  (10806, 1006, 'NFe', '1', 1, 'M', 'C', 0, 1081, NULL, 108, 1081, NULL, '2026-01-15', '2026-01-15', 600.00, 600.00, NULL),
  (10807, 1007, 'NFe', '1', 1, 'M', 'R', 0, 1081, NULL, 108, 1081, NULL, '2026-01-16', '2026-01-16', 700.00, 700.00, NULL),
  (10808, 1008, 'NFe', '1', 1, 'M', NULL, 0, 1081, 1081, 108, 1081, NULL, '2026-01-17', '2026-01-17', 800.00, 800.00,
   repeat('x', 300)),
  (10809, 1009, 'NFe', '1', 1, 'M', NULL, 0, 1081, NULL, 108, 1081, NULL, '2026-01-18', '2026-01-18', 900.00, 900.00, NULL),
  (10810, 1010, 'NFe', '1', 1, 'M', NULL, 0, 1081, NULL, 108, 1081, NULL, '2026-01-19', '2026-01-19', 1000.00, 1000.00, NULL),
  (10811, 1011, 'NFe', '1', 1, 'M', NULL, 0, 1081, NULL, 999, 1081, NULL, '2026-01-20', '2026-01-20', 10.00, 10.00, NULL),
  (10812, 1012, 'NFe', '1', 2, 'M', NULL, 0, 1081, NULL, 108, 1081, NULL, '2026-01-20', '2026-01-20', 10.00, 10.00, NULL),
  (10813, 1013, 'NFe', '1', 1, 'M', NULL, 0, 1081, NULL, 108, 1081, NULL, '2025-12-20', '2025-12-20', 10.00, 10.00, NULL),
  (10814, 1014, 'NFe', '1', 1, 'F', NULL, 0, 1081, NULL, 108, 1081, NULL, '2026-01-20', '2026-01-20', 10.00, 10.00, NULL);
INSERT INTO tulva_mat.nota_saida_divergencia (sequencial_nota_saida, divergencia)
VALUES (10802, 'Nota sem itens'), (10802, 'Total dos títulos difere do total da nota');
INSERT INTO tulva_mat.transferencia (sequencial_transferencia, sequencial_nota_saida)
VALUES (10801, 10808), (10802, 10809), (10803, 10809);
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade, valor_total)
VALUES (10810, 10810, 'Serviço avulso', 1, 1000.00);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente, valor,
                                      data_emissao, data_vencimento)
VALUES (10810, 1, '1010', 1, 1081, 1000.00, '2026-01-19', '2026-02-19');
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (10810, 10810);
