-- The outside emitter's text of romaneio 81's note 8101 (after `faturamento`): company 1's city and
-- postal code (set on the company), the electronic note in use (production: no print layout) with
-- the text-file emitter in the test environment, the note's romaneio, category and ICMS line, the customer's entity.
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (7101, 'CAMPO GRANDE', 'MS', 5002704) ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 7101) ON CONFLICT DO NOTHING;
-- Company 1 as another seed may have made it (the cheques' has no postal code).
UPDATE tulva_fis.empresa SET cep = '79000-000' WHERE codigo_empresa = 1;
INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
UPDATE tulva_ven.parametros
   SET utiliza_nfe = 1, tipo_ambiente = 1, tipo_emissor = 2, identificacao_ambiente_nfe = 2, versao_xml_nfe = '4.00',
       versao_processo_emissao_nfe = '3.10.49', imprime_danfe_conferencia = 0, exibe_valor_frete_nfe = 0,
       exibe_peso_nfe_saida = 0
 WHERE codigo_empresa = 1;
INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (91, 'Venda') ON CONFLICT DO NOTHING;
INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj)
VALUES (31, 'ATIVA', 1, 'J', '11222333000181') ON CONFLICT (id_entidade) DO UPDATE SET tipo_entidade = 'J';
UPDATE tulva_mat.nota_saida
   SET sequencial_romaneio = 81, sequencial_categoria_pedido = 91, total_produtos = 1500, tipo_frete = 'F'
 WHERE sequencial_nota_saida = 8101;
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                                        codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
VALUES (8101, 1, 2, 5101, 1500, 12, 180);
