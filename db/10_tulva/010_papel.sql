-- Password-protected application role. PostgreSQL has no role passwords, so the password's
-- salted hash is kept in a table only its owner reads, and habilita_papel checks it before
-- taking the role for the session.
CREATE TABLE tulva.senha_papel (
  papel varchar(128) PRIMARY KEY,
  sal   bytea NOT NULL,
  hash  bytea NOT NULL
);
REVOKE ALL ON tulva.senha_papel FROM tulva_user;

CREATE FUNCTION tulva.define_senha_papel(p_papel text, p_senha text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  v_sal bytea := decode(md5(random()::text || clock_timestamp()::text), 'hex');
BEGIN
  INSERT INTO tulva.senha_papel (papel, sal, hash)
  VALUES (lower(p_papel), v_sal, sha256(v_sal || convert_to(p_senha, 'UTF8')))
  ON CONFLICT (papel) DO UPDATE SET sal = EXCLUDED.sal, hash = EXCLUDED.hash;
END $$;
REVOKE ALL ON FUNCTION tulva.define_senha_papel(text, text) FROM PUBLIC, tulva_user;

CREATE FUNCTION tulva.confere_senha_papel(p_papel text, p_senha text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT coalesce((SELECT hash = sha256(sal || convert_to(coalesce(p_senha, ''), 'UTF8'))
                     FROM tulva.senha_papel WHERE papel = lower(p_papel)), false)
$$;
REVOKE ALL ON FUNCTION tulva.confere_senha_papel(text, text) FROM tulva_user;
GRANT EXECUTE ON FUNCTION tulva.confere_senha_papel(text, text) TO PUBLIC;

-- Stand-in of "SET ROLE <role> IDENTIFIED BY <password>": the password is bound, never part of
-- a statement's text. The role stays unset when the password is wrong or the login was not
-- granted the role.
CREATE PROCEDURE tulva.habilita_papel(p_papel text, p_senha text)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT tulva.confere_senha_papel(p_papel, p_senha) THEN
    RAISE EXCEPTION 'senha inválida ou ausente para o papel %', upper(p_papel)
      USING ERRCODE = '28P01';
  END IF;
  EXECUTE format('SET ROLE %I', lower(p_papel));
END $$;
REVOKE ALL ON PROCEDURE tulva.habilita_papel(text, text) FROM tulva_user;
GRANT EXECUTE ON PROCEDURE tulva.habilita_papel(text, text) TO PUBLIC;
