-- Entry notes of the entry-note prints (company 7, destination 17):
--   9007 note 1207 of supplier 4007 (whose CNPJ is customer 917's) for customer 907, carrier 57,
--        cooperative property 207; items 3017 (first by sequence), 3007 and 3027 (no store room);
--        it delivered orders 17/2026 (special level 7) and 107/2025 (normal level 17);
--   9017 note 1217 of supplier 4017 (a CNPJ no customer has), no customer, no orders.
-- Customers 907 and 927 (no CNPJ) are of entity 8707, 917 of entity 8717; cooperative properties
-- 207 and 227 belong to entity 8707, 217 to 8717; cattle-purchase properties 307 and 317.
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa)
VALUES (7, 'Frigorífico Origem Sete Ltda', '07.000.007/0001-07', 'J'),
       (17, 'Filial Destino Dezessete', '17.000.017/0001-17', 'J');
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, cpf_cnpj, nome_fantazia, id_entidade)
VALUES (907, 'Cliente Sete Ltda', '07.777.777/0001-07', 'Sete', 8707),
       (917, 'Produtor Dezessete', '17.171.717/0001-17', 'Dezessete', 8717),
       (927, 'Cliente Sem Cnpj', NULL, 'Sem Cnpj', 8707);
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc)
VALUES (4007, 'Fornecedor Sete Insumos', 'J', '17.171.717/0001-17'),
       (4017, 'Fornecedor Dezessete', 'J', '99.999.999/0001-97');
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social) VALUES (57, 'Transportes Sete');
INSERT INTO tulva_coop.propriedade_rural (sequencial_propriedade, id_propriedade_rural, endereco, id_entidade)
VALUES (207, 207, 'Sitio Sete, Linha 7', 8707), (217, 217, 'Chacara Dezessete', 8717),
       (227, 227, 'Fazenda Vinte e Sete', 8707);
INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_propriedade_rural, descricao)
VALUES (307, 307, 'Fazenda Boi Sete'), (317, 317, 'Retiro Dezessete');
INSERT INTO tulva_mat.material (codigo_material, nome)
VALUES (3007, 'ARAME GALVANIZADO'), (3017, 'BALDE PLASTICO'), (3027, 'CORDA DE NYLON');
INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao) VALUES (7, 'Almoxarifado Central');
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,
                                    sequencial_transportadora, id_propriedade_rural, data_emissao, data_entrada,
                                    total_produtos, valor_total)
VALUES (9007, 1207, 7, 4007, 907, 57, 207, '2026-03-01', '2026-03-02', 1234.50, 1300.25),
       (9017, 1217, 7, 4017, NULL, NULL, NULL, '2026-03-03', '2026-03-04', 80.00, 80.00);
INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, sequencial_item_entrada, codigo_almoxarifado,
                                    unidade_entrada, quantidade_und, quantidade_conferida, valor_total)
VALUES (9007, 3017, 1, 7, 'UN', 10, 9, 150.00),
       (9007, 3007, 2, 7, 'RL', 2.5, 2.5, 1084.50),
       (9007, 3027, 3, NULL, 'MT', 1, 1, 0),
       (9017, 3017, 4, 7, 'UN', 1500000, 1499999.5, 80.00);
INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, sequencial_alcada, tipo_alcada)
VALUES (2026, 17, 7, 'E'), (2025, 107, 17, 'N'), (2024, 7, 27, 'N');
INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (9007, 2026, 17), (9007, 2025, 107);
-- Special level 7 and normal level 17 are the delivered orders'; FANTASMA is no user of the
-- server; the normal level 7 and the special level 17 are of no delivered order's kind.
INSERT INTO tulva_mat.usuario_alcada_especial (sequencial_alcada, usuario)
VALUES (7, 'OPERADOR'), (7, 'FANTASMA'), (17, 'TULVA_USER');
INSERT INTO tulva_mat.usuario_alcada (sequencial_alcada, usuario)
VALUES (17, 'POSTGRES'), (17, 'OPERADOR'), (7, 'TULVA'), (27, 'TULVA_ADMIN');
INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, codigo_material, usuario)
VALUES (2026, 17, 1, 3017, 'COMPRADOR1 '), (2026, 17, 2, 3007, 'COMPRADOR1'), (2025, 107, 1, 3007, 'ANA'),
       (2024, 7, 1, 3027, 'ZE');
