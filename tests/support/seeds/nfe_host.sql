-- The road of one NF-e through the host, after `empresa`: company 1 on the emission server (the
-- port set by the test) and printing its notes as PDF; open romaneio 9701 of company 1 with the
-- orders and outgoing notes 9701 and 9702, whose NF-e (keys of model 55, series 1) are in editing.
INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, nfe_tarja_cancelada, imprime_documento_pdf)
VALUES (1, 1, 1, 1)
ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 1, imprime_documento_pdf = 1;
INSERT INTO tulva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, edoc_motivos_contingencia)
VALUES (1, '127.0.0.1', '1', 'grupo 1', 'faturamento', 'senha-um', '|', 'Falha na Sefaz')
ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_host = excluded.edoc_host, edoc_grupo = excluded.edoc_grupo,
    edoc_usuario = excluded.edoc_usuario, edoc_senha = excluded.edoc_senha, edoc_delimitador = excluded.edoc_delimitador;
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
VALUES (9701, 1, '2026-03-16', NULL, 'MSA1B23');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega)
VALUES (9701, 97010, 1, 0), (9702, 97020, 1, 0);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9701, 9701), (9701, 9702);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa)
VALUES (9701, 9701, '1', 9701, 9701, 1), (9702, 9702, '1', 9702, 9702, 1);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
VALUES (9701, 1, 'D', 1, 1, 'NFE', '1', 9701, '{{chave 50 2603 12345678000190 55 1 9701 1 9701}}', 'Cliente 9701', 9701,
        970.1, '2026-03-16 08:00:00'),
       (9702, 1, 'D', 1, 1, 'NFE', '1', 9702, '{{chave 50 2603 12345678000190 55 1 9702 1 9702}}', 'Cliente 9702', 9702,
        970.2, '2026-03-16 08:00:00');
