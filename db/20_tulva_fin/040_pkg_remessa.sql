-- Stored routines the remittance queries call. The queries rely only on the results: a bank's
-- title number as text, a date text, a translated occurrence code, an amount, a flag.

-- TULVA_FIN.PKG_REMESSA --------------------------------------------------------------------------
CREATE SCHEMA tulva_fin_pkg_remessa;

-- The title's number at the bank (NUMERO_TITULO_<bank>) ----------------------------------------
-- Each function gives the number the bank's boleto rules print for the same title: the stored
-- number zero-filled to the bank's width followed by the bank's check digit, computed from the
-- agency, wallet and beneficiary it receives exactly as the boleto computes them, so that the
-- remittance and the printed boleto carry the same number. A null number gives null; "." (the
-- mark of a title without a number) counts as "0".
--
-- A number that cannot be sent refuses the remittance with SQLSTATE TVN01 and a message naming
-- the title (the optional last argument, the title's document number): a number longer than the
-- bank's width is never cut, and a character that is not a digit is never dropped.

-- Raises the refusal of a title's number.
CREATE FUNCTION tulva_fin_pkg_remessa.recusa_numero(p_motivo text, p_titulo text)
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RAISE EXCEPTION USING ERRCODE = 'TVN01',
    MESSAGE = 'O nosso número' || coalesce(' do título ' || p_titulo, '') || ' não pode ser enviado ao banco: '
              || p_motivo || '.';
END $$;

-- A field that enters the check digit, as the boleto takes it: trimmed, its last p_largura
-- characters, zeros on the left. Only digits may remain.
CREATE FUNCTION tulva_fin_pkg_remessa.campo(p_texto text, p_largura integer, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  t text := right(upper(btrim(coalesce(p_texto, ''), E' \t\n\r\f\v')), p_largura);
BEGIN
  IF t !~ '^[0-9]*$' THEN
    PERFORM tulva_fin_pkg_remessa.recusa_numero(format('"%s" não é um número', t), p_titulo);
  END IF;
  RETURN lpad(t, p_largura, '0');
END $$;

-- The stored number zero-filled to the bank's width. Zeros on the left beyond the width are
-- dropped; any other digit there refuses the number.
CREATE FUNCTION tulva_fin_pkg_remessa.numero(p_numero text, p_largura integer, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  t text := btrim(p_numero, E' \t\n\r\f\v');
BEGIN
  IF t IS NULL THEN
    RETURN NULL;
  ELSIF t = '.' THEN
    t := '0';
  ELSIF t !~ '^[0-9]*$' THEN
    PERFORM tulva_fin_pkg_remessa.recusa_numero(format('"%s" não é um número', t), p_titulo);
  ELSIF length(t) > p_largura AND ltrim(left(t, length(t) - p_largura), '0') <> '' THEN
    PERFORM tulva_fin_pkg_remessa.recusa_numero(
      format('"%s" passa de %s algarismos, o tamanho do número neste banco', t, p_largura), p_titulo);
  END IF;
  RETURN lpad(right(t, p_largura), p_largura, '0');
END $$;

-- Check digits over a text of digits (the callers pass only fields checked by campo/numero).

-- Weights 2, 1, 2 ... from the right, the digits of each product summed; 10 minus the sum
-- modulo 10, and 0 for 10.
CREATE FUNCTION tulva_fin_pkg_remessa.modulo10(p_digitos text)
RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  soma integer := 0;
  peso integer := 2;
  p integer;
BEGIN
  FOR i IN REVERSE length(p_digitos)..1 LOOP
    p := substr(p_digitos, i, 1)::integer * peso;
    soma := soma + p / 10 + p % 10;
    peso := 3 - peso;
  END LOOP;
  RETURN ((10 - soma % 10) % 10)::text;
END $$;

-- Weights 2, 3 ... base, then again from 2, from the right: the sum modulo 11.
CREATE FUNCTION tulva_fin_pkg_remessa.resto11(p_digitos text, p_base integer)
RETURNS integer LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  soma integer := 0;
  peso integer := 2;
BEGIN
  FOR i IN REVERSE length(p_digitos)..1 LOOP
    soma := soma + substr(p_digitos, i, 1)::integer * peso;
    peso := CASE WHEN peso >= p_base THEN 2 ELSE peso + 1 END;
  END LOOP;
  RETURN soma % 11;
END $$;

-- 11 minus the remainder, 0 for the remainders 0 and 1. The digits of these rules are looked up
-- by the remainder (0 to 10) in one expression, so that the server inlines the function into the
-- query that calls it, once per row of a remittance, and calls only resto11.
CREATE FUNCTION tulva_fin_pkg_remessa.modulo11(p_digitos text, p_base integer)
RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT ('{0,0,9,8,7,6,5,4,3,2,1}'::text[])[tulva_fin_pkg_remessa.resto11(p_digitos, p_base) + 1]
$$;

-- The P rule of banks 094, 237, 329 and 457: base 7, "0" for remainder 0, "P" for remainder 1.
CREATE FUNCTION tulva_fin_pkg_remessa.digito_regra_p(p_digitos text)
RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT ('{0,P,9,8,7,6,5,4,3,2,1}'::text[])[tulva_fin_pkg_remessa.resto11(p_digitos, 7) + 1]
$$;

-- Bank 422: base 9, "1" for remainder 0, "0" for remainder 1.
CREATE FUNCTION tulva_fin_pkg_remessa.modulo11_safra(p_digitos text)
RETURNS text LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT ('{1,0,9,8,7,6,5,4,3,2,1}'::text[])[tulva_fin_pkg_remessa.resto11(p_digitos, 9) + 1]
$$;

-- Bank 453: the digits weighted from the left by 0, 1, 9, 7, 3, 1, 9, 7, 3 ...; 10 minus the sum
-- modulo 10, and 0 for 10.
CREATE FUNCTION tulva_fin_pkg_remessa.modulo10_pesos_1973(p_digitos text)
RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  pesos constant integer[] := ARRAY[1, 9, 7, 3];
  soma integer := 0;
BEGIN
  FOR i IN 2..length(p_digitos) LOOP
    soma := soma + substr(p_digitos, i, 1)::integer * pesos[(i - 2) % 4 + 1];
  END LOOP;
  RETURN ((10 - soma % 10) % 10)::text;
END $$;

-- Bank 756: the 21 digits weighted from the left by 3, 1, 9, 7, 3 ...; 11 minus the sum
-- modulo 11, and 0 for the remainders 0 and 1.
CREATE FUNCTION tulva_fin_pkg_remessa.digito_sicoob(p_digitos text)
RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  pesos constant integer[] := ARRAY[3, 1, 9, 7];
  soma integer := 0;
  r integer;
BEGIN
  FOR i IN 1..length(p_digitos) LOOP
    soma := soma + substr(p_digitos, i, 1)::integer * pesos[(i - 1) % 4 + 1];
  END LOOP;
  r := soma % 11;
  RETURN CASE WHEN r > 1 THEN 11 - r ELSE 0 END::text;
END $$;

-- The number zero-filled to the width followed by its modulo 11 digit of the base.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_modulo11(p_numero text, p_largura integer, p_base integer, p_titulo text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT nn || tulva_fin_pkg_remessa.modulo11(nn, p_base) FROM tulva_fin_pkg_remessa.numero(p_numero, p_largura, p_titulo) nn
$$;

-- Bank 001: an agreement of exactly 7 characters travels inside a 17-digit number, any other
-- takes 11 digits; modulo 11 base 9.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_brasil(p_numero text, p_tamanho_convenio integer,
                                                          p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_modulo11(p_numero, CASE WHEN p_tamanho_convenio = 7 THEN 17 ELSE 11 END, 9, p_titulo)
$$;

-- Bank 104: the 17-digit number is the wallet's two digits (modality and issuer) followed by 15;
-- modulo 11 base 9 over all 17 (the query keeps the 15).
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_banco_cef(p_carteira text, p_numero text, p_cobrebemx numeric,
                                                             p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT nn || tulva_fin_pkg_remessa.modulo11(nn, 9)
    FROM (SELECT tulva_fin_pkg_remessa.campo(p_carteira, 2, p_titulo)
                 || tulva_fin_pkg_remessa.numero(p_numero, 15, p_titulo) AS nn) n
$$;

-- Banks 094 (10 digits), 237, 329 and 457 (11 digits): the P rule over the wallet's two digits
-- and the number.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_regra_p(p_carteira text, p_numero text, p_largura integer, p_titulo text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nn IS NOT NULL
              THEN nn || tulva_fin_pkg_remessa.digito_regra_p(tulva_fin_pkg_remessa.campo(p_carteira, 2, p_titulo) || nn) END
    FROM tulva_fin_pkg_remessa.numero(p_numero, p_largura, p_titulo) nn
$$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_bradesco(p_carteira text, p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_regra_p(p_carteira, p_numero, 11, p_titulo) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_qi_quata(p_carteira text, p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_regra_p(p_carteira, p_numero, 11, p_titulo) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_uy3(p_carteira text, p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_regra_p(p_carteira, p_numero, 11, p_titulo) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_finaxis(p_carteira text, p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_regra_p(p_carteira, p_numero, 10, p_titulo) $$;

-- Banks 212, 224, 246, 604 and 643: 10 digits and modulo 10 over agency (4), wallet (3) and
-- number.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_agencia_carteira(p_agencia text, p_carteira text, p_numero text, p_titulo text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nn IS NOT NULL
              THEN nn || tulva_fin_pkg_remessa.modulo10(tulva_fin_pkg_remessa.campo(p_agencia, 4, p_titulo)
                                                        || tulva_fin_pkg_remessa.campo(p_carteira, 3, p_titulo) || nn) END
    FROM tulva_fin_pkg_remessa.numero(p_numero, 10, p_titulo) nn
$$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_industrial(p_agencia text, p_carteira text, p_numero text,
                                                              p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_agencia_carteira(p_agencia, p_carteira, p_numero, p_titulo) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_abc_brasil(p_agencia text, p_carteira text, p_numero text,
                                                              p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_agencia_carteira(p_agencia, p_carteira, p_numero, p_titulo) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_original(p_agencia text, p_carteira text, p_numero text,
                                                            p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_agencia_carteira(p_agencia, p_carteira, p_numero, p_titulo) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_fibra(p_agencia text, p_carteira text, p_numero text,
                                                         p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_agencia_carteira(p_agencia, p_carteira, p_numero, p_titulo) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_pine(p_agencia text, p_carteira text, p_numero text,
                                                        p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_agencia_carteira(p_agencia, p_carteira, p_numero, p_titulo) $$;

-- Bank 653: 8 digits, modulo 10.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_voiter(p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT nn || tulva_fin_pkg_remessa.modulo10(nn) FROM tulva_fin_pkg_remessa.numero(p_numero, 8, p_titulo) nn
$$;

-- Bank 409: 10 digits, modulo 11 base 9.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_unibanco(p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_modulo11(p_numero, 10, 9, p_titulo) $$;

-- Bank 422: 8 digits and the bank's own modulo 11.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_safra(p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT nn || tulva_fin_pkg_remessa.modulo11_safra(nn) FROM tulva_fin_pkg_remessa.numero(p_numero, 8, p_titulo) nn
$$;

-- Bank 453: 7 digits; the digit is taken over the company's identification at the bank (its 14
-- digits: agency, contract type, contract number and digit) followed by the number.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_rural(p_identificacao text, p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nn IS NOT NULL
              THEN nn || tulva_fin_pkg_remessa.modulo10_pesos_1973(tulva_fin_pkg_remessa.campo(p_identificacao, 14, p_titulo) || nn) END
    FROM tulva_fin_pkg_remessa.numero(p_numero, 7, p_titulo) nn
$$;

-- Bank 745: 11 digits, modulo 11 base 9.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_citibank(p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_modulo11(p_numero, 11, 9, p_titulo) $$;

-- Bank 033: a stored number of more than 7 characters (blanks counted, as the boleto counts
-- them) takes 12 digits, any other 7; modulo 11 base 9.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_santander(p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_modulo11(p_numero, CASE WHEN length(p_numero) > 7 THEN 12 ELSE 7 END, 9, p_titulo)
$$;

-- Bank 399, registered collection: 10 digits, modulo 11 base 7.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_hsbc(p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero_modulo11(p_numero, 10, 7, p_titulo) $$;

-- Bank 748: 8 digits; modulo 11 base 9 over agency (4), post (2), beneficiary (5) and number.
-- The caller passes the account in place of a beneficiary code of zeros, as the boleto takes it.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_sicredi(p_agencia text, p_posto text, p_cedente text, p_numero text,
                                                           p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nn IS NOT NULL
              THEN nn || tulva_fin_pkg_remessa.modulo11(tulva_fin_pkg_remessa.campo(p_agencia, 4, p_titulo)
                                                        || tulva_fin_pkg_remessa.campo(p_posto, 2, p_titulo)
                                                        || tulva_fin_pkg_remessa.campo(p_cedente, 5, p_titulo) || nn, 9) END
    FROM tulva_fin_pkg_remessa.numero(p_numero, 8, p_titulo) nn
$$;

-- Bank 756: 7 digits; the bank's digit over agency (4), client (the beneficiary code and its
-- digit, 10) and number.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_sicoob(p_agencia text, p_cedente text, p_numero text,
                                                          p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nn IS NOT NULL
              THEN nn || tulva_fin_pkg_remessa.digito_sicoob(tulva_fin_pkg_remessa.campo(p_agencia, 4, p_titulo)
                                                             || tulva_fin_pkg_remessa.campo(p_cedente, 10, p_titulo) || nn) END
    FROM tulva_fin_pkg_remessa.numero(p_numero, 7, p_titulo) nn
$$;

-- Bank 021: 8 digits and two digits, the second over the number and the first.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_banestes(p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT nn || d1 || tulva_fin_pkg_remessa.modulo11(nn || d1, 10)
    FROM tulva_fin_pkg_remessa.numero(p_numero, 8, p_titulo) nn, tulva_fin_pkg_remessa.modulo11(nn, 9) d1
$$;

-- Bank 341: 8 digits, modulo 10 over agency (4), account (5), wallet (3) and number.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_itau(p_agencia text, p_conta text, p_carteira text, p_numero text,
                                                        p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nn IS NOT NULL
              THEN nn || tulva_fin_pkg_remessa.modulo10(tulva_fin_pkg_remessa.campo(p_agencia, 4, p_titulo)
                                                        || tulva_fin_pkg_remessa.campo(p_conta, 5, p_titulo)
                                                        || tulva_fin_pkg_remessa.campo(p_carteira, 3, p_titulo) || nn) END
    FROM tulva_fin_pkg_remessa.numero(p_numero, 8, p_titulo) nn
$$;

-- Kobold (factoring): the check digit of a title's number, from one text joining agency, account
-- (5 digits), wallet and number: Itaú's nosso-número input, so the digit is Itaú's published
-- modulo 10 over those digits, the digit numero_titulo_itau appends when the fields have Itaú's
-- widths. A character that is not a digit refuses the number. The firm's own routine lies outside
-- this system; the writer relies only on a short text to append.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_kobold(p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.modulo10(tulva_fin_pkg_remessa.campo(p_numero, length(btrim(p_numero, E' \t\n\r\f\v'))))
$$;

-- Bank 320 has no boleto rules here: 9 digits and modulo 11 base 9.
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_bicbanco(p_agencia text, p_numero text, p_titulo text DEFAULT NULL)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_modulo11(p_numero, 9, 9, p_titulo) $$;

-- The beneficiary code as the bank writes it: digits only, zero-filled to 20.
CREATE FUNCTION tulva_fin_pkg_remessa.formata_codigo_cedente(p_banco numeric, p_codigo text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT lpad(tulva.so_numero(p_codigo), 20, '0')
$$;

-- The remittance date of the header in the form the file's bank asks for: YYYYMMDD for Sicredi
-- (748), whose header takes the date in eight positions; DDMMYY for every other bank. STABLE as
-- to_char is, so that the planner can inline it into the remittance query instead of calling it
-- for every row.
CREATE FUNCTION tulva_fin_pkg_remessa.formata_data_remessa(p_banco numeric, p_data timestamp)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT to_char(p_data, CASE WHEN p_banco = 748 THEN 'YYYYMMDD' ELSE 'DDMMYY' END)
$$;

-- Partial reversals of a title: none are recorded here.
CREATE FUNCTION tulva_fin_pkg_remessa.valor_estorno_parcial(p_titulo numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT 0::numeric $$;

-- TULVA_FIN.PKG_INSTRUCAO_COBRANCA ---------------------------------------------------------------
CREATE SCHEMA tulva_fin_pkg_instrucao_cobranca;

-- The bank's occurrence code of an instruction kind ("REM" remittance, "RET" return); the
-- kind's own code, two digits, when the bank maps it to nothing.
CREATE FUNCTION tulva_fin_pkg_instrucao_cobranca.troca_instrucao_cobranca(p_banco numeric, p_codigo numeric, p_tipo text)
RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
  r text;
BEGIN
  SELECT CASE WHEN upper(p_tipo) = 'RET' THEN ib.codigo_instrucao_retorno ELSE ib.codigo_instrucao_remessa END
    INTO r
    FROM tulva_fin.instrucao_banco ib
   WHERE ib.codigo_banco = p_banco AND ib.codigo_instrucao_cobranca = p_codigo;
  RETURN coalesce(nullif(trim(r), ''), lpad(p_codigo::text, 2, '0'));
END $$;

-- TULVA_FIN.PKG_INSTRUCAO_TITULO ----------------------------------------------------------------
CREATE SCHEMA tulva_fin_pkg_instrucao_titulo;

-- Detaches instructions from their remittance: those listed under key 0 of the session's
-- selection, or every instruction of the given remittance. An instruction of a remittance
-- already sent stays where it is (the file at the bank holds it).
CREATE PROCEDURE tulva_fin_pkg_instrucao_titulo.remove_instrucao_remessa(p_remessa numeric DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE tulva_fin.instrucao_titulo i
     SET sequencial_remessa = NULL, sequencial_bordero = NULL
   WHERE (CASE WHEN p_remessa IS NULL
               THEN i.sequencial_instrucao_receber IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 0)
               ELSE i.sequencial_remessa = p_remessa END)
     AND i.sequencial_remessa IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM tulva_fin.remessa r
                      WHERE r.sequencial_remessa = i.sequencial_remessa AND r.data_envio IS NOT NULL);
END $$;

-- Abatements of a remittance --------------------------------------------------------------------
-- An abatement kind: CAMPO_MODIFICACAO "A" whose complement is an amount (TIPO_COMPLEMENTO "N").
-- When a title goes to the bank with an entry and abatements in the same remittance, the
-- abatements travel in the entry's record (VALOR_ABATIMENTO) and have no line of their own.

CREATE FUNCTION tulva_fin.e_abatimento(p_codigo numeric)
RETURNS boolean LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN EXISTS (SELECT 1 FROM tulva_fin.instrucao_cobranca ic
                  WHERE ic.codigo_instrucao_cobranca = p_codigo
                    AND ic.campo_modificacao = 'A' AND ic.tipo_complemento = 'N');
END $$;

-- Sum of the title's abatement complements in the remittance.
CREATE FUNCTION tulva_fin.valor_abatimento_remessa(p_remessa numeric, p_titulo numeric, p_instrucao numeric, p_codigo numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  v numeric;
BEGIN
  SELECT sum(CASE WHEN i.complemento ~ '^\s*[0-9]+([.,][0-9]+)?\s*$'
                  THEN replace(trim(i.complemento), ',', '.')::numeric ELSE 0 END)
    INTO v
    FROM tulva_fin.instrucao_titulo i
   WHERE i.sequencial_remessa = p_remessa AND i.sequencial_titulo_receber = p_titulo
     AND tulva_fin.e_abatimento(i.codigo_instrucao_cobranca);
  RETURN coalesce(v, 0);
END $$;

-- 1 when every instruction of the title in the remittance is an abatement, else 0.
CREATE FUNCTION tulva_fin.apenas_instrucao_abatimento(p_remessa numeric, p_titulo numeric, p_codigo numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN CASE WHEN EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo i
                            WHERE i.sequencial_remessa = p_remessa AND i.sequencial_titulo_receber = p_titulo
                              AND NOT tulva_fin.e_abatimento(i.codigo_instrucao_cobranca))
              THEN 0 ELSE 1 END;
END $$;

-- 1 when the instruction is an abatement carried by another instruction of the same title in
-- the remittance (so it makes no line of its own), else 0.
CREATE FUNCTION tulva_fin.possue_instrucao_remessa(p_remessa numeric, p_titulo numeric, p_codigo numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN CASE WHEN tulva_fin.e_abatimento(p_codigo)
                   AND tulva_fin.apenas_instrucao_abatimento(p_remessa, p_titulo, p_codigo) = 0
              THEN 1 ELSE 0 END;
END $$;

-- The title's instalment as three digits ("001").
CREATE FUNCTION tulva_fin.parcela(p_titulo numeric)
RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
  p numeric;
BEGIN
  SELECT t.parcela INTO p FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
  RETURN lpad(coalesce(trunc(p), 1)::text, 3, '0');
END $$;

-- The open value of a title (VALOR_ABERTO and its rule) is in 350_titulos_receber.sql.
