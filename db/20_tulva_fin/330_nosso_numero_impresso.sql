-- The nosso número as the boleto of a title shows it, for the bank of a return: the bank's own
-- number when the bank prints the boleto (wallet IMPRIME_BOLETO 0), the number the company printed
-- (the remittance road's functions) when the company prints it (1), none otherwise.
CREATE FUNCTION tulva_fin.nosso_numero_impresso(p_banco numeric, p_titulo numeric)
RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
  r record;
  numero text;
  carteira text;
BEGIN
  SELECT t.numero_titulo_banco, t.codigo_banco AS banco_titulo, ca.imprime_boleto, ca.carteira_impressao,
         ca.variacao, nullif(trim(ca.carteira_remessa), '') AS carteira_remessa, cc.codigo_empresa_banco,
         cc.utiliza_cobrebemx, cc.identificacao_empresa_cobranca, cc.posto_agencia,
         coalesce(cc.codigo_cedente, cc.numero_conta) AS cedente, ag.codigo_agencia
    INTO r
    FROM tulva_fin.titulo_receber t
    JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
    JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
    JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
    JOIN tulva_fin.carteira ca ON ca.codigo_carteira = ec.codigo_carteira
   WHERE t.sequencial_titulo_receber = p_titulo;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  numero := r.numero_titulo_banco;
  IF r.imprime_boleto = 0 THEN
    RETURN CASE WHEN numero IS NULL OR numero = '.' THEN '0' ELSE numero END;
  ELSIF r.imprime_boleto IS DISTINCT FROM 1 THEN
    RETURN NULL;
  END IF;
  carteira := coalesce(r.carteira_remessa, r.carteira_impressao);
  -- A stored number the bank's functions refuse (longer than the bank's width, not a number)
  -- was never printed on a boleto: it matches nothing.
  RETURN CASE
    WHEN p_banco = 1 THEN tulva_fin_pkg_remessa.numero_titulo_brasil(coalesce(numero, '0'),
                                                                     length(trim(r.codigo_empresa_banco)))
    WHEN p_banco = 104 THEN tulva_fin_pkg_remessa.numero_titulo_banco_cef(carteira, coalesce(numero, '0'),
                                                                          r.utiliza_cobrebemx)
    WHEN p_banco IN (237, 229, 633) THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(carteira, numero)
    WHEN p_banco = 653 THEN lpad(coalesce(tulva_fin_pkg_remessa.numero_titulo_bradesco(carteira, numero), ' '), 12, ' ')
    WHEN p_banco = 246 THEN CASE WHEN r.banco_titulo = 237
                                 THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(r.carteira_impressao, numero) END
    WHEN p_banco = 348 THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(r.carteira_impressao, numero)
    WHEN p_banco = 224 THEN CASE WHEN r.banco_titulo = 237
                                 THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(carteira, numero)
                                 WHEN numero IS NULL OR numero = '.' THEN '0' ELSE numero END
    WHEN p_banco = 707 THEN tulva_fin_pkg_remessa.numero_titulo_bradesco(r.variacao, numero)
    WHEN p_banco = 399 THEN tulva_fin_pkg_remessa.numero_titulo_hsbc(numero)
    WHEN p_banco = 637 THEN tulva_fin_pkg_remessa.numero_titulo_hsbc(coalesce(numero, '0'))
    WHEN p_banco = 320 THEN '0' || tulva_fin_pkg_remessa.numero_titulo_bicbanco(r.codigo_agencia, numero)
    WHEN p_banco = 409 THEN tulva_fin_pkg_remessa.numero_titulo_unibanco(coalesce(numero, '0'))
    WHEN p_banco = 422 THEN tulva_fin_pkg_remessa.numero_titulo_safra(coalesce(numero, '0'))
    WHEN p_banco = 453 THEN tulva_fin_pkg_remessa.numero_titulo_rural(r.identificacao_empresa_cobranca,
                                                                      coalesce(right(numero, 7), '0'))
    WHEN p_banco = 745 THEN tulva_fin_pkg_remessa.numero_titulo_citibank(coalesce(numero, '0'))
    WHEN p_banco IN (33, 353, 4) THEN tulva_fin_pkg_remessa.numero_titulo_santander(coalesce(numero, '0'))
    WHEN p_banco = 748 THEN tulva_fin_pkg_remessa.numero_titulo_sicredi(r.codigo_agencia, r.posto_agencia, r.cedente, numero)
    ELSE CASE WHEN numero IS NULL OR numero = '.' THEN '0' ELSE numero END
  END;
EXCEPTION WHEN SQLSTATE 'TVN01' THEN
  RETURN NULL;
END $$;
