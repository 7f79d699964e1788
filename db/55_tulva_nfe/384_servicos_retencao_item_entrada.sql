-- The service classifications an entry item's social-security withholding names (CODIGO_TIPO_SERVICO
-- of the item): the classification table, kept by the fiscal area, and the view the item window reads.
CREATE TABLE IF NOT EXISTS tulva_fis.reinf_classificacao_servicos (
  codigo    numeric(9) PRIMARY KEY,
  descricao varchar(200) NOT NULL
);
CREATE OR REPLACE VIEW tulva_fis.v_reinf_classificacao_servicos AS
  SELECT c.codigo, c.descricao FROM tulva_fis.reinf_classificacao_servicos c;
