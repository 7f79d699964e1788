-- Translation of database errors into the user's words (TULVA.PKG_ERRO). A row whose
-- TEXTO_ORIGINAL occurs in the error text (a constraint name, an error code) gives the message;
-- an error that none matches translates to an empty text, and the caller shows the text itself.
CREATE TABLE tulva.traducao_erro (
  texto_original varchar(400) PRIMARY KEY,
  mensagem       varchar(4000) NOT NULL
);

CREATE SCHEMA tulva_pkg_erro;

CREATE FUNCTION tulva_pkg_erro.mensagem_erro(p_texto text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT t.mensagem FROM tulva.traducao_erro t
                    WHERE strpos(p_texto, t.texto_original) > 0
                    ORDER BY length(t.texto_original) DESC, t.texto_original
                    LIMIT 1), '')
$$;
