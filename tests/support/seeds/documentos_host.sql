-- The Documents run through the host, after `empresa` and `nfe_host`: open romaneio 9742 of
-- company 1 with orders 9742 and 9752 and their authorised notes 9742 and 9752 for payer 9742.
-- Order 9742's charge species 9752 is of TIPO "CA": its note's title 97421 prints as a duplicata.
-- Order 9752's species 9742 is a collected boleto (wallet 9742): its note's approved title 97521
-- on bank 741's account 9742 (homologated for species 9742) prints as a boleto. The test login may
-- work with company 1.
INSERT INTO tulva.empresas_permitidas
SELECT tulva.usuario_banco(), 1
 WHERE NOT EXISTS (SELECT 1 FROM tulva.empresas_permitidas WHERE username = tulva.usuario_banco() AND codigo_empresa = 1);
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (1, 'CAMPO GRANDE', 'MS') ON CONFLICT (codigo_cidade) DO NOTHING;
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 1) ON CONFLICT (cep) DO NOTHING;
INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (741, 'BRP') ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome)
VALUES (9742, 741, '0974', '2', 'BRP DOCUMENTOS');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito_conta,
                                      nome, tipo_remessa, codigo_cedente, digito_cedente, aceite_cobranca, utiliza_cobrebemx,
                                      imprime_endereco_cedente, imprime_sacador_avalista)
VALUES (9742, 9742, 1, '9742', '2', 'BRP Documentos', 'TM', '974297', '2', 'N', 0, 0, 0);
INSERT INTO tulva_fin.carteira (codigo_carteira, carteira_impressao, especie_boleto, tipo_cobranca, imprime_boleto, dias_protesto)
VALUES (9742, '14', 'DM', 0, 1, 0);
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira, tipo, multa, percentual_mora_diaria)
VALUES (9742, 'BOLETO DOCUMENTOS', 9742, 'CO', 2, 0.1), (9752, 'CARTEIRA DOCUMENTOS', NULL, 'CA', NULL, NULL);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cep, cidade, uf)
VALUES (9742, 'Mercearia Documentos Ltda', 'J', '44.555.666/0001-77', 'Rua Nove', '742', 'Centro', '79000-000',
        'Campo Grande', 'MS');
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
VALUES (9742, 1, '2026-03-16', NULL, 'MSD4E42');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega, codigo_cliente, id_especie_cobranca)
VALUES (9742, 97420, 1, 0, 9742, 9752), (9752, 97520, 1, 0, 9742, 9742);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9742, 9742), (9742, 9752);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido, codigo_empresa,
                                  codigo_cliente, valor_total_nota, data_emissao)
VALUES (9742, 9742, '1', 'N', 9742, 9742, 1, 9742, 1742.42, '2026-03-16'),
       (9752, 9752, '1', 'N', 9752, 9752, 1, 9742, 975.20, '2026-03-16');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao,
                                   numero_protocolo, data_autorizacao)
VALUES (9742, 1, 'A', 1, 1, 'NFE', '1', 9742, '{{chave 50 2603 12345678000190 55 1 9742 1 9742}}', 'Mercearia Documentos Ltda',
        1742.42, 10, '2026-03-16 08:00:00', '150260000009742', '2026-03-16 08:05:00'),
       (9752, 1, 'A', 1, 1, 'NFE', '1', 9752, '{{chave 50 2603 12345678000190 55 1 9752 1 9752}}', 'Mercearia Documentos Ltda',
        975.20, 10, '2026-03-16 08:00:00', '150260000009752', '2026-03-16 08:05:00');
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, parcela,
                                      codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa,
                                      mora_diaria, desconto, codigo_banco, sequencial_conta_corrente, id_especie_cobranca,
                                      codigo_indice, situacao_aprovacao)
VALUES (97421, 1, 1, '9742-1', 1, 9742, '2026-03-16', '2026-04-15', '2026-04-15', 1742.42, 0, 0, 0, NULL, NULL, 9752, 1, 'A'),
       (97521, 1, 1, '9752-1', 1, 9742, '2026-03-16', '2026-04-16', '2026-04-16', 975.20, 2, 0.1, 0, 741, 9742, 9742, 1, 'A');
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (97421, 9742, 9742), (97521, 9752, 9752);
INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente)
VALUES (9742, 9742, 9742);
