-- The NFS-e tests' rows, after `empresa`: company 1 (Campo Grande, homologation) and company 61
-- (BIRIGUI, production) use electronic notes through the emission server (its port set by the
-- test). Service notes in editing: 9101 (company 1, RPS 15 series 1: two service items, one
-- title of payer 9601 with a billing address, a recipient with two billing addresses and a carrier
-- with one), 9102 (company 1, RPS 16: one item, no title, no address), 9201 (company 61, RPS 21
-- series A: two items, three titles of payer 9602 without a billing address) and 9202 (company 61,
-- RPS 22: one item, one title); 9103 (company 1, RPS 17) is authorised.
UPDATE tulva_fis.empresa SET cep = '79002-100', cidade = 'Campo Grande', uf = 'MS', inscricao_municipal = '12345',
       email_financeiro = 'financeiro@frigorifico.com'
 WHERE codigo_empresa = 1;
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, cidade, uf, cep, inscricao_municipal,
                               email_financeiro)
VALUES (61, 'Serviços Birigui Ltda', '22.333.444/0001-55', 'J', 'BIRIGUI', 'SP', '16200-000', '7788',
        'financeiro@birigui.com');
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (96001, 'Campo Grande', 'MS', 5002704), (96002, 'Birigui', 'SP', 3506508);
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79002-100', 96001), ('16200-000', 96002);
INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe, nfe_tarja_cancelada, imprime_documento_pdf)
VALUES (1, 1, 0, 0), (61, 1, 0, 0)
ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = excluded.utiliza_nfe;
INSERT INTO tulva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, identificacao_ambiente_nfe)
VALUES (1, '127.0.0.1', '1', 'grupo 1', 'faturamento', 'senha-um', '|', 2),
       (61, '127.0.0.1', '1', 'grupo 61', 'birigui', 'senha-61', '|', 1);
INSERT INTO tulva_ven.entidade (id_entidade, nome, inscricao_municipal)
VALUES (9601, 'Tomador Um Ltda', 'IM-9601'), (9602, 'Tomador Dois', NULL), (9603, 'Transportes Tres', NULL);
INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail)
VALUES (9601, 'b@um.com', 'FA'), (9601, 'a@um.com', 'FA'), (9601, 'x@um.com', 'CO'), (9603, 't@tres.com', 'FA');
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social) VALUES (96, 9603, 'Transportes Tres');
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, modelo, especie,
                                   serie, numero_documento, id_entidade_dest, codigo_entidade_dest, nome_dest, data_emissao,
                                   valor_total, usuario_criacao, data_criacao, visualizar, logradouro_dest, numero_dest,
                                   bairro_dest, codigo_municipio_dest, municipio_dest, uf_dest, pais_dest, cep_dest,
                                   fone_dest, documento_dest, ie_dest, tipo_dest, sequencial_transportadora,
                                   chave_acesso, numero_protocolo, data_autorizacao)
