-- After notas_entrada and itens_entrada: the related documents of company 81's notes with supplier
-- 4081 (entity 8181), and of company 89, which the test login may not see.
--
-- Notes 15501 to 15505, open, of 1000,00 (category 12701), one per kind of related documents:
-- 15501 "NE" (manual apportionment), 15502 "NS", 15503 "RG", 15504 "NP", 15505 "CT".
-- Notes to relate: 15511 (number 15511), 15521 and 15522 (both number 15520, series 1 and 2),
-- 15513 cancelled; 15591 of company 89 (number 15591).
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe,
        tipo_documentos_relacionados, rateio_manual)
VALUES (15501, 81, 'M', 'A', 'NFE', '1', 15501, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0, '{{chave 50 2612 22810001000134 55 1 15501 1 15501}}', 'NE', 1),
       (15502, 81, 'M', 'A', 'NFE', '1', 15502, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0, '{{chave 50 2612 22810001000134 55 1 15502 1 15502}}', 'NS', 0),
       (15503, 81, 'M', 'A', 'NFE', '1', 15503, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0, '{{chave 50 2612 22810001000134 55 1 15503 1 15503}}', 'RG', 0),
       (15504, 81, 'M', 'A', 'NFE', '1', 15504, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0, '{{chave 50 2612 22810001000134 55 1 15504 1 15504}}', 'NP', 0),
       (15505, 81, 'M', 'A', 'NFE', '1', 15505, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
        1000.00, 0, 0, 0, 0, 1000.00, 0, '{{chave 50 2612 22810001000134 55 1 15505 1 15505}}', 'CT', 0),
       (15511, 81, 'M', 'A', 'NFE', '1', 15511, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 5,
        400.00, 0, 0, 0, 0, 400.00, 0, '{{chave 50 2612 22810001000134 55 1 15511 1 15511}}', NULL, 0),
       (15521, 81, 'M', 'A', 'NFE', '1', 15520, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 5,
        300.00, 0, 0, 0, 0, 300.00, 0, '{{chave 50 2612 22810001000134 55 1 15520 1 15521}}', NULL, 0),
       (15522, 81, 'M', 'A', 'NFE', '2', 15520, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 5,
        300.00, 0, 0, 0, 0, 300.00, 0, '{{chave 50 2612 22810001000134 55 2 15520 1 15522}}', NULL, 0),
       (15513, 81, 'M', 'C', 'NFE', '1', 15513, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 5,
        300.00, 0, 0, 0, 0, 300.00, 0, '{{chave 50 2612 22810001000134 55 1 15513 1 15513}}', NULL, 0),
       (15591, 89, 'M', 'A', 'NFE', '1', 15591, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 5,
        300.00, 0, 0, 0, 0, 300.00, 0, '{{chave 50 2612 22810001000134 55 1 15591 1 15591}}', NULL, 0);
--
-- The carrier 15501 of supplier 4081's own entity, and customer 15501 of the outgoing notes.
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, uf)
VALUES (15501, 8181, 'Insumos Pantanal Ltda', '22810001000134', 'MS');
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (15501, 15501, 'Açougue Central Ltda', 1, '33850005000100', 'J', 0);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, id_entidade, endereco, numero, bairro, cidade, uf, cep)
VALUES (15501, 'Açougue Central Ltda', 'J', '33850005000100', 15501, 'Rua 14 de Julho', '155', 'Centro',
        'Campo Grande', 'MS', '79002-100');
--
-- Romaneios carried by 15501: 15501 the master, 15502 a load transfer of it (its notes stored under
-- 15501), 15503 with 15501 as master but no transfer (under its own), 15504 alone; 15509 of
-- company 89.
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, uf_placa, sequencial_transportadora,
       sequencial_romaneio_mestre, transbordo_carga)
VALUES (15501, 81, timestamp '2026-12-10', 'ABC1D23', 'MS', 15501, NULL, 0),
       (15502, 81, timestamp '2026-12-11', 'ABC1D24', 'MS', 15501, 15501, 1),
       (15503, 81, timestamp '2026-12-12', 'ABC1D25', 'MS', 15501, 15501, 0),
       (15504, 81, timestamp '2026-12-13', 'ABC1D26', 'MS', 15501, NULL, 0),
       (15509, 89, timestamp '2026-12-14', 'ABC1D29', 'MS', 15501, NULL, 0);
-- Outgoing notes to 15501: 15601 free and 15602 cancelled on 15501, 15603 on 15502, 15604 on
-- 15503, 15605 on 15504, 15606 denied on 15504; 15609 of company 89 on 15509.
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, codigo_cliente, sequencial_romaneio,
       codigo_empresa, data_emissao, valor_total_nota, chave_acesso_nfe)
