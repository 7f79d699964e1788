-- TULVA.EXTENSO_ESPANHOL and TULVA.EXTENSO_INGLES: an amount in Spanish and in English words,
-- upper case, as the note layouts of companies selling abroad print it.
--
-- Spanish names the currency from its row in TULVA_FIN.INDICE: DESCRICAO upper-cased, its first
-- word in the Spanish plural after any amount but one ("UN DÓLAR", "DOS DÓLARES"), "DE" after a
-- round million or more ("UN MILLÓN DE GUARANÍES"). A currency whose mask (MASCARA) shows no
-- decimals is written in whole units, rounded; any other in units and cents ("CON CINCUENTA
-- CENTAVOS"). The scale is the long one: "MIL MILLONES" is 10^9, "UN BILLÓN" 10^12. "UN" and
-- "VEINTIÚN" stand before a noun ("VEINTIÚN MIL", "TREINTA Y UN DÓLARES"); without a currency row
-- the amount ends in "UNO".
-- English has no currency: the whole number, then "AND" and the cents ("ONE THOUSAND TWO HUNDRED
-- THIRTY-FOUR AND FIFTY-SIX CENTS"), short scale.
-- Both write "MENOS"/"MINUS" before an amount below zero, keep Null as Null and refuse a
-- quadrillion or more, as TULVA.EXTENSO does.

-- 1 to 999 in Spanish; p_apocope gives "UN" for a final one ("VEINTIÚN", "CIENTO UN").
CREATE FUNCTION tulva.extenso_espanhol_ate_999(p_n integer, p_apocope boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades constant text[] := ARRAY['UNO', 'DOS', 'TRES', 'CUATRO', 'CINCO', 'SEIS', 'SIETE', 'OCHO', 'NUEVE',
                                    'DIEZ', 'ONCE', 'DOCE', 'TRECE', 'CATORCE', 'QUINCE', 'DIECISÉIS', 'DIECISIETE',
                                    'DIECIOCHO', 'DIECINUEVE', 'VEINTE', 'VEINTIUNO', 'VEINTIDÓS', 'VEINTITRÉS',
                                    'VEINTICUATRO', 'VEINTICINCO', 'VEINTISÉIS', 'VEINTISIETE', 'VEINTIOCHO',
                                    'VEINTINUEVE'];
  -- From thirty: tens joined to the unit with "Y".
  decenas constant text[] := ARRAY['TREINTA', 'CUARENTA', 'CINCUENTA', 'SESENTA', 'SETENTA', 'OCHENTA', 'NOVENTA'];
  centenas constant text[] := ARRAY['CIENTO', 'DOSCIENTOS', 'TRESCIENTOS', 'CUATROCIENTOS', 'QUINIENTOS',
                                    'SEISCIENTOS', 'SETECIENTOS', 'OCHOCIENTOS', 'NOVECIENTOS'];
  partes text[] := '{}';
  resto integer := p_n % 100;
  unidade integer := p_n % 10;
BEGIN
  IF p_n = 100 THEN
    RETURN 'CIEN';
  END IF;
  IF p_n >= 100 THEN
    partes := partes || centenas[p_n / 100];
  END IF;
  IF resto >= 30 THEN
    partes := partes || (decenas[resto / 10 - 2] || CASE
      WHEN unidade = 0 THEN ''
      WHEN unidade = 1 AND p_apocope THEN ' Y UN'
      ELSE ' Y ' || unidades[unidade] END);
  ELSIF resto = 1 AND p_apocope THEN
    partes := partes || 'UN'::text;
  ELSIF resto = 21 AND p_apocope THEN
    partes := partes || 'VEINTIÚN'::text;
  ELSIF resto > 0 THEN
    partes := partes || unidades[resto];
  END IF;
  RETURN array_to_string(partes, ' ');
END
$$;

-- 1 to 999 999 in Spanish: a thousand alone is "MIL", never "UN MIL".
CREATE FUNCTION tulva.extenso_espanhol_ate_999999(p_n integer, p_apocope boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  milhares integer := p_n / 1000;
  resto integer := p_n % 1000;
  partes text[] := '{}';
BEGIN
  IF milhares = 1 THEN
    partes := partes || 'MIL'::text;
  ELSIF milhares > 1 THEN
    partes := partes || (tulva.extenso_espanhol_ate_999(milhares, true) || ' MIL');
  END IF;
  IF resto > 0 THEN
    partes := partes || tulva.extenso_espanhol_ate_999(resto, p_apocope);
  END IF;
  RETURN array_to_string(partes, ' ');
END
$$;

-- A whole number below 10^15 in Spanish, "CERO" for none.
CREATE FUNCTION tulva.extenso_espanhol_inteiro(p_n bigint, p_apocope boolean) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  bilhoes integer := (p_n / 1000000000000)::integer;
  milhoes integer := (p_n / 1000000 % 1000000)::integer;
  resto integer := (p_n % 1000000)::integer;
  partes text[] := '{}';
BEGIN
  IF p_n = 0 THEN
    RETURN 'CERO';
  END IF;
  IF bilhoes = 1 THEN
    partes := partes || 'UN BILLÓN'::text;
  ELSIF bilhoes > 1 THEN
    partes := partes || (tulva.extenso_espanhol_ate_999999(bilhoes, true) || ' BILLONES');
  END IF;
  IF milhoes = 1 THEN
    partes := partes || 'UN MILLÓN'::text;
  ELSIF milhoes > 1 THEN
    partes := partes || (tulva.extenso_espanhol_ate_999999(milhoes, true) || ' MILLONES');
  END IF;
  IF resto > 0 THEN
    partes := partes || tulva.extenso_espanhol_ate_999999(resto, p_apocope);
  END IF;
  RETURN array_to_string(partes, ' ');
END
$$;

-- The Spanish plural of a currency's name, on its first word: a vowel takes "S" ("EUROS"),
-- a stressed "Í" or "Ú" and a consonant take "ES" ("GUARANÍES", "DÓLARES", "REALES"), "Z" becomes
-- "CES"; a name already ending in "S" or "X" stays.
CREATE FUNCTION tulva.extenso_espanhol_plural(p_nome text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  palavra text := split_part(p_nome, ' ', 1);
  resto text := substr(p_nome, length(palavra) + 1);
  fim text := right(palavra, 1);
BEGIN
  IF palavra = '' OR fim IN ('S', 'X') THEN
    RETURN p_nome;
  ELSIF fim = 'Z' THEN
    palavra := left(palavra, -1) || 'CES';
  ELSIF fim IN ('A', 'E', 'I', 'O', 'U', 'Á', 'É', 'Ó') THEN
    palavra := palavra || 'S';
  ELSE
    palavra := palavra || 'ES';
  END IF;
  RETURN palavra || resto;
END
$$;

CREATE FUNCTION tulva.extenso_espanhol(p_valor numeric, p_indice numeric) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  moeda text;           -- the currency's name, upper case; null without an index row
  mascara text;
  com_centavos boolean := true;
  total numeric;
  inteiro bigint;
  centavos integer;
  partes text[] := '{}';
  texto text;
BEGIN
  IF p_valor IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT nullif(trim(i.descricao), ''), nullif(trim(i.mascara), '') INTO moeda, mascara
    FROM tulva_fin.indice i
   WHERE i.codigo_indice = p_indice;
  -- upper() leaves accented letters alone under a C character type: those of the names are
  -- raised here.
  moeda := translate(upper(moeda), 'áàâãäéèêëíìîïóòôõöúùûüñç', 'ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÑÇ');
  -- The display mask's first section ("#,##0" or ",0.00"): decimals only after a point; a
  -- currency without a mask has cents.
  IF mascara IS NOT NULL AND position('.' IN split_part(mascara, ';', 1)) = 0 THEN
    com_centavos := false;
  END IF;
  total := CASE WHEN com_centavos THEN round(abs(p_valor) * 100) ELSE round(abs(p_valor)) * 100 END;
  IF total >= 1e17 THEN
    RAISE EXCEPTION 'Valor grande demais para extenso';
  END IF;
  inteiro := trunc(total / 100)::bigint;
  centavos := (total % 100)::integer;
  IF inteiro > 0 OR centavos = 0 THEN
    texto := tulva.extenso_espanhol_inteiro(inteiro, moeda IS NOT NULL);
    IF moeda IS NOT NULL THEN
      texto := texto || CASE
        WHEN inteiro = 1 THEN ' ' || moeda
        WHEN inteiro >= 1000000 AND inteiro % 1000000 = 0 THEN ' DE ' || tulva.extenso_espanhol_plural(moeda)
        ELSE ' ' || tulva.extenso_espanhol_plural(moeda) END;
    END IF;
    partes := partes || texto;
  END IF;
  IF centavos > 0 THEN
    partes := partes || (tulva.extenso_espanhol_ate_999(centavos, true) || CASE WHEN centavos = 1 THEN ' CENTAVO' ELSE ' CENTAVOS' END);
  END IF;
  texto := array_to_string(partes, ' CON ');
  IF p_valor < 0 AND total > 0 THEN
    texto := 'MENOS ' || texto;
  END IF;
  RETURN texto;
END
$$;

-- 1 to 999 in English: "TWENTY-ONE", "ONE HUNDRED FIVE".
CREATE FUNCTION tulva.extenso_ingles_ate_999(p_n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades constant text[] := ARRAY['ONE', 'TWO', 'THREE', 'FOUR', 'FIVE', 'SIX', 'SEVEN', 'EIGHT', 'NINE', 'TEN',
                                    'ELEVEN', 'TWELVE', 'THIRTEEN', 'FOURTEEN', 'FIFTEEN', 'SIXTEEN', 'SEVENTEEN',
                                    'EIGHTEEN', 'NINETEEN'];
  dezenas constant text[] := ARRAY['TWENTY', 'THIRTY', 'FORTY', 'FIFTY', 'SIXTY', 'SEVENTY', 'EIGHTY', 'NINETY'];
  partes text[] := '{}';
  resto integer := p_n % 100;
BEGIN
  IF p_n >= 100 THEN
    partes := partes || (unidades[p_n / 100] || ' HUNDRED');
  END IF;
  IF resto >= 20 THEN
    partes := partes || (dezenas[resto / 10 - 1] || CASE WHEN resto % 10 > 0 THEN '-' || unidades[resto % 10] ELSE '' END);
  ELSIF resto > 0 THEN
    partes := partes || unidades[resto];
  END IF;
  RETURN array_to_string(partes, ' ');
END
$$;

-- A whole number below 10^15 in English, "ZERO" for none.
CREATE FUNCTION tulva.extenso_ingles_inteiro(p_n bigint) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  escala constant text[] := ARRAY['', ' THOUSAND', ' MILLION', ' BILLION', ' TRILLION'];
  resto bigint := p_n;
  grupo integer;
  partes text[] := '{}';
BEGIN
  IF p_n = 0 THEN
    RETURN 'ZERO';
  END IF;
  FOR i IN 1 .. 5 LOOP
    grupo := (resto % 1000)::integer;
    IF grupo > 0 THEN
      partes := (tulva.extenso_ingles_ate_999(grupo) || escala[i]) || partes;
    END IF;
    resto := resto / 1000;
  END LOOP;
  RETURN array_to_string(partes, ' ');
END
$$;

CREATE FUNCTION tulva.extenso_ingles(p_valor numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  total numeric := round(abs(p_valor) * 100);
  inteiro bigint;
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
  inteiro := trunc(total / 100)::bigint;
  centavos := (total % 100)::integer;
  IF inteiro > 0 OR centavos = 0 THEN
    partes := partes || tulva.extenso_ingles_inteiro(inteiro);
  END IF;
  IF centavos > 0 THEN
    partes := partes || (tulva.extenso_ingles_ate_999(centavos) || CASE WHEN centavos = 1 THEN ' CENT' ELSE ' CENTS' END);
  END IF;
  texto := array_to_string(partes, ' AND ');
  IF p_valor < 0 AND total > 0 THEN
    texto := 'MINUS ' || texto;
  END IF;
  RETURN texto;
END
$$;
