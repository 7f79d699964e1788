-- TULVA.EXTENSO: an amount of money in Portuguese words, as printed on duplicatas and receipts:
-- "mil duzentos e trinta e quatro reais e cinco centavos". The same words as the programs'
-- own amount in words: rounded to cents, "menos" before a negative amount, "de reais" after a
-- round million or more, "zero reais" for nothing. Null stays Null; a quadrillion reais or more
-- is refused.

-- 1 to 999 in words.
CREATE FUNCTION tulva.extenso_ate_999(p_n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades constant text[] := ARRAY['um', 'dois', 'três', 'quatro', 'cinco', 'seis', 'sete', 'oito', 'nove', 'dez',
                                    'onze', 'doze', 'treze', 'quatorze', 'quinze', 'dezesseis', 'dezessete',
                                    'dezoito', 'dezenove'];
  dezenas constant text[] := ARRAY['dez', 'vinte', 'trinta', 'quarenta', 'cinquenta', 'sessenta', 'setenta',
                                   'oitenta', 'noventa'];
  centenas constant text[] := ARRAY['cento', 'duzentos', 'trezentos', 'quatrocentos', 'quinhentos', 'seiscentos',
                                    'setecentos', 'oitocentos', 'novecentos'];
  partes text[] := '{}';
  resto integer := p_n % 100;
BEGIN
  IF p_n = 100 THEN
    RETURN 'cem';
  END IF;
  IF p_n >= 100 THEN
    partes := partes || centenas[p_n / 100];
  END IF;
  IF resto >= 20 THEN
    partes := partes || dezenas[resto / 10];
    IF resto % 10 > 0 THEN
      partes := partes || unidades[resto % 10];
    END IF;
  ELSIF resto > 0 THEN
    partes := partes || unidades[resto];
  END IF;
  RETURN array_to_string(partes, ' e ');
END
$$;

-- A whole number in words, groups of three digits with the Brazilian scale words. The last
-- group joins with "e" when it is below a hundred or a round hundred ("mil e cem", "dois mil e
-- cinco"), otherwise with a blank ("mil duzentos e dez").
CREATE FUNCTION tulva.extenso_inteiro(p_n bigint) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  singular constant text[] := ARRAY['mil', 'milhão', 'bilhão', 'trilhão'];
  plural constant text[] := ARRAY['mil', 'milhões', 'bilhões', 'trilhões'];
  grupos integer[] := '{}';   -- lowest first
  resto bigint := p_n;
  menor integer;               -- position of the lowest group that is not zero
  partes text[] := '{}';
  g integer;
  texto text;
BEGIN
  WHILE resto > 0 LOOP
    grupos := grupos || (resto % 1000)::integer;
    resto := resto / 1000;
  END LOOP;
  FOR i IN 1 .. coalesce(array_length(grupos, 1), 0) LOOP
    IF grupos[i] > 0 THEN
      menor := i;
      EXIT;
    END IF;
  END LOOP;
  FOR i IN REVERSE coalesce(array_length(grupos, 1), 0) .. 1 LOOP
    g := grupos[i];
    CONTINUE WHEN g = 0;
    IF i = 2 AND g = 1 THEN
      texto := 'mil';
    ELSIF i = 1 THEN
      texto := tulva.extenso_ate_999(g);
    ELSE
      texto := tulva.extenso_ate_999(g) || ' ' || CASE WHEN g = 1 THEN singular[i - 1] ELSE plural[i - 1] END;
    END IF;
    IF cardinality(partes) > 0 AND i = menor AND (g < 100 OR g % 100 = 0) THEN
      partes := partes || 'e'::text;
    END IF;
    partes := partes || texto;
  END LOOP;
  RETURN array_to_string(partes, ' ');
END
$$;

CREATE FUNCTION tulva.extenso(p_valor numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  total numeric := round(abs(p_valor) * 100);
  reais bigint;
  centavos integer;
  partes text[] := '{}';
  texto text;
BEGIN
  IF p_valor IS NULL THEN
    RETURN NULL;
  END IF;
  IF total >= 1e17 THEN
    RAISE EXCEPTION 'Valor grande demais para extenso';
  END IF;
  reais := trunc(total / 100)::bigint;
  centavos := (total % 100)::integer;
  IF reais > 0 THEN
    texto := tulva.extenso_inteiro(reais);
    -- "um milhão de reais", "dois bilhões de reais": a round scale word takes "de".
    IF reais >= 1000000 AND reais % 1000000 = 0 THEN
      texto := texto || ' de reais';
    ELSIF reais = 1 THEN
      texto := texto || ' real';
    ELSE
      texto := texto || ' reais';
    END IF;
    partes := partes || texto;
  END IF;
  IF centavos > 0 THEN
    partes := partes || (tulva.extenso_ate_999(centavos) || CASE WHEN centavos = 1 THEN ' centavo' ELSE ' centavos' END);
  END IF;
  IF cardinality(partes) = 0 THEN
    RETURN 'zero reais';
  END IF;
  texto := array_to_string(partes, ' e ');
  IF p_valor < 0 THEN
    texto := 'menos ' || texto;
  END IF;
  RETURN texto;
END
$$;
