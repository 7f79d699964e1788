-- The other unit of `rastreabilidade`, loaded into its own database (reached through the link
-- UNIDADE_DOIS): company 26 "Abatedouro Unidade Dois Ltda" (CNPJ 26.262.626/0001-26, SIF 2626,
-- Cuiabá MT) slaughtered record 2601 (sequence 201, male, 6 teeth, hot weights 140 and 141.75,
-- "Gorda") of batch 2601 (20/02/2026, number 7) of purchase order 2601 from property 2601 "Fazenda
-- Remota" (no CNPJ; owner 2601 "Maria Criadora", CPF 987.654.321-00; code 901, NIRF 7654321-0, CAR
-- MT-5103403-XYZ, postal code 78000-000 of Cuiabá MT at -15.601, -56.097); reception 2601 with
-- producer note 555, GTA 666 and species BOVINO.
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, id_cidade, codigo, codigo_municipio_ibge, latitude, longitude)
VALUES (2601, 'Cuiabá', 'MT', 2601, 2601, 5103403, '-15.601', '-56.097');
INSERT INTO tulva_fin.cep (cep, codigo_cidade, logradouro, bairro) VALUES ('78000-000', 2601, 'Avenida do Gado', 'Centro');
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, cidade, uf, cep, sif)
VALUES (26, 'Abatedouro Unidade Dois Ltda', '26.262.626/0001-26', 'J', 'Cuiabá', 'MT', '78000-000', '2626');
INSERT INTO tulva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (2601, 'Maria Criadora', '987.654.321-00');
INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_entidade, nome, descricao, cnpj, id_propriedade_rural, nirf, numero_car, cep)
VALUES (2601, 2601, 'Remota', 'Fazenda Remota', NULL, 901, '7654321-0', 'MT-5103403-XYZ', '78000-000');
INSERT INTO tulva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade_rural) VALUES (2601, 26, 2601);
INSERT INTO tulva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (2601, 2601);
INSERT INTO tulva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, sequencial_propriedade_rural, numero, id_recebimento_gado)
VALUES (2601, 2601, 2601, 555, 2601);
INSERT INTO tulva_pec.gta (id_gta, id_recebimento_gado, numero) VALUES (2601, 2601, 666);
INSERT INTO tulva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (2601, 'BOVINO');
INSERT INTO tulva_pec.especie_gado (codigo_especie, descricao, id_grupo_especie) VALUES (2601, 'BOI', 2601);
INSERT INTO tulva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, codigo_especie) VALUES (2601, 2601, 2601);
INSERT INTO tulva_pec.lote_abate (id_lote_abate, data_abate, sequencia, id_ordem_compra_gado) VALUES (2601, '2026-02-20', 7, 2601);
INSERT INTO tulva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (2601, 'Gorda');
INSERT INTO tulva_pec.registro_abate (id_registro_abate, especie, sequencia_abate, data_abate, codigo_empresa, id_lote_abate, sexo, numero_dentes)
VALUES (2601, 'BOI', 201, '2026-02-20', 26, 2601, 'M', 6);
INSERT INTO tulva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso1, peso2, id_qualidade_carcaca) VALUES (2601, 2601, 140, 141.75, 2601);
