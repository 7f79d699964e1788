-- The return tests' rows (after baixa_cobranca): banks 237 "Banco Sete" and 341 "Banco Tres",
-- both read by the FEBRABAN 240 importer; agencies 1 (237) and 2 (341); accounts 10 ("12345-6",
-- company 1) and 20 ("55555-1", company 2) of agency 1, 30 ("12345-0", company 1) of agency 2.
-- Parameters of companies 1 to 3 (discount and addition accounts 901 and 902, abatement kind 60
-- for 1 and 2; company 3 turns a discount into an abatement). Instruction kinds 50 settlement,
-- 51 entry confirmed, 52 write-off, 53 entry refused, 60 abatement, and the banks' occurrence
-- codes for them; write-off type 7 "Borderô". Titles 1001 to 1009 (company 1, account 10; 1009
-- of local company 3) and 2001 (company 2, account 20), each of 100,00 due 2026-03-10 at bank
-- 237. Returns 1 (bank 237, account 10) and 2 (bank 341, account 30) of company 1, both of today.
INSERT INTO tulva_fin.banco (codigo_banco, nome, retorno_cobranca_eletronica)
VALUES (237, 'Banco Sete', 'ex_importa_retorno_cobranca_cnab240'),
   (341, 'Banco Tres', 'ex_importa_retorno_cobranca_cnab240');
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
VALUES (1, 237, '1234', '5'), (2, 341, '4321', '0');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,
   numero_conta, digito_conta, nome, ativa, tipo_remessa, layout_retorno)
VALUES (10, 1, 1, '12345', '6', 'Conta Um', 'S', 'TM', 0),
   (20, 1, 2, '55555', '1', 'Conta Dois', 'S', 'TM', 0),
   (30, 2, 1, '12345', '0', 'Conta Tres', 'S', 'TM', 0);
INSERT INTO tulva_fin.parametros (codigo_empresa, codigo_historico, codigo_tipo_baixa, rec_desconto1,
   rec_acrescimo1, instrucao_abatimento_cobranca, id_parametro)
VALUES (1, 5, 1, 901, 902, 60, 1), (2, 5, 1, 901, 902, 60, 2),
   (3, 5, 1, 901, 902, NULL, 3);
UPDATE tulva_fin.parametros SET tipo_desconto_cobranca = 'I' WHERE codigo_empresa = 3;
INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa, tipo_complemento)
VALUES (50, 'Liquidação', 0, NULL), (51, 'Entrada Confirmada', 0, NULL), (52, 'Baixa', 0, NULL),
   (53, 'Entrada Rejeitada', 0, NULL), (60, 'Abatimento', 1, 'N');
INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_retorno,
   liquida_titulo, retorna_tit_carteira_cobranca)
VALUES (237, 50, '06', 1, 0), (237, 51, '02', 0, NULL), (237, 52, '09', 1, NULL),
   (341, 50, '06', 1, NULL), (341, 53, '16', 0, NULL), (341, 51, '12', 0, NULL);
INSERT INTO tulva_fin.tipo_baixa VALUES (7, 'Borderô', 'N');
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,
   numero_titulo, data_vencimento, valor, codigo_banco, sequencial_conta_corrente)
SELECT k, CASE WHEN k >= 2000 THEN 2 ELSE 1 END, CASE WHEN k = 1009 THEN 3 END, 'T' || k,
   timestamp '2026-03-10', 100, 237, CASE WHEN k >= 2000 THEN 20 ELSE 10 END
  FROM unnest(ARRAY[1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 2001]) k;
INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data,
   sequencial_conta_corrente, excluido)
VALUES (1, 237, 1, localtimestamp(0), 10, 0), (2, 341, 1, localtimestamp(0), 30, 0);
