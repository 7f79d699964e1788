-- The MASTER link's objects (server and mapping: 00_base/030_link_master.sql).
--
-- The master's side, made in every database of the schema so that a master made from the same
-- template has it: its sequences read through one-row views (postgres_fdw reaches tables and
-- views, not sequences), and the replication switch of the sessions that come through the link
-- (a one-row table, since the link's remote session cannot be handed a session setting).
CREATE VIEW tulva_ven.v_sq_item_pedido_lote AS SELECT nextval('tulva_ven.sq_item_pedido_lote') AS valor;
CREATE VIEW tulva_ven.v_sq_consistencia_item_recepcao AS SELECT nextval('tulva_ven.sq_consistencia_item_recepcao') AS valor;
CREATE TABLE tulva_pkg_rpl.modo_link (
  id    numeric(1) PRIMARY KEY DEFAULT 1 CHECK (id = 1),
  ativo numeric(1) NOT NULL DEFAULT 0
);
INSERT INTO tulva_pkg_rpl.modo_link (id, ativo) VALUES (1, 0);

-- The local side: the master's tables as foreign tables of schema MASTER, with the columns read
-- or written through the link.
CREATE FOREIGN TABLE master.pedido (
  sequencial_pedido numeric, numero_pedido numeric, codigo_cliente numeric, data_emissao timestamp(0),
  situacao varchar(1), sequencial_categoria_pedido numeric
) SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'pedido');
CREATE FOREIGN TABLE master.cliente (
  codigo_cliente numeric, razao_social varchar(100)
) SERVER master OPTIONS (schema_name 'tulva_fin', table_name 'cliente');
CREATE FOREIGN TABLE master.categoria_pedido (
  sequencial_categoria_pedido numeric, gera_consistencia_entrada numeric(1)
) SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'categoria_pedido');
CREATE FOREIGN TABLE master.produto (
  sequencial_produto numeric, codigo_produto numeric, descricao varchar(250), romaneio_composicao numeric(1),
  codigo_material numeric
) SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'produto');
CREATE FOREIGN TABLE master.item_pedido (
  sequencial_item_pedido numeric, sequencial_pedido numeric, sequencial_produto numeric, quantidade numeric(15,4),
  quantidade_expedido numeric(15,4), quantidade_peso numeric(15,4), quantidade_faturar numeric(15,4),
  expedido numeric(1)
) SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'item_pedido');
CREATE FOREIGN TABLE master.item_pedido_lote (
  id_item_pedido_lote numeric, sequencial_item_pedido numeric, id_lote numeric, peso numeric(15,4),
  numero_caixa numeric, data_producao timestamp(0), sequencial_produto numeric, quantidade numeric(15,4),
  data_movimentacao timestamp(0), peso_embalagem numeric(15,4), distribuido numeric(1), id_lote_validade numeric,
  id_item_prateleira numeric, codigo_almoxarifado numeric, sequencial_conta_corrente numeric,
  data_devolucao timestamp(0), id_item_recepcao_produto numeric, id_item_saida_produto numeric,
  conta_corrente_cancelada numeric(1), liberado numeric(1), usuario_criacao varchar(128)
) SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'item_pedido_lote');
CREATE FOREIGN TABLE master.composicao (
  sequencial_produto numeric, sequencial_produto_filho numeric
) SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'composicao');
CREATE FOREIGN TABLE master.grupo_produto (
  sequencial_produto numeric, produto_substituido numeric
) SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'grupo_produto');
CREATE FOREIGN TABLE master.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric, sequencial_pedido numeric, numero_caixa numeric
) SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'consistencia_item_recepcao');
CREATE FOREIGN TABLE master.material_composicao_virtual (
  codigo_material numeric
) SERVER master OPTIONS (schema_name 'tulva_mat', table_name 'material_composicao_virtual');
CREATE FOREIGN TABLE master.lote_entrada (
  id_lote_entrada numeric, numero_caixa numeric, codigo_sif numeric, id_item_tabela_pcp numeric
) SERVER master OPTIONS (schema_name 'tulva_pcp', table_name 'lote_entrada');
CREATE FOREIGN TABLE master.item_tabela_pcp (
  id_item_tabela_pcp numeric, codigo_sif numeric
) SERVER master OPTIONS (schema_name 'tulva_pcp', table_name 'item_tabela_pcp');
CREATE FOREIGN TABLE master.sq_item_pedido_lote (valor numeric)
  SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'v_sq_item_pedido_lote');
CREATE FOREIGN TABLE master.sq_consistencia_item_recepcao (valor numeric)
  SERVER master OPTIONS (schema_name 'tulva_ven', table_name 'v_sq_consistencia_item_recepcao');
CREATE FOREIGN TABLE master.modo_link (id numeric(1), ativo numeric(1))
  SERVER master OPTIONS (schema_name 'tulva_pkg_rpl', table_name 'modo_link');

-- The master's package routines, as local stand-ins acting on its foreign tables, so that what
-- they change stays in the local transaction: its replication switch (TULVA.PKG_RPL) and
-- TULVA_VEN.PKG_ITEM_PEDIDO_LOTE, the same rules as the local package's.
CREATE PROCEDURE master.enable_replication_mode()
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE master.modo_link SET ativo = 1 WHERE id = 1;
END $$;

CREATE PROCEDURE master.disable_replication_mode()
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE master.modo_link SET ativo = 0 WHERE id = 1;
END $$;

CREATE PROCEDURE master.atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO master.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, numero_caixa)
  SELECT (SELECT valor FROM master.sq_consistencia_item_recepcao), i.sequencial_pedido, l.numero_caixa
    FROM master.item_pedido_lote l
    JOIN master.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido
    JOIN master.pedido p ON p.sequencial_pedido = i.sequencial_pedido
    JOIN master.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   WHERE l.id_item_pedido_lote = p_id_item_pedido_lote
     AND c.gera_consistencia_entrada = 1
     AND NOT EXISTS (SELECT 1 FROM master.consistencia_item_recepcao r
                      WHERE r.sequencial_pedido = i.sequencial_pedido AND r.numero_caixa = l.numero_caixa);
END $$;

CREATE PROCEDURE master.atualiza_item_pedido(p_sequencial_item_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_quantidade numeric;
  v_peso       numeric;
BEGIN
  SELECT sum(quantidade), sum(peso) INTO v_quantidade, v_peso
    FROM master.item_pedido_lote WHERE sequencial_item_pedido = p_sequencial_item_pedido;
  UPDATE master.item_pedido SET quantidade_expedido = coalesce(v_quantidade, 0), quantidade_peso = coalesce(v_peso, 0)
   WHERE sequencial_item_pedido = p_sequencial_item_pedido;
END $$;
