-- The manager's view of the notes: the emitter's CNPJ and whether the manager shows the note
-- (VISUALIZAR 1); the console's queries join it by ID_NOTA_FISCAL.
CREATE VIEW tulva_nfe.vw_nfe2 AS
  SELECT nf.id_nota_fiscal,
         nf.codigo_empresa,
         tulva.so_numero(e.cgc) AS cnpj_emitente,
         coalesce(nf.visualizar, 1) AS visualizar
    FROM tulva_nfe.nota_fiscal nf
    LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa;

-- The description of an emission mode (FORMA_EMISSAO), as the console shows it.
CREATE FUNCTION tulva_nfe.descricao_forma_emissao(p_forma numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma
           WHEN 1 THEN 'Normal'
           WHEN 2 THEN 'Contingência'
           WHEN 4 THEN 'EPEC'
           WHEN 5 THEN 'FS-DA'
           WHEN 6 THEN 'SVC-AN'
           WHEN 7 THEN 'SVC-RS'
           WHEN 8 THEN 'SVC-SP'
         END
$$;

-- The typeable line of a note's boleto; the stand-in has none to give.
CREATE SCHEMA tulva_nfe_pkg_nota_fiscal;
CREATE FUNCTION tulva_nfe_pkg_nota_fiscal.linha_digitavel_nota(p_sequencial_nota numeric) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NULL::text $$;
