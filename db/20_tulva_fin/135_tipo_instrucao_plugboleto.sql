-- The boleto web service's occurrences that instruction kinds are set to (99 registration, 98
-- write-off, every other an alteration): a remittance of a kind whose occurrence is not here is
-- not sent.
CREATE VIEW tulva_fin.v_tipo_instrucao_plugboleto AS
  SELECT DISTINCT ic.ocorrencia_plugboleto
    FROM tulva_fin.instrucao_cobranca ic
   WHERE ic.ocorrencia_plugboleto IS NOT NULL;
