-- What the return order entry reads of the connected user: whether the user sees every order
-- (every region) and may change them, and the agent type of a user who types orders as an agent
-- ("S" and "G" may choose another agent in sales-team mode).
ALTER TABLE tulva_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualizar_pedidos numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterar_pedidos    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_agente        varchar(1);
