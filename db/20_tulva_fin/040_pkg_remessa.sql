-- Stored routines the remittance queries call. The queries rely only on the results: a bank's
-- title number as text, a date text, a translated occurrence code, an amount, a flag.

-- TULVA_FIN.PKG_REMESSA --------------------------------------------------------------------------
CREATE SCHEMA tulva_fin_pkg_remessa;

-- Modulo 11 with weights 2..base from the right; rests 0 and 1 give "0" unless said otherwise.
CREATE FUNCTION tulva_fin_pkg_remessa.modulo11(p_numero text, p_base integer, p_resto1 text DEFAULT '0')
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  soma integer := 0;
  peso integer := 2;
  resto integer;
BEGIN
  FOR i IN REVERSE length(p_numero)..1 LOOP
    soma := soma + substr(p_numero, i, 1)::integer * peso;
    peso := CASE WHEN peso = p_base THEN 2 ELSE peso + 1 END;
  END LOOP;
  resto := soma % 11;
  RETURN CASE WHEN resto = 0 THEN '0' WHEN resto = 1 THEN p_resto1 ELSE (11 - resto)::text END;
END $$;

-- The title number zero-filled to the width, digits only.
CREATE FUNCTION tulva_fin_pkg_remessa.numero(p_numero text, p_largura integer)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT lpad(coalesce(nullif(tulva.so_numero(p_numero), ''), '0'), p_largura, '0')
$$;

-- Bradesco family: 11 digits and the digit of wallet (2 digits) + number, base 7, rest 1 = "P".
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_bradesco(p_carteira text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_numero IS NULL THEN NULL ELSE
         tulva_fin_pkg_remessa.numero(p_numero, 11)
         || tulva_fin_pkg_remessa.modulo11(tulva_fin_pkg_remessa.numero(p_carteira, 2)
                                           || tulva_fin_pkg_remessa.numero(p_numero, 11), 7, 'P') END
$$;

-- Banks whose number is the zero-filled number and a modulo 11 digit (base 9).
CREATE FUNCTION tulva_fin_pkg_remessa.numero_com_digito(p_numero text, p_largura integer)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero(p_numero, p_largura)
         || tulva_fin_pkg_remessa.modulo11(tulva_fin_pkg_remessa.numero(p_numero, p_largura), 9)
$$;

CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_brasil(p_numero text, p_tamanho_convenio integer)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_tamanho_convenio >= 7 THEN tulva_fin_pkg_remessa.numero(p_numero, 17 - p_tamanho_convenio)
              ELSE tulva_fin_pkg_remessa.numero_com_digito(p_numero, 11) END
$$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_banco_cef(p_carteira text, p_numero text, p_cobrebemx numeric)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT tulva_fin_pkg_remessa.numero(p_carteira, 2) || tulva_fin_pkg_remessa.numero_com_digito(p_numero, 15)
$$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_qi_quata(p_carteira text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_titulo_bradesco(p_carteira, p_numero) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_uy3(p_carteira text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_titulo_bradesco(p_carteira, p_numero) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_finaxis(p_carteira text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_titulo_bradesco(p_carteira, p_numero) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_industrial(p_agencia text, p_carteira text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 10) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_voiter(p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 10) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_abc_brasil(p_agencia text, p_carteira text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 10) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_original(p_agencia text, p_carteira text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 10) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_fibra(p_agencia text, p_carteira text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 10) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_bicbanco(p_agencia text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 9) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_unibanco(p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 10) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_safra(p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 8) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_rural(p_identificacao text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 7) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_citibank(p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 11) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_santander(p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 12) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_hsbc(p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 10) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_sicredi(p_agencia text, p_posto text, p_cedente text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 8) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_sicoob(p_agencia text, p_cedente text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 7) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_pine(p_agencia text, p_carteira text, p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 10) $$;
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_banestes(p_numero text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT tulva_fin_pkg_remessa.numero_com_digito(p_numero, 8) $$;
-- Itaú: agency, account, wallet and number, modulo 10 (weights 2, 1 from the right).
CREATE FUNCTION tulva_fin_pkg_remessa.numero_titulo_itau(p_agencia text, p_conta text, p_carteira text, p_numero text)
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  base text := tulva_fin_pkg_remessa.numero(p_agencia, 4) || tulva_fin_pkg_remessa.numero(p_conta, 5)
               || tulva_fin_pkg_remessa.numero(p_carteira, 3) || tulva_fin_pkg_remessa.numero(p_numero, 8);
  soma integer := 0;
  peso integer := 2;
  p integer;
BEGIN
  IF p_numero IS NULL THEN RETURN NULL; END IF;
  FOR i IN REVERSE length(base)..1 LOOP
    p := substr(base, i, 1)::integer * peso;
    soma := soma + p / 10 + p % 10;
    peso := 3 - peso;
  END LOOP;
  RETURN tulva_fin_pkg_remessa.numero(p_numero, 8) || ((10 - soma % 10) % 10)::text;
END $$;

-- The beneficiary code as the bank writes it: digits only, zero-filled to 20.
CREATE FUNCTION tulva_fin_pkg_remessa.formata_codigo_cedente(p_banco numeric, p_codigo text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT lpad(tulva.so_numero(p_codigo), 20, '0')
$$;

-- The remittance date of the header: DDMMYY. STABLE as to_char is, so that the planner can
-- inline it into the remittance query instead of calling it for every row.
CREATE FUNCTION tulva_fin_pkg_remessa.formata_data_remessa(p_banco numeric, p_data timestamp)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT to_char(p_data, 'DDMMYY')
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

-- TULVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO: what is still owed: nothing once settled, else the
-- value less its abatement.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_aberto(p_titulo numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  v numeric;
BEGIN
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0 ELSE t.valor - coalesce(t.abatimento, 0) END
    INTO v FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
  RETURN coalesce(v, 0);
END $$;
