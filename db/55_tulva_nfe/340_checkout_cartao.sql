-- The card checkout's payment links (src/integrations/checkout/): what an order's link, its
-- pre-authorised amount and the notice of the link to the customer read and write.

-- The order's link: its short address, the raise of the pre-authorised amount as last refreshed
-- from its collection species, and when the checkout last changed it.
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS url_link                   varchar(400),
  ADD COLUMN IF NOT EXISTS perc_acresc_pre_autorizado numeric(7,4),
  ADD COLUMN IF NOT EXISTS data_alteracao             timestamp(0);
-- A collection species paid through the checkout: its API in the integration registry, the raise
-- (percent) of the amount pre-authorised over the order's value, and the text of the link's notice.
ALTER TABLE tulva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS prec_acresc_pre_autorizado numeric(7,4),
  ADD COLUMN IF NOT EXISTS id_integracao_api          numeric,
  ADD COLUMN IF NOT EXISTS id_auto_texto_integracao   numeric;
-- A product's packing kind ("L" weighed loose: its line in a link's description shows the weight
-- weighed).
ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS embalagem varchar(1);

-- TULVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO, stand-in: the order takes its collection
-- species' current raise (none: 0). The checkout calls it on its own connection, where it is
-- committed at once.
CREATE OR REPLACE PROCEDURE tulva_ven_pkg_pedido.atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE tulva_ven.pedido p
     SET perc_acresc_pre_autorizado = coalesce((SELECT e.prec_acresc_pre_autorizado FROM tulva_fin.especie_cobranca e
                                                 WHERE e.id_especie_cobranca = p.id_especie_cobranca), 0)
   WHERE p.sequencial_pedido = p_sequencial_pedido;
END;
$$;

-- TULVA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO, stand-in: the amount to pre-authorise, the
-- order's value (its items' values, TULVA_VEN.VALOR_ITEM_PEDIDO) raised by the percentage
-- ATUALIZA_PERC_PRE_AUTORIZACAO last set, to cents (halves away from zero). Null for an order
-- without items.
CREATE OR REPLACE FUNCTION tulva_ven_pkg_pedido.busca_valor_pre_autorizacao(p_sequencial_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(sum(tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida,
                                               coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida), i.quantidade,
                                               i.quantidade_peso, i.quantidade_expedido, i.peso_medio, pr.peso_liquido,
                                               i.valor_unitario))
               * (1 + coalesce(max(p.perc_acresc_pre_autorizado), 0) / 100), 2)
    FROM tulva_ven.pedido p
    JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE p.sequencial_pedido = p_sequencial_pedido
$$;

-- TULVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO, stand-in: the notice of the payment link
-- queued for the customer (TULVA.NOTIFICACAO, e-mail) from the text of the order's collection
-- species, its "[PEDIDO]" the order's number and "[LINK]" the link's short address in subject
-- and message. A species without a text, or a customer without an e-mail, queues nothing: the
-- link is recorded all the same.
CREATE OR REPLACE PROCEDURE tulva_ven_pkg_pedido.inserir_notificacao_link_pgto(p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  SELECT p.numero_pedido, p.url_link, p.codigo_empresa, c.email, t.id_processo_notificacao, t.assunto, t.texto,
         e.id_auto_texto_integracao
    INTO r
    FROM tulva_ven.pedido p
    JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
    LEFT JOIN tulva.auto_texto t ON t.id_auto_texto = e.id_auto_texto_integracao
    LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
   WHERE p.sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND OR r.id_auto_texto_integracao IS NULL OR coalesce(trim(r.email), '') = '' THEN
    RETURN;
  END IF;
  INSERT INTO tulva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo,
                                 destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)
  VALUES (nextval('tulva.sq_notificacao'), r.id_processo_notificacao, localtimestamp(0), session_user, 'E',
          trim(r.email),
          replace(replace(r.assunto, '[PEDIDO]', r.numero_pedido::text), '[LINK]', coalesce(r.url_link, '')),
          replace(replace(r.texto, '[PEDIDO]', r.numero_pedido::text), '[LINK]', coalesce(r.url_link, '')),
          0, 'PEDIDO', p_sequencial_pedido::text, r.codigo_empresa);
END;
$$;

-- An order's weight and product lines as its payment link describes them. The weight (PESO):
-- per item, once shipped its weighed weight (its quantity while it has none), else sold by unit
-- ("U") its quantity times the average weight (its stock's, else the product's net weight, else
-- 0), else its quantity. A line: the product's first 20 characters padded to 20, " - ", its
-- weight with three decimals (shipped and packed "L": its weighed weight, else its quantity; any
-- other by unit: quantity times the average weight; else its quantity), "(KG) - ", its value
-- (TULVA_VEN.VALOR_ITEM_PEDIDO) as a currency field 21 characters wide: a blank for the sign, ten
-- for "R$" and the blanks before it, ten for the amount (so 1.234,50 reads 11 blanks, "R$1.234,50"),
-- and "|"; the lines joined by ",", cut to 512 characters, "|," read "|". The cut falls where the
-- fixed widths put it. Group "." and decimal "," whatever the server's locale.
CREATE OR REPLACE FUNCTION tulva_ven.numero_checkout(p_valor numeric, p_mascara text)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT translate(to_char(p_valor, p_mascara), ',.', '.,')
$$;
CREATE OR REPLACE FUNCTION tulva_ven.itens_link_checkout(p_sequencial_pedido numeric,
                                                         OUT peso numeric, OUT descricao_produtos text)
LANGUAGE sql STABLE AS $$
  WITH itens AS (
    SELECT i.sequencial_item_pedido, pr.descricao,
           CASE WHEN i.expedido = 1 THEN coalesce(nullif(i.quantidade_peso, 0), i.quantidade)
                WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * coalesce(nullif(i.peso_medio, 0), pr.peso_liquido, 0)
                ELSE i.quantidade END AS peso,
           CASE WHEN i.expedido = 1 AND pr.embalagem = 'L' THEN coalesce(nullif(i.quantidade_peso, 0), i.quantidade)
                WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * coalesce(nullif(i.peso_medio, 0), pr.peso_liquido, 0)
                ELSE i.quantidade END AS peso_linha,
           tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida,
                                       coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida), i.quantidade,
                                       i.quantidade_peso, i.quantidade_expedido, i.peso_medio, pr.peso_liquido,
                                       i.valor_unitario) AS valor
      FROM tulva_ven.item_pedido i
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
     WHERE i.sequencial_pedido = p_sequencial_pedido)
  SELECT coalesce(sum(peso), 0),
         replace(substr(string_agg(rpad(substr(coalesce(descricao, ''), 1, 20), 20) || ' - '
                                   || tulva_ven.numero_checkout(peso_linha, '9,999.000') || '(KG) - '
                                   || lpad('R$' || ltrim(tulva_ven.numero_checkout(round(valor, 2), '999,999.00')), 21) || '|',
                                   ',' ORDER BY sequencial_item_pedido), 1, 512), '|,', '|')
    FROM itens
$$;
