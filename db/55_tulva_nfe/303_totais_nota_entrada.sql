-- What the entry note's totals read beside its items: the sales products' weights and packaging
-- (the note's net and gross weight) and the ICMS/IPI and PIS/COFINS assessments by company and
-- period (closed once DATA_FECHAMENTO is set), which the books' views of the items
-- (247_detalhe_nota_entrada.sql) meet.
CREATE TABLE IF NOT EXISTS tulva_ven.embalagem (
  codigo_embalagem numeric PRIMARY KEY,
  descricao        varchar(60),
  peso             numeric(15,4)
);
ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS peso_liquido                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS apuracao_quantidade_expedida numeric,
  ADD COLUMN IF NOT EXISTS quantidade_embalagem         numeric,
  ADD COLUMN IF NOT EXISTS embalagem_individual         numeric(15,4),
  ADD COLUMN IF NOT EXISTS embalagem_coletiva           numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_embalagem             numeric;
CREATE INDEX IF NOT EXISTS produto_material ON tulva_ven.produto (codigo_material);

CREATE TABLE IF NOT EXISTS tulva_fis.apuracao_icms (
  id_apuracao_icms numeric PRIMARY KEY,
  codigo_empresa   numeric NOT NULL,
  data_inicial     date NOT NULL,
  data_final       date NOT NULL,
  data_fechamento  date
);
CREATE TABLE IF NOT EXISTS tulva_fis.apuracao_pis_cofins (
  id_apuracao_pis_cofins numeric PRIMARY KEY,
  codigo_empresa         numeric NOT NULL,
  data_inicial           date NOT NULL,
  data_final             date NOT NULL,
  data_fechamento        date
);
CREATE INDEX IF NOT EXISTS apuracao_icms_empresa ON tulva_fis.apuracao_icms (codigo_empresa, data_inicial);
CREATE INDEX IF NOT EXISTS apuracao_pis_cofins_empresa ON tulva_fis.apuracao_pis_cofins (codigo_empresa, data_inicial);
