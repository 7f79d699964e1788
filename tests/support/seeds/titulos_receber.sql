-- Receivable titles of the titles list (seed "empresa" first), dated from the server's day.
-- Company 1 holds the situations: 101 open and due in 10 days, 102 open and 10 days overdue (50
-- received), 103 settled and due in 5 days (fully received), 104 cancelled and 20 days overdue, 105
-- open and due today; 106 (no commitment row) and 107 (no local company row) are never listed.
-- Company 2 is not among the user's companies (its title 201 is never listed). Company 3 holds
-- the derived values: 301 national with abatement and a receipt, 302 in the first foreign
-- currency (index 2, invoiced at 4.5), 303 in a correction index (9), 304 converted for profit
-- and loss into index 4, 305 national and settled, 306 a correction index with no value today,
-- 307 in the second foreign currency, which has no values at all.
-- Keys 101-107, 201, 301-307; staff row of the test login sees every title.
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc) VALUES
  (2, 'Empresa Sem Permissao', '00.000.000/0002-00'), (3, 'Empresa Valores', '00.000.000/0003-00')
  ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 3) ON CONFLICT DO NOTHING;
UPDATE tulva.config_tulva SET moeda_nacional = 1, moeda_estrangeira1 = 2, moeda_estrangeira2 = 3;
INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES
  (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$'), (3, 'EURO', '€'), (4, 'IENE', '¥'), (9, 'IGPM', 'IGPM')
  ON CONFLICT (codigo_indice) DO UPDATE SET cifra = excluded.cifra;
INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES
  (2, current_date, 5.0), (2, current_date - 1, 4.9), (2, current_date - 30, 4.8),
  (9, current_date, 1.5), (9, current_date - 30, 1.2), (4, current_date, 2.0), (4, current_date - 3, 1.8),
  (6, current_date, 0), (6, current_date - 1, 3.3);
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (1, 'RECEITA DE VENDAS'), (2, 'OUTRAS RECEITAS')
  ON CONFLICT (codigo_empenho) DO NOTHING;
-- Both commitments are revenues, as the save checks of a title ask.
INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (31, 'RECEITAS', 'R')
  ON CONFLICT (codigo_grupo_empenho) DO NOTHING;
UPDATE tulva_ger.empenho SET codigo_grupo_empenho = 31 WHERE codigo_empenho IN (1, 2) AND codigo_grupo_empenho IS NULL;
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (31, 'DM', 'DUPLICATA')
  ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (31, 'COBRANCA SIMPLES', 'CO')
  ON CONFLICT (id_especie_cobranca) DO NOTHING;
-- The settlement console's letters: 31 a bank settlement ("B"), 32 a cancellation ("N").
INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (31, 'NORMAL', 'B'), (32, 'CANCELAMENTO', 'N')
  ON CONFLICT (codigo_tipo_baixa) DO NOTHING;
INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf) VALUES (31, 'CORUMBA', 'MS') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79300-000', 31) ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cpf_cnpj, cep) VALUES
  (31, 'ALFA COMERCIO DE CARNES, LTDA', 'ALFA', '11.111.111/0001-11', '79300-000'),
  (32, 'BETA DISTRIBUIDORA S/A', 'BETA CARNES', '22.222.222/0001-22', '79300-000')
  ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO tulva_fin.representante (codigo_representante, razao_social) VALUES (31, 'AGENTE NORTE')
  ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.bordero (sequencial_bordero, codigo_empresa) VALUES (77, 1) ON CONFLICT DO NOTHING;
INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, visualizar_titulo_receber)
VALUES (31, tulva.usuario_banco(), 1);
INSERT INTO tulva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_representante,
   codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, abatimento, origem,
   data_emissao, data_vencimento, data_vencimento_original, data_baixa, codigo_tipo_baixa, numero_titulo_banco,
   sequencial_bordero, valor_cambio_faturamento, codigo_indice_lucro_perda, valor_lucro_perda, multa, mora_diaria)
