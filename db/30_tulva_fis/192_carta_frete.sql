-- Freight letters: one letter per CT-e a subcontracted driver carries (its agreed and total
-- freight, the delivered quantity and tolerance, other discounts), one emission row per recorded
-- print (a letter with one counts as printed), and the database users allowed to print second
-- copies in full. What the letter reads of its CT-e: the trip order (its CIOT, the letter's
-- insurance and toll, the subcontractor's INSS, SEST/SENAT and IRRF, the four vehicles) and the
-- subcontracted party with the advance paid.
CREATE TABLE IF NOT EXISTS tulva_fis.cte_carta_frete (
  sequencial_carta_frete numeric PRIMARY KEY,
  id_cte                 numeric NOT NULL,
  total_subcontratacao   numeric(15,2),
  valor_subcontratacao   numeric(15,2),
  quantidade_entregue    numeric(15,4),
  percentual_tolerancia  numeric(7,2),
  tipo_tolerancia        varchar(20),
  outros_descontos       numeric(15,2)
);
CREATE INDEX IF NOT EXISTS cte_carta_frete_cte ON tulva_fis.cte_carta_frete (id_cte);

CREATE SEQUENCE IF NOT EXISTS tulva_fis.sq_cte_carta_frete_emissao;
CREATE TABLE IF NOT EXISTS tulva_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric PRIMARY KEY,
  id_cte_carta_frete         numeric NOT NULL,
  usuario                    varchar(128),
  data                       timestamp(0)
);
CREATE INDEX IF NOT EXISTS cte_carta_frete_emissao_carta ON tulva_fis.cte_carta_frete_emissao (id_cte_carta_frete);

CREATE TABLE IF NOT EXISTS tulva_fis.parametros_usuario_2via (
  usuario varchar(128) PRIMARY KEY
);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_viagem (
  id_cte_viagem  numeric PRIMARY KEY,
  codigo_empresa numeric,
  id_emitente    numeric
);
ALTER TABLE tulva_fis.cte_viagem
  ADD COLUMN IF NOT EXISTS registro_ciot              varchar(12),
  ADD COLUMN IF NOT EXISTS valor_seguro_carta_frete   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pedagio_carta_frete  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_inss                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_sestsenat            numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_irrf                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_veiculo1            numeric,
  ADD COLUMN IF NOT EXISTS codigo_veiculo2            numeric,
  ADD COLUMN IF NOT EXISTS codigo_veiculo3            numeric,
  ADD COLUMN IF NOT EXISTS codigo_veiculo4            numeric;

ALTER TABLE tulva_fis.cte
  ADD COLUMN IF NOT EXISTS id_cte_viagem               numeric,
  ADD COLUMN IF NOT EXISTS subcontratado_id_entidade   numeric,
  ADD COLUMN IF NOT EXISTS subcontratado_adiantamento  numeric(15,2);

-- An asset (the brand a vehicle's equipment prints).
CREATE TABLE IF NOT EXISTS tulva_fis.bem (
  sequencial_bem numeric PRIMARY KEY,
  marca_bem      varchar(60)
);
