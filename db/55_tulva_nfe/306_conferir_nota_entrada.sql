-- What closing and reopening an entry note reads and writes beside the note's row: the key's
-- SEFAZ situation and the recipient manifest (TULVA_FIS.PKG_MDE), the note's validation into its
-- divergences (TULVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA), the items' text in the titles'
-- observations (TULVA_FIN.PKG_TITULO_PAGAR), the return lots and the product receptions'
-- process marks, the inventories (TULVA_PCP), the title approvals' hierarchy and the stock the
-- database posts when a note closes.

ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS valida_situacao_ne_fechamento numeric(1) DEFAULT 0;
-- The situation a note had before its divergences went to analysis ("O").
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao_anterior varchar(1);

-- TULVA_FIS.PKG_MDE: the situation the destined-document service last gave the key, as
-- "<company>|<situation>"; a key it never announced reads as authorised once it has a manifest
-- answer "AUTORIZADA", else "NAO LOCALIZADA".
CREATE SCHEMA IF NOT EXISTS tulva_fis_pkg_mde;
CREATE OR REPLACE FUNCTION tulva_fis_pkg_mde.fn_situacao_chave(pn_cod_empresa text, pv_tipo_consulta text, pv_chave text)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT pn_cod_empresa || '|' || COALESCE(
           (SELECT upper(m.situacao_nfe) FROM tulva_fis.mde_consultaretorno m
             WHERE m.chave = pv_chave ORDER BY m.id_mdeconsultaretorno DESC LIMIT 1),
           'NAO LOCALIZADA')
$$;

-- The manifest sent for a key: one history row with the event and the answer. The answer is
-- "AUTORIZADA," for a first event and "Duplicidade de evento" for an event the key already has;
-- a test makes the service reject by setting tulva.mde_rejeicao to the rejection's text.
CREATE SEQUENCE IF NOT EXISTS tulva_nfe.sq_historico_manifesto START WITH 100000000;
ALTER TABLE tulva_nfe.historico_manifesto ADD COLUMN IF NOT EXISTS retorno varchar(400);
CREATE OR REPLACE PROCEDURE tulva_fis_pkg_mde.manifesto_mde_individual(
    pv_manifesto_tipo text, pv_tipo_consulta text, pv_chave text, pv_codigo_empresa text, pv_justificativa text)
LANGUAGE plpgsql AS $$
DECLARE
  v_rejeicao text := NULLIF(current_setting('tulva.mde_rejeicao', true), '');
  v_retorno  text;
BEGIN
  IF v_rejeicao IS NOT NULL THEN
    RAISE EXCEPTION '%', v_rejeicao;
  END IF;
  IF EXISTS (SELECT 1 FROM tulva_nfe.historico_manifesto h
              WHERE h.chave_acesso = pv_chave AND h.evento = pv_manifesto_tipo) THEN
    v_retorno := 'Duplicidade de evento';
  ELSE
    v_retorno := 'AUTORIZADA,';
  END IF;
  INSERT INTO tulva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario,
                                             justificativa, retorno)
  VALUES (nextval('tulva_nfe.sq_historico_manifesto'), pv_chave, pv_manifesto_tipo, localtimestamp(0), tulva.usuario_banco(),
          NULLIF(pv_justificativa, ''), v_retorno);
END $$;

-- TULVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA: the note's unresolved divergences ("R" resolved ones
-- stay) replaced by what its values show now: "O" when the header's products total disagrees
-- with its items' goods values or an item's checked quantity (0: not checked) with its quantity, "A" when an
-- item's goods value is not its quantity times its unit value (to the cent).
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_entrada_divergencia START WITH 100000000;
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_nota_entrada.validar_nota(p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM tulva_mat.nota_entrada_divergencia d
   WHERE d.sequencial_nota_entrada = p_sequencial_nota_entrada AND COALESCE(d.situacao, 'P') <> 'R';
  INSERT INTO tulva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, ocorrencia,
                                                  valor_a, valor_b, tipo, situacao)
  SELECT nextval('tulva_mat.sq_nota_entrada_divergencia'), p_sequencial_nota_entrada, v.ocorrencia, v.valor_a, v.valor_b,
         v.tipo, 'P'
    FROM (SELECT 'Total dos produtos da nota difere da soma dos itens' AS ocorrencia,
                 COALESCE(n.total_produtos, 0) AS valor_a, s.soma AS valor_b, 'O' AS tipo
            FROM tulva_mat.nota_entrada n
            CROSS JOIN LATERAL (SELECT COALESCE(sum(COALESCE(i.valor_mercadoria, i.valor_total)), 0) AS soma FROM tulva_mat.item_entrada i
                                 WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada) s
           WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada
             AND round(COALESCE(n.total_produtos, 0), 2) <> round(s.soma, 2)
          UNION ALL
          SELECT 'Quantidade do item ' || i.codigo_material || ' difere da conferida', i.quantidade, i.quantidade_conferida, 'O'
            FROM tulva_mat.item_entrada i
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
             AND COALESCE(i.quantidade_conferida, 0) > 0 AND i.quantidade_conferida <> i.quantidade
          UNION ALL
          SELECT 'Valor unitário do item ' || i.codigo_material || ' difere do total', round(i.quantidade * i.valor_unitario_item, 2),
                 i.valor_mercadoria, 'A'
            FROM tulva_mat.item_entrada i
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
             AND i.valor_unitario_item IS NOT NULL AND i.valor_mercadoria IS NOT NULL
             AND abs(round(i.quantidade * i.valor_unitario_item, 2) - i.valor_mercadoria) >= 0.01) v;
END $$;