VALUES
  (101, 1, 1, 'NF1001-1', 31, 31, 1, 31, 31, 1, 100, 0, 'D', current_date - 5, current_date + 10, current_date + 10, NULL, NULL, '000101', 77, NULL, NULL, NULL, 0, 0),
  (102, 1, 1, 'NF1002-1', 32, NULL, 1, 31, 31, 1, 200, 0, 'D', current_date - 40, current_date - 10, current_date - 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, 0.5),
  (103, 1, 1, 'AV1003', 31, NULL, 2, 31, 31, 1, 300, 0, 'D', current_date - 20, current_date + 5, current_date + 5, current_date - 3, 31, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (104, 1, 1, 'AV1004', NULL, NULL, 2, 31, 31, 1, 400, 0, 'D', current_date - 50, current_date - 20, current_date - 20, current_date - 15, 32, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (105, 1, 1, 'NF1005-1', 32, NULL, 1, 31, 31, 1, 1234.5, 0, 'D', current_date - 1, current_date, current_date, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (106, 1, 1, 'SEM-EMPENHO', 31, NULL, 99, 31, 31, 1, 10, 0, 'D', current_date, current_date + 10, current_date + 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (107, 1, 99, 'SEM-LOCAL', 31, NULL, 1, 31, 31, 1, 10, 0, 'D', current_date, current_date + 10, current_date + 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (201, 2, 2, 'OUTRA-EMPRESA', 31, NULL, 1, 31, 31, 1, 10, 0, 'D', current_date, current_date + 10, current_date + 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (301, 3, 3, 'NAC-301', 31, NULL, 1, 31, 31, 1, 1000, 100, 'D', current_date - 30, current_date - 4, current_date - 4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, 1.5),
  (302, 3, 3, 'USD-302', 31, NULL, 1, 31, 31, 2, 100, 0, 'F', current_date - 30, current_date + 30, current_date + 30, NULL, NULL, NULL, NULL, 4.5, NULL, NULL, 0, 0),
  (303, 3, 3, 'IGPM-303', 32, NULL, 1, 31, 31, 9, 1000, 0, 'D', current_date - 30, current_date + 30, current_date + 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (304, 3, 3, 'LP-304', 32, NULL, 1, 31, 31, 2, 100, 0, 'D', current_date - 30, current_date + 30, current_date + 30, NULL, NULL, NULL, NULL, NULL, 4, 250, 0, 0),
  (305, 3, 3, 'NAC-305', 31, NULL, 1, 31, 31, 1, 500, 0, 'D', current_date - 30, current_date - 10, current_date - 10, current_date - 3, 31, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (306, 3, 3, 'IGPM-306', 32, NULL, 1, 31, 31, 6, 1000, 0, 'D', current_date - 30, current_date + 30, current_date + 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0),
  (307, 3, 3, 'EUR-307', 32, NULL, 1, 31, 31, 3, 80, 0, 'D', current_date - 30, current_date + 30, current_date + 30, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0);
-- Title 104 stands on its commitment alone; 103 and 305 are settled through their bank receipts.
INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto) VALUES
  (9101, 102, current_date - 5, 50), (9102, 103, current_date - 3, 300), (9103, 301, current_date - 2, 200),
  (9104, 303, current_date - 10, 400), (9105, 305, current_date - 3, 500), (9106, 301, current_date + 2, 25);
-- 104 cancelled as the console cancels: a direct receipt of its 400,00 by cancellation type 32.
INSERT INTO tulva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto,
  valor_liquido, codigo_tipo_baixa) VALUES
  (9201, 303, current_date - 1, 100, NULL, NULL), (9202, 104, current_date - 15, 400, 400, 32);
INSERT INTO tulva_fin.titulo_receb_inconsistencia (sequencial_titulo_receber, mensagem) VALUES (101, 'Conta sem convênio');
INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber) VALUES (101), (102);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie) VALUES (501, 1001, '1', 'NF'), (502, 1002, '2', 'NFE');
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido) VALUES (801, 8001) ON CONFLICT DO NOTHING;
INSERT INTO tulva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (901, 'INV-2026/01', 4455);
INSERT INTO tulva_ven.container (id_container, sequencial_pedido, id_invoice) VALUES (951, 801, 901);
-- Title 101 is related to two notes (listed twice); 102 to one through the exported order.
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) VALUES
  (101, 501, NULL), (101, 502, NULL), (102, 502, 801);
