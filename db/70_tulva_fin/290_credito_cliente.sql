-- A customer's credit as the order windows read it: its limit, its debt (open titles by their
-- open-value rule plus open cheques), its pending orders (the credit's value of an item), the due
-- dates of an order's instalments, the replicated history of the figures and the procedure that
-- refreshes it, the outside bureau's logo, the users who may ask for a new limit.

-- The value of an order item for the credit: shipped items by what was shipped or weighed, unit
-- items of a product sold by the kilo by their net weight; unrounded, Null counting as 0.
CREATE OR REPLACE FUNCTION tulva_ven.valor_item_credito(
    p_expedido numeric, p_tipo_unidade varchar, p_unidade_produto varchar, p_quantidade numeric,
    p_quantidade_peso numeric, p_quantidade_expedido numeric, p_peso_liquido numeric, p_valor_unitario numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT coalesce(CASE
           WHEN p_expedido = 1 AND p_tipo_unidade = 'U' AND p_unidade_produto = 'KG'
             THEN CASE WHEN coalesce(p_quantidade_peso, 0) <> 0 THEN p_quantidade_peso ELSE p_quantidade * p_peso_liquido END
           WHEN p_expedido = 1 AND p_tipo_unidade = 'U'
             THEN CASE WHEN coalesce(p_quantidade_expedido, 0) <> 0 THEN p_quantidade_expedido ELSE p_quantidade END
           WHEN p_expedido = 1
             THEN CASE WHEN coalesce(p_quantidade_peso, 0) <> 0 THEN p_quantidade_peso ELSE p_quantidade END
           WHEN p_tipo_unidade = 'U' AND p_unidade_produto = 'KG' THEN p_quantidade * p_peso_liquido
           ELSE p_quantidade END * p_valor_unitario, 0)
$$;

-- The customer's orders not invoiced nor cancelled (of the company and but the order given, when
-- given), by the credit's item value.
CREATE OR REPLACE FUNCTION tulva_fin_pkg_cliente.pedidos_pendentes(p_cliente numeric, p_empresa numeric, p_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(tulva_ven.valor_item_credito(i.expedido, i.tipo_unidade_medida,
                                                   coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida), i.quantidade,
                                                   i.quantidade_peso, i.quantidade_expedido, pr.peso_liquido, i.valor_unitario)), 0)
    FROM tulva_ven.pedido p
    JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE p.codigo_cliente = p_cliente
     AND (coalesce(p_empresa, 0) = 0 OR p.codigo_empresa = p_empresa)
     AND p.sequencial_pedido <> coalesce(p_pedido, 0)
     AND coalesce(p.situacao, 'A') NOT IN ('F', 'C')
$$;

CREATE OR REPLACE FUNCTION tulva_fin_pkg_cliente.limite_credito(p_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(c.limite_credito, 0) FROM tulva_fin.cliente c WHERE c.codigo_cliente = p_cliente
$$;

CREATE OR REPLACE FUNCTION tulva_fin_pkg_cliente.valor_debito(p_cliente numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT sum(tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber))
                     FROM tulva_fin.titulo_receber t WHERE t.codigo_cliente = p_cliente), 0)
       + coalesce((SELECT sum(tulva_fin_pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, CAST(current_date AS timestamp)))
                     FROM tulva_fin.cheque_pre ch WHERE ch.codigo_cliente = p_cliente), 0)
$$;

CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_pedido;

-- The due dates of an order's instalments: the condition's days after the delivery date, "dd/mm/yyyy"
-- joined by " - ".
CREATE OR REPLACE FUNCTION tulva_ven_pkg_pedido.vencimento_titulos(p_data_entrega timestamp, p_condicao numeric, p_empresa numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(CAST(p_data_entrega AS date) + CAST(pc.quantidade_dias AS integer), 'DD/MM/YYYY'), ' - '
                    ORDER BY pc.parcela)
    FROM tulva_ven.condicao_pagamento cp
    JOIN tulva_ven.parcela_condicao pc ON pc.codigo_condicao_pagamento = cp.codigo_condicao_pagamento
   WHERE cp.sequencial_condicao_pagamento = p_condicao AND p_data_entrega IS NOT NULL
$$;

ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS ativar_controle_anali_credito numeric;
ALTER TABLE tulva_fin.tipo_analise_credito ADD COLUMN IF NOT EXISTS supplier_logotipo bytea;

CREATE TABLE IF NOT EXISTS tulva_ven.permissao_analise_credito (
  codigo_empresa   numeric NOT NULL,
  usuario          varchar(30) NOT NULL,
  solicitar_credito numeric DEFAULT 0,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- The credit figures replicated from the head office, one row per refresh.
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_historico_limite_credito_rpl;
CREATE TABLE IF NOT EXISTS tulva_ven.historico_limite_credito_rpl (
  id_historico_limite_credito    numeric PRIMARY KEY,
  codigo_cliente                 numeric NOT NULL,
  data_atualizacao               timestamp,
  valor_credito_total            numeric,
  valor_debito_financeiro        numeric,
  valor_debito_pedidos_pendentes numeric,
  valor_debito_total             numeric,
  valor_disponivel               numeric,
  observacao_atualizacao         varchar(200),
  situacao_atualizacao           numeric
);

-- The refresh: the live figures written as the customer's newest history row, P_ATUALIZOU 1.
-- tulva.falha_atualiza_hist_credito = 'S' makes it fail (the tests' way of a head office that
-- does not answer).
CREATE OR REPLACE PROCEDURE tulva_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, INOUT p_atualizou numeric,
                                                                    p_empresa_local numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_credito numeric := tulva_fin_pkg_cliente.limite_credito(p_codigo_cliente);
  v_debito numeric := tulva_fin_pkg_cliente.valor_debito(p_codigo_cliente);
  v_pendentes numeric := tulva_fin_pkg_cliente.pedidos_pendentes(p_codigo_cliente, 0, 0);
BEGIN
  IF current_setting('tulva.falha_atualiza_hist_credito', true) = 'S' THEN
    RAISE EXCEPTION 'Matriz indisponível para a atualização do crédito do cliente %', p_codigo_cliente;
  END IF;
  INSERT INTO tulva_ven.historico_limite_credito_rpl (id_historico_limite_credito, codigo_cliente, data_atualizacao,
         valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes, valor_debito_total, valor_disponivel,
         observacao_atualizacao, situacao_atualizacao)
  VALUES (nextval('tulva_ven.sq_historico_limite_credito_rpl'), p_codigo_cliente, localtimestamp, v_credito, v_debito, v_pendentes,
          v_debito + v_pendentes, v_credito - v_debito - v_pendentes,
          'Atualizado em ' || to_char(localtimestamp, 'DD/MM/YYYY HH24:MI:SS'), 1);
  p_atualizou := 1;
END;
$$;
