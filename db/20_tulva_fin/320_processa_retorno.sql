-- The account's rule for the write-off date of returns: "C" the credit date, else the movement date.
ALTER TABLE tulva_fin.conta_corrente ALTER COLUMN retorno_data_baixa_titulo TYPE varchar(1);

-- What processing decided for one item of a return, as the run sends it. The decision is made
-- by the program (DecideItemRetorno); these functions write it and decide nothing. A composite
-- whose key field is Null stands for "nothing of this kind". Their fields have no length or
-- scale: the columns they go into check and round the values, as a plain parameter's would be.

-- The title's columns that processing writes, as they are to stand (key: the title).
CREATE TYPE tulva_fin.retorno_titulo AS (
  sequencial_titulo_receber      numeric,
  numero_titulo_banco            varchar,
  nosso_numero_bcocorrespondente varchar,
  carteira_retorno_banco         numeric,
  identificador_titulo_banco     varchar,
  retornado_carteira_cobranca    numeric,
  usuario_retorno_carteira       varchar,
  data_retorno_carteira          timestamp,
  data_baixa                     timestamp
);

-- An instruction of the title (key: the complement, "-" when the bank gave none).
CREATE TYPE tulva_fin.retorno_instrucao AS (
  codigo_instrucao_cobranca numeric,
  complemento               varchar,
  observacao                varchar,
  usuario                   varchar
);

-- A receipt (key: the kind, 'T' the title's receipt with its bank movement, 'F' the receipt
-- through the borderô).
CREATE TYPE tulva_fin.retorno_recebimento AS (
  tipo                      varchar,
  codigo_tipo_baixa         numeric,
  data                      timestamp,
  data_movimento            timestamp,
  valor_bruto               numeric,
  valor_liquido             numeric,
  acrescimo1                numeric,
  conta_acrescimo1          numeric,
  desconto1                 numeric,
  conta_desconto1           numeric,
  codigo_historico          numeric,
  sequencial_conta_corrente numeric,
  documento                 varchar,
  codigo_especie_movimento  varchar,
  codigo_empresa            numeric,
  usuario                   varchar
);

-- What processing adds to the item's log row; the rest is copied from the item.
CREATE TYPE tulva_fin.retorno_log_item AS (
  data_liquidacao timestamp,
  desconto        numeric,
  motivo          varchar,
  liquidado       numeric,
  carteira_banco  numeric
);

-- The log row of an item, under the return's first log; Null when the item or the log is missing.
CREATE FUNCTION tulva_fin.grava_log_item_retorno(p_item numeric, p_log tulva_fin.retorno_log_item)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric;
BEGIN
  INSERT INTO tulva_fin.log_retorno_item
         (id_log_retorno_item, id_log_retorno, sequencial_titulo_receber, codigo_ocorrencia,
          descricao_ocorrencia, data_vencimento, data_liquidacao, acrescimo, desconto, valor_titulo,
          valor_pago, motivo, liquidado, carteira_banco)
  SELECT nextval('tulva_fin.sq_log_retorno_item'), l.id_log_retorno, a.sequencial_titulo_receber,
         a.codigo_ocorrencia, a.descricao_ocorrencia, a.data_vencimento, (p_log).data_liquidacao,
         a.valor_acrescimo, (p_log).desconto, a.valor_titulo, a.valor_pago, (p_log).motivo, (p_log).liquidado,
         (p_log).carteira_banco
    FROM tulva_fin.arquivo_retorno a
    JOIN tulva_fin.log_retorno l
      ON l.id_log_retorno = (SELECT min(m.id_log_retorno) FROM tulva_fin.log_retorno m
                              WHERE m.sequencial_retorno = a.sequencial_retorno)
   WHERE a.id_arquivo_retorno = p_item
  RETURNING id_log_retorno_item INTO v_id;
  RETURN v_id;
END $$;

-- One processed item: the title's new values, the item's situation ('O') for every item of the
-- return with its title, the instruction, the receipt (with its bank movement, or through the
-- borderô) and the abatement linked to that receipt, and the item's log row.
CREATE FUNCTION tulva_fin.aplica_item_retorno(
  p_item        numeric,
  p_titulo      tulva_fin.retorno_titulo,
  p_instrucao   tulva_fin.retorno_instrucao,
  p_recebimento tulva_fin.retorno_recebimento,
  p_abatimento  tulva_fin.retorno_instrucao,
  p_log         tulva_fin.retorno_log_item)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_retorno     numeric;
  v_titulo      numeric;
  v_movimento   numeric;
  v_recebimento numeric;
  v_fatura      numeric;
  v_instrucao   numeric;
  v_item        record;
  v_log         numeric;
