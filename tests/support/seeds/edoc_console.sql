-- The document manager console's rows, after `empresa`: companies 1 (MS) and 3 (SP) use
-- electronic notes through the emission server (its port set by the test), company 4 prints its
-- notes itself; notes 901 (in editing), 902 (cancelled), 903 (hidden from the manager), 904 (a
-- cattle-purchase entry note of order 61) and 905 (company 4); romaneio 71 with 51 notes
-- 7101-7151 of company 1 (every seventh authorised, 7102 re-delivered and out again: its delivery
-- control in situation F), romaneio 72 with notes
-- 7201-7202 of company 3; purchase order 61: settlement 611 (closed) with one note of each of
-- the six sources 6101-6106, settlement 612 (open) with 6107 (in editing, not listed) and 6108
-- (authorised).
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, cidade, uf, tipo_pessoa)
VALUES (3, 'Filial Paulista Ltda', '98.765.432/0001-10', 'São Paulo', 'SP', 'J'),
       (4, 'Sem Nota Eletrônica Ltda', '11.222.333/0001-44', 'Dourados', 'MS', 'J');
INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, nfe_tarja_cancelada, imprime_documento_pdf)
VALUES (1, 1, 1, 0), (3, 1, 0, 0), (4, 0, 0, 0)
ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = excluded.utiliza_nfe;
INSERT INTO tulva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, edoc_motivos_contingencia)
VALUES (1, '127.0.0.1', '1', 'grupo 1', 'faturamento', 'senha-um', '|', ' Falha na Sefaz ; ;Sem internet;'),
       (3, '127.0.0.1', '1', 'grupo 3', 'filial', 'senha-tres', '|', 'Queda de energia');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, chave_acesso, id_entidade_dest, nome_dest, data_emissao,
                                   valor_total, numero_protocolo, data_autorizacao, numero_protocolo_cancelamento,
                                   data_cancelamento, usuario_criacao, usuario_cancelamento, origem, sequencial_nota,
                                   visualizar)
VALUES (901, 1, 'D', 1, 1, 'NFE', '1', 901, NULL, 31, 'Açougue Central', '2026-03-16 10:00:00', 1234.5,
        NULL, NULL, NULL, NULL, 'ana', NULL, 'S', 9010, 1),
       (902, 1, 'C', 1, 1, 'NFE', '1', 902, '{{chave 50 2603 12345678000190 55 1 902 1 902}}', 31, 'Açougue Central',
        '2026-03-16 10:00:00', 99, '150260000000902', '2026-03-16 10:05:00', '150260000009902',
        '2026-03-16 11:00:00', 'ana', 'bia', 'S', 9020, 1),
       (903, 1, 'D', 1, 1, 'NFE', '1', 903, NULL, 31, 'Oculta', '2026-03-16 10:00:00', 10,
        NULL, NULL, NULL, NULL, 'ana', NULL, 'S', 9030, 0),
       (904, 1, 'A', 1, 0, 'NFE', '1', 904, NULL, 41, 'Produtor Rural', '2026-03-16 10:00:00', 5000,
        NULL, NULL, NULL, NULL, 'ana', NULL, 'FE', 6101, 1),
       (905, 4, 'D', 1, 1, 'NF', '1', 905, NULL, 31, 'Açougue Central', '2026-03-16 10:00:00', 10,
        NULL, NULL, NULL, NULL, 'ana', NULL, 'S', 9050, 1);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio) VALUES (71), (72);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega)
SELECT n, n - 7000, CASE WHEN n >= 7201 THEN 3 ELSE 1 END, CASE WHEN n = 7102 THEN 1 ELSE 0 END
  FROM (SELECT generate_series(7101, 7151) AS n UNION ALL SELECT generate_series(7201, 7202)) s;
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
SELECT CASE WHEN n >= 7201 THEN 72 ELSE 71 END, n
  FROM (SELECT generate_series(7101, 7151) AS n UNION ALL SELECT generate_series(7201, 7202)) s;
INSERT INTO tulva_ven.controle_entrega (sequencial_pedido, sequencial_romaneio, situacao) VALUES (7102, 71, 'F');
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido)
SELECT n, n, '1', n, n
  FROM (SELECT generate_series(7101, 7151) AS n UNION ALL SELECT generate_series(7201, 7202)) s;
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, nome_dest, valor_total, peso_bruto, data_emissao)
SELECT n, CASE WHEN n >= 7201 THEN 3 ELSE 1 END, CASE WHEN n % 7 = 0 THEN 'A' ELSE 'D' END, 1, 1, 'NFE', '1', n,
       'Cliente ' || n, n, n / 10.0, '2026-03-16 08:00:00'
  FROM (SELECT generate_series(7101, 7151) AS n UNION ALL SELECT generate_series(7201, 7202)) s;
INSERT INTO tulva_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, sequencial_nota_saida_devolucao,
                              sequencial_nota_entrada_devolucao)
VALUES (611, 61, 1, 6102, 6104), (612, 61, 0, NULL, NULL);
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, id_nota_fiscal)
VALUES (6101, 'F', 6101), (6104, 'D', 6104), (6105, 'F', 6105), (6106, 'F', 6106), (6107, 'F', 6107),
       (6108, 'F', 6108);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal)
VALUES (6102, 6102, '1', 6102), (6103, 6103, '1', 6103);
INSERT INTO tulva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo)
VALUES (611, 6101, 'F'), (612, 6107, 'P');
INSERT INTO tulva_pec.acerto_nota_saida (id_acerto, sequencial_nota_saida) VALUES (611, 6103);
INSERT INTO tulva_pec.acerto_nota_complemento (id_acerto, sequencial_nota_entrada_produtor, sequencial_nota_entrada)
VALUES (611, 6101, 6105);
INSERT INTO tulva_pec.acerto_nota_entrada (id_acerto, sequencial_nota_entrada) VALUES (611, 6106), (612, 6108);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                   serie, numero_documento, nome_dest, valor_total)
VALUES (6101, 1, 'D', 1, 0, 'NFE', '1', 501, 'Produtor Rural', 5000),
       (6102, 1, 'D', 1, 1, 'NFE', '1', 502, 'Produtor Rural', 100),
       (6103, 1, 'A', 1, 1, 'NFE', '1', 503, 'Produtor Rural', 200),
       (6104, 1, 'D', 1, 0, 'NFE', '1', 504, 'Produtor Rural', 300),
       (6105, 1, 'D', 1, 0, 'NFE', '1', 505, 'Produtor Rural', 400),
       (6106, 1, 'D', 1, 0, 'NFE', '1', 506, 'Produtor Rural', 500),
       (6107, 1, 'D', 1, 0, 'NFE', '1', 507, 'Produtor Rural', 600),
       (6108, 1, 'A', 1, 0, 'NFE', '1', 508, 'Produtor Rural', 700);
