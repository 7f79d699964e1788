-- TULVA_FIN.COMPLEMENTO_TITULO: the number of the next payable an entry note makes: the note's
-- number, with "-" and the complement number when the note has one, and, when the company numbers
-- its payables by instalment (P_COMPLEMENTO_TITULO 1), "/" and the instalment's order among the
-- payables the note made itself (those tied to it, the advances "A" and the other linked kinds
-- "T", take no place in the series) plus one. A note that does not exist gives no number.
CREATE OR REPLACE FUNCTION tulva_fin.complemento_titulo(p_sequencial_nota_entrada numeric, p_complemento_titulo numeric,
                                                        p_numero_complemento text)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT n.nota_entrada::text
         || CASE WHEN COALESCE(trim(p_numero_complemento), '') IN ('', '0') THEN '' ELSE '-' || trim(p_numero_complemento) END
         || CASE WHEN COALESCE(p_complemento_titulo, 0) = 1
                 THEN '/' || (1 + (SELECT count(*) FROM tulva_fin.titulo_pagar t
                                    WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada
                                      AND COALESCE(t.origem, '') NOT IN ('A', 'T')))::text
                 ELSE '' END
    FROM tulva_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
