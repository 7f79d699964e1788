-- The description of a fiscal document's situation letter, as the console and the emission
-- server's consult reader show it. A letter it does not know has no description.
CREATE FUNCTION tulva_nfe.descricao_situacao(p_situacao text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(p_situacao)
           WHEN 'D' THEN 'Digitação'
           WHEN 'P' THEN 'Processamento'
           WHEN 'A' THEN 'Autorizada'
           WHEN 'G' THEN 'Denegada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'E' THEN 'Encerrada'
           WHEN 'B' THEN 'Não Transmitida'
         END
$$;

-- The installation's country code: 5860 changes the fiscal documents' console (every log line
-- also in a box, no status query, no view filter).
ALTER TABLE tulva.config_tulva ADD COLUMN codigo_pais_empresa numeric;
