-- The payers' e-mail notices of company 1's boletos (after "empresa" and "boleto_titulos"):
-- company 1 sends them with automatic text 9701 of notification process 9701 (sender
-- cobranca@frigorifico.test); payers 601 and 602 are entity 9701, with two finance addresses and
-- one of another kind; entity 9702 has no finance address. Payer 603 has no entity.
UPDATE tulva_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 9701 WHERE codigo_empresa = 1;
INSERT INTO tulva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (9701, 'Boletos', 'cobranca@frigorifico.test');
INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto)
VALUES (9701, 9701, 'Boleto da nota <TITULO_NUMERO_NOTA> - <EMPRESA_RAZAO_SOCIAL>',
        'Prezado <CLIENTE_RAZAO_SOCIAL> (<CLIENTE_CNPJ>), vencimento <TITULO_DATA_VENCIMENTO>. '
        '<EMPRESA_CNPJ>/<EMPRESA_ENDERECO>/<EMPRESA_CEP>/<EMPRESA_CIDADE>-<EMPRESA_UF> '
        '[<CLIENTE_LISTA_ATRASADOS><CLIENTE_TOTAL_ABERTOS><CLIENTE_SALDO_LIMITE_CREDITO>] Anexo: <LISTA_ANEXO>');
INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (9701, 'Maria Souza'), (9702, 'Sem Email');
INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail)
VALUES (9701, 'maria@cliente.test', 'FI'), (9701, 'contas@cliente.test', 'FI'), (9701, 'compras@cliente.test', 'CP'),
       (9702, 'compras@vazio.test', 'CP');
UPDATE tulva_fin.cliente SET id_entidade = 9701 WHERE codigo_cliente IN (601, 602);
