-- A related producer note may name the cattle reception it belongs to; without one the tab reads the
-- first reception of the producer note's cattle order.
ALTER TABLE tulva_mat.nota_entrada_documentos ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric;
