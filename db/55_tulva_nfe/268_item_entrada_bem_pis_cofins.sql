-- What the entry note's item grid shows of an item's asset beside its category and brand (its
-- model and location; the asset it is an aggregate of is a TULVA_FIS.BEM itself), and the flags
-- of a PIS/COFINS situation the item takes over: whether the situation has its own exception to
-- the PIS/COFINS base and whether the ICMS and the poverty fund (FECP) come off the PIS and the
-- COFINS bases.
CREATE TABLE IF NOT EXISTS tulva_fis.modelo_bem (
  id_modelo_bem numeric PRIMARY KEY,
  codigo        varchar(20),
  descricao     varchar(100)
);

CREATE TABLE IF NOT EXISTS tulva_fis.local_bem (
  id_local_bem numeric PRIMARY KEY,
  descricao    varchar(100)
);

ALTER TABLE tulva_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins         numeric(1) DEFAULT 0;
