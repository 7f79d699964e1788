-- What the carry-over outgoing-note layouts (Dolmira) read besides the layouts' columns (250):
-- the order's carrier (the form prints the order's, not the note's), whether an order category's titles are due on presentation ("A": the note prints "C/APRES."
-- for their due date), and the note's nature of operation, ICMS rate and IPI total worked out
-- from its tax lines, beside TULVA_VEN.CODIGO_NATUREZA (116) and TULVA_FIS.BASE_ICMS/VALOR_ICMS
-- (115).
ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS vencimento_nota varchar(1);
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;

-- The description of the note's CFOP (the one TULVA_VEN.CODIGO_NATUREZA gives).
CREATE OR REPLACE FUNCTION tulva_ven.descricao_natureza(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT n.descricao FROM tulva_mat.natureza_operacao n
   WHERE n.codigo_natureza_operacao = tulva_ven.codigo_natureza(p_nota)
$$;

-- The ICMS rate of the note's ICMS lines: the highest one; null without an ICMS line.
CREATE OR REPLACE FUNCTION tulva_fis.aliquota_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT max(aliquota) FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1
$$;

-- The note's IPI: the sum of its items' IPI values.
CREATE OR REPLACE FUNCTION tulva_fis.valor_ipi(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(valor_ipi_nfe) FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = p_nota
$$;
