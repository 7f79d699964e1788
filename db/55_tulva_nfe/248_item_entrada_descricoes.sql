-- What the entry note's item grid shows beside each item: the supplier's own code of a material,
-- the item's social-security processes, the tax types, the credit types and bases, the asset
-- categories, and whether a material is kept by batch and expiry date.
CREATE TABLE IF NOT EXISTS tulva_mat.material_fornecedor (
  codigo_material            numeric NOT NULL,
  codigo_fornecedor          numeric NOT NULL,
  codigo_material_fornecedor varchar(60) NOT NULL,
  PRIMARY KEY (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
);

-- An item's judicial processes of the social-security withholding: TIPO "P" principal, "A"
-- additional.
CREATE TABLE IF NOT EXISTS tulva_mat.item_entrada_processo (
  id_item_entrada_processo numeric PRIMARY KEY,
  sequencial_item_entrada  numeric NOT NULL,
  tipo                     varchar(1) NOT NULL CHECK (tipo IN ('P', 'A')),
  numero_processo          varchar(30),
  valor_processo           numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_entrada_processo_item ON tulva_mat.item_entrada_processo (sequencial_item_entrada);

CREATE TABLE IF NOT EXISTS tulva_fis.tipo_tributacao (
  codigo_tipo_tributacao      numeric PRIMARY KEY,
  descricao                   varchar(60),
  permitir_aliquotas_diversas numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS tulva_fis.tipo_credito (
  codigo_tipo_credito varchar(3) PRIMARY KEY,
  descricao           varchar(200)
);
CREATE TABLE IF NOT EXISTS tulva_fis.base_credito (
  codigo_base_credito varchar(2) PRIMARY KEY,
  descricao           varchar(200)
);
CREATE TABLE IF NOT EXISTS tulva_fis.categoria_bem (
  id_categoria_bem     numeric PRIMARY KEY,
  descricao            varchar(100),
  calcular_depreciacao numeric(1) DEFAULT 0
);
ALTER TABLE tulva_mat.material ADD COLUMN IF NOT EXISTS utiliza_lote_validade numeric(1) DEFAULT 0;
