-- What freight generation reads: whether the company composes the freight from its orders
-- (CALCULA_FRETE_AUTOMATICO), the carriers that accept the subcontracting observation, the
-- romaneio's vehicle brand, and what an order line weighs gross: the product's individual pack
-- weight and packs per box, its packaging and production tare, its classification ('CCO' weighs
-- net), and the tare of a production lot.
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS calcula_frete_automatico numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.transportadora ADD COLUMN IF NOT EXISTS aceita_obs_subcontrato numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.romaneio ADD COLUMN IF NOT EXISTS marca_veiculo varchar(60);
CREATE TABLE IF NOT EXISTS tulva_ven.embalagem (
  codigo_embalagem numeric PRIMARY KEY,
  descricao        varchar(60),
  peso             numeric(15,4)
);
ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS embalagem_individual numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_embalagem     numeric,
  ADD COLUMN IF NOT EXISTS tara_producao        numeric(15,4),
  ADD COLUMN IF NOT EXISTS tipo_classificacao   varchar(5);
ALTER TABLE tulva_pcp.lote_entrada ADD COLUMN IF NOT EXISTS tara_total numeric(15,4);
