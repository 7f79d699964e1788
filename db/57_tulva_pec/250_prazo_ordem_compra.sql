-- The payment terms of a purchase order: the payment condition its supplier quoted in the
-- purchase process (TULVA_MAT.COTACAO_COMPRA, one per round of the process, and each supplier's
-- answer, COTACAO_COMPRA_FORNECEDOR, with its condition CONDICAO_PAGAMENTO_COMPRA), else the
-- payment forms the order itself was given (ORDEM_COMPRA_FORMA_PAGAMENTO over
-- TULVA_MAT.FORMA_PAGAMENTO, 130_texto_emissor_faturamento_entrada.sql), joined by
-- TULVA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO.

CREATE TABLE IF NOT EXISTS tulva_mat.condicao_pagamento_compra (
  sequencial_condicao_pagamento numeric PRIMARY KEY,
  descricao                     varchar(60)
);

CREATE TABLE IF NOT EXISTS tulva_mat.cotacao_compra (
  id_cotacao_compra          numeric PRIMARY KEY,
  sequencial_processo_compra numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS cotacao_compra_processo ON tulva_mat.cotacao_compra (sequencial_processo_compra);

CREATE TABLE IF NOT EXISTS tulva_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor  numeric PRIMARY KEY,
  id_cotacao_compra             numeric NOT NULL,
  codigo_fornecedor             numeric NOT NULL,
  sequencial_condicao_pagamento numeric
);
CREATE INDEX IF NOT EXISTS cotacao_compra_fornecedor_cotacao
  ON tulva_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor);

CREATE TABLE IF NOT EXISTS tulva_mat.ordem_compra_forma_pagamento (
  ano_ordem_compra       numeric NOT NULL,
  numero_ordem_compra    numeric NOT NULL,
  codigo_forma_pagamento numeric NOT NULL,
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra, codigo_forma_pagamento)
);

CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_ordem_compra;

-- The order's payment forms, by their days (then their code), their descriptions joined by " / ";
-- Null for an order without any.
CREATE OR REPLACE FUNCTION tulva_mat_pkg_ordem_compra.concatena_forma_pagamento(p_numero numeric, p_ano numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(f.descricao, ' / ' ORDER BY f.dias NULLS LAST, f.codigo_forma_pagamento)::varchar
    FROM tulva_mat.ordem_compra_forma_pagamento o
    JOIN tulva_mat.forma_pagamento f ON f.codigo_forma_pagamento = o.codigo_forma_pagamento
   WHERE o.numero_ordem_compra = p_numero AND o.ano_ordem_compra = p_ano
$$;
