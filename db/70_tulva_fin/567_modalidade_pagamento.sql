-- The payment modality window's database side: the codes of the four banks whose modality page
-- reads its lists from the database (Banrisul 41, Safra 422, Sofisa 637, SICOOB 756), one table
-- of codes per bank and column with the four views the window reads, and the paying company's
-- person type (Q_EmpresaLocal reads TIPO_PESSOA and CGC of TULVA_FIS.EMPRESA).
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);

-- One row per bank, column and code: COLUNA is the modality row's column the code goes into
-- (MODALIDADE_PAGAMENTO, FINALIDADE_DOC, COMP_TIPO_SERVICO, FINALIDADE_TED); TIPO is the
-- modality's group on the bank's page (CC account credit and transfers, TIT boletos, CTB bills
-- and taxes with barcode, TRIB taxes without barcode, PIX), ENVIAR_OBSERVACAO 1 when the
-- modality sends the payable's observation to the bank.
CREATE TABLE IF NOT EXISTS tulva_fin.codigo_modalidade_banco (
  codigo_banco      numeric      NOT NULL,
  coluna            varchar(30)  NOT NULL,
  codigo            varchar(5)   NOT NULL,
  descricao         varchar(100) NOT NULL,
  tipo              varchar(4),
  enviar_observacao numeric(1)   DEFAULT 0,
  PRIMARY KEY (codigo_banco, coluna, codigo)
);

CREATE OR REPLACE VIEW tulva_fin.v_descricao_modalidade_pagto AS
SELECT c.codigo AS modalidade_pagamento, c.descricao AS descricao_modalidade, c.codigo_banco, c.tipo,
       c.enviar_observacao AS eviar_observacao
  FROM tulva_fin.codigo_modalidade_banco c
 WHERE c.coluna = 'MODALIDADE_PAGAMENTO';

CREATE OR REPLACE VIEW tulva_fin.v_finalidade_doc_pagto AS
SELECT c.codigo AS finalidade_doc, c.descricao, c.codigo_banco
  FROM tulva_fin.codigo_modalidade_banco c
 WHERE c.coluna = 'FINALIDADE_DOC';

CREATE OR REPLACE VIEW tulva_fin.v_comp_tipo_servico_pagto AS
SELECT c.codigo AS comp_tipo_servico, c.descricao, c.codigo_banco
  FROM tulva_fin.codigo_modalidade_banco c
 WHERE c.coluna = 'COMP_TIPO_SERVICO';

CREATE OR REPLACE VIEW tulva_fin.v_finalidade_ted_pagto AS
SELECT c.codigo AS finalidade_ted, c.descricao, c.codigo_banco
  FROM tulva_fin.codigo_modalidade_banco c
 WHERE c.coluna = 'FINALIDADE_TED';

-- The modalities: the FEBRABAN 240 forms of payment of Banrisul, Sofisa and SICOOB, Safra's
-- letters, each in its page's group.
INSERT INTO tulva_fin.codigo_modalidade_banco (codigo_banco, coluna, codigo, descricao, tipo)
SELECT b.codigo_banco, 'MODALIDADE_PAGAMENTO', m.codigo, m.descricao, m.tipo
  FROM (VALUES ('01', 'Crédito em Conta Corrente', 'CC'), ('03', 'DOC/TED', 'CC'), ('04', 'Cartão Salário', 'CC'),
               ('05', 'Crédito em Conta Poupança', 'CC'), ('10', 'OP à Disposição', 'CC'),
               ('11', 'Pagamento de Contas e Tributos com Código de Barras', 'CTB'),
               ('16', 'Tributo - DARF Normal', 'TRIB'), ('17', 'Tributo - GPS (Guia da Previdência Social)', 'TRIB'),
               ('18', 'Tributo - DARF Simples', 'TRIB'), ('19', 'Tributo - IPTU/Prefeituras', 'TRIB'),
               ('20', 'Pagamento com Autenticação', 'TIT'), ('21', 'Tributo - DARJ', 'TRIB'),
               ('22', 'Tributo - GARE-SP ICMS', 'TRIB'), ('23', 'Tributo - GARE-SP DR', 'TRIB'),
               ('24', 'Tributo - GARE-SP ITCMD', 'TRIB'), ('25', 'Tributo - IPVA', 'TRIB'),
               ('26', 'Tributo - Licenciamento', 'TRIB'), ('27', 'Tributo - DPVAT', 'TRIB'),
               ('30', 'Liquidação de Títulos do Próprio Banco', 'TIT'), ('31', 'Pagamento de Títulos de Outros Bancos', 'TIT'),
               ('41', 'TED - Outra Titularidade', 'CC'), ('43', 'TED - Mesma Titularidade', 'CC'),
               ('44', 'TED para Transferência de Conta Investimento', 'CC'), ('45', 'Transferências via PIX', 'PIX'),
               ('47', 'PIX QR-CODE', 'PIX'), ('50', 'Débito em Conta Corrente', 'CC'),
               ('70', 'Extrato para Gestão de Caixa', 'CC')) AS m (codigo, descricao, tipo)
  JOIN (VALUES (41, '01 03 05 10 41 43 45 20 30 31 11 16 17 18'),
               (637, '01 03 04 05 41 43 44 50 70 30 31 11 16 17 18 19 20 21 22 23 24 25 26 27 45 47'),
               (756, '01 03 05 41 43 30 31 11 16 17 18')) AS b (codigo_banco, codigos)
    ON m.codigo = ANY (string_to_array(b.codigos, ' '))