BEGIN
  -- The item's columns that its log row copies are read here with its keys: the writes below
  -- leave them as they are.
  SELECT a.sequencial_retorno, a.sequencial_titulo_receber, a.codigo_ocorrencia, a.descricao_ocorrencia,
         a.data_vencimento, a.valor_acrescimo, a.valor_titulo, a.valor_pago
    INTO v_item
    FROM tulva_fin.arquivo_retorno a WHERE a.id_arquivo_retorno = p_item;
  v_retorno := v_item.sequencial_retorno;
  v_titulo := v_item.sequencial_titulo_receber;

  IF (p_titulo).sequencial_titulo_receber IS NOT NULL THEN
    UPDATE tulva_fin.titulo_receber
       SET numero_titulo_banco = (p_titulo).numero_titulo_banco,
           nosso_numero_bcocorrespondente = (p_titulo).nosso_numero_bcocorrespondente,
           carteira_retorno_banco = (p_titulo).carteira_retorno_banco,
           identificador_titulo_banco = (p_titulo).identificador_titulo_banco,
           retornado_carteira_cobranca = (p_titulo).retornado_carteira_cobranca,
           usuario_retorno_carteira = (p_titulo).usuario_retorno_carteira,
           data_retorno_carteira = (p_titulo).data_retorno_carteira,
           data_baixa = (p_titulo).data_baixa
     WHERE sequencial_titulo_receber = (p_titulo).sequencial_titulo_receber;
  END IF;

  UPDATE tulva_fin.arquivo_retorno SET situacao = 'O'
   WHERE sequencial_retorno = v_retorno AND sequencial_titulo_receber = v_titulo;

  IF (p_instrucao).complemento IS NOT NULL THEN
    INSERT INTO tulva_fin.instrucao_titulo
           (sequencial_instrucao_receber, data, usuario, codigo_instrucao_cobranca, sequencial_titulo_receber,
            sequencial_retorno, complemento, observacao)
    VALUES (nextval('tulva_fin.sq_instrucao_titulo'), current_date, (p_instrucao).usuario,
            (p_instrucao).codigo_instrucao_cobranca, v_titulo, v_retorno, (p_instrucao).complemento,
            (p_instrucao).observacao);
  END IF;

  IF (p_recebimento).tipo = 'F' THEN
    v_fatura := nextval('tulva_fin.sq_recebimento_fatura');
    INSERT INTO tulva_fin.recebimento_fatura
           (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, data_base,
            valor_bruto, valor_liquido, acrescimo1, conta_acrescimo1, desconto1, conta_desconto1,
            acrescimo2, desconto2, conta_acrescimo2, conta_desconto2)
    VALUES (v_fatura, v_titulo, (p_recebimento).codigo_tipo_baixa, (p_recebimento).data, (p_recebimento).data,
            (p_recebimento).valor_bruto, (p_recebimento).valor_liquido, (p_recebimento).acrescimo1,
            (p_recebimento).conta_acrescimo1, (p_recebimento).desconto1, (p_recebimento).conta_desconto1, 0, 0, NULL, NULL);
  ELSIF (p_recebimento).tipo = 'T' THEN
    v_movimento := nextval('tulva_fin.sq_movimento_bancario');
    INSERT INTO tulva_fin.movimento_bancario
           (sequencial_movimento_bancario, origem, codigo_historico, valor, sequencial_conta_corrente, data,
            documento, codigo_especie_movimento, codigo_empresa)
    VALUES (v_movimento, 'R', (p_recebimento).codigo_historico, (p_recebimento).valor_liquido,
            (p_recebimento).sequencial_conta_corrente, (p_recebimento).data_movimento, (p_recebimento).documento,
            (p_recebimento).codigo_especie_movimento, (p_recebimento).codigo_empresa);
    v_recebimento := nextval('tulva_fin.sq_receb_titulo');
    INSERT INTO tulva_fin.recebimento_titulo
           (id_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario, codigo_tipo_baixa,
            data, valor_bruto, valor_liquido, acrescimo1, conta_acrescimo1, desconto1, conta_desconto1, usuario)
    VALUES (v_recebimento, v_titulo, v_movimento, (p_recebimento).codigo_tipo_baixa, (p_recebimento).data,
            (p_recebimento).valor_bruto, (p_recebimento).valor_liquido, (p_recebimento).acrescimo1,
            (p_recebimento).conta_acrescimo1, (p_recebimento).desconto1, (p_recebimento).conta_desconto1,
            (p_recebimento).usuario);
  END IF;

  IF (p_abatimento).complemento IS NOT NULL THEN
    v_instrucao := nextval('tulva_fin.sq_instrucao_titulo');
    INSERT INTO tulva_fin.instrucao_titulo
           (sequencial_instrucao_receber, data, usuario, codigo_instrucao_cobranca, sequencial_titulo_receber,
            sequencial_retorno, complemento)
    VALUES (v_instrucao, current_date, (p_abatimento).usuario, (p_abatimento).codigo_instrucao_cobranca,
            v_titulo, v_retorno, (p_abatimento).complemento);
    INSERT INTO tulva_fin.relac_abatimento_cobranca
           (id_relac_abatimento_cobranca, sequencial_instrucao_receber, id_recebimento_titulo,
            sequencial_recebimento_fatura)
    VALUES (nextval('tulva_fin.sq_relac_abatimento_cobranca'), v_instrucao, v_recebimento, v_fatura);
  END IF;

  -- A return read by the boleto web service has no import log: its caller passes no log row.
  IF p_log IS NULL THEN
    RETURN;
  END IF;
  -- The item's log row, as grava_log_item_retorno writes it, without a second look at the item.
  SELECT min(m.id_log_retorno) INTO v_log FROM tulva_fin.log_retorno m WHERE m.sequencial_retorno = v_retorno;
  IF v_log IS NULL THEN
    RAISE EXCEPTION 'Item do retorno não encontrado ou retorno sem log de importação!';
  END IF;
  INSERT INTO tulva_fin.log_retorno_item
         (id_log_retorno_item, id_log_retorno, sequencial_titulo_receber, codigo_ocorrencia,
          descricao_ocorrencia, data_vencimento, data_liquidacao, acrescimo, desconto, valor_titulo,
          valor_pago, motivo, liquidado, carteira_banco)
  VALUES (nextval('tulva_fin.sq_log_retorno_item'), v_log, v_titulo, v_item.codigo_ocorrencia,
          v_item.descricao_ocorrencia, v_item.data_vencimento, (p_log).data_liquidacao, v_item.valor_acrescimo,
          (p_log).desconto, v_item.valor_titulo, v_item.valor_pago, (p_log).motivo, (p_log).liquidado,
          (p_log).carteira_banco);
END $$;