VALUES (9101, 1, 'D', 1, 1, '99', 'NFSE', '1', 15, 9601, 601, 'Tomador Um Ltda', '2026-03-16 09:30:00', 1500.00,
        'ana', '2026-03-16 09:00:00', 1, 'Rua das Flores', '120', 'Centro', '5002704', 'Campo Grande', 'MS', 'Brasil',
        '79002100', '6733334444', '11222333000181', '283123456', 'J', 96, NULL, NULL, NULL),
       (9102, 1, 'D', 1, 1, '99', 'NFSE', '1', 16, 9602, 602, 'Tomador Dois', '2026-03-16 09:40:00', 80.00,
        'ana', '2026-03-16 09:01:00', 1, 'Av. Brasil', '5', 'Vila Nova', '5002704', 'Campo Grande', 'MS', 'Brasil',
        '79003000', NULL, '12345678909', NULL, 'F', NULL, NULL, NULL, NULL),
       (9103, 1, 'A', 1, 1, '99', 'NFSE', '1', 17, 9601, 601, 'Tomador Um Ltda', '2026-03-15 09:40:00', 10.00,
        'bia', '2026-03-15 09:01:00', 1, 'Rua das Flores', '120', 'Centro', '5002704', 'Campo Grande', 'MS', 'Brasil',
        '79002100', NULL, '11222333000181', NULL, 'J', NULL, 'QWER-TYUI', 'QWER-TYUI', '2026-03-15 10:00:00'),
       (9201, 61, 'D', 1, 1, '99', 'NFSE', 'A', 21, 9602, 602, 'Tomador Dois', '2026-03-17 14:00:00', 3000.00,
        'caio', '2026-03-17 13:00:00', 1, 'Rua Sete', '77', 'Jardim', '3506508', 'Birigui', 'SP', 'Brasil',
        '16200100', '1836365555', '12345678909', NULL, 'F', NULL, NULL, NULL, NULL),
       (9202, 61, 'D', 1, 1, '99', 'NFSE', 'A', 22, 9601, 601, 'Tomador Um Ltda', '2026-03-17 15:00:00', 200.00,
        'caio', '2026-03-17 13:01:00', 1, 'Rua das Flores', '120', 'Centro', '5002704', 'Campo Grande', 'MS', 'Brasil',
        '79002100', NULL, '11222333000181', '283123456', 'J', NULL, NULL, NULL, NULL);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, codigo_atividade_servico,
                                  observacoes_corpo)
VALUES (91010, 15, '1', 9101, '0107', 'Servico de abate conforme contrato'), (91020, 16, '1', 9102, '0107', NULL),
       (91030, 17, '1', 9103, '0107', NULL),
       (92010, 21, 'A', 9201, '1401', 'Manutencao mensal'), (92020, 22, 'A', 9202, '1401', NULL);
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade,
                                         valor_unitario, valor_total, codigo_natureza_operacao, base_calculo_pis,
                                         aliquota_percentual_pis, base_calculo_cofins, aliquota_percentual_cofins,
                                         aliquota_csll, aliquota_irrf, aliquota_inss, aliquota_issqn_nfe)
VALUES (910101, 91010, 'ABATE DE BOVINOS', 10, 100.00, 1000.00, 5933, 1000.00, 0.65, 1000.00, 3.00, 1.00, 1.50, 0, 2.00),
       (910102, 91010, 'DESOSSA', 2, 250.00, 500.00, 5933, 500.00, 0.65, 500.00, 3.00, 1.00, 1.50, 11.00, 3.00),
       (910201, 91020, 'LIMPEZA', 1, 80.00, 80.00, 5933, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2.00),
       (920101, 92010, 'MANUTENCAO PREVENTIVA', 2, 1000.00, 2000.00, 5933, 2000.00, 0.65, 2000.00, 3.00, 1.00, 1.50, 0, 2.50),
       (920102, 92010, 'CALIBRACAO', 4, 250.00, 1000.00, 6933, 1000.00, 0.65, 1000.00, 3.00, 1.00, 1.50, 0, 2.50),
       (920201, 92020, 'VISITA TECNICA', 1, 200.00, 200.00, 5933, 200.00, 0.65, 200.00, 3.00, 0, 0, 0, 2.00);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, endereco, endereco_cobranca)
VALUES (9601, 'Tomador Um Ltda', 'Rua das Flores, 120', 'Caixa Postal 55'), (9602, 'Tomador Dois', 'Rua Sete, 77', NULL);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      data_vencimento, valor)
VALUES (961011, 1, '000015-1', 9601, '2026-04-15', 1500.00),
       (962011, 61, '000021-1', 9602, '2026-04-17', 1000.00), (962012, 61, '000021-2', 9602, '2026-05-17', 1000.00),
       (962013, 61, '000021-3', 9602, '2026-06-17', 1000.00), (962021, 61, '000022-1', 9601, '2026-04-20', 200.00);
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
VALUES (961011, 91010), (962011, 92010), (962012, 92010), (962013, 92010), (962021, 92020);
