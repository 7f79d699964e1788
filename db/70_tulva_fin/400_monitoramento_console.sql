-- What the trip-monitoring console reads and writes (src/integrations/monitoring_console/), one
-- definition for its routing, risk-management and delivery-monitoring steps. Beside
-- LAYOUT_INTEGRACAO (055's) and STATUS_MONITORAMENTO (160's: the console's 0 to 3, null read 0).

-- The romaneio's trip at the risk-management service, the route line the routing service
-- returned, its vehicle (TULVA_FRO.EQUIPAMENTO.CODIGO_EQUIPAMENTO) and distance, and the driver's
-- two assistants (TULVA_RH.FUNCIONARIO); its situation ("C" cancelled: no trip is sent for it).
ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS situacao              varchar(1),
  ADD COLUMN IF NOT EXISTS id_viagem_trafegus    numeric,
  ADD COLUMN IF NOT EXISTS polyline_roteirizador text,
  ADD COLUMN IF NOT EXISTS codigo_veiculo        numeric,
  ADD COLUMN IF NOT EXISTS km                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_entregador     numeric,
  ADD COLUMN IF NOT EXISTS codigo_entregador2    numeric;

-- An order's route and point of interest at the routing service.
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS rota_monitoramento_id  numeric,
  ADD COLUMN IF NOT EXISTS rota_monitoramento_poi varchar(60);

-- The company's monitoring services: each layout's API (TULVA_MAT.INTEGRACAO_API), the
-- risk-management standard PGR code and the delivery-monitoring company and shipper ids.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS id_api_carga_pathfind numeric,
  ADD COLUMN IF NOT EXISTS id_api_carga_trafegus numeric,
  ADD COLUMN IF NOT EXISTS codigo_pgr_padrao     numeric,
  ADD COLUMN IF NOT EXISTS id_api_ravex          numeric,
  ADD COLUMN IF NOT EXISTS id_empresa_ravex      numeric,
  ADD COLUMN IF NOT EXISTS id_embarcador_ravex   numeric;

-- A vehicle model, and of the equipment what the plate lookup and the steps read: its plate as
-- typed (NUMERO_PLACA), wheel type (00 carreta ... 05 passenger utility), active flag ("A"),
-- tare, model and asset; its code at the risk-management service.
CREATE TABLE IF NOT EXISTS tulva_fro.modelo (
  codigo_modelo numeric PRIMARY KEY,
  descricao     varchar(60)
);
ALTER TABLE tulva_fro.equipamento
  ADD COLUMN IF NOT EXISTS numero_placa  varchar(10),
  ADD COLUMN IF NOT EXISTS tipo_rodado   varchar(2),
  ADD COLUMN IF NOT EXISTS ativo_inativo varchar(1) DEFAULT 'A',
  ADD COLUMN IF NOT EXISTS tara_kg       numeric(15,3),
  ADD COLUMN IF NOT EXISTS codigo_modelo numeric,
  ADD COLUMN IF NOT EXISTS id_bem        numeric,
  ADD COLUMN IF NOT EXISTS id_integracao_trafegus varchar(30);
ALTER TABLE tulva_fis.bem ADD COLUMN IF NOT EXISTS id_bem numeric;

-- What a route import could not take (a vehicle not registered ...), one row each, kept whatever
-- becomes of the import.
CREATE TABLE IF NOT EXISTS tulva_ven.retorno_roteirizador_inconsis (
  id_inconsistencia        numeric PRIMARY KEY,
  sequencial_romaneio      numeric,
  descricao_inconsistencia varchar(400),
  codigo_empresa           numeric,
  data_importacao          timestamp(0),
  sequencial_pedido        numeric,
  placa                    varchar(10)
);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_retorno_roteirizador_incon;

-- An outgoing note's state of destination beside its state of origin (UF, defined with the manual
-- notes' columns): a romaneio with one note to another state is an interstate trip at the
-- risk-management service.
ALTER TABLE tulva_mat.nota_saida ADD COLUMN IF NOT EXISTS uf_dest varchar(2);

-- A client's city (TULVA_FIN.CIDADE): the risk-management trip sends a place's IBGE code.
ALTER TABLE tulva_fin.cliente ADD COLUMN IF NOT EXISTS codigo_cidade numeric;
