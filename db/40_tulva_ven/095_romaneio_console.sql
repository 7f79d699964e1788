-- What the document console lists of a romaneio's orders: the romaneio's distribution flag, an
-- order's collection species, an item's loading mode ("L" by barcode reader), the delivery
-- control of a re-delivered order in a romaneio (situation "F" once it left again), and the
-- account-and-order shipment that ships another order under an outgoing note; the fiscal model code
-- an order category issues under (a note without its own model shows its order category's).
ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS modelo varchar(2);
ALTER TABLE tulva_ven.romaneio ADD COLUMN IF NOT EXISTS distribuir varchar(1);
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric;
ALTER TABLE tulva_ven.item_pedido ADD COLUMN IF NOT EXISTS modo_embarque varchar(1);

CREATE TABLE IF NOT EXISTS tulva_ven.controle_entrega (
  sequencial_pedido   numeric NOT NULL,
  sequencial_romaneio numeric NOT NULL,
  situacao            varchar(1),
  PRIMARY KEY (sequencial_pedido, sequencial_romaneio)
);

CREATE TABLE IF NOT EXISTS tulva_ven.embarque_conta_ordem (
  sequencial_nota_saida numeric PRIMARY KEY,
  sequencial_pedido     numeric NOT NULL
);

-- The marchant rule, written once: an order sold to its own representative (the representative's
-- entity is the customer's) whose commission type has composition "R". The romaneio lists'
-- QTDE_MARCHANT and MARCHANT read this view, which the planner inlines; the count below reads it too.
CREATE OR REPLACE VIEW tulva_ven.v_pedido_marchant AS
  SELECT p.sequencial_pedido, t.composicao,
         (r.id_entidade = c.id_entidade AND t.composicao = 'R') AS marchant
    FROM tulva_ven.pedido p
    JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
    JOIN tulva_fin.representante r ON r.codigo_representante = p.codigo_representante
    LEFT JOIN tulva_fin.tipo_comissao t ON t.codigo_tipo_comissao = r.codigo_tipo_comissao;

-- The romaneio's marchant orders as the documents count them: its ITEM_ROMANEIO rows whose order
-- is a marchant order.
CREATE OR REPLACE FUNCTION tulva_ven.qtd_marchant_romaneio(p_sequencial_romaneio numeric)
RETURNS bigint LANGUAGE sql STABLE AS $$
  SELECT count(*)
    FROM tulva_ven.item_romaneio ir
    JOIN tulva_ven.v_pedido_marchant vm ON vm.sequencial_pedido = ir.sequencial_pedido AND vm.marchant
   WHERE ir.sequencial_romaneio = p_sequencial_romaneio
$$;
