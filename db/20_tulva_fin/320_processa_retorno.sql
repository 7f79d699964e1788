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
  data_baixa                     timestamp,
  valor_recebido                 numeric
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
           data_baixa = (p_titulo).data_baixa,
           valor_recebido = (p_titulo).valor_recebido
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

-- The titles of a run's applied items, kept until the run's transaction ends: made (or
-- emptied) when a run starts, filled by aplica_itens_retorno, read by confirma_itens_retorno.
CREATE FUNCTION tulva_fin.inicia_itens_retorno() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF to_regclass('pg_temp.tulva_titulos_aplicados') IS NULL THEN
    CREATE TEMP TABLE tulva_titulos_aplicados (titulo numeric) ON COMMIT DROP;
  ELSE
    TRUNCATE tulva_titulos_aplicados;
  END IF;
END $$;

-- The end of a run without failures: every item not ignored marked processed and not rejected,
-- and every item of the return whose title an applied item has marked 'O', as
-- aplica_item_retorno marks them, each row written once.
CREATE FUNCTION tulva_fin.confirma_itens_retorno(p_retorno numeric) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE tulva_fin.arquivo_retorno a
     SET processado = CASE WHEN coalesce(a.excluido, 0) = 0 THEN 1 ELSE a.processado END,
         rejeitado = CASE WHEN coalesce(a.excluido, 0) = 0 THEN 0 ELSE a.rejeitado END,
         situacao = CASE WHEN s.aplicado THEN 'O' ELSE a.situacao END
    FROM (SELECT x.id_arquivo_retorno AS id, t.titulo IS NOT NULL AS aplicado
            FROM tulva_fin.arquivo_retorno x
            LEFT JOIN (SELECT DISTINCT m.titulo FROM tulva_titulos_aplicados m) t
              ON t.titulo = x.sequencial_titulo_receber
           WHERE x.sequencial_retorno = p_retorno) s
   WHERE a.id_arquivo_retorno = s.id AND (coalesce(a.excluido, 0) = 0 OR s.aplicado);
END $$;

-- A batch of processed items written at once, one statement per table: what
-- aplica_item_retorno writes for each applied item, and the log row of each ignored item (as
-- grava_log_item_retorno writes it), in the order given. The arrays run in parallel, one
-- element per item, the fields of aplica_item_retorno's composites; p_aplicado is 1 for an
-- applied item, 0 for an ignored one (only its log row). Each sequence gives its keys in the
-- items' order, as item by item (an item's instruction before its abatement); a title with
-- several items in the batch takes the values of its last one.
CREATE FUNCTION tulva_fin.aplica_itens_retorno(
  p_item numeric[], p_aplicado numeric[],
  p_titulo numeric[], p_numero_titulo_banco varchar[], p_nosso_numero_bcocorrespondente varchar[],
  p_carteira_retorno_banco numeric[], p_identificador_titulo_banco varchar[],
  p_retornado_carteira_cobranca numeric[], p_usuario_retorno_carteira varchar[],
  p_data_retorno_carteira timestamp[], p_data_baixa timestamp[], p_valor_recebido numeric[],
  p_instrucao numeric[], p_complemento varchar[], p_observacao varchar[], p_usuario_instrucao varchar[],
  p_recebimento varchar[], p_codigo_tipo_baixa numeric[], p_data timestamp[], p_data_movimento timestamp[],
  p_valor_bruto numeric[], p_valor_liquido numeric[], p_acrescimo1 numeric[], p_conta_acrescimo1 numeric[],
  p_desconto1 numeric[], p_conta_desconto1 numeric[], p_codigo_historico numeric[],
  p_sequencial_conta_corrente numeric[], p_documento varchar[], p_codigo_especie_movimento varchar[],
  p_codigo_empresa numeric[], p_usuario_recebimento varchar[],
  p_abatimento numeric[], p_complemento_abatimento varchar[], p_usuario_abatimento varchar[],
  p_data_liquidacao timestamp[], p_desconto numeric[], p_motivo varchar[], p_liquidado numeric[],
  p_carteira_banco numeric[])
