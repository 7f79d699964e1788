-- What the destined documents' forced download reads and writes: the key's export flag
-- (XML_EXPORTADO) beside its download and invalid flags, the stored document's file name and
-- consultation row, and TULVA_FIS.PKG_MDE.PR_EXECUTAR_MDE, which asks the tax authority for one
-- key's XML.
ALTER TABLE tulva_fis.mde_consultaretorno ADD COLUMN IF NOT EXISTS xml_exportado varchar(1);
ALTER TABLE tulva_fis.mde_xmlnfe
  ADD COLUMN IF NOT EXISTS arquivo_zip_nome      varchar(100),
  ADD COLUMN IF NOT EXISTS id_mdeconsultaretorno numeric;
CREATE SEQUENCE IF NOT EXISTS tulva_fis.sq_mde_xmlnfe START WITH 100000000;

-- The documents the stand-in tax authority hands out by key; `falha_exportacao` makes the
-- download succeed and the file's export fail.
CREATE TABLE IF NOT EXISTS tulva_fis.mde_servico_documento (
  chave            varchar(44) PRIMARY KEY,
  arquivo_xml      text NOT NULL,
  falha_exportacao boolean NOT NULL DEFAULT false
);

-- The stand-in request: a key of the company older than six months stays undownloaded (its XML
-- row without a document); a key the service holds is stored once as the key's XML row and marked
-- downloaded and exported (not exported when its export fails), or flagged invalid when the
-- document is not well-formed XML; a key the service does not hold is left as it was. The key in
-- tulva.mde_queda drops the session's connection (a lost link mid-run).
CREATE OR REPLACE PROCEDURE tulva_fis_pkg_mde.pr_executar_mde(
    pn_cod_empresa numeric, pv_tipo_consulta text, pv_chave text, pv_manifesto text, pv_justificativa text,
    pv_manifesto_terc text, pv_xml_invalido_resolve text)
LANGUAGE plpgsql AS $$
DECLARE
  v_id   numeric;
  v_emi  timestamp;
  v_doc  tulva_fis.mde_servico_documento%ROWTYPE;
BEGIN
  IF pv_chave = NULLIF(current_setting('tulva.mde_queda', true), '') THEN
    PERFORM pg_terminate_backend(pg_backend_pid());
  END IF;
  SELECT m.id_mdeconsultaretorno, m.dhemi INTO v_id, v_emi FROM tulva_fis.mde_consultaretorno m
   WHERE m.codigo_empresa = pn_cod_empresa AND m.chave = pv_chave ORDER BY m.id_mdeconsultaretorno DESC LIMIT 1;
  IF v_id IS NULL THEN
    RETURN;
  END IF;
  IF v_emi < localtimestamp - interval '6 months' THEN
    UPDATE tulva_fis.mde_consultaretorno SET xml_download = 'N', xml_exportado = 'N' WHERE id_mdeconsultaretorno = v_id;
    INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, id_mdeconsultaretorno)
    SELECT nextval('tulva_fis.sq_mde_xmlnfe'), pv_chave, NULL, v_id
     WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.mde_xmlnfe x WHERE x.chave = pv_chave);
    RETURN;
  END IF;
  SELECT * INTO v_doc FROM tulva_fis.mde_servico_documento s WHERE s.chave = pv_chave;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome, id_mdeconsultaretorno)
  SELECT nextval('tulva_fis.sq_mde_xmlnfe'), pv_chave, v_doc.arquivo_xml, pv_chave || '.zip', v_id
   WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.mde_xmlnfe x WHERE x.chave = pv_chave);
  IF NOT xml_is_well_formed_document(v_doc.arquivo_xml) THEN
    UPDATE tulva_fis.mde_consultaretorno SET arquivo_xml_invalido = 'S' WHERE id_mdeconsultaretorno = v_id;
  ELSE
    UPDATE tulva_fis.mde_consultaretorno
       SET xml_download = 'S', xml_exportado = CASE WHEN v_doc.falha_exportacao THEN 'N' ELSE 'S' END
     WHERE id_mdeconsultaretorno = v_id;
  END IF;
END $$;
