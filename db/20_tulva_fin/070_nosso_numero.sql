-- Nosso-número numbering of the boleto run, and the credit-bureau item whose boleto the run
-- stores on the item's row.
--
-- The counter of the last number given: the bank's NUMERO_BOLETO when the bank numbers its
-- boletos itself (TIPO_NUMERACAO_BOLETO 'B', the default), the account's when each account
-- numbers its own ('C'). The account's range is NOSSO_NUMERO_INI .. NOSSO_NUMERO_FIM; the run
-- warns when QUANTIDADE_RESTA_MSG numbers or fewer remain and FLAG_MENSAGEM is 1.
-- Columns that other scripts may add too are added only when missing.
ALTER TABLE tulva_fin.banco
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto varchar(1) DEFAULT 'B',
  ADD COLUMN IF NOT EXISTS numero_boleto         numeric;
ALTER TABLE tulva_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS numero_boleto         numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_ini      numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_fim      numeric,
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg  numeric,
  ADD COLUMN IF NOT EXISTS flag_mensagem         numeric(1);
-- The typeable line of the title's current boleto.
ALTER TABLE tulva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto varchar(100);

-- A title sent to the credit bureau's negative registry (PEFIN). Its boleto is generated for a
-- temporary title and stored here, on the item, with the texts printed on it.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_serasa_pefin_item;
CREATE TABLE IF NOT EXISTS tulva_fin.serasa_pefin_item (
  id_serasa_pefin_item      numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_serasa_pefin_item'),
  sequencial_titulo_receber numeric,
  codigo_empresa            numeric,
  data_base                 timestamp(0),
  boleto_impresso           bytea,
  nome_arquivo              varchar(400),
  linha_digitavel           varchar(100),
  linha_instrucao_1         varchar(400),
  linha_instrucao_2         varchar(400),
  linha_instrucao_3         varchar(400),
  linha_instrucao_4         varchar(400),
  linha_instrucao_5         varchar(400),
  linha_instrucao_6         varchar(400),
  linha_instrucao_7         varchar(400),
  linha_instrucao_8         varchar(400),
  local_pagamento           varchar(400)
);

-- TULVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO: gives the title its nosso número
-- (NUMERO_TITULO_BANCO), the counter's next number within the account's range.
-- - Once: a title that has a number keeps it (null, blank and "." are no number).
-- - The account is the correspondent's when the title has a correspondent bank, else the
--   title's own, else the bank's default account.
-- - The title's row and then the counter's row are locked until the caller's unit ends: two
--   sessions never give the same number, nor two numbers to one title.
-- - A number past NOSSO_NUMERO_FIM is refused (SQLSTATE TVN02) and nothing changes.
CREATE PROCEDURE tulva_fin_pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber numeric)
LANGUAGE plpgsql AS $$
DECLARE
  t       record;
  v_banco numeric;
  v_conta numeric;
  v_tipo  text;
  c       record;
  v_ultimo  numeric;
  v_proximo numeric;
BEGIN
  SELECT tr.numero_titulo_banco, tr.codigo_banco, tr.banco_correspondente, tr.sequencial_conta_corrente,
         tr.seq_conta_correspondente, tr.numero_titulo
    INTO t
    FROM tulva_fin.titulo_receber tr
   WHERE tr.sequencial_titulo_receber = p_sequencial_titulo_receber
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION USING ERRCODE = 'TVN02',
      MESSAGE = format('O título a receber %s não existe!', p_sequencial_titulo_receber);
  END IF;
  IF nullif(btrim(coalesce(t.numero_titulo_banco, '')), '.') <> '' THEN
    RETURN;
  END IF;

  IF t.banco_correspondente IS NOT NULL THEN
    v_banco := t.banco_correspondente;
    v_conta := t.seq_conta_correspondente;
  ELSE
    v_banco := t.codigo_banco;
    v_conta := coalesce(t.sequencial_conta_corrente,
                        (SELECT b.sequencial_conta_corrente FROM tulva_fin.banco b WHERE b.codigo_banco = t.codigo_banco));
  END IF;
  IF v_banco IS NULL THEN
    RAISE EXCEPTION USING ERRCODE = 'TVN02',
      MESSAGE = format('O título %s não esta relacionado a nenhum banco!', t.numero_titulo);
  END IF;
  IF v_conta IS NULL THEN
    RAISE EXCEPTION USING ERRCODE = 'TVN02',
      MESSAGE = 'Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!';
  END IF;

  SELECT coalesce(nullif(btrim(b.tipo_numeracao_boleto), ''), 'B') INTO v_tipo
    FROM tulva_fin.banco b WHERE b.codigo_banco = v_banco;
  IF NOT FOUND THEN
    RAISE EXCEPTION USING ERRCODE = 'TVN02', MESSAGE = format('O banco %s não está cadastrado!', v_banco);
  END IF;
  -- The counter's row is locked: the account's own, or the bank's.
  IF v_tipo = 'C' THEN
    SELECT cc.nome, cc.numero_boleto, cc.nosso_numero_ini, cc.nosso_numero_fim INTO c
      FROM tulva_fin.conta_corrente cc WHERE cc.sequencial_conta_corrente = v_conta FOR UPDATE;
  ELSE
    SELECT cc.nome, cc.numero_boleto, cc.nosso_numero_ini, cc.nosso_numero_fim INTO c
      FROM tulva_fin.conta_corrente cc WHERE cc.sequencial_conta_corrente = v_conta;
  END IF;
  IF NOT FOUND THEN
    RAISE EXCEPTION USING ERRCODE = 'TVN02', MESSAGE = format('A conta corrente %s não existe!', v_conta);
  END IF;
  IF v_tipo = 'C' THEN
    v_ultimo := c.numero_boleto;
  ELSE
    SELECT b.numero_boleto INTO v_ultimo FROM tulva_fin.banco b WHERE b.codigo_banco = v_banco FOR UPDATE;
  END IF;

  v_proximo := greatest(coalesce(v_ultimo, 0) + 1, coalesce(c.nosso_numero_ini, 1));
  IF coalesce(c.nosso_numero_fim, 0) > 0 AND v_proximo > c.nosso_numero_fim THEN
    RAISE EXCEPTION USING ERRCODE = 'TVN02',
      MESSAGE = format('A faixa de nosso-número da conta corrente %s acabou!', coalesce(c.nome, v_conta::text));
  END IF;

  IF v_tipo = 'C' THEN
    UPDATE tulva_fin.conta_corrente SET numero_boleto = v_proximo WHERE sequencial_conta_corrente = v_conta;
  ELSE
    UPDATE tulva_fin.banco SET numero_boleto = v_proximo WHERE codigo_banco = v_banco;
  END IF;
  UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = v_proximo::text
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END $$;
