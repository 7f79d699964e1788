-- The tax-report suspension processes of a company (administrative 1 or judicial 2) with their
-- suspensions, the texts of the suspension indications and of the process types, whether a branch
-- is an affiliate, and an entry item's rows of amounts not withheld under a suspension.
CREATE TABLE IF NOT EXISTS tulva_fis.reinf_processo (
  id_reinf_processo    numeric PRIMARY KEY,
  codigo_empresa       numeric NOT NULL,
  numero_processo      varchar(21) NOT NULL,
  codigo_tipo_processo numeric(1) NOT NULL CHECK (codigo_tipo_processo IN (1, 2)),
  inicio_validade      date,
  fim_validade         date
);
CREATE INDEX IF NOT EXISTS reinf_processo_empresa ON tulva_fis.reinf_processo (codigo_empresa);
CREATE TABLE IF NOT EXISTS tulva_fis.reinf_processo_suspensao (
  id_reinf_processo_suspensao numeric PRIMARY KEY,
  id_reinf_processo           numeric NOT NULL REFERENCES tulva_fis.reinf_processo,
  codigo_suspensao            varchar(14),
  codigo_indicativo_suspensao varchar(2),
  data_decisao                date
);
CREATE OR REPLACE VIEW tulva_fis.v_reinf_indicativo_suspensao AS
  SELECT v.codigo, v.descricao
    FROM (VALUES ('01', 'Liminar em Mandado de Segurança'), ('02', 'Depósito Judicial do Montante Integral'),
                 ('03', 'Depósito Administrativo do Montante Integral'), ('04', 'Antecipação de Tutela'),
                 ('05', 'Liminar em Medida Cautelar'), ('08', 'Sentença em Mandado de Segurança Favorável ao Contribuinte'),
                 ('09', 'Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF'),
                 ('10', 'Acórdão do TRF Favorável ao Contribuinte'), ('11', 'Acórdão do STJ em Recurso Especial Favorável ao Contribuinte'),
                 ('12', 'Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte'),
                 ('13', 'Sentença 1ª instância não transitada em julgado com efeito suspensivo'),
                 ('90', 'Decisão Definitiva a favor do contribuinte'), ('92', 'Sem suspensão da exigibilidade'))
         AS v (codigo, descricao);
CREATE OR REPLACE VIEW tulva_fis.v_reinf_tipo_processo AS
  SELECT v.codigo, v.descricao FROM (VALUES (1::numeric, 'Administrativo'), (2::numeric, 'Judicial')) AS v (codigo, descricao);
ALTER TABLE tulva_fis.filial ADD COLUMN IF NOT EXISTS coligada numeric(1) DEFAULT 0;
-- The item's row names its suspension; its amount is VALOR_PROCESSO.
ALTER TABLE tulva_mat.item_entrada_processo ADD COLUMN IF NOT EXISTS id_reinf_processo_suspensao numeric;
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_item_entrada_processo;
