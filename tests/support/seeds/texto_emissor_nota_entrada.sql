-- Company 81's entry note that the console prints through the outside emitter's text (kind "ES"),
-- after `notas_entrada`: Campo Grande (IBGE 5002704) with company 81's postal code 79000-000 and
-- its supplier's 79002-100; company 81's registration and emitter parameters (layout 4.00,
-- process 3.10.49, weights not shown); supplier 4094 (entity 8194, a firm of Campo Grande, its
-- CNPJ's digits holding); category 8151 that prints its notes (model 55); materials 81421 (NCM
-- 02013000) and 81422; entry note 8042 (open, entered two days ago, number 1042, the company's
-- own key of that number): 100 KG of 81421 at 12,50 (1.250,00) and 20 UN of 81422 at 7,50
-- (150,00), products and total 1.400,00, the ICMS line of CFOP 1101 at 17 % of 1.400,00 (238,00).
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES (81411, 'CAMPO GRANDE', 'MS', 5002704);
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 81411), ('79002-100', 81411);
UPDATE tulva_fis.empresa SET inscricao_estadual = '28.381.001-8', fone = '(67) 3321-8100' WHERE codigo_empresa = 81;
UPDATE tulva_ven.parametros
   SET versao_xml_nfe = '4.00', versao_processo_emissao_nfe = '3.10.49', formato_impressao_danfe = 1,
       exibe_valor_frete_nfe = 1, exibe_peso_nfe_entrada = 0
 WHERE codigo_empresa = 81;
INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj, tipo_entidade, simples_nacional, rg_inscricao,
                                endereco, numero, bairro, cidade, uf, cep, fone)
VALUES (8194, 8194, 'Embalagens Cerrado Ltda', 1, '22890009000158', 'J', 0, '283900094', 'Rua das Embalagens', '4094', 'Centro',
        'Campo Grande', 'MS', '79002-100', '(67) 3321-4094');
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cidade, uf, cep, ativo)
VALUES (4094, 8194, 'Embalagens Cerrado Ltda', 'J', '22890009000158', 'Rua das Embalagens', '4094', 'Centro', 'Campo Grande', 'MS',
        '79002-100', 1);
INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao, id_modelo_documento_efd, utiliza_permissao_usuario, frete, devolucao,
                                              imprime_nota_devolucao)
VALUES (8151, 'COMPRA COM NOTA PRÓPRIA', 8155, 0, 0, 0, 1);
INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao) VALUES (1101, 'COMPRA PARA INDUSTRIALIZACAO')
ON CONFLICT DO NOTHING;
INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, unidade_estoque)
VALUES (81421, 'COSTELA BOVINA RESFRIADA', 8123, 'KG'), (81422, 'CAIXA DE PAPELAO 60X40', NULL, 'UN');
INSERT INTO tulva_mat.nota_entrada
       (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
        sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada,
        total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe, tipo_frete)
VALUES (8042, 81, 'M', 'A', 'NFE', '1', 1042, 4094, 8151, 8151, 8155, 1, timestamp '2026-12-01', current_date - 2,
        1400.00, 0.00, 0.00, 0.00, 0.00, 1400.00, 0, '{{chave 50 2612 11810001000118 55 1 1042 1 8042}}', 'C');
INSERT INTO tulva_mat.item_entrada
       (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, unidade_entrada, quantidade_und, valor_unitario,
        valor_total, codigo_natureza_operacao, situacao_icms, situacao_pis, situacao_cofins, base_calculo_icms, aliquota_icms_nfe,
        valor_icms_nfe)
VALUES (80421, 8042, 81421, 100, 'KG', 100, 12.50, 1250.00, 1101, '000', '007', '007', 1250.00, 17, 212.50),
       (80422, 8042, 81422, 20, 'UN', 20, 7.50, 150.00, 1101, '000', '007', '007', 150.00, 17, 25.50);
INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao, base_calculo,
                                          aliquota, imposto_creditado)
VALUES (8042, 1, 1101, 1400.00, 17, 238.00);
