-- The supplier-document import's load: company 91 (MS) with its materials parameters (company 92
-- has no EMPRESA row); the issuers of tests/entry_notes/fixtures/xml/ as entities: 9101 Insumos
-- Pantanal by CNPJ (supplier 9111, a distributor, also customer 9121 buying as final consumer),
-- 9102 the producer by CPF in the Simples Nacional (supplier 9112, no nature), 9103 the carrier of
-- the CT-e fixtures (no supplier), 9104 a supplier of its own (9114, nature 7: no text); the
-- purchase category 9181 of model 55; entry note 9190 of company 91 with the key of the first NF-e
-- the normal CT-e refers to (closed, 45,000.00), and the company's issued NF-e 9195 of that key.
INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico)
VALUES (9155, '55', 'NOTA FISCAL ELETRONICA', 1);
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, cidade, uf)
VALUES (91, 'FRIGORIFICO IMPORTADOR LTDA', '98765432000110', 'J', 'CAMPO GRANDE', 'MS');
INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao) VALUES (91, '3', 'A4');
INSERT INTO tulva_ven.entidade (id_entidade, nome, codigo_entidade, cpf_cnpj, uf, simples_nacional) VALUES
  (9101, 'INSUMOS PANTANAL LTDA', 9101, '11222333000181', 'MS', 0),
  (9102, 'JOAO PEREIRA DA SILVA', 9102, '12345678909', 'MS', 1),
  (9103, 'TRANSPORTES PAULISTAS LTDA', 9103, '12345678000195', 'SP', NULL),
  (9104, 'EMBALAGENS PRATA SA', 9104, '44555666000172', 'PR', 0);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, natureza_estabelecimento) VALUES
  (9111, 9101, 'INSUMOS PANTANAL LTDA', '11222333000181', 'MS', 1),
  (9112, 9102, 'JOAO PEREIRA DA SILVA', '12345678909', 'MS', NULL),
  (9114, 9104, 'EMBALAGENS PRATA SA', '44555666000172', 'PR', 7);
INSERT INTO tulva_fin.cliente (codigo_cliente, id_entidade, razao_social, cpf_cnpj, uf, consumidor_final)
VALUES (9121, 9101, 'INSUMOS PANTANAL LTDA', '11222333000181', 'MS', 1);
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd) VALUES (9181, 'COMPRA DE INSUMOS', 9155);
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
  sequencial_categoria_entrada, data_emissao, data_entrada, valor_total, total_produtos, chave_acesso_nfe, situacao, origem)
VALUES (9190, 91, 9111, 5501, '1', 'NFE', 9181, '2026-12-15', '2026-12-17', 45000.00, 45000.00,
  '{{chave 35 2612 22333444000105 55 1 5501 1 5501}}', 'F', 'X');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, chave_acesso, numero_documento, serie, codigo_empresa, modelo, data_emissao, valor_total)
VALUES (9195, '{{chave 35 2612 22333444000105 55 1 5501 1 5501}}', 5501, '1', 91, '55', '2026-12-15', 45000.00);
