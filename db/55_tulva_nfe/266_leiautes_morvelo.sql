-- What the Morvelo form reads beside the note's text: the company's sales parameters that choose
-- its exit mark (IMPRIME_TIPO_NOTA: "XX" for 1 and 3) and its IPI columns (IMPRIME_IPI_NOTA 1),
-- and whether a category's notes show the ICMS value among the totals (DESTACA_ICMS 1, as every
-- category does unless told otherwise).
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_tipo_nota numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_ipi_nota  numeric(1) DEFAULT 0;

ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS destaca_icms numeric(1) DEFAULT 1;
