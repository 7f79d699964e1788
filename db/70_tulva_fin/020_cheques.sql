-- Cheques: bank movements of species "CHE" printed on a bank's pre-printed continuous forms, the
-- payments of payable titles they make, and the readings the cheque window, its back, its copy
-- listing, the issued-cheques list and the receipts make of them. Columns of tables that other
-- features own are added only when missing; made once every schema's tables exist.

-- A cheque's DOCUMENTO holds "-" until its number is printed; NOMINAL is its payee (written with
-- the number), IMPRIME_RECIBO whether it takes a receipt, CODIGO_EMPENHO the commitment a cheque
-- that pays no title was issued against.
ALTER TABLE tulva_fin.movimento_bancario
  ADD COLUMN IF NOT EXISTS nominal        varchar(40),
  ADD COLUMN IF NOT EXISTS imprime_recibo numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric;
-- The cheques still to be numbered, and an account's numbered ones (the next number).
CREATE INDEX IF NOT EXISTS movimento_bancario_especie
  ON tulva_fin.movimento_bancario (codigo_especie_movimento, sequencial_conta_corrente);

-- Where the bank's cheque form takes each text, in lines and columns of the matrix printer (line
-- 1, column 1 at the top left of the sheet): the sheet holds QUANTIDADE_CHEQUES cheques side by
-- side, each LARGURA columns wide, and is QUANTIDADE_LINHAS long; IMPRESSAO_OITAVOS 1 prints 8
-- lines per inch, anything else 6. LINHA_EXTENSO1 is also the first line of the back.
ALTER TABLE tulva_fin.banco
  ADD COLUMN IF NOT EXISTS impressao_oitavos  numeric(1),
  ADD COLUMN IF NOT EXISTS largura            numeric,
  ADD COLUMN IF NOT EXISTS quantidade_cheques numeric,
  ADD COLUMN IF NOT EXISTS quantidade_linhas  numeric,
  ADD COLUMN IF NOT EXISTS linha_valor        numeric,
  ADD COLUMN IF NOT EXISTS coluna_valor       numeric,
  ADD COLUMN IF NOT EXISTS linha_extenso1     numeric,
  ADD COLUMN IF NOT EXISTS coluna_extenso1    numeric,
  ADD COLUMN IF NOT EXISTS linha_extenso2     numeric,
  ADD COLUMN IF NOT EXISTS coluna_extenso2    numeric,
  ADD COLUMN IF NOT EXISTS linha_nominal      numeric,
  ADD COLUMN IF NOT EXISTS coluna_nominal     numeric,
  ADD COLUMN IF NOT EXISTS linha_data         numeric,
  ADD COLUMN IF NOT EXISTS coluna_data        numeric,
  ADD COLUMN IF NOT EXISTS linha_ano          numeric,
  ADD COLUMN IF NOT EXISTS coluna_ano         numeric;

-- Not 0: the company's cheques also print the amount in figures at the head of the words.
ALTER TABLE tulva_fin.parametros ADD COLUMN IF NOT EXISTS imprimir_valor_extenso numeric(1) DEFAULT 0;

-- 1: a payable title issues a receipt only when it names its bank.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS obrigatorio_banco_pagar numeric(1);

-- The accounting account of a creditor, as the issued-cheques list shows it.
ALTER TABLE tulva_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric;
ALTER TABLE tulva_fin.cliente ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric;

-- A payment of a payable title by a bank movement (a cheque among them): the gross amount, two
-- additions and two discounts with their accounting accounts, and the net amount paid.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_pagamento_titulo;
CREATE TABLE IF NOT EXISTS tulva_fin.pagamento_titulo (
  sequencial_pagamento_titulo   numeric PRIMARY KEY
);
ALTER TABLE tulva_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric,
  ADD COLUMN IF NOT EXISTS data                          timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_bruto                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS acrescimo1                    numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_acrescimo1              numeric,
  ADD COLUMN IF NOT EXISTS acrescimo2                    numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_acrescimo2              numeric,
  ADD COLUMN IF NOT EXISTS desconto1                     numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_desconto1               numeric,
  ADD COLUMN IF NOT EXISTS desconto2                     numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_desconto2               numeric,
  ADD COLUMN IF NOT EXISTS valor_liquido                 numeric(15,2) DEFAULT 0;
CREATE INDEX IF NOT EXISTS pagamento_titulo_movimento ON tulva_fin.pagamento_titulo (sequencial_movimento_bancario);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON tulva_fin.pagamento_titulo (sequencial_titulo_pagar);

-- The creditor a payable title is owed to: its supplier's name, else its client's, else the
-- favoured party written on the title; Null for a title that does not exist.
CREATE OR REPLACE FUNCTION tulva_fin.descricao_titulo(p_titulo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(f.razao_social, c.razao_social, t.razao_social_favorecido)
    FROM tulva_fin.titulo_pagar t
    LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
    LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.sequencial_titulo_pagar = p_titulo
$$;

-- The titles a bank movement pays, as a receipt names them: each title's species and number
-- ("DUP-123"), joined by ", " in the order of the payments; Null when it pays none.
CREATE OR REPLACE FUNCTION tulva_fin.f_titulos_pagos_cheque(p_movimento numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(coalesce(trim(e.codigo_especie), '') || '-' || coalesce(trim(t.numero_titulo), ''), ', '
                    ORDER BY p.sequencial_pagamento_titulo)
    FROM tulva_fin.pagamento_titulo p
    JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
    LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
   WHERE p.sequencial_movimento_bancario = p_movimento
$$;
