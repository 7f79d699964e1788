-- The company's collection instructions of a goods return: the highest instruction code the
-- instructions window offers (none: every code), and the instruction a return proposes by its
-- type and extent, with ("C_ENVIO", "COM_ENVIO", the codes without a suffix) or without sending
-- to the bank (the species' electronic collection says which).
ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca      numeric,
  ADD COLUMN IF NOT EXISTS codigo_instrucao_parcial       numeric,
  ADD COLUMN IF NOT EXISTS codigo_instrucao_integral      numeric,
  ADD COLUMN IF NOT EXISTS instrucao_parcial_deposito     numeric,
  ADD COLUMN IF NOT EXISTS instrucao_integral_deposito    numeric,
  ADD COLUMN IF NOT EXISTS classificacao_sem_envio        numeric,
  ADD COLUMN IF NOT EXISTS classificacao_com_envio        numeric,
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_c_envio  numeric,
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_s_envio  numeric;

-- The account an instruction that changes the title's charge species moves it to.
ALTER TABLE tulva_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS seq_conta_corrente numeric;
