-- The account's rule for the write-off date of returns: "C" the credit date, else the movement date.
ALTER TABLE tulva_fin.conta_corrente ALTER COLUMN retorno_data_baixa_titulo TYPE varchar(1);

-- One processed item of a return: the title's bank data, the instruction the bank reported and,
-- for a settling occurrence, the receipt (with its bank movement, or through the borderô) and the
-- abatement of a discount. The receipt an abatement is linked to is always this item's own.
-- The instructions the item writes carry the database user's id (p_codigo_usuario); the receipt and
-- the title's return to the collection wallet carry the user's name (p_usuario).
CREATE FUNCTION tulva_fin.processa_item_retorno(
  p_atualiza_nosso_numero numeric, p_nosso_numero text, p_baixado numeric,
  p_nosso_numero_bcocorrespondente text, p_carteira_retorno_banco numeric, p_identificador_titulo_banco numeric,
  p_retorna_tit_carteira_cobranca numeric, p_situacao text, p_sequencial_titulo_receber numeric,
  p_sequencial_retorno numeric, p_insere_instrucao numeric, p_instrucao_retornada numeric, p_complemento text,
  p_obs_instrucao text, p_data_operacao timestamp, p_data_credito timestamp, p_insere_recebimento_fatura numeric,
  p_insere_recebimento numeric, p_liquidacao_parcial numeric, p_insere_instrucao_abatimento numeric,
  p_codigo_tipo_baixa numeric, p_valor_bruto numeric, p_valor_pago numeric, p_valor_desconto numeric,
  p_valor_acrescimo numeric, p_conta_acrescimo1 numeric, p_conta_desconto1 numeric, p_codigo_historico numeric,
  p_sequencial_conta_corrente numeric, p_numero_titulo text, p_codigo_especie_movimento text,
  p_codigo_empresa numeric, p_instrucao_abatimento_cobranca numeric, p_usuario text,
  p_codigo_usuario numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_operacao timestamp := CASE WHEN extract(year FROM p_data_operacao) > 1900 THEN p_data_operacao END;
  v_credito timestamp := CASE WHEN extract(year FROM p_data_credito) > 1900 THEN p_data_credito END;
  v_data timestamp;
  v_parcial boolean := coalesce(p_liquidacao_parcial, 0) = 1 OR coalesce(p_insere_instrucao_abatimento, 0) = 1;
  v_bruto numeric;
  v_desconto numeric;
  v_conta_desconto numeric;
  v_movimento numeric;
  v_recebimento numeric;
  v_fatura numeric;
  v_instrucao numeric;
BEGIN
  IF v_operacao IS NULL AND v_credito IS NULL THEN
    v_credito := current_date;
  END IF;
  v_data := coalesce(v_operacao, v_credito);

  IF p_atualiza_nosso_numero = 1 THEN
    UPDATE tulva_fin.titulo_receber
       SET numero_titulo_banco = p_nosso_numero
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
       AND (numero_titulo_banco IS NULL OR numero_titulo_banco = '.') AND data_baixa IS NULL;
  END IF;

  IF p_baixado = 0 THEN
    UPDATE tulva_fin.titulo_receber
       SET nosso_numero_bcocorrespondente = p_nosso_numero_bcocorrespondente,
           carteira_retorno_banco = p_carteira_retorno_banco
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
       AND nosso_numero_bcocorrespondente IS NULL AND data_baixa IS NULL
       AND (nosso_numero_bcocorrespondente IS DISTINCT FROM p_nosso_numero_bcocorrespondente
            OR carteira_retorno_banco IS DISTINCT FROM p_carteira_retorno_banco);
    IF p_identificador_titulo_banco IS NOT NULL THEN
      UPDATE tulva_fin.titulo_receber SET identificador_titulo_banco = p_identificador_titulo_banco::text
       WHERE sequencial_titulo_receber = p_sequencial_titulo_receber AND identificador_titulo_banco IS NULL;
    END IF;
    IF p_retorna_tit_carteira_cobranca IS NOT NULL THEN
      UPDATE tulva_fin.titulo_receber
         SET retornado_carteira_cobranca = p_retorna_tit_carteira_cobranca,
             usuario_retorno_carteira = trim(p_usuario), data_retorno_carteira = localtimestamp(0)
       WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
    END IF;
  END IF;

  UPDATE tulva_fin.arquivo_retorno SET situacao = p_situacao
   WHERE sequencial_retorno = p_sequencial_retorno AND sequencial_titulo_receber = p_sequencial_titulo_receber;

  IF p_insere_instrucao = 1 THEN
    INSERT INTO tulva_fin.instrucao_titulo
           (sequencial_instrucao_receber, data, usuario, codigo_instrucao_cobranca, sequencial_titulo_receber,
            sequencial_retorno, complemento, observacao)
    VALUES (nextval('tulva_fin.sq_instrucao_titulo'), current_date, p_codigo_usuario::text, p_instrucao_retornada,
            p_sequencial_titulo_receber, p_sequencial_retorno, left(coalesce(p_complemento, '-'), 100),
            left(p_obs_instrucao, 1024));
  END IF;

  IF p_baixado = 0 AND (p_insere_recebimento_fatura = 1 OR p_insere_recebimento = 1) THEN
    v_bruto := CASE WHEN v_parcial AND coalesce(p_valor_desconto, 0) > 0 THEN p_valor_pago ELSE p_valor_bruto END;
    v_desconto := CASE WHEN v_parcial THEN 0 ELSE p_valor_desconto END;
    IF p_insere_recebimento_fatura = 1 THEN
      v_conta_desconto := CASE WHEN NOT v_parcial AND p_valor_desconto > 0 THEN p_conta_desconto1 END;
      v_fatura := nextval('tulva_fin.sq_recebimento_fatura');
      INSERT INTO tulva_fin.recebimento_fatura
             (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, data_base,
              valor_bruto, valor_liquido, acrescimo1, conta_acrescimo1, desconto1, conta_desconto1,
              acrescimo2, desconto2, conta_acrescimo2, conta_desconto2)
      VALUES (v_fatura, p_sequencial_titulo_receber, p_codigo_tipo_baixa, v_data, v_data, v_bruto, p_valor_pago,
              p_valor_acrescimo, CASE WHEN p_valor_acrescimo <> 0 THEN p_conta_acrescimo1 END,
              v_desconto, v_conta_desconto, 0, 0, NULL, NULL);
    ELSE
      v_conta_desconto := CASE WHEN NOT v_parcial AND p_valor_desconto <> 0 THEN p_conta_desconto1 END;
      v_movimento := nextval('tulva_fin.sq_movimento_bancario');
      INSERT INTO tulva_fin.movimento_bancario
             (sequencial_movimento_bancario, origem, codigo_historico, valor, sequencial_conta_corrente, data,
              documento, codigo_especie_movimento, codigo_empresa)
      VALUES (v_movimento, 'R', p_codigo_historico, p_valor_pago, p_sequencial_conta_corrente,
              coalesce(v_credito, v_operacao), p_numero_titulo, p_codigo_especie_movimento, p_codigo_empresa);
      v_recebimento := nextval('tulva_fin.sq_receb_titulo');
      INSERT INTO tulva_fin.recebimento_titulo
             (id_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario, codigo_tipo_baixa,
              data, valor_bruto, valor_liquido, acrescimo1, conta_acrescimo1, desconto1, conta_desconto1, usuario)
      VALUES (v_recebimento, p_sequencial_titulo_receber, v_movimento, p_codigo_tipo_baixa, v_data, v_bruto,
              p_valor_pago, p_valor_acrescimo, CASE WHEN p_valor_acrescimo <> 0 THEN p_conta_acrescimo1 END,
              v_desconto, v_conta_desconto, trim(p_usuario));
    END IF;

    IF p_insere_instrucao_abatimento = 1 AND coalesce(p_valor_desconto, 0) > 0 THEN
      v_instrucao := nextval('tulva_fin.sq_instrucao_titulo');
      INSERT INTO tulva_fin.instrucao_titulo
             (sequencial_instrucao_receber, data, usuario, codigo_instrucao_cobranca, sequencial_titulo_receber,
              sequencial_retorno, complemento)
      VALUES (v_instrucao, current_date, p_codigo_usuario::text, p_instrucao_abatimento_cobranca,
              p_sequencial_titulo_receber, p_sequencial_retorno, left(to_char(round(p_valor_desconto, 2), 'FM9999999999990.00'), 100));
      INSERT INTO tulva_fin.relac_abatimento_cobranca
             (id_relac_abatimento_cobranca, sequencial_instrucao_receber, id_recebimento_titulo,
              sequencial_recebimento_fatura)
      VALUES (nextval('tulva_fin.sq_relac_abatimento_cobranca'), v_instrucao, v_recebimento, v_fatura);
    END IF;
  END IF;
END $$;