RETURNS void LANGUAGE plpgsql
-- A batch is small beside the tables it writes, and their statistics may be those of before
-- the return was imported: each row of the batch reaches its rows by their keys, never by
-- reading a whole table.
SET enable_hashjoin = off SET enable_mergejoin = off SET jit = off
AS $$
BEGIN
  -- The batch's rows, kept for the run's transaction and emptied for each batch.
  IF to_regclass('pg_temp.tulva_lote_retorno') IS NULL THEN
    CREATE TEMP TABLE tulva_lote_retorno (
      o bigint, item numeric, aplicado boolean, retorno numeric, titulo_item numeric, log numeric, tem_log boolean,
      titulo numeric, numero_titulo_banco varchar, nosso_numero_bcocorrespondente varchar,
      carteira_retorno_banco numeric, identificador_titulo_banco varchar, retornado_carteira_cobranca numeric,
      usuario_retorno_carteira varchar, data_retorno_carteira timestamp, data_baixa timestamp,
      valor_recebido numeric, instrucao numeric, complemento varchar, observacao varchar, usuario_instrucao varchar,
      recebimento varchar, codigo_tipo_baixa numeric, data timestamp, data_movimento timestamp,
      valor_bruto numeric, valor_liquido numeric, acrescimo1 numeric, conta_acrescimo1 numeric,
      desconto1 numeric, conta_desconto1 numeric, codigo_historico numeric, sequencial_conta_corrente numeric,
      documento varchar, codigo_especie_movimento varchar, codigo_empresa numeric, usuario_recebimento varchar,
      abatimento numeric, complemento_abatimento varchar, usuario_abatimento varchar,
      data_liquidacao timestamp, desconto numeric, motivo varchar, liquidado numeric, carteira_banco numeric,
      codigo_ocorrencia numeric, descricao_ocorrencia varchar, data_vencimento timestamp, valor_acrescimo numeric,
      valor_titulo numeric, valor_pago numeric,
      id_instrucao numeric, id_fatura numeric, id_movimento numeric, id_recebimento numeric,
      id_abatimento numeric, id_relac numeric, id_log numeric
    ) ON COMMIT DROP;
  ELSE
    TRUNCATE tulva_lote_retorno;
  END IF;

  -- Each item with its columns the log row copies, its return's first log, whether it writes a
  -- log row (an applied item's is left out when all its fields are Null) and its keys, each
  -- sequence called in the items' order and, within an item, in the order item by item.
  INSERT INTO tulva_lote_retorno
  SELECT b.*,
         CASE WHEN b.aplicado AND b.complemento IS NOT NULL THEN nextval('tulva_fin.sq_instrucao_titulo') END,
         CASE WHEN b.aplicado AND b.recebimento = 'F' THEN nextval('tulva_fin.sq_recebimento_fatura') END,
         CASE WHEN b.aplicado AND b.recebimento = 'T' THEN nextval('tulva_fin.sq_movimento_bancario') END,
         CASE WHEN b.aplicado AND b.recebimento = 'T' THEN nextval('tulva_fin.sq_receb_titulo') END,
         CASE WHEN b.aplicado AND b.complemento_abatimento IS NOT NULL THEN nextval('tulva_fin.sq_instrucao_titulo') END,
         CASE WHEN b.aplicado AND b.complemento_abatimento IS NOT NULL
              THEN nextval('tulva_fin.sq_relac_abatimento_cobranca') END,
         CASE WHEN b.tem_log AND b.log IS NOT NULL THEN nextval('tulva_fin.sq_log_retorno_item') END
    FROM (
      SELECT u.o, u.item, u.aplicado = 1 AS aplicado, a.sequencial_retorno, a.sequencial_titulo_receber,
             (SELECT min(m.id_log_retorno) FROM tulva_fin.log_retorno m
               WHERE m.sequencial_retorno = a.sequencial_retorno) AS log,
             u.aplicado <> 1 OR u.data_liquidacao IS NOT NULL OR u.desconto IS NOT NULL OR u.motivo IS NOT NULL
               OR u.liquidado IS NOT NULL OR u.carteira_banco IS NOT NULL AS tem_log,
             u.titulo, u.numero_titulo_banco, u.nosso_numero_bcocorrespondente, u.carteira_retorno_banco,
             u.identificador_titulo_banco, u.retornado_carteira_cobranca, u.usuario_retorno_carteira,
             u.data_retorno_carteira, u.data_baixa, u.valor_recebido, u.instrucao, u.complemento, u.observacao, u.usuario_instrucao,
             u.recebimento, u.codigo_tipo_baixa, u.data, u.data_movimento, u.valor_bruto, u.valor_liquido,
             u.acrescimo1, u.conta_acrescimo1, u.desconto1, u.conta_desconto1, u.codigo_historico,
             u.sequencial_conta_corrente, u.documento, u.codigo_especie_movimento, u.codigo_empresa,
             u.usuario_recebimento, u.abatimento, u.complemento_abatimento, u.usuario_abatimento,
             u.data_liquidacao, u.desconto, u.motivo, u.liquidado, u.carteira_banco,
             a.codigo_ocorrencia, a.descricao_ocorrencia, a.data_vencimento, a.valor_acrescimo, a.valor_titulo,
             a.valor_pago
        FROM unnest(p_item, p_aplicado, p_titulo, p_numero_titulo_banco, p_nosso_numero_bcocorrespondente,
                    p_carteira_retorno_banco, p_identificador_titulo_banco, p_retornado_carteira_cobranca,
                    p_usuario_retorno_carteira, p_data_retorno_carteira, p_data_baixa, p_valor_recebido, p_instrucao,
                    p_complemento,
                    p_observacao, p_usuario_instrucao, p_recebimento, p_codigo_tipo_baixa, p_data, p_data_movimento,
                    p_valor_bruto, p_valor_liquido, p_acrescimo1, p_conta_acrescimo1, p_desconto1,
                    p_conta_desconto1, p_codigo_historico, p_sequencial_conta_corrente, p_documento,
                    p_codigo_especie_movimento, p_codigo_empresa, p_usuario_recebimento, p_abatimento,
                    p_complemento_abatimento, p_usuario_abatimento, p_data_liquidacao, p_desconto, p_motivo,
                    p_liquidado, p_carteira_banco)
             WITH ORDINALITY
             AS u(item, aplicado, titulo, numero_titulo_banco, nosso_numero_bcocorrespondente,
                  carteira_retorno_banco, identificador_titulo_banco, retornado_carteira_cobranca,
                  usuario_retorno_carteira, data_retorno_carteira, data_baixa, valor_recebido, instrucao, complemento,
                  observacao,
                  usuario_instrucao, recebimento, codigo_tipo_baixa, data, data_movimento, valor_bruto,
                  valor_liquido, acrescimo1, conta_acrescimo1, desconto1, conta_desconto1, codigo_historico,
                  sequencial_conta_corrente, documento, codigo_especie_movimento, codigo_empresa,
                  usuario_recebimento, abatimento, complemento_abatimento, usuario_abatimento, data_liquidacao,
                  desconto, motivo, liquidado, carteira_banco, o)
        LEFT JOIN tulva_fin.arquivo_retorno a ON a.id_arquivo_retorno = u.item) b
   ORDER BY b.o;

  IF EXISTS (SELECT 1 FROM tulva_lote_retorno WHERE aplicado AND tem_log AND log IS NULL) THEN
    RAISE EXCEPTION 'Item do retorno não encontrado ou retorno sem log de importação!';
  END IF;

  UPDATE tulva_fin.titulo_receber t
     SET numero_titulo_banco = s.numero_titulo_banco,
         nosso_numero_bcocorrespondente = s.nosso_numero_bcocorrespondente,
         carteira_retorno_banco = s.carteira_retorno_banco,
         identificador_titulo_banco = s.identificador_titulo_banco,
         retornado_carteira_cobranca = s.retornado_carteira_cobranca,
         usuario_retorno_carteira = s.usuario_retorno_carteira,
         data_retorno_carteira = s.data_retorno_carteira,
         data_baixa = s.data_baixa,
         valor_recebido = s.valor_recebido
    FROM (SELECT DISTINCT ON (l.titulo) l.* FROM tulva_lote_retorno l
           WHERE l.aplicado AND l.titulo IS NOT NULL ORDER BY l.titulo, l.o DESC) s
   WHERE t.sequencial_titulo_receber = s.titulo;

  -- The titles of the applied items, whose items of the return the run's end marks processed
  -- ('O') in the same pass that marks them all (confirma_itens_retorno): each item row is
  -- written once, not once per batch and again at the end.
  INSERT INTO tulva_titulos_aplicados
  SELECT DISTINCT l.titulo_item FROM tulva_lote_retorno l WHERE l.aplicado AND l.titulo_item IS NOT NULL;

  INSERT INTO tulva_fin.instrucao_titulo
         (sequencial_instrucao_receber, data, usuario, codigo_instrucao_cobranca, sequencial_titulo_receber,
          sequencial_retorno, complemento, observacao)
  SELECT i.* FROM (
    SELECT l.id_instrucao, current_date, l.usuario_instrucao, l.instrucao, l.titulo_item, l.retorno, l.complemento,
           l.observacao
      FROM tulva_lote_retorno l WHERE l.id_instrucao IS NOT NULL
    UNION ALL
    SELECT l.id_abatimento, current_date, l.usuario_abatimento, l.abatimento, l.titulo_item, l.retorno,
           l.complemento_abatimento, NULL
      FROM tulva_lote_retorno l WHERE l.id_abatimento IS NOT NULL) i
   ORDER BY 1;

  INSERT INTO tulva_fin.recebimento_fatura
         (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data, data_base,
          valor_bruto, valor_liquido, acrescimo1, conta_acrescimo1, desconto1, conta_desconto1,
          acrescimo2, desconto2, conta_acrescimo2, conta_desconto2)
  SELECT l.id_fatura, l.titulo_item, l.codigo_tipo_baixa, l.data, l.data, l.valor_bruto, l.valor_liquido,
         l.acrescimo1, l.conta_acrescimo1, l.desconto1, l.conta_desconto1, 0, 0, NULL, NULL
    FROM tulva_lote_retorno l WHERE l.id_fatura IS NOT NULL ORDER BY l.o;

  INSERT INTO tulva_fin.movimento_bancario
         (sequencial_movimento_bancario, origem, codigo_historico, valor, sequencial_conta_corrente, data,
          documento, codigo_especie_movimento, codigo_empresa)
  SELECT l.id_movimento, 'R', l.codigo_historico, l.valor_liquido, l.sequencial_conta_corrente, l.data_movimento,
         l.documento, l.codigo_especie_movimento, l.codigo_empresa
    FROM tulva_lote_retorno l WHERE l.id_movimento IS NOT NULL ORDER BY l.o;

  INSERT INTO tulva_fin.recebimento_titulo
         (id_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario, codigo_tipo_baixa,
          data, valor_bruto, valor_liquido, acrescimo1, conta_acrescimo1, desconto1, conta_desconto1, usuario)
  SELECT l.id_recebimento, l.titulo_item, l.id_movimento, l.codigo_tipo_baixa, l.data, l.valor_bruto,
         l.valor_liquido, l.acrescimo1, l.conta_acrescimo1, l.desconto1, l.conta_desconto1, l.usuario_recebimento
    FROM tulva_lote_retorno l WHERE l.id_recebimento IS NOT NULL ORDER BY l.o;

  INSERT INTO tulva_fin.relac_abatimento_cobranca
         (id_relac_abatimento_cobranca, sequencial_instrucao_receber, id_recebimento_titulo,
          sequencial_recebimento_fatura)
  SELECT l.id_relac, l.id_abatimento, l.id_recebimento, l.id_fatura
    FROM tulva_lote_retorno l WHERE l.id_relac IS NOT NULL ORDER BY l.o;

  INSERT INTO tulva_fin.log_retorno_item
         (id_log_retorno_item, id_log_retorno, sequencial_titulo_receber, codigo_ocorrencia,
          descricao_ocorrencia, data_vencimento, data_liquidacao, acrescimo, desconto, valor_titulo,
          valor_pago, motivo, liquidado, carteira_banco)
  SELECT l.id_log, l.log, l.titulo_item, l.codigo_ocorrencia, l.descricao_ocorrencia, l.data_vencimento,
         l.data_liquidacao, l.valor_acrescimo, l.desconto, l.valor_titulo, l.valor_pago, l.motivo, l.liquidado,
         l.carteira_banco
    FROM tulva_lote_retorno l WHERE l.id_log IS NOT NULL ORDER BY l.o;
END $$;
