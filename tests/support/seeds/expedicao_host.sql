-- The e-mails after a romaneio's re-send through the host, after `empresa` and `nfe_host`: open
-- romaneio 9711 of company 1 carried by carrier 9711 (its template 9711 and one address), with order
-- 9711 (number 97110) and its authorised note 9711 for customer 9712 (two billing addresses, its
-- preferences ask for layout 9711 of kind "P": box number, weight, a fixed text); one box read by
-- the scanner; company 1's shipping e-mail template 9712 (process 7) and its outgoing address.
UPDATE tulva_fis.empresa SET mail_faturamento_saida = 'faturamento@empresa-um.com' WHERE codigo_empresa = 1;
INSERT INTO tulva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (7, 'Arquivo Expedição', 'expedicao@empresa-um.com')
ON CONFLICT (id_processo_notificacao) DO UPDATE SET remetente_default = excluded.remetente_default;
INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto)
VALUES (9711, 3, 'Romaneio <SEQUENCIAL_ROMANEIO> - <placa_veiculo>', '<razao_social_transportadora>:<lista_dados_notas>'),
       (9712, 7, 'Expedição do pedido <NUMERO_PEDIDO>', 'Segue o arquivo da expedição do pedido <numero_pedido>.');
INSERT INTO tulva_ven.parametros (codigo_empresa, id_auto_texto_exped_fat_email) VALUES (1, 9712)
ON CONFLICT (codigo_empresa) DO UPDATE SET id_auto_texto_exped_fat_email = excluded.id_auto_texto_exped_fat_email;
INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (9711, 'Transportadora 9711'), (9712, 'Cliente 9711');
INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail)
VALUES (9711, 'coleta@transportadora.com', 'FA'),
       (9712, 'compras@cliente.com', 'FA'), (9712, 'recebimento@cliente.com', 'FA'), (9712, 'outro@cliente.com', 'CO');
INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, enviar_email_transportadora, id_auto_texto)
VALUES (9711, 9711, 'TRANSPORTADORA 9711 LTDA', 1, 9711);
INSERT INTO tulva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, ativo, expedicao, formato)
VALUES (9711, 'Expedição por caixa', 1, 1, 'P');
INSERT INTO tulva_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem)
VALUES (9711, 'NUMERO_CAIXA', '000000', 1), (9711, 'PESO', '0000,000', 2), (9711, 'TEXTO_FIXO_1', 'KG', 3);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, id_entidade, enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec)
VALUES (9712, 'Cliente 9711', 9712, 1, 9711);
INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo, sequencial_transportadora)
VALUES (9711, 1, '2026-03-16', 0, 'MSB2C34', 9711);
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega) VALUES (9711, 97110, 1, 0);
INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (9711, 9711);
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (9711, 9711, 'Produto 9711');
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, modo_embarque)
VALUES (9711, 9711, 9711, 1, 'L');
INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, numero_caixa, sequencial_produto)
VALUES (9711, 9711, 18.25, 42, 9711);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido, codigo_empresa,
                                  sequencial_romaneio)
VALUES (9711, 9711, '1', 9711, 9711, 1, 9711);
INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie, serie,
                                   numero_documento, chave_acesso, nome_dest, id_entidade_dest, valor_total, peso_bruto,
                                   data_emissao, numero_protocolo, data_autorizacao)
VALUES (9711, 1, 'A', 1, 1, 'NFE', '1', 9711, '{{chave 50 2603 12345678000190 55 1 9711 1 9711}}', 'Cliente 9711', 9712, 1234.5,
        18.25, '2026-03-16 08:00:00', '150260000009711', '2026-03-16 08:05:00');
