-- A state registration as the forms print it: its digits placed in the published mask of its
-- state (MASCARA_INSCRICAO: "9" a digit, any other character written as it stands; a state
-- whose registrations come in more than one length has a mask for each). A registration fits a
-- mask when it holds only digits, the separators ". - /" and blanks, and the letters the mask
-- writes (the producer's "P" of SP), with as many digits as the mask. A text that fits no mask
-- of its state ("ISENTO", a number of another length, an unknown state) and a foreign
-- recipient's (TIPO_PESSOA "E") are returned unchanged; Null stays Null.
CREATE TABLE IF NOT EXISTS tulva.mascara_inscricao (
  uf      varchar(2)  NOT NULL,
  mascara varchar(30) NOT NULL,
  PRIMARY KEY (uf, mascara)
);

INSERT INTO tulva.mascara_inscricao (uf, mascara) VALUES
  ('AC', '99.999.999/999-99'),
  ('AL', '999999999'),
  ('AP', '999999999'),
  ('AM', '99.999.999-9'),
  ('BA', '999999-99'),
  ('BA', '9999999-99'),
  ('CE', '99999999-9'),
  ('DF', '99999999999-99'),
  ('ES', '999.999.99-9'),
  ('GO', '99.999.999-9'),
  ('MA', '99.999.999-9'),
  ('MT', '9999999999-9'),
  ('MS', '99.999.999-9'),
  ('MG', '999.999.999/9999'),
  ('PA', '99-999999-9'),
  ('PB', '99999999-9'),
  ('PR', '99999999-99'),
  ('PE', '9999999-99'),
  ('PE', '99.9.999.9999999-9'),
  ('PI', '999999999'),
  ('RJ', '99.999.99-9'),
  ('RN', '99.999.999-9'),
  ('RN', '99.9.999.999-9'),
  ('RS', '999/9999999'),
  ('RO', '9999999999999-9'),
  ('RR', '99999999-9'),
  ('SC', '999.999.999'),
  ('SP', '999.999.999.999'),
  ('SP', 'P-99999999.9/999'),
  ('SE', '99999999-9'),
  ('TO', '99.99.999999-9'),
  ('TO', '99.999.999-9')
ON CONFLICT DO NOTHING;

CREATE OR REPLACE FUNCTION tulva.formata_rg_inscricao(p_inscricao varchar, p_tipo_pessoa varchar, p_uf varchar)
RETURNS varchar LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_digitos text := regexp_replace(coalesce(p_inscricao, ''), '[^0-9]', '', 'g');
  v_letras  text := regexp_replace(upper(coalesce(p_inscricao, '')), '[^A-Z]', '', 'g');
  v_mascara text;
  v_saida   text := '';
  v_i       int := 0;
  v_c       text;
BEGIN
  IF p_inscricao IS NULL OR v_digitos = '' OR coalesce(p_tipo_pessoa, '') = 'E' OR p_inscricao ~ '[^0-9A-Za-z./ -]' THEN
    RETURN p_inscricao;
  END IF;
  SELECT m.mascara INTO v_mascara
    FROM tulva.mascara_inscricao m
   WHERE m.uf = upper(trim(p_uf))
     AND length(regexp_replace(m.mascara, '[^9]', '', 'g')) = length(v_digitos)
     AND regexp_replace(m.mascara, '[^A-Z]', '', 'g') = v_letras
   ORDER BY m.mascara
   LIMIT 1;
  IF v_mascara IS NULL THEN
    RETURN p_inscricao;
  END IF;
  FOREACH v_c IN ARRAY regexp_split_to_array(v_mascara, '') LOOP
    IF v_c = '9' THEN
      v_i := v_i + 1;
      v_saida := v_saida || substr(v_digitos, v_i, 1);
    ELSE
      v_saida := v_saida || v_c;
    END IF;
  END LOOP;
  RETURN v_saida;
END $$;
