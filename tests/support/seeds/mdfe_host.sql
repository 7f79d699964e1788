-- The road of one MDF-e through the host, after `empresa` and `nfe_host`: open romaneio 9731 of
-- company 1 with order 9731 and its authorised note 9731, carried by manifest 711 (company 1's
-- CNPJ, in editing, closed for listing) to Campo Grande.
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
VALUES (9731, 1, '2026-03-17', NULL, 'MSA1B23');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega) VALUES (9731, 97310, 1, 0);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9731, 9731);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa)
VALUES (9731, 9731, '1', 9731, 9731, 1);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
VALUES (9731, 1, 'A', 1, 1, 'NFE', '1', 9731, '{{chave 50 2603 12345678000190 55 1 9731 1 9731}}', 'Cliente 9731', 9731,
        971.1, '2026-03-17 08:00:00');
INSERT INTO tulva_fin.cidade (codigo_cidade, id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
VALUES (9731, 9731, 9731, 'CAMPO GRANDE', 'MS', 5002704);
INSERT INTO tulva_fis.mdfe (id_mdfe, codigo_empresa, situacao, situacao_fechamento, forma_emissao, chave_acesso,
    chave_acesso_digito, numero_mdfe, serie, modelo_codigo_documento, data_emissao, tipo_ambiente, tipo_emitente,
    modalidade_transporte, processo_emissao, processo_emissao_versao, uf_carregamento_inicial, uf_descarregamento_final,
    emitente_cnpj, emitente_ie, emitente_nome, emitente_logradouro, emitente_numero, emitente_bairro,
    emitente_municipio_codigo, emitente_municipio_nome, emitente_uf, emitente_uf_codigo_ibge, total_quantidade_nfe,
    total_valor_mercadoria_transp, total_unidade_medida_carga, total_peso_bruto_carga, rntrc, sequencial_romaneio,
    veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf)
VALUES (711, 1, 'D', 'F', 1, '{{chave 50 2603 12345678000190 58 1 711 1 711}}', NULL, 711, '1', '58', '2026-03-17 09:00:00',
        2, 2, 1, 0, '3.00', 'MS', 'MS', '12345678000190', '280000000', 'FRIGORIFICO TESTE LTDA', 'RUA UM', '1',
        'CENTRO', 5002704, 'CAMPO GRANDE', 'MS', 50, 1, 9731, '01', 971.1, '1234567', 9731, 'TR01', 'MSA1B23', 9000,
        '03', '02', 'MS');
INSERT INTO tulva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome)
VALUES (9731, 711, 5002704, 'CAMPO GRANDE');
INSERT INTO tulva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, id_nota_fiscal, municipio_descarregamento_id)
VALUES (9731, 711, 3, 9731, 9731);
INSERT INTO tulva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (9731, 711, 'PEDRO MOTORISTA', '11144477735');
-- The key's check digit as the manifest stores it beside the key.
UPDATE tulva_fis.mdfe SET chave_acesso_digito = CAST(substr(chave_acesso, 44, 1) AS numeric) WHERE id_mdfe = 711;