VALUES (15601, 15601, '1', 'NFE', 'A', 15501, 15501, 81, timestamp '2026-12-10', 100.00, '{{chave 50 2612 33850005000100 55 1 15601 1 15601}}'),
       (15602, 15602, '1', 'NFE', 'C', 15501, 15501, 81, timestamp '2026-12-10', 100.00, '{{chave 50 2612 33850005000100 55 1 15602 1 15602}}'),
       (15603, 15603, '1', 'NFE', 'A', 15501, 15502, 81, timestamp '2026-12-11', 100.00, '{{chave 50 2612 33850005000100 55 1 15603 1 15603}}'),
       (15604, 15604, '1', 'NFE', 'A', 15501, 15503, 81, timestamp '2026-12-12', 100.00, '{{chave 50 2612 33850005000100 55 1 15604 1 15604}}'),
       (15605, 15605, '1', 'NFE', 'A', 15501, 15504, 81, timestamp '2026-12-13', 100.00, '{{chave 50 2612 33850005000100 55 1 15605 1 15605}}'),
       (15606, 15606, '1', 'NFE', 'R', 15501, 15504, 81, timestamp '2026-12-13', 100.00, '{{chave 50 2612 33850005000100 55 1 15606 1 15606}}'),
       (15609, 15609, '1', 'NFE', 'A', 15501, 15509, 89, timestamp '2026-12-14', 100.00, '{{chave 50 2612 33850005000100 55 1 15609 1 15609}}');
--
-- Cattle raiser 15511 (entity type 5, code 15511) with property 15511 of CNPJ 11222333000181 in MS;
-- raiser 15512 without property; entity 15513 is no raiser.
INSERT INTO tulva_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao)
SELECT 15505, 5, 'PECUARISTA' WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.tipo_entidade WHERE codigo_tipo_entidade = 5);
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional)
VALUES (15511, 15511, 'José Pereira da Silva', 1, '52998224725', 'F', 0),
       (15512, 15512, 'Maria Aparecida Souza', 1, '11144477735', 'F', 0),
       (15513, 15513, 'Posto Rodovia Ltda', 1, '33860006000100', 'J', 0);
INSERT INTO tulva_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
SELECT e.id, t.id_tipo_entidade FROM (VALUES (15511), (15512)) e(id)
  CROSS JOIN (SELECT id_tipo_entidade FROM tulva_ven.tipo_entidade WHERE codigo_tipo_entidade = 5 ORDER BY 1 LIMIT 1) t;
INSERT INTO tulva_pec.pecuarista (id_pecuarista, id_entidade, possui_cnpj, cnpj, cpf_cnpj)
VALUES (15511, 15511, 0, NULL, '52998224725'), (15512, 15512, 0, NULL, '11144477735');
INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_propriedade_rural, id_entidade, id_pecuarista, nome, descricao,
       inscricao_produtor, endereco, numero, cep, telefone, cnpj_propriedade, uf)
VALUES (15511, 15511, 15511, 15511, 'Fazenda Boa Vista', 'Fazenda Boa Vista', '283456789', 'Estrada MS-080', 'km 12', '79100-000',
        '6733001551', '11222333000181', 'MS');
--
-- Producer notes of raiser 15511 (entity 15511): 15501 of order 15501 (company 81) with reception
-- 15501 (freight 120,00), 15502 of order 15502 (company 81) without reception, 15509 of order
-- 15509 of company 89 with reception 15509.
INSERT INTO tulva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade_rural, id_pecuarista, valor_total,
       data_emissao)
VALUES (15501, 81, 15511, 15511, 5000.00, timestamp '2026-12-05'), (15502, 81, 15511, 15511, 3000.00, timestamp '2026-12-06'),
       (15509, 89, 15511, 15511, 2000.00, timestamp '2026-12-07');
INSERT INTO tulva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora, valor_frete)
VALUES (15501, 15501, 15501, 120.00), (15509, 15509, 15501, 80.00);
INSERT INTO tulva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, sequencial_propriedade_rural, id_entidade,
       numero, numero_nota_fiscal_produtor, data_emissao, valor_total, especie, serie, id_recebimento_gado)
VALUES (15501, 15501, 15511, 15511, 4501, 4501, timestamp '2026-12-05', 5000.00, 'NFP', '1', 15501),
       (15502, 15502, 15511, 15511, 4502, 4502, timestamp '2026-12-06', 3000.00, 'NFP', '1', NULL),
       (15509, 15509, 15511, 15511, 4509, 4509, timestamp '2026-12-07', 2000.00, 'NFP', '1', 15509);
--
-- CT-e of the supplier's entity 8181: 15501 taken by it (company 81, authorised), 15502 sent by it
-- but cancelled, 15509 of company 89.
INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, chave_acesso, data_emissao,
       id_entidade_emit, id_entidade_rem, id_entidade_dest, id_entidade_toma, id_entidade_exped)
VALUES (15501, 81, 15501, '1', 'CTE', 'A', '{{chave 50 2612 22820002000160 57 1 15501 1 15501}}', timestamp '2026-12-09',
        8182, 15501, 15501, 8181, NULL),
       (15502, 81, 15502, '1', 'CTE', 'C', '{{chave 50 2612 22820002000160 57 1 15502 1 15502}}', timestamp '2026-12-09',
        8182, 8181, 15501, 15501, NULL),
       (15509, 89, 15509, '1', 'CTE', 'A', '{{chave 50 2612 22820002000160 57 1 15509 1 15509}}', timestamp '2026-12-09',
        8182, 15501, 15501, 8181, NULL);
