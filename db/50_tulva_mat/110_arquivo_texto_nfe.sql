-- The last outside-emitter NF-e text generated for each outgoing (ARQUIVO_TEXTO_NFE) and entry
-- note (ARQUIVO_TEXTO_NFE_ENTRADA): a complete one-note file, "NOTA FISCAL|1|" and its records.
CREATE TABLE IF NOT EXISTS tulva_mat.arquivo_texto_nfe (
  sequencial_nota_saida numeric PRIMARY KEY,
  nfe                   text,
  data_criacao          timestamp(0),
  usuario_criacao       varchar(30)
);
CREATE TABLE IF NOT EXISTS tulva_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY,
  nfe                     text,
  data_criacao            timestamp(0),
  usuario_criacao         varchar(30)
);
