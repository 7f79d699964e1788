-- Files attached to a payable title: the description and the file's name without folder, ARQUIVO
-- its bytes (written after the row, in the same unit). Read with the entry note's own attachments
-- (TULVA_MAT.NOTA_ENTRADA_ANEXOS) by the note's attachments list.
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_titulo_pagar_anexos;
CREATE TABLE IF NOT EXISTS tulva_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos  numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL,
  descricao               varchar(250) NOT NULL,
  nome_arquivo            varchar(255) NOT NULL,
  arquivo                 bytea
);
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_titulo ON tulva_fin.titulo_pagar_anexos (sequencial_titulo_pagar);
