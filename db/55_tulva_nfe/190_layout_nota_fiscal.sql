-- Note print layouts: a page-report description (platform/printing/ReportDescription.h) a
-- category's notes are printed on by companies without electronic notes. DESCRICAO also names
-- the template. A category points to its layout: TULVA_VEN.CATEGORIA_PEDIDO for outgoing notes
-- (NOTA_FISCAL.CATEGORIA), TULVA_MAT.CATEGORIA_NOTA_ENTRADA for incoming ones (CATEGORIA_ENTRADA).
CREATE SEQUENCE IF NOT EXISTS tulva_fis.sq_layout_nota_fiscal;
CREATE TABLE IF NOT EXISTS tulva_fis.layout_nota_fiscal (
  id_layout_nota_fiscal numeric PRIMARY KEY,
  descricao             varchar(40) NOT NULL,
  layout                text
);
ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric;
ALTER TABLE tulva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric;
