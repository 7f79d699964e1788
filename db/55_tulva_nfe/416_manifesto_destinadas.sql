-- What the destined documents' manifest reads back: the tax authority's answer of each event in
-- TULVA_NFE.HISTORICO_MANIFESTO.WEBSERVICE_RETORNO. The manifest procedure records its answer as
-- RETORNO; the history row takes it as its web-service answer unless the row brings its own.
-- Two test knobs of the stand-in service: tulva.mde_retorno, the answer every event gets, and
-- tulva.mde_queda, a key whose event drops the session's connection (a lost link mid-run).
ALTER TABLE tulva_nfe.historico_manifesto ADD COLUMN IF NOT EXISTS webservice_retorno varchar(512);

CREATE OR REPLACE FUNCTION tulva_nfe.fn_historico_manifesto_retorno() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.chave_acesso = NULLIF(current_setting('tulva.mde_queda', true), '') THEN
    PERFORM pg_terminate_backend(pg_backend_pid());
  END IF;
  NEW.webservice_retorno := COALESCE(NULLIF(current_setting('tulva.mde_retorno', true), ''), NEW.webservice_retorno, NEW.retorno);
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS historico_manifesto_retorno ON tulva_nfe.historico_manifesto;
CREATE TRIGGER historico_manifesto_retorno BEFORE INSERT ON tulva_nfe.historico_manifesto
  FOR EACH ROW EXECUTE FUNCTION tulva_nfe.fn_historico_manifesto_retorno();
