-- After notas_entrada, itens_entrada and postagem_itens_entrada: the purchase orders of company 81
-- for the links of note 13801 (open, of category 12701, supplier 4081, issued 1 December 2026,
-- without items nor orders). Supplier 13882 is a branch whose head office is 4081's CNPJ; 4083
-- is unrelated. Orders: 2026/13801 "OC 13801" of 4081 (issued 25 November; 5 KG of 12701 at
-- 10,00 and 1 UN of service 12702 at 30,00 pending; discounts 2,00, IPI 1,50, surcharges 3,00);
-- 2026/13802 "OC 13802" of the branch (issued 5 December, after the note; 2 UN of 12706 at 20,00);
-- 2026/13803 of 4083; 2026/13804 of 4081 in company 82; 2026/13805 of 4081 closed by hand. Order
-- 2026/12707 of 4081 is tied to the open note 12707.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
VALUES (13801, 81, 'M', 'A', 'NFE', '1', 13801, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        0, 0, 0, 0, 0, 0, 0, '{{chave 50 2612 22810001000134 55 1 13801 1 13801}}');
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, cgc_matriz, uf, ativo)
VALUES (13882, 8181, 'Insumos Pantanal Filial Dourados', 'J', '22810001000215', '22810001000134', 'MS', 1);
INSERT INTO tulva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1, 1, 'EMBALAGENS'), (1, 2, 'SERVIÇOS')
ON CONFLICT DO NOTHING;
INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, considera_desc_oc_ne) VALUES (81, 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET considera_desc_oc_ne = 1;
INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
       data_emissao, valor_total, codigo_indice, enviada, aprovado, data_baixa, direta, valor_descontos, valor_ipi, valor_acrescimos)
VALUES (2026, 13801, 'OC 13801', 81, 4081, timestamp '2026-11-25', 80.00, 1, 1, 'S', NULL, 0, 2.00, 1.50, 3.00),
       (2026, 13802, 'OC 13802', 81, 13882, timestamp '2026-12-05', 40.00, 1, 1, 'S', NULL, 0, 0, 0, 0),
       (2026, 13803, 'OC 13803', 81, 4083, timestamp '2026-11-25', 40.00, 1, 1, 'S', NULL, 0, 0, 0, 0),
       (2026, 13804, 'OC 13804', 82, 4081, timestamp '2026-11-25', 40.00, 1, 1, 'S', NULL, 0, 0, 0, 0),
       (2026, 13805, 'OC 13805', 81, 4081, timestamp '2026-11-25', 40.00, 1, 1, 'S', timestamp '2026-11-30', 0, 0, 0, 0);
INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, id_item_compra, codigo_material, quantidade,
       quantidade_recebida, unidade, valor_unitario, valor_total, codigo_almoxarifado, codigo_natureza_operacao, aprovado)
VALUES (2026, 13801, 1, 138011, 12701, 5, 0, 'KG', 10.00, 50.00, 12702, 1101.0, 1),
       (2026, 13801, 2, 138012, 12702, 1, 0, 'UN', 30.00, 30.00, 12701, 1101.0, 1),
       (2026, 13802, 1, 138021, 12706, 2, 0, 'UN', 20.00, 40.00, 12701, 1101.0, 1),
       (2026, 13803, 1, 138031, 12706, 2, 0, 'UN', 20.00, 40.00, 12701, 1101.0, 1),
       (2026, 13804, 1, 138041, 12706, 2, 0, 'UN', 20.00, 40.00, 12701, 1101.0, 1),
       (2026, 13805, 1, 138051, 12706, 2, 0, 'UN', 20.00, 40.00, 12701, 1101.0, 1);
-- The header links of note 13801. The closing process starts 1 December 2026 at 10:00; species
-- 13801 makes no title, 13802 does. Closings of commission ("CG"): 13811 of 4081's entity 8181
-- (created 2 December, from a history), 13812 of a species that makes a title, 13813 created
-- before the start, 13814 of 4083's entity, 13815 tied to note 12791, 13817 created at 8:00 on the
-- start day; 13816 a freight closing ("FG") of 8181.
UPDATE tulva.config_tulva SET ini_fechamento_comissao_compra = timestamp '2026-12-01 10:00';
INSERT INTO tulva_fin.especie_comissao (id_especie_comissao, descricao, operacao, gerar_titulo)
VALUES (13801, 'COMISSAO COMPRA', 'D', 0), (13802, 'COMISSAO COM TITULO', 'D', 1);
INSERT INTO tulva_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, tipo, id_especie_comissao, valor,
       data_criacao, id_historico_comissao_entidade, origem)
VALUES (13811, 8181, 'CG', 13801, 120.00, timestamp '2026-12-02 09:00', 1, NULL),
       (13812, 8181, 'CG', 13802, 120.00, timestamp '2026-12-02 09:00', 1, NULL),
       (13813, 8181, 'CG', 13801, 120.00, timestamp '2026-11-20 09:00', 1, NULL),
       (13814, 8183, 'CG', 13801, 120.00, timestamp '2026-12-02 09:00', NULL, 'E'),
       (13815, 8181, 'CG', 13801, 120.00, timestamp '2026-12-02 09:00', 1, NULL),
       (13816, 8181, 'FG', 13801, 120.00, timestamp '2026-12-02 09:00', 1, NULL),
       (13817, 8181, 'CG', 13801, 120.00, timestamp '2026-12-01 08:00', 1, NULL);
-- Receptions: 13821 of company 81 and entity 8181, announced with number 99001 series 1; 13822
-- announced with note 12701's number and series; 13823 of company 82; 13824 of entity 8183;
-- 13825 linked to note 12791.
INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, numero_romaneio, numero_nota_entrada,
       serie, id_entidade)
VALUES (13821, 81, timestamp '2026-11-30', 1382, 99001, '1', 8181),
       (13822, 81, timestamp '2026-11-30', 1382, 12701, '1', 8181),
       (13823, 82, timestamp '2026-11-30', 1382, 99002, '1', 8181),
       (13824, 81, timestamp '2026-11-30', 1382, 99003, '1', 8183),
       (13825, 81, timestamp '2026-11-30', 1382, 99004, '1', 8181);
UPDATE tulva_mat.nota_entrada SET id_conta_corrente_entidade = 13815, id_recepcao_produto = 13825
 WHERE sequencial_nota_entrada = 12791;
-- Requesters: 13831 of the active entity 8181, 13832 of the inactive entity 13839.
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES (13839, 13839, 'Solicitante Desligado', 0);
INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (13831, 'Ana Compradora', 8181),
       (13832, 'Bruno Desligado', 13839);
