-- The delivery-monitoring service's ids (src/integrations/monitoring_console/PassosEntregas.*):
-- each record the service accepted keeps the id it answered ("data"); a filled id is never sent
-- again, and the trip's cancellation clears the trip's, deliveries', notes' and items' ids.
ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_viagem_monitoramento varchar(40),
  ADD COLUMN IF NOT EXISTS km_final                numeric(15,2);
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS id_entrega_monitoramento varchar(40);
ALTER TABLE tulva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_integracao_monitoramento varchar(40);

-- An NF-e's items as the delivery-monitoring service receives them.
CREATE TABLE IF NOT EXISTS tulva_nfe.item_nota (
  id_item_nota   numeric PRIMARY KEY,
  id_nota_fiscal numeric NOT NULL
);
ALTER TABLE tulva_nfe.item_nota
  ADD COLUMN IF NOT EXISTS codigo_produto              numeric,
  ADD COLUMN IF NOT EXISTS descricao_item              varchar(120),
  ADD COLUMN IF NOT EXISTS unidade_medida              varchar(6),
  ADD COLUMN IF NOT EXISTS valor_unitario              numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade                  numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_volumes          numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_integracao_monitoramento varchar(40);
CREATE INDEX IF NOT EXISTS item_nota_nota_fiscal ON tulva_nfe.item_nota (id_nota_fiscal);

-- The client's type, the vehicle's owner (its carrier) and the master data's service ids.
CREATE TABLE IF NOT EXISTS tulva_fin.tipo_cliente (
  sequencial_tipo_cliente numeric PRIMARY KEY,
  descricao               varchar(60)
);
ALTER TABLE tulva_fin.tipo_cliente ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_tipo_cliente numeric,
  ADD COLUMN IF NOT EXISTS id_integracao_ravex     varchar(40);
CREATE TABLE IF NOT EXISTS tulva_fro.proprietario (
  codigo_proprietario numeric PRIMARY KEY,
  nome                varchar(60)
);
ALTER TABLE tulva_fro.proprietario ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
ALTER TABLE tulva_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_proprietario numeric,
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
