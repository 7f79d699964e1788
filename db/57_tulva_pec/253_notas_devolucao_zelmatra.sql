-- What the Zelmatra return form reads and writes beside the serial-numbered forms' columns: the
-- entry note's kind (TIPO_NOTA "T" takes no form number), the batches of a returned item (each a
-- stock movement of TULVA_VEN.CONTA_CORRENTE_PRODUTO, whose DOCUMENTO the printed return's number
-- goes into) and the batch numbers of an item as one text.
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS tipo_nota varchar(1);

CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote numeric PRIMARY KEY,
  id_devolucao_cliente_item      numeric NOT NULL,
  seq_conta_corrente             numeric NOT NULL,
  numero_lote                    varchar(30) NOT NULL,
  quantidade                     numeric(15,4)
);
CREATE INDEX IF NOT EXISTS ix_devolucao_cliente_item_lote_item
    ON tulva_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item);

-- TULVA_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM, stand-in: NUMERO_LOTE, the batch numbers of a returned
-- item in order, separated by ", "; null when the item has none.
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_devolucao_cliente_item;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_devolucao_cliente_item.numero_lote(p_id_devolucao_cliente_item numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(l.numero_lote, ', ' ORDER BY l.numero_lote, l.id_devolucao_cliente_item_lote)
    FROM tulva_ven.devolucao_cliente_item_lote l
   WHERE l.id_devolucao_cliente_item = p_id_devolucao_cliente_item
$$;
