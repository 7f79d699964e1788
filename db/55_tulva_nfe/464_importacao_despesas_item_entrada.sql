-- What an entry item's import tab and its trip expenses read and write: an addition's
-- manufacturer (a supplier's entity) and discount with the additions' key sequence; a trip
-- expense's quantity, value, vehicle, account, cost object and supplier, free (no line) until a
-- distribution line is made from it.
ALTER TABLE tulva_mat.item_entrada_adicao
  ADD COLUMN IF NOT EXISTS codigo_fabricante numeric,
  ADD COLUMN IF NOT EXISTS desconto          numeric(15,2);
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_item_entrada_adicao;

ALTER TABLE tulva_fis.cte_viagem_despesa
  ADD COLUMN IF NOT EXISTS id_cte_viagem         numeric,
  ADD COLUMN IF NOT EXISTS quantidade            numeric(15,4),
  ADD COLUMN IF NOT EXISTS despesa_valor         numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_bem                numeric,
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil numeric,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo   numeric,
  ADD COLUMN IF NOT EXISTS codigo_fornecedor     numeric;
ALTER TABLE tulva_fis.cte_viagem_despesa ALTER COLUMN id_objeto_custo_item_entrada DROP NOT NULL;
-- The selection lists a supplier's free expenses.
CREATE INDEX IF NOT EXISTS cte_viagem_despesa_fornecedor
  ON tulva_fis.cte_viagem_despesa (codigo_fornecedor) WHERE id_objeto_custo_item_entrada IS NULL;

-- The vehicle an expense names: its id and description.
ALTER TABLE tulva_fis.bem
  ADD COLUMN IF NOT EXISTS id_bem    numeric,
  ADD COLUMN IF NOT EXISTS descricao varchar(100);
