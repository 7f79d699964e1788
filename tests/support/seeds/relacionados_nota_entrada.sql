-- After notas_entrada and itens_entrada: the related documents of company 81's notes and the origin
-- note of a complement note.
--
-- Category 13911 relates documents and lets them be typed; 13912 is a freight category that does
-- too; 13913 takes complement notes (NOTA_COMPLEMENTO), 13914 a customer's complementary return.
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
       imprime_nota_devolucao, relacionar_documentos, permitir_digitacao_manual, nota_complemento, permite_relacionar_romaneio, ativa)
VALUES (13911, 'COMPRA COM DOCUMENTOS RELACIONADOS', 8155, 0, 0, 0, 0, 1, '1', 0, 0, 1),
       (13912, 'FRETE SOBRE VENDAS', 8157, 0, 1, 0, 0, 1, '1', 0, 1, 1),
       (13913, 'COMPLEMENTO DE PREÇO', 8155, 0, 0, 0, 0, 0, NULL, 1, 0, 1),
       (13914, 'DEVOLUÇÃO COMPLEMENTAR', 8155, 0, 0, 1, 0, 0, NULL, 1, 0, 1);
--
-- Notes 13912 and 13913 of supplier 4081, closed, delivered the purchase orders 2026/13911 (items
-- with 12,50 and 7,50 of freight) and 2026/13912 (5,00). Note 13911, open, of 300,00, relates them
-- both ("NE", manual split: 100,00 and 50,00). Note 13914, a freight note of carrier 4082 ("NS"),
-- relates the outgoing notes 13911 and 13912, whose sales orders have 40,00 and 60,00 of freight
-- to pay. Note 13915, imported, relates 13912 and names a document the import did not find
-- ("Inconsistência", kind "I" of note 13913 with no key on the system's side). Note 13916, open,
-- a complement of 4081's note 13912 (no origin typed yet); note 13917, open, a customer's
-- complementary return whose customer is not typed yet.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe,
        tipo_documentos_relacionados, rateio_manual)
SELECT n.seq, 81, 'M', n.situacao, n.especie, '1', n.seq, n.fornecedor, n.categoria, n.categoria,
       CASE WHEN n.especie = 'CTE' THEN 8157 ELSE 8155 END, 1, timestamp '2026-12-01', current_date - 3,
       n.valor, 0, 0, 0, 0, n.valor, n.importada, n.chave, n.tipo, n.rateio
  FROM (VALUES
    (13911, 'A', 'NFE', 4081, 13911, 300.00, 0, '{{chave 50 2612 22810001000134 55 1 13911 1 13911}}', 'NE', 1),
    (13912, 'F', 'NFE', 4081, 13911, 120.00, 0, '{{chave 50 2612 22810001000134 55 1 13912 1 13912}}', NULL, NULL),
    (13913, 'F', 'NFE', 4081, 13911, 80.00, 0, '{{chave 50 2612 22810001000134 55 1 13913 1 13913}}', NULL, NULL),
    (13914, 'A', 'CTE', 4082, 13912, 100.00, 0, '{{chave 35 2612 22820002000160 57 1 13914 1 13914}}', 'NS', 0),
    (13915, 'A', 'NFE', 4081, 13911, 200.00, 1, '{{chave 50 2612 22810001000134 55 1 13915 1 13915}}', 'NE', 0),
    (13916, 'A', 'NFE', 4081, 13913, 10.00, 0, '{{chave 50 2612 22810001000134 55 1 13916 1 13916}}', NULL, NULL),
    (13917, 'A', 'NFE', NULL, 13914, 5.00, 0, '{{chave 50 2612 33810001000150 55 1 13917 1 13917}}', NULL, NULL))
  AS n(seq, situacao, especie, fornecedor, categoria, valor, importada, chave, tipo, rateio);
-- Note 13918, open, of the producer 4089 from his Fazenda Santa Luzia (82501), relates producer
-- notes typed by hand ("NP"), none yet.
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe,
        tipo_documentos_relacionados, rateio_manual, id_propriedade_rural)
VALUES (13918, 81, 'M', 'A', 'NFE', '1', 13918, 4089, 13911, 13911, 8155, 1, timestamp '2026-12-02', current_date - 3,
        900.00, 0, 0, 0, 0, 900.00, 0, '{{chave 50 2612 52998224725 55 1 13918 1 13918}}', 'NP', 0, 82501);
INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (13912, 2026, 13911), (13913, 2026, 13912);
INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, codigo_material, frete)
VALUES (2026, 13911, 1, 1, 12.50), (2026, 13911, 2, 1, 7.50), (2026, 13912, 1, 1, 5.00);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao, valor_frete_pagar)
VALUES (13911, 139110, 81, 981, timestamp '2026-11-28', 'F', 40.00), (13912, 139120, 81, 981, timestamp '2026-11-29', 'F', 60.00);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, sequencial_pedido, codigo_empresa,
       codigo_cliente, valor_total_nota, data_emissao, data_saida)
VALUES (13911, 13911, '1', 'NFE', 'G', 13911, 81, 981, 1500.00, timestamp '2026-11-30', timestamp '2026-11-30'),
       (13912, 13912, '1', 'NFE', 'G', 13912, 81, 981, 2500.00, timestamp '2026-11-30', timestamp '2026-11-30');
INSERT INTO tulva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, nota_entrada_relacionada,
       nota_saida_relacionada, valor_rateio)
VALUES (13911, 13911, 'E', 13912, NULL, 100.00), (13912, 13911, 'E', 13913, NULL, 50.00),
       (13913, 13914, 'S', NULL, 13911, 0), (13914, 13914, 'S', NULL, 13912, 0),
       (13915, 13915, 'E', 13912, NULL, 0), (13916, 13915, 'I', 13913, NULL, 0);
