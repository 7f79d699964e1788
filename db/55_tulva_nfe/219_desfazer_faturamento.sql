-- Undoing a romaneio's invoicing from the document manager.

-- The order an outgoing note invoiced (set by the invoicing run).
ALTER TABLE tulva_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_pedido_faturado numeric;

-- Product stock accounts: an order item drawn from one is a reclassification.
CREATE TABLE IF NOT EXISTS tulva_ven.conta_corrente_produto (
  seq_conta_corrente numeric PRIMARY KEY,
  codigo_material    numeric NOT NULL
);
ALTER TABLE tulva_ven.item_pedido ADD COLUMN IF NOT EXISTS seq_conta_corrente_entrada numeric;

-- The invoicing's undo of one order of a romaneio belongs to the invoicing run; until it lands
-- this stand-in records each call and raises for the orders listed as refused, so the manager's
-- row-by-row undo can be exercised.
CREATE TABLE IF NOT EXISTS tulva_ven.desfazer_faturamento_chamada (
  id                  bigserial PRIMARY KEY,
  sequencial_romaneio numeric,
  sequencial_pedido   numeric
);
CREATE TABLE IF NOT EXISTS tulva_ven.desfazer_faturamento_recusa (
  sequencial_pedido numeric PRIMARY KEY,
  mensagem          varchar(200) NOT NULL
);
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_nota_saida;
CREATE OR REPLACE PROCEDURE tulva_ven_pkg_nota_saida.desfazer_faturamento(p_romaneio numeric, p_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_mensagem varchar(200);
BEGIN
  INSERT INTO tulva_ven.desfazer_faturamento_chamada (sequencial_romaneio, sequencial_pedido)
  VALUES (p_romaneio, p_pedido);
  SELECT r.mensagem INTO v_mensagem FROM tulva_ven.desfazer_faturamento_recusa r WHERE r.sequencial_pedido = p_pedido;
  IF v_mensagem IS NOT NULL THEN
    RAISE EXCEPTION '%', v_mensagem;
  END IF;
END
$$;
