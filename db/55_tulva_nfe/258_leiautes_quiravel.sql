-- What the Quiravel form reads beside the note's text, and the series its recording takes: the
-- company's own numbering of notes in its sales parameters (CONTROLA_NUMERACAO_NOTA not 0: the
-- notes take the parameters' SERIE), and the production contracts an order belongs to, whose
-- number a note of a customer without a state prints.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS serie                   varchar(3);

CREATE TABLE IF NOT EXISTS tulva_pcp.contrato (
  id_contrato     numeric PRIMARY KEY,
  codigo_empresa  numeric,
  numero_contrato varchar(30) NOT NULL,
  codigo_cliente  numeric
);

-- The orders of a contract: an order belongs to one contract at most.
CREATE TABLE IF NOT EXISTS tulva_pcp.contrato_pedido (
  sequencial_pedido numeric PRIMARY KEY,
  id_contrato       numeric NOT NULL REFERENCES tulva_pcp.contrato (id_contrato)
);
CREATE INDEX IF NOT EXISTS contrato_pedido_contrato ON tulva_pcp.contrato_pedido (id_contrato);

-- TULVA_PCP.NUMERO_CONTRATO(note): the number of the contract the note's order belongs to; Null
-- for a note without an order or an order without a contract.
CREATE OR REPLACE FUNCTION tulva_pcp.numero_contrato(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT c.numero_contrato
    FROM tulva_mat.nota_saida n
    JOIN tulva_pcp.contrato_pedido cp ON cp.sequencial_pedido = n.sequencial_pedido
    JOIN tulva_pcp.contrato c ON c.id_contrato = cp.id_contrato
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
$$;
