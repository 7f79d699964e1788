-- TULVA.POS: the place (from 1) of the first occurrence of a text in another, 0 when it is not
-- there; Null when either is Null. The manual-note layouts renumber a note's titles by it.
CREATE OR REPLACE FUNCTION tulva.pos(p_texto varchar, p_busca varchar) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$ SELECT strpos(p_texto, p_busca) $$;
