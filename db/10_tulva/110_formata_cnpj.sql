-- TULVA.FORMATA_CNPJ: a tax number with its punctuation, as printed on documents. Fourteen digits
-- are a CNPJ (99.999.999/9999-99), eleven a CPF (999.999.999-99); the digits are taken from the
-- text, so a number typed with or without punctuation prints alike. Any other count of digits is
-- returned as typed, and Null stays Null.
CREATE FUNCTION tulva.formata_cnpj(p_cgc text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE length(d)
           WHEN 14 THEN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/'
                        || substr(d, 9, 4) || '-' || substr(d, 13, 2)
           WHEN 11 THEN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-'
                        || substr(d, 10, 2)
           ELSE p_cgc
         END
    FROM (SELECT tulva.so_numero(p_cgc) AS d) n
   WHERE p_cgc IS NOT NULL
$$;
