-- A manual note's cancellation and release: what they read and the stored routines they call.

-- The transfer a note carries goes to a warehouse, whose company may be another database reached
-- through a link of its own (EMPRESA.DBLINK names the link; its foreign tables are the link's schema).
ALTER TABLE tulva_mat.transferencia ADD COLUMN IF NOT EXISTS codigo_almoxarifado_destino numeric;
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS dblink varchar(128);
-- How a cancelled note's titles are written off: the company's write-off type of a cancellation.
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS codigo_baixa_cancelamento_nota numeric;
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS modo_cancelamento_titulo numeric;
-- Where an asset was before the note moved it (the item keeps it), and where it is now.
ALTER TABLE tulva_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS objeto_custo_bem_anterior     numeric,
  ADD COLUMN IF NOT EXISTS id_local_bem_anterior         numeric,
  ADD COLUMN IF NOT EXISTS responsavel_bem_anterior      varchar(100),
  ADD COLUMN IF NOT EXISTS situacao_anterior             varchar(1),
  ADD COLUMN IF NOT EXISTS observacao_local_bem_anterior varchar(500);
ALTER TABLE tulva_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric,
  ADD COLUMN IF NOT EXISTS id_local            numeric,
  ADD COLUMN IF NOT EXISTS responsavel         varchar(100),
  ADD COLUMN IF NOT EXISTS situacao            varchar(1),
  ADD COLUMN IF NOT EXISTS observacao_local    varchar(500),
  ADD COLUMN IF NOT EXISTS id_tipo_baixa_bem   numeric,
  ADD COLUMN IF NOT EXISTS observacao_baixa    varchar(500);

-- 1 for a note printed on paper (NOTA_MANUAL 1), whatever the company's emitter: it is cancelled
-- here; 0 for one the emitter cancels.
CREATE OR REPLACE FUNCTION tulva_mat_pkg_nota_saida.imprime_nota_avulsa_papel(p_nota numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE(max(n.nota_manual), 0) = 1 THEN 1 ELSE 0 END
    FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = p_nota
$$;

-- What belongs to the note is cancelled with it: the note must exist and be neither cancelled nor
-- denied; its cancellation's date and user are recorded.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_nota_saida.cancela_nota_saida_avulsa(p_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar;
BEGIN
  SELECT COALESCE(n.situacao, ' ') INTO v_situacao FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = p_nota FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de saída % não encontrada', p_nota;
  END IF;
  IF v_situacao IN ('C', 'R') THEN
    RAISE EXCEPTION 'A nota de saída já está cancelada ou denegada';
  END IF;
  UPDATE tulva_mat.nota_saida SET data_cancelamento = now(), usuario_cancelamento = session_user
   WHERE sequencial_nota_saida = p_nota;
END
$$;

-- An asset put where the arguments say: its cost object, place, person in charge, situation and
-- place remark, and its write-off (type, remark, date: Null puts it back in service).
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_nota_servico.atualiza_bem(
  p_nota numeric, p_bem numeric, p_id_tipo_baixa numeric, p_observacao_baixa varchar, p_objeto_custo numeric,
  p_local numeric, p_responsavel varchar, p_data_baixa timestamp, p_observacao varchar, p_situacao varchar,
  p_observacao_local varchar)
LANGUAGE sql AS $$
  UPDATE tulva_fis.bem
     SET id_tipo_baixa_bem = p_id_tipo_baixa, observacao_baixa = NULLIF(p_observacao_baixa, ''),
         codigo_objeto_custo = p_objeto_custo, id_local = p_local, responsavel = p_responsavel,
         data_baixa = p_data_baixa, situacao = p_situacao, observacao_local = p_observacao_local
   WHERE id_bem = p_bem
$$;

-- Every asset a cancelled note moved goes back to where it was before it: the items' own asset
-- and the assets linked to them.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_item_nota_servico.restaura_bens_nota(p_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT DISTINCT i.sequencial_item_nota_servico, b.id_bem, i.objeto_custo_bem_anterior, i.id_local_bem_anterior,
                  i.responsavel_bem_anterior, i.situacao_anterior, i.observacao_local_bem_anterior
             FROM tulva_mat.item_nota_servico i
             JOIN LATERAL (SELECT i.id_bem WHERE i.id_bem IS NOT NULL
                           UNION SELECT x.id_bem FROM tulva_mat.item_nota_servico_bem x
                                  WHERE x.sequencial_item_nota_servico = i.sequencial_item_nota_servico) b ON true
            WHERE i.sequencial_nota_saida = p_nota
  LOOP
    CALL tulva_mat_pkg_item_nota_servico.atualiza_bem(p_nota, r.id_bem, NULL, '', r.objeto_custo_bem_anterior,
         r.id_local_bem_anterior, r.responsavel_bem_anterior, NULL, '', r.situacao_anterior, r.observacao_local_bem_anterior);
  END LOOP;
END
$$;

-- A cancelled note's title: the cancelling receipt of its open value under the company's
-- write-off type of a cancellation (the settlement rule then writes the title off). A company
-- without that type refuses it. Returns the receipt's key.
CREATE OR REPLACE FUNCTION tulva_nfe_pkg_nota_fiscal.gera_cancelamento_titulo(
  p_titulo numeric, p_empresa numeric, p_valor_atualizado numeric, p_valor_baixa numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_tipo numeric;
  v_id   numeric;
BEGIN
  SELECT p.codigo_baixa_cancelamento_nota INTO v_tipo FROM tulva_ven.parametros p WHERE p.codigo_empresa = p_empresa;
  IF v_tipo IS NULL THEN
    RAISE EXCEPTION 'A empresa % não tem o código de baixa do cancelamento de notas nos parâmetros', p_empresa;
  END IF;
  v_id := nextval('tulva_fin.sq_receb_titulo');
  INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, codigo_tipo_baixa, data, valor_bruto,
                                            valor_liquido, usuario)
  VALUES (v_id, p_titulo, v_tipo, date_trunc('second', localtimestamp), p_valor_baixa, p_valor_baixa, session_user);
  RETURN v_id;
END
$$;
