-- The payment receipts of the payables list (after "pagar"), at fixed dates. Company 1 gets its
-- printed data (telephone, state registration); payment kinds 161 "PAGAMENTO" (bank, "B") and 162
-- "FATURA" (invoice, "C") are payments, 163 "AJUSTE" ("N") is not.
-- Supplier 1601 (SUINOS DO OESTE LTDA, Itaú 0341-7, account 55001-3): title 16001 (1000, settled
-- on 10/11/2026 by one payment of 1000, cheque 3001) and 16002 (500, open, 200 paid on 10/11/2026
-- by cheque 3002).
-- Supplier 1602 (AVICOLA SERRANA LTDA): title 16003 (800, settled on 12/11/2026: cheque 3003 of 600
-- and an invoice settlement of 170) with a rebate occurrence of 30 (kind 151 of "pagar").
-- Customer 1603 (MERCADO BOA CARNE LTDA, a CPF): title 16004 (500, settled on 20/11/2026 by five
-- bank payments of 100 that day, each with a note).
UPDATE tulva_fis.empresa SET fone = '(67) 3333-1000', inscricao_estadual = '283123456', cidade = 'Campo Grande'
 WHERE codigo_empresa = 1;
INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES
  (161, 'PAGAMENTO', 'B', 1), (162, 'FATURA', 'C', 1), (163, 'AJUSTE', 'N', 0)
  ON CONFLICT (codigo_tipo_baixa) DO UPDATE SET descricao = excluded.descricao, tipo = excluded.tipo, pagar = excluded.pagar;
UPDATE tulva_fin.ocorrencia_pagar SET complemento = 1 WHERE id_ocorrencia_pagar = 151;
INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, situacao, endereco, numero,
                                  cidade, uf, fone, codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente) VALUES
  (1601, 'SUINOS DO OESTE LTDA', 'SUINOS OESTE', '16010000000101', 'J', 'A', 'Rodovia BR 282', 'km 5', 'Chapecó', 'SC',
   '(49) 3322-1601', 341, '0341', '7', '55001', '3'),
  (1602, 'AVICOLA SERRANA LTDA', 'SERRANA', '16020000000102', 'J', 'A', 'Rua das Granjas', '77', 'Lages', 'SC',
   '(49) 3222-1602', NULL, NULL, NULL, NULL, NULL);
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, cidade, uf, fone) VALUES
  (1603, 'MERCADO BOA CARNE LTDA', 'F', '12345678909', 'Avenida Central', '900', 'Dourados', 'MS', '(67) 3421-1601');
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco,
   origem, usuario_criacao, codigo_fornecedor, codigo_cliente, data_emissao, data_vencimento_original, data_vencimento, data_baixa,
   valor, multa, mora_diaria, abatimento, codigo_indice, situacao_aprovacao, valor_pago, tipo_desconto, modalidade_pagamento,
   observacao)
VALUES
  (16001, 1, 15, 151, 'NF-16001', '.', 'D', tulva.usuario_banco(), 1601, NULL, '2026-10-01', '2026-11-10', '2026-11-10', '2026-11-10',
   1000, 0, 0, 0, 1, 'A', 1000, 'P', '00', 'LOTE 12 DE SUINOS'),
  (16002, 1, 15, 151, 'NF-16002', '.', 'D', tulva.usuario_banco(), 1601, NULL, '2026-10-05', '2027-01-10', '2027-01-10', NULL,
   500, 0, 0, 0, 1, 'A', 200, 'P', '00', NULL),
  (16003, 1, 15, 151, 'NF-16003', '.', 'D', tulva.usuario_banco(), 1602, NULL, '2026-10-08', '2026-11-12', '2026-11-12', '2026-11-12',
   800, 0, 0, 30, 1, 'A', 770, 'P', '00', NULL),
  (16004, 1, 15, 152, 'TIT-16004', '.', 'D', tulva.usuario_banco(), NULL, 1603, '2026-10-20', '2026-11-20', '2026-11-20', '2026-11-20',
   500, 0, 0, 0, 1, 'A', 500, 'P', '00', NULL);
INSERT INTO tulva_fin.movimento_bancario (sequencial_movimento_bancario, valor, sequencial_conta_corrente, data, documento,
                                          codigo_especie_movimento, codigo_empresa) VALUES
  (16001, 1000, 1541, '2026-11-10', '3001', 'CHE', 1), (16002, 200, 1541, '2026-11-10', '3002', 'CHE', 1),
  (16003, 600, 1541, '2026-11-12', '3003', 'CHE', 1),
  (16041, 100, 1537, '2026-11-20', '4001', 'TED', 1), (16042, 100, 1537, '2026-11-20', '4002', 'TED', 1),
  (16043, 100, 1537, '2026-11-20', '4003', 'TED', 1), (16044, 100, 1537, '2026-11-20', '4004', 'TED', 1),
  (16045, 100, 1537, '2026-11-20', '4005', 'TED', 1);
INSERT INTO tulva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data,
                                        valor_bruto, valor_liquido, codigo_tipo_baixa, moeda_pagamento, observacao) VALUES
  (16001, 16001, 16001, '2026-11-10', 1000, 1000, 161, 1, NULL),
  (16002, 16002, 16002, '2026-11-10', 200, 200, 161, 1, NULL),
  (16003, 16003, 16003, '2026-11-12', 600, 600, 161, 1, NULL),
  (16041, 16004, 16041, '2026-11-20', 100, 100, 161, 1, 'PARCELA 1'), (16042, 16004, 16042, '2026-11-20', 100, 100, 161, 1, 'PARCELA 2'),
  (16043, 16004, 16043, '2026-11-20', 100, 100, 161, 1, 'PARCELA 3'), (16044, 16004, 16044, '2026-11-20', 100, 100, 161, 1, 'PARCELA 4'),
  (16045, 16004, 16045, '2026-11-20', 100, 100, 161, 1, 'PARCELA 5');
INSERT INTO tulva_fin.pagamento_fatura (sequencial_pagamento_fatura, sequencial_titulo_pagar, data, valor_bruto, valor_liquido,
                                        codigo_tipo_baixa) VALUES
  (16003, 16003, '2026-11-12', 170, 170, 162);
INSERT INTO tulva_fin.historico_ocorrencia (sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data) VALUES
  (16003, 151, '30', '2026-11-11');
