-- The technical note's validity lookup in PL/pgSQL: its query is planned once a session and
-- kept, where the SQL function's body was parsed and planned again at every call site of every
-- statement that called it (a block query of the NF-e text calls it once a batch, several times).
-- Same arguments, same result.
CREATE OR REPLACE FUNCTION tulva_nfe.datavigencianotatecnica(p_nota varchar, p_versao varchar, p_empresa numeric,
                                                             p_modelo varchar, p_ambiente varchar) RETURNS date
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT min(data_vigencia) FROM tulva_nfe.nota_tecnica_vigencia
           WHERE nota_tecnica = p_nota AND versao = p_versao AND codigo_empresa = p_empresa
             AND modelo = p_modelo AND ambiente = p_ambiente);
END
$$;
