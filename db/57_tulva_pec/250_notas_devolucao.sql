-- What the return-note layouts read and write beside the emitter's return records
-- (55_tulva_nfe/118): the return's situation ("I" printed, "C" cancelled) and the entry-note
-- number it was printed with; the carrier's district, CEP, phone and fax; the entry note's ICMS
-- rate and IPI value, computed from its own entry tax lines like its other totals (117).
ALTER TABLE tulva_ven.devolucao_cliente
  ADD COLUMN IF NOT EXISTS situacao            varchar(1),
  ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric;

ALTER TABLE tulva_ven.transportadora
  ADD COLUMN IF NOT EXISTS bairro   varchar(60),
  ADD COLUMN IF NOT EXISTS cep      varchar(9),
  ADD COLUMN IF NOT EXISTS telefone varchar(20),
  ADD COLUMN IF NOT EXISTS fax      varchar(20);

-- The ICMS rate of an entry note: the highest rate of its ICMS lines (type 1).
CREATE OR REPLACE FUNCTION tulva_mat.f_aliquota_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT max(aliquota) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1
$$;

-- The IPI of an entry note: the sum of its IPI lines (type 2).
CREATE OR REPLACE FUNCTION tulva_mat.f_valor_ipi(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(imposto_creditado) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 2
$$;
