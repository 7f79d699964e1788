-- What the NF-e send writes on a note: who handed it to the server, the authorised XML (memo) and
-- the contingency justification recorded with its emission form.
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS usuario_transmissao varchar(30),
  ADD COLUMN IF NOT EXISTS arquivo_nfe         text,
  ADD COLUMN IF NOT EXISTS justificativa_contingencia varchar(256);

-- Stand-ins of the note package's routines that the send calls: each records its call, and
-- raises the message of a row of PKG_NOTA_FISCAL_FALHA for its routine and note (a test's way
-- of making it fail). What they do inside belongs to the database.
CREATE TABLE tulva_nfe.pkg_nota_fiscal_chamada (
  ordem     bigserial PRIMARY KEY,
  rotina    varchar(40),
  id_nota   numeric,
  argumento varchar(256)
);
CREATE TABLE tulva_nfe.pkg_nota_fiscal_falha (
  rotina   varchar(40),
  id_nota  numeric,
  mensagem varchar(256)
);

CREATE FUNCTION tulva_nfe.pkg_nota_fiscal_registra(p_rotina varchar, p_id_nota numeric, p_argumento varchar)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_mensagem varchar;
BEGIN
  INSERT INTO tulva_nfe.pkg_nota_fiscal_chamada (rotina, id_nota, argumento) VALUES (p_rotina, p_id_nota, p_argumento);
  SELECT mensagem INTO v_mensagem FROM tulva_nfe.pkg_nota_fiscal_falha
   WHERE rotina = p_rotina AND id_nota = p_id_nota LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION '%', v_mensagem;
  END IF;
END $$;

CREATE PROCEDURE tulva_nfe_pkg_nota_fiscal.validaregratransportadora(p_id_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_nfe.pkg_nota_fiscal_registra('validaregratransportadora', p_id_nota, NULL);
END $$;

CREATE PROCEDURE tulva_nfe_pkg_nota_fiscal.denegar_nfe_facade(p_id_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_nfe.pkg_nota_fiscal_registra('denegar_nfe_facade', p_id_nota, NULL);
  UPDATE tulva_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota;
END $$;

CREATE PROCEDURE tulva_nfe_pkg_nota_fiscal.setarformaemissao(p_id_nota numeric, p_forma_emissao numeric,
                                                            p_justificativa varchar)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_nfe.pkg_nota_fiscal_registra('setarformaemissao', p_id_nota,
                                             p_forma_emissao || ':' || coalesce(p_justificativa, ''));
  UPDATE tulva_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao, justificativa_contingencia = p_justificativa
   WHERE id_nota_fiscal = p_id_nota;
END $$;

-- Whether the company may emit in FS-DA contingency (1 or empty: yes).
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS permite_contigencia_fsda numeric(1);
