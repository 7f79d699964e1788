-- What the payment receipts of the payables list read: the receipt layout setting, the settlement
-- types that are payments, the company's and the parties' printed data, the payment transactions
-- of the paid-value mode, the payments of a payable by source and the texts a receipt joins over
-- a party's selected titles.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS imprime_recibo_pagar varchar(20),
  ADD COLUMN IF NOT EXISTS moeda_estrangeira1   numeric;
ALTER TABLE tulva_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS pagar numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo  varchar(1);
ALTER TABLE tulva_fis.empresa
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS numero             varchar(20),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2),
  ADD COLUMN IF NOT EXISTS cep                varchar(10),
  ADD COLUMN IF NOT EXISTS fone               varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa        varchar(1),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE tulva_fin.ocorrencia_pagar ADD COLUMN IF NOT EXISTS complemento numeric(1) DEFAULT 0;

-- The payment transactions of the paid-value mode: a transaction's titles with the net value it
-- paid each, and the bank movements a transaction made.
CREATE TABLE IF NOT EXISTS tulva_fin.temp_transacao_titulo_pagar (
  id_temp_transacao_titulo_pagar numeric PRIMARY KEY,
  sequencial_titulo_pagar        numeric NOT NULL,
  valor_liquido                  numeric(15,2) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS tulva_fin.transacao_pagar_efetuada (
  id_transacao_pagar_efetuada   numeric PRIMARY KEY,
  sequencial_movimento_bancario numeric NOT NULL
);

-- A CPF written 000.000.000-00 (its eleven digits, left-padded); another text as it is.
CREATE OR REPLACE FUNCTION tulva.formata_cpf(p_cpf text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN d ~ '^[0-9]{1,11}$'
              THEN substr(lpad(d, 11, '0'), 1, 3) || '.' || substr(lpad(d, 11, '0'), 4, 3) || '.'
                   || substr(lpad(d, 11, '0'), 7, 3) || '-' || substr(lpad(d, 11, '0'), 10, 2)
              ELSE p_cpf END
    FROM (SELECT regexp_replace(coalesce(p_cpf, ''), '[^0-9]', '', 'g') AS d) x
$$;

-- Every payment of a payable by source, one row a payment: bank settlements ('T'), invoice
-- settlements ('F'), reversals counted at the reversed movement's date ('R') and at the
-- generated movement's date ('G'), and rebate occurrences ('O'). The receipts' payment forms and
-- their paid value both read it.
CREATE OR REPLACE VIEW tulva_fin.v_forma_pagamento_pagar AS
  SELECT p.sequencial_titulo_pagar, CAST('T' AS varchar(1)) AS origem, p.data,
         coalesce(tb.descricao, '') AS descricao,
         '(' || coalesce(m.codigo_especie_movimento, '') || ') ' || coalesce(m.documento, '') AS documento,
         coalesce(p.valor_liquido, 0) AS valor, p.sequencial_movimento_bancario
    FROM tulva_fin.pagamento_titulo p
    LEFT JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = p.sequencial_movimento_bancario
    LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = p.codigo_tipo_baixa
  UNION ALL
  SELECT f.sequencial_titulo_pagar, 'F', f.data, coalesce(tb.descricao, ''),
         '(' || coalesce(es.codigo_especie, '') || ') ' || coalesce(t.numero_titulo, ''),
         coalesce(f.valor_liquido, 0), NULL
    FROM tulva_fin.pagamento_fatura f
    JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
    LEFT JOIN tulva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = f.codigo_tipo_baixa
  UNION ALL
  SELECT et.sequencial_titulo_pagar, x.origem, m.data, coalesce(tb.descricao, ''),
         '(' || coalesce(m.codigo_especie_movimento, '') || ') ' || coalesce(m.documento, ''),
         coalesce(et.valor_liquido, 0), m.sequencial_movimento_bancario
    FROM tulva_fin.estorno_pagamento e
    JOIN tulva_fin.estorno_pagamento_titulo et ON et.id_estorno_pagamento = e.id_estorno_pagamento
    CROSS JOIN LATERAL (VALUES (CAST('R' AS varchar(1)), e.id_movimento_estornado), ('G', e.id_movimento_gerado)) x(origem, movimento)
    JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = x.movimento
    LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = et.codigo_tipo_baixa
  UNION ALL
  SELECT h.sequencial_titulo_pagar, 'O', h.data, coalesce(o.descricao, ''), '(OCOR.)',
         coalesce(CAST(nullif(regexp_replace(h.complemento, ',', '.'), '') AS numeric), 0), NULL
    FROM tulva_fin.historico_ocorrencia h
    JOIN tulva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
   WHERE o.complemento = 1 AND o.tipo_complemento = 'N' AND o.atualiza_titulo = 1 AND o.campo_modificacao = 'A';

-- What a payable's receipt says it paid: for a settled title what its payments paid, else its
-- updated value today.
CREATE OR REPLACE FUNCTION tulva_fin.valor_liquido_pagar(p_titulo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN tulva_fin_pkg_titulo_pagar.valor_pago(t.sequencial_titulo_pagar)
              ELSE tulva_fin_pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, current_date) END
    FROM tulva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo
$$;

CREATE INDEX IF NOT EXISTS titulo_pagar_cliente ON tulva_fin.titulo_pagar (codigo_cliente) WHERE codigo_cliente IS NOT NULL;

-- The receipts' joined texts over the party's titles selected under key 0 of the session (the
-- party a supplier, or a customer when the title names one), in due-date order, joined by ", ".
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.titulos_recibo(p_parte numeric)
RETURNS SETOF tulva_fin.titulo_pagar LANGUAGE sql STABLE AS $$
  -- The party's titles found by its own index, each then looked up in the session's key 0 (the
  -- OFFSET keeps the look-up a probe per title: a join would read the whole selection per party).
  SELECT t.* FROM tulva_fin.titulo_pagar t
   WHERE ((t.codigo_cliente IS NULL AND t.codigo_fornecedor = p_parte) OR t.codigo_cliente = p_parte)
     AND EXISTS (SELECT 1 FROM tulva.clausula_in c WHERE c.chave = 0 AND c.numero = t.sequencial_titulo_pagar OFFSET 0)
   ORDER BY t.data_vencimento, t.sequencial_titulo_pagar
$$;
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.concatena_numero_titulo(p_parte numeric, p_data date)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(t.numero_titulo, ', ') FROM tulva_fin_pkg_titulo_pagar.titulos_recibo(p_parte) t
$$;
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.concatena_data_emissao(p_parte numeric, p_data date)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(t.data_emissao, 'DD/MM/YYYY'), ', ') FROM tulva_fin_pkg_titulo_pagar.titulos_recibo(p_parte) t
$$;
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.concatena_data_vencimento(p_parte numeric, p_data date)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(t.data_vencimento, 'DD/MM/YYYY'), ', ') FROM tulva_fin_pkg_titulo_pagar.titulos_recibo(p_parte) t
$$;
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.concatena_obs_titulo_recibo(p_parte numeric, p_data date)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT string_agg(t.observacao, ', ') FROM tulva_fin_pkg_titulo_pagar.titulos_recibo(p_parte) t
   WHERE coalesce(t.observacao, '') <> ''
$$;
