-- What the return-note forms that number their returns with the company's form serial read beside
-- 250_notas_devolucao.sql: the return's own observation.
ALTER TABLE tulva_ven.devolucao_cliente
  ADD COLUMN IF NOT EXISTS observacao varchar(500);
