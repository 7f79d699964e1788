-- What the detail window's linked records read and write beside their first columns: an
-- equipment-history remark's full text (OBSERVACAO keeps its first 40 characters).
ALTER TABLE tulva_mat.historico_nota_equipamento ADD COLUMN IF NOT EXISTS observacoes varchar(512);
