-- What the manifest's text reads of the NF-e parameters: the technical responsible.
ALTER TABLE tulva_nfe.parametros
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico  varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico  varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico  varchar(14);

-- The second bar code of a note printed in paper-form contingency (FS-DA): 36 digits, the state
-- of its key, the emission form 5, the recipient's document in 14, the note's value in cents in
-- 14, the two ICMS indicators (own and retained, 2 none), the day of emission and a modulo-11
-- check digit over the 35 before it.
CREATE FUNCTION tulva_nfe.chave_acesso_contingencia(p_id_nota_fiscal numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  WITH c AS (
    SELECT substr(nf.chave_acesso, 1, 2) || '5'
           || lpad(coalesce(tulva.so_numero(nf.documento_dest), ''), 14, '0')
           || lpad(round(coalesce(nf.valor_total, 0) * 100)::bigint::text, 14, '0')
           || '22' || to_char(nf.data_emissao, 'DD') AS corpo
      FROM tulva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = p_id_nota_fiscal)
  SELECT c.corpo || (SELECT CASE WHEN 11 - sum(substr(c.corpo, 36 - i, 1)::int * (2 + (i - 1) % 8)) % 11 >= 10 THEN 0
                                 ELSE 11 - sum(substr(c.corpo, 36 - i, 1)::int * (2 + (i - 1) % 8)) % 11 END
                       FROM generate_series(1, 35) i)::text
    FROM c
$$;
