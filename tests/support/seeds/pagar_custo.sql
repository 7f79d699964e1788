-- The cost split of payables (after "pagar"): the login's staff row 1501 may change splits and
-- charges cost objects 1521 and 1522 (1523 is nobody's, 1524 inactive); commitments 1521, 1524,
-- 1525, 1526 of expense group 1521 ("D"), 1527 of revenue group 1522 ("R"), 1522 linked to none
-- of the login's objects. EMPENHO_CONTA at company 1: 1521 with objects 1521 and 1522, 1522 with
-- 1523, 1527 with 1521. The unified chart at company 1: account 1521 (a cost centre, its only
-- object 1521), 1524 (a cost centre, objects 1521 and 1522), 1525 (no cost centre, no object),
-- 1526 (object 1521, but account 15261 hangs below it). History "H1". Entry note 1531 (entered 5
-- January 2027, origin "M") split 600 and 400; its title 15301 "NE-1531" of 500, without split;
-- the split owned by the note from 1 January 2027. Apportionment table 1531: 30% on 1521/1521,
-- 70% on 1524/1522.
UPDATE tulva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 0 WHERE codigo_funcionario = 1501;
INSERT INTO tulva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1521, 'DESPESAS', 'D'), (1522, 'RECEITAS', 'R');
INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
  (1521, 'MANUTENCAO', 1, 1, 1521), (1522, 'FRETES', 1, 1, 1521), (1524, 'ENERGIA', 1, 1, 1521), (1525, 'TARIFAS', 1, 1, 1521),
  (1526, 'DESPESAS GERAIS', 1, 1, 1521), (1527, 'VENDAS', 1, 1, 1522);
INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (1521, 'ABATE', 1), (1522, 'DESOSSA', 1), (1523, 'EXPEDICAO', 1), (1524, 'GRAXARIA', 0);
INSERT INTO tulva_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo) VALUES (1501, 1521), (1501, 1522), (1501, 1524);
INSERT INTO tulva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, conta) VALUES
  (1521, 1, 1521, '1521'), (1521, 1, 1522, '1521'), (1522, 1, 1523, '1522'), (1527, 1, 1521, '1527');
INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, possui_centro_custo) VALUES
  (15210, 1, '1521', 'MANUTENCAO DE MAQUINAS', NULL, 1), (15240, 1, '1524', 'ENERGIA ELETRICA', NULL, 1),
  (15250, 1, '1525', 'TARIFAS BANCARIAS', NULL, 0), (15260, 1, '1526', 'DESPESAS GERAIS', NULL, 1),
  (15261, 1, '1526.1', 'DESPESAS GERAIS - FILHA', 15260, 1);
INSERT INTO tulva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (15210, 1521), (15240, 1521), (15240, 1522), (15260, 1521);
INSERT INTO tulva_fis.historico (id_historico, codigo_historico, descricao) VALUES (1521, 'H1', 'PAGAMENTO FORNECEDOR');
INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, data_entrada, data_emissao, valor_total, origem)
VALUES (1531, 1531, 'NF', '1', '2027-01-05', '2027-01-04', 1000, 'M');
INSERT INTO tulva_mat.nota_entrada_custo (sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, origem) VALUES
  (1531, 1521, 1521, 600, 'A'), (1531, 1521, 1522, 400, 'A');
INSERT INTO tulva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, numero_titulo_banco,
   origem, usuario_criacao, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,
   sequencial_nota_entrada, situacao_aprovacao, tipo_desconto, modalidade_pagamento)
VALUES (15301, 1, 15, 153, 'NE-1531', '.', 'M', tulva.usuario_banco(), 1501, '2027-01-05', '2027-02-10', '2027-02-10', 500, 1,
        1531, 'N', 'P', '00');
UPDATE tulva.config_tulva SET data_sistema_custo_ne = '2027-01-01';
INSERT INTO tulva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1531, 'RATEIO ABATE E DESOSSA');
INSERT INTO tulva_ger.tabela_rateio_item (id_tabela_rateio, item, codigo_empenho, codigo_objeto_custo, percentual) VALUES
  (1531, 1, 1521, 1521, 30), (1531, 2, 1524, 1522, 70);