-- TULVA_FIN.PKG_TITULO_PAGAR: the note's items as one line ("Itens: <material> <quantity>; ...")
-- added to the observations of the note's titles, and taken away again.
CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_titulo_pagar;
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.texto_itens_nota(p_sequencial_nota_entrada numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT 'Itens: ' || string_agg(i.codigo_material || ' ' || trim_scale(i.quantidade), '; '
                                 ORDER BY i.sequencial_item_entrada)
    FROM tulva_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
CREATE OR REPLACE PROCEDURE tulva_fin_pkg_titulo_pagar.concatena_itens_obs_titulo(p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_texto text := tulva_fin_pkg_titulo_pagar.texto_itens_nota(p_sequencial_nota_entrada);
BEGIN
  IF v_texto IS NULL THEN RETURN; END IF;
  UPDATE tulva_fin.titulo_pagar t
     SET observacao = left(CASE WHEN t.observacao IS NULL OR t.observacao = '' THEN v_texto
                                ELSE t.observacao || ' ' || v_texto END, 4000)
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND position(v_texto IN COALESCE(t.observacao, '')) = 0;
END $$;
CREATE OR REPLACE PROCEDURE tulva_fin_pkg_titulo_pagar.apagar_itens_obs_titulo(p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_texto text := tulva_fin_pkg_titulo_pagar.texto_itens_nota(p_sequencial_nota_entrada);
BEGIN
  IF v_texto IS NULL THEN RETURN; END IF;
  UPDATE tulva_fin.titulo_pagar t
     SET observacao = NULLIF(trim(replace(t.observacao, v_texto, '')), '')
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada AND position(v_texto IN COALESCE(t.observacao, '')) > 0;
END $$;

-- The return lots an occurrence report's order went into, marked finished while the note is
-- closed; the bulletin's physical-reception switch.
CREATE TABLE IF NOT EXISTS tulva_ven.lote_devolucao (
  id_lote_devolucao    numeric PRIMARY KEY,
  sequencial_pedido    numeric,
  descricao            varchar(100),
  data_fim_processo    timestamp(0),
  usuario_fim_processo varchar(30)
);
ALTER TABLE tulva_ven.lote_devolucao
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric,
  ADD COLUMN IF NOT EXISTS data_fim_processo         timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_fim_processo      varchar(30);
CREATE INDEX IF NOT EXISTS lote_devolucao_boletim ON tulva_ven.lote_devolucao (id_boletim_ocorrencia_dev);
ALTER TABLE tulva_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS gera_recepcao_fisica numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_nota ON tulva_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);
ALTER TABLE tulva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS data_fim_processo    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_fim_processo varchar(30);
CREATE INDEX IF NOT EXISTS recepcao_produto_numero_nota ON tulva_ven.recepcao_produto (numero_nota_entrada, serie);

-- The inventories (TULVA_PCP): a counted stock room's products, finalized at SITUACAO 2, and the
-- company's choice of the stock's base date or the counting's end as the inventory's date.
CREATE TABLE IF NOT EXISTS tulva_pcp.inventario (
  id_inventario       numeric PRIMARY KEY,
  codigo_almoxarifado numeric,
  situacao            numeric(1),
  data_base_estoque   timestamp(0),
  data_fim_contagem   timestamp(0)
);
CREATE TABLE IF NOT EXISTS tulva_pcp.inventario_produto (
  id_inventario_produto numeric PRIMARY KEY,
  id_inventario         numeric NOT NULL,
  sequencial_produto    numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS inventario_produto_produto ON tulva_pcp.inventario_produto (sequencial_produto);
CREATE TABLE IF NOT EXISTS tulva_pcp.parametros (
  codigo_empresa                numeric PRIMARY KEY,
  utiliza_data_base_inventario numeric(1) DEFAULT 0
);
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);

-- The approval hierarchy of the payable titles: a title species' approval type, its levels and
-- the employees of each level ("V" endorses, "A" approves).
ALTER TABLE tulva_fin.especie_titulo
  ADD COLUMN IF NOT EXISTS necessita_aprovacao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_tipo_alcada  numeric;
CREATE TABLE IF NOT EXISTS tulva_ger.tipo_alcada (
  codigo_tipo_alcada numeric PRIMARY KEY,
  descricao          varchar(60)
);
CREATE TABLE IF NOT EXISTS tulva_ger.alcada (
  codigo_alcada      numeric PRIMARY KEY,
  codigo_tipo_alcada numeric NOT NULL
);
CREATE TABLE IF NOT EXISTS tulva_ger.alcada_hierarquia (
  id_alcada_hierarquia numeric PRIMARY KEY,
  codigo_alcada        numeric NOT NULL,
  codigo_funcionario   numeric NOT NULL,
  tipo                 varchar(1)
);

-- The stock the database posts when a note closes: one entry movement per item of a category
-- that updates the stock on entry when SITUACAO becomes "F", taken away when it leaves "F".
ALTER TABLE tulva_mat.conta_corrente_estoque
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric;
CREATE INDEX IF NOT EXISTS conta_corrente_estoque_nota ON tulva_mat.conta_corrente_estoque (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_conta_corrente_estoque START WITH 100000000;
CREATE OR REPLACE FUNCTION tulva_mat.estoque_fechamento_nota() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.situacao = 'F' AND OLD.situacao IS DISTINCT FROM 'F' THEN
    INSERT INTO tulva_mat.conta_corrente_estoque (sequencial_material, codigo_material, codigo_almoxarifado, operacao,
                                                  quantidade, sequencial_nota_entrada, sequencial_item_entrada)
    SELECT nextval('tulva_mat.sq_conta_corrente_estoque'), i.codigo_material, i.codigo_almoxarifado, 'E', i.quantidade,
           i.sequencial_nota_entrada, i.sequencial_item_entrada
      FROM tulva_mat.item_entrada i
      JOIN tulva_mat.categoria_nota_entrada c ON c.numero = NEW.sequencial_categoria_entrada
     WHERE i.sequencial_nota_entrada = NEW.sequencial_nota_entrada AND c.atualiza_estoque_entrada = 'S';
  ELSIF OLD.situacao = 'F' AND NEW.situacao IS DISTINCT FROM 'F' THEN
    DELETE FROM tulva_mat.conta_corrente_estoque e
     WHERE e.sequencial_nota_entrada = NEW.sequencial_nota_entrada AND e.sequencial_item_entrada IS NOT NULL;
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS estoque_fechamento_nota ON tulva_mat.nota_entrada;
CREATE TRIGGER estoque_fechamento_nota AFTER UPDATE OF situacao ON tulva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION tulva_mat.estoque_fechamento_nota();
