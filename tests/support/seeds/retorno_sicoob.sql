-- Sicoob (756) beside the return seeds: the bank read by its own importer, file names checked
-- against prefix "CBR" and extension "RET" where the account asks; agency 7; account 70
-- ("123456-7", company 1, checking the names, not pledged); occurrence codes 06 settles, 02
-- entry confirmed, 17 write-off; titles 7001, 7002 and 7009 (of local company 3), each of 100,00
-- due 2026-03-10 on account 70; return 7 of today.
INSERT INTO tulva_fin.banco (codigo_banco, nome, retorno_cobranca_eletronica, prefixo_retorno, extensao_retorno)
VALUES (756, 'Sicoob', 'ex_importa_retorno_cobranca_sicoob', 'CBR', 'RET');
INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
VALUES (7, 756, '3069', '1');
INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,
   numero_conta, digito_conta, nome, ativa, tipo_remessa, layout_retorno, valida_prefixo_ext_retorno,
   cobranca_caucionada)
VALUES (70, 7, 1, '123456', '7', 'Conta Sicoob', 'S', 'TM', 0, 1, 0);
INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_retorno,
   liquida_titulo)
VALUES (756, 50, '06', 1), (756, 51, '02', 0), (756, 52, '17', 0);
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,
   numero_titulo, data_vencimento, valor, codigo_banco, sequencial_conta_corrente)
SELECT k, 1, CASE WHEN k = 7009 THEN 3 END, 'T' || k, timestamp '2026-03-10', 100, 756, 70
  FROM unnest(ARRAY[7001, 7002, 7009]) k;
INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data,
   sequencial_conta_corrente, excluido)
VALUES (7, 756, 1, localtimestamp(0), 70, 0);
