-- After notas_entrada: what the save checks of an entry note read, as whole records of company 81.
-- Suppliers (MS, each with its address and a CNPJ whose check digits hold): 4185 inactive in the
-- purchasing register (entity active), 4186 whose entity is inactive, 4187 without entity, 4188
-- active with its own DIFAL rule ('B'). Categories: 8108 complement notes (updates stock, asks for
-- the reception), 8109 purchases with a physical reception (updates stock), 8110 purchases the
-- company issues itself (its number from the NF-e counter), 8111 deactivated.
-- Entry notes of company 81, NF-e of series 1, emitted 03/11/2025 and entered 05/11/2025, their
-- keys of 2511 made of their parts, each VALOR_TOTAL its products plus freight and IPI less
-- discounts:
--   8030 complements 8031 (the chain's first note, received as reception 80311);
--   8032 and 8033 complement each other (a cycle);
--   8034 received physically as reception 80341 on 04/11/2025 at 10:30;
--   8035, 8036, 8037 and 8038 of suppliers 4185, 4186, 4187 and 4188.
-- Commitments and their ledger accounts of company 81: 8161 (cost centres, cost objects 8161 and
-- 8162; 8163 active but not linked), 8162 (no cost centre), 8164 (inactive commitment).
-- Fiscal stamps "12345678" of supplier 4081 valid to 30/06/2027 (8171) and to 31/12/2026 (8172),
-- "87654321" of supplier 4083 (8173).
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (8285, 8285, 'Couros Serranos Ltda', 1, '22850005000146', 'J', 0),
       (8286, 8286, 'Sal Mineral Pantaneiro Ltda', 0, '22860006000171', 'J', 0),
       (8288, 8288, 'Temperos Dourados Ltda', 1, '22880008000122', 'J', 0);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, ativo,
                                  situacao, forma_calculo_difal)
VALUES (4185, 8285, 'Couros Serranos Ltda', 'J', '22850005000146', 'Rua dos Curtumes', '4185', 'Jardim Leblon', 'Campo Grande', 'MS', '79011-000', 1, 'I', NULL),
       (4186, 8286, 'Sal Mineral Pantaneiro Ltda', 'J', '22860006000171', 'Avenida Mato Grosso', '4186', 'Centro', 'Campo Grande', 'MS', '79002-200', 1, 'A', NULL),
       (4187, NULL, 'Lenha Avulsa Ltda', 'J', '22870007000105', 'Estrada do Lageado', '4187', 'Zona Rural', 'Campo Grande', 'MS', '79100-000', 1, 'A', NULL),
       (4188, 8288, 'Temperos Dourados Ltda', 'J', '22880008000122', 'Rua Quinze de Novembro', '4188', 'Centro', 'Dourados', 'MS', '79800-010', 1, 'A', 'B');

INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
                                              imprime_nota_devolucao, nota_complemento, atualiza_estoque_entrada, solicita_numero_recepcao,
                                              possui_recepcao_fisica, ativa)
VALUES (8108, 'COMPLEMENTO DE COMPRA', 8155, 0, 0, 0, 0, 1, 'S', 1, 0, 1),
       (8109, 'COMPRA COM RECEPÇÃO FÍSICA', 8155, 0, 0, 0, 0, 0, 'S', 0, 1, 1),
       (8110, 'COMPRA EMITIDA PELA EMPRESA', 8155, 0, 0, 0, 1, 0, NULL, 0, 0, 1),
       (8111, 'COMPRA DESATIVADA', 8155, 0, 0, 0, 0, 0, NULL, 0, 0, 0);

INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe,
        nota_complemento, serie_complemento)
SELECT n.seq, 81, 'M', 'A', 'NFE', '1', n.numero, n.fornecedor, n.categoria, n.categoria, 8155, 1,
       timestamp '2025-11-03', timestamp '2025-11-05', n.produtos, n.frete, n.desconto, 0, n.ipi, n.produtos + n.frete + n.ipi - n.desconto,
       0, n.chave, n.complemento, CASE WHEN n.complemento IS NOT NULL THEN '1' END
  FROM (VALUES
    (8030, 1030, 4081, 8108, 12.00, 0.00, 0.00, 0.00, '{{chave 50 2511 22810001000134 55 1 1030 1 1030}}', 1031::numeric),
    (8031, 1031, 4081, 8101, 600.00, 30.00, 5.00, 12.00, '{{chave 50 2511 22810001000134 55 1 1031 1 1031}}', NULL),
    (8032, 1032, 4081, 8108, 8.00, 0.00, 0.00, 0.00, '{{chave 50 2511 22810001000134 55 1 1032 1 1032}}', 1033),
    (8033, 1033, 4081, 8108, 9.00, 0.00, 0.00, 0.00, '{{chave 50 2511 22810001000134 55 1 1033 1 1033}}', 1032),
    (8034, 1034, 4081, 8109, 340.00, 0.00, 0.00, 0.00, '{{chave 50 2511 22810001000134 55 1 1034 1 1034}}', NULL),
    (8035, 1035, 4185, 8101, 135.00, 0.00, 0.00, 0.00, '{{chave 50 2511 22850005000146 55 1 1035 1 1035}}', NULL),
    (8036, 1036, 4186, 8101, 136.00, 0.00, 0.00, 0.00, '{{chave 50 2511 22860006000171 55 1 1036 1 1036}}', NULL),
    (8037, 1037, 4187, 8101, 137.00, 0.00, 0.00, 0.00, '{{chave 50 2511 22870007000105 55 1 1037 1 1037}}', NULL),
    (8038, 1038, 4188, 8101, 138.00, 0.00, 0.00, 0.00, '{{chave 50 2511 22880008000122 55 1 1038 1 1038}}', NULL))
  AS n(seq, numero, fornecedor, categoria, produtos, frete, desconto, ipi, chave, complemento);

-- The goods receptions of the notes 1031 and 1034 of supplier 4081 (entity 8181).
INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, numero_nota_entrada, serie, id_entidade)
VALUES (80311, 81, 'N', timestamp '2025-11-04 09:00:00', 1031, '1', 8181),
       (80341, 81, 'N', timestamp '2025-11-04 10:30:00', 1034, '1', 8181);

INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro)
VALUES (8161, 'INSUMOS INDUSTRIAIS', 1, 1), (8162, 'MATERIAL DE ESCRITÓRIO', 1, 1), (8164, 'EMPENHO ENCERRADO', 0, 1),
       (8165, 'FRETES DE EXPEDIÇÃO', 1, 1);
INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
VALUES (8161, 81, '8161', 'INSUMOS INDUSTRIAIS', 1), (8162, 81, '8162', 'MATERIAL DE ESCRITÓRIO', 0), (8164, 81, '8164', 'EMPENHO ENCERRADO', 0),
       (8165, 81, '8165', 'FRETES DE EXPEDIÇÃO', 1);
INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)
VALUES (8161, 'ABATE', 1), (8162, 'DESOSSA', 1), (8163, 'EXPEDIÇÃO', 1);
INSERT INTO tulva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (8161, 8161), (8161, 8162), (8165, 8163);

INSERT INTO tulva_fis.controle_timbrado (id_controle_timbrado, numero_timbrado, data_validade, codigo_fornecedor)
VALUES (8171, '12345678', timestamp '2027-06-30', 4081), (8172, '12345678', timestamp '2026-12-31', 4081),
       (8173, '87654321', timestamp '2027-06-30', 4083);