ON CONFLICT DO NOTHING;
-- Banrisul sends PIX with the account group (its clearing house "009").
UPDATE tulva_fin.codigo_modalidade_banco SET tipo = 'CC'
 WHERE codigo_banco = 41 AND coluna = 'MODALIDADE_PAGAMENTO' AND codigo = '45';
INSERT INTO tulva_fin.codigo_modalidade_banco (codigo_banco, coluna, codigo, descricao, tipo)
VALUES (422, 'MODALIDADE_PAGAMENTO', 'CC', 'Crédito em Conta Corrente', 'CC'),
       (422, 'MODALIDADE_PAGAMENTO', 'DOC', 'DOC', 'CC'),
       (422, 'MODALIDADE_PAGAMENTO', 'TED', 'TED', 'CC'),
       (422, 'MODALIDADE_PAGAMENTO', 'CHQ', 'Cheque', 'CC'),
       (422, 'MODALIDADE_PAGAMENTO', 'CAB', 'Pagamento de Títulos com Código de Barras', 'TIT'),
       (422, 'MODALIDADE_PAGAMENTO', 'COB', 'Pagamento de Títulos em Cobrança', 'TIT')
ON CONFLICT DO NOTHING;

-- The DOC purposes, service-type complements and TED purposes of Banrisul, Sofisa and SICOOB.
INSERT INTO tulva_fin.codigo_modalidade_banco (codigo_banco, coluna, codigo, descricao)
SELECT b.codigo_banco, c.coluna, c.codigo, c.descricao
  FROM (VALUES ('FINALIDADE_DOC', '01', 'Crédito em Conta Corrente'), ('FINALIDADE_DOC', '02', 'Pagamento de Aluguel/Condomínios'),
               ('FINALIDADE_DOC', '03', 'Pagamento de Duplicata/Títulos'), ('FINALIDADE_DOC', '04', 'Pagamento de Dividendos'),
               ('FINALIDADE_DOC', '05', 'Pagamento de Mensalidade Escolar'), ('FINALIDADE_DOC', '06', 'Pagamento de Salários'),
               ('FINALIDADE_DOC', '07', 'Pagamento a Fornecedores/Honorários'),
               ('FINALIDADE_DOC', '08', 'Operações de Câmbios/Fundos/Bolsa de Valores'),
               ('FINALIDADE_DOC', '09', 'Repasse de Arrecadação/Pagamento de Tributos'),
               ('FINALIDADE_DOC', '10', 'Transferência Internacional em Real'), ('FINALIDADE_DOC', '11', 'DOC para Poupança'),
               ('FINALIDADE_DOC', '12', 'DOC para Depósito Judicial'), ('FINALIDADE_DOC', '13', 'Outros'),
               ('COMP_TIPO_SERVICO', '01', 'Crédito em Conta'), ('COMP_TIPO_SERVICO', '02', 'Pagamento de Aluguel/Condomínio'),
               ('COMP_TIPO_SERVICO', '03', 'Pagamento de Duplicata/Títulos'), ('COMP_TIPO_SERVICO', '04', 'Pagamento de Dividendos'),
               ('COMP_TIPO_SERVICO', '05', 'Pagamento de Mensalidade Escolar'), ('COMP_TIPO_SERVICO', '06', 'Pagamento de Salários'),
               ('COMP_TIPO_SERVICO', '07', 'Pagamento a Fornecedores'), ('COMP_TIPO_SERVICO', '99', 'Outros'),
               ('FINALIDADE_TED', '00001', 'Pagamento de Impostos, Tributos e Taxas'),
               ('FINALIDADE_TED', '00002', 'Pagamento a Concessionárias de Serviço Público'),
               ('FINALIDADE_TED', '00003', 'Pagamento de Dividendos'), ('FINALIDADE_TED', '00004', 'Pagamento de Salários'),
               ('FINALIDADE_TED', '00005', 'Pagamento de Fornecedores'), ('FINALIDADE_TED', '00006', 'Pagamento de Honorários'),
               ('FINALIDADE_TED', '00007', 'Pagamento de Aluguéis e Taxas de Condomínio'),
               ('FINALIDADE_TED', '00008', 'Pagamento de Duplicatas e Títulos'),
               ('FINALIDADE_TED', '00009', 'Pagamento de Mensalidade Escolar'), ('FINALIDADE_TED', '00010', 'Crédito em Conta'),
               ('FINALIDADE_TED', '00100', 'Depósito Judicial'), ('FINALIDADE_TED', '00101', 'Pensão Alimentícia'),
               ('FINALIDADE_TED', '99999', 'Outros')) AS c (coluna, codigo, descricao)
 CROSS JOIN (VALUES (41), (637), (756)) AS b (codigo_banco)
ON CONFLICT DO NOTHING;
