-- An outgoing item as billed, one rule each for the notes' texts and the layouts that print them:
-- its billed quantity (its units for a unit item 'U', its weight for an item without a unit of
-- its own, else its quantity) and its unit value net of its discount (a percentage). Plain
-- expressions, inlined into the statements that call them.
CREATE OR REPLACE FUNCTION tulva_ven.quantidade_faturada(p_tipo_unidade varchar, p_unidade varchar, p_quantidade numeric,
                                                         p_peso numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_tipo_unidade = 'U' THEN p_quantidade
              WHEN p_unidade IS NULL THEN p_peso
              ELSE p_quantidade END
$$;

CREATE OR REPLACE FUNCTION tulva_ven.valor_unitario_liquido(p_valor numeric, p_desconto numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT p_valor - p_valor * coalesce(p_desconto, 0) / 100
$$;
