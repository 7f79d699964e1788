-- The complementary and substitute boletos of a receivable title: the new title made from an open
-- one (GERA_TITULO_COMPLEMENTAR) and its removal (EXCLUI_TITULO_COMPLEMENTAR), each a conversion of
-- origin "B" (one item naming the origin title, one the title made).
--
-- Neither writes anything off nor reopens anything: whether the origin title is settled (a
-- conversion's origin item counts as received, for what was open) is the settlement rule's, which
-- the program runs on the origin title after each block, in the same unit. Neither commits.

-- The new title: a copy of the origin's parties with the number, ledger account, charge species,
-- bank, account and due date given, worth the origin's open value ("VA") or updated value ("VT",
-- to today), with no nosso número yet (".").
CREATE PROCEDURE tulva_fin_pkg_titulo_receber.gera_titulo_complementar(
    p_sequencial_titulo_receber numeric, p_numero_titulo varchar, p_conta_contabil numeric, p_especie_cobranca numeric,
    p_banco numeric, p_conta_corrente numeric, p_data_vencimento timestamp, p_origem_processo varchar,
    p_tipo_valor varchar)
LANGUAGE plpgsql AS $$
DECLARE
  v_novo numeric := nextval('tulva_fin.sq_titulo_receber');
  v_conversao numeric := nextval('tulva_fin.sq_conversao_titulo_receber');
  v_valor numeric;
  v_cliente numeric;
BEGIN
  SELECT CASE WHEN p_tipo_valor = 'VT'
              THEN tulva_fin_pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber, CAST(current_date AS timestamp))
              ELSE tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber) END,
         t.codigo_cliente
    INTO v_valor, v_cliente
    FROM tulva_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION USING ERRCODE = 'TVN02', MESSAGE = format('O título %s não existe!', p_sequencial_titulo_receber);
  END IF;
  IF coalesce(v_valor, 0) <= 0 THEN
    RAISE EXCEPTION USING ERRCODE = 'TVN02', MESSAGE = 'O título não possui valor em aberto!';
  END IF;
  INSERT INTO tulva_fin.titulo_receber (
      sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_cliente_emitente,
      codigo_representante, sequencial_especie_titulo, codigo_empenho, codigo_objeto_custo, codigo_indice, id_especie_cobranca,
      codigo_banco, sequencial_conta_corrente, data_emissao, data_vencimento, data_vencimento_original, valor, multa,
      mora_diaria, numero_titulo_banco, origem, observacao)
  SELECT v_novo, t.codigo_empresa, t.codigo_empresa_local, p_numero_titulo, t.codigo_cliente, t.codigo_cliente_emitente,
         t.codigo_representante, t.sequencial_especie_titulo, p_conta_contabil, t.codigo_objeto_custo, t.codigo_indice,
         p_especie_cobranca, p_banco, nullif(p_conta_corrente, 0), localtimestamp(0), p_data_vencimento, p_data_vencimento,
         v_valor, t.multa, t.mora_diaria, '.', t.origem,
         CASE p_origem_processo WHEN 'S' THEN 'Boleto substituto do título ' ELSE 'Boleto complementar do título ' END
           || t.numero_titulo
    FROM tulva_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
  INSERT INTO tulva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)
  VALUES (v_conversao, localtimestamp(0), v_cliente);
  INSERT INTO tulva_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino, origem)
  VALUES (v_conversao, p_sequencial_titulo_receber, NULL, 'B'), (v_conversao, NULL, v_novo, 'B');
END $$;

-- The titles made from the origin title by its boleto conversions, removed with the conversions.
CREATE PROCEDURE tulva_fin_pkg_titulo_receber.exclui_titulo_complementar(p_sequencial_titulo_receber numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_conversoes numeric[];
  v_titulos numeric[];
BEGIN
  SELECT array_agg(DISTINCT i.sequencial_conversao) INTO v_conversoes
    FROM tulva_fin.item_conversao_receber i
   WHERE i.sequencial_titulo_origem = p_sequencial_titulo_receber AND i.origem = 'B';
  IF v_conversoes IS NULL THEN RETURN; END IF;
  SELECT array_agg(i.sequencial_titulo_destino) INTO v_titulos
    FROM tulva_fin.item_conversao_receber i
   WHERE i.sequencial_conversao = ANY (v_conversoes) AND i.sequencial_titulo_destino IS NOT NULL;
  DELETE FROM tulva_fin.item_conversao_receber WHERE sequencial_conversao = ANY (v_conversoes);
  DELETE FROM tulva_fin.conversao_titulo_receber WHERE sequencial_conversao = ANY (v_conversoes);
  DELETE FROM tulva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = ANY (coalesce(v_titulos, '{}'));
  DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (coalesce(v_titulos, '{}'));
END $$;

-- 1 when the title carries the bank-withdrawal instruction: its company's cancellation
-- instruction (TULVA_VEN.PARAMETROS.CODIGO_INSTRUCAO_CANCELAMENTO) among the title's
-- collection instructions; 0 otherwise.
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS codigo_instrucao_cancelamento numeric;
CREATE FUNCTION tulva_fin_pkg_titulo_receber.possui_retirada_banco(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM tulva_fin.titulo_receber t
             JOIN tulva_ven.parametros p ON p.codigo_empresa = t.codigo_empresa
             JOIN tulva_fin.instrucao_titulo i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber
                                              AND i.codigo_instrucao_cobranca = p.codigo_instrucao_cancelamento
            WHERE t.sequencial_titulo_receber = p_titulo) THEN 1 ELSE 0 END
$$;
