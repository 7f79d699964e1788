-- The transport-management console (src/integrations/tms_console/): a load's integrations with the
-- platform and what its send reads beside the landed columns of the load, the orders, the carrier,
-- the fleet and the materials. ITEM_MULTICTE, one row per order of an integration, is defined
-- with the entry notes (55_tulva_nfe/246_console_nota_entrada.sql), its sequence beside it.

-- One row per integration of a load. A load cancelled on the platform (SITUACAO_CANCELAMENTO
-- "C") keeps its row and may get a new one; the current row is the one not "C".
-- SITUACAO_CARGA_MULTICTE: the platform's load state by its value name ("AgNFe" ...), empty
-- until the platform reports one. MDFE_SITUACAO: the MDF-e's situation letter.
CREATE TABLE tulva_ven.romaneio_multicte (
  id_romaneio_multicte          numeric PRIMARY KEY,
  sequencial_romaneio           numeric NOT NULL,
  protocolo_integracao          numeric,
  situacao_carga_multicte       varchar(40),
  mdfe_numero                   numeric,
  mdfe_serie                    numeric,
  mdfe_chave_acesso             varchar(44),
  mdfe_data_emissao             timestamp(0),
  mdfe_situacao                 varchar(1),
  mdfe_pdf                      bytea,
  situacao_cancelamento         varchar(1),
  data_cancelamento             timestamp(0),
  motivo_cancelamento           varchar(255),
  usuario_cancelamento          varchar(100),
  motivo_rejeicao_cancelamento  varchar(255)
);
CREATE INDEX romaneio_multicte_romaneio ON tulva_ven.romaneio_multicte (sequencial_romaneio);
CREATE SEQUENCE tulva_ven.sq_romaneio_multicte;

-- The company's branch code on the platform and its API row in the integration registry.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN codigo_filial_integ_multi_cte numeric,
  ADD COLUMN id_integracao_api_multi_cte   numeric;

-- The load's operation type on the platform (its integration code) and delivery sector (whose
-- distance stands in for the load's kilometres when none were recorded).
CREATE TABLE tulva_ven.tipo_operacao_transp (
  id_tipo_operacao_transp    numeric PRIMARY KEY,
  descricao                  varchar(100),
  codigo_integracao_multicte varchar(60)
);
CREATE TABLE tulva_ven.setor_entrega (
  sequencial_setor_entrega numeric PRIMARY KEY,
  descricao                varchar(100),
  distancia_km             numeric(15,2)
);
ALTER TABLE tulva_ven.romaneio
  ADD COLUMN id_tipo_operacao_transp  numeric,
  ADD COLUMN sequencial_setor_entrega numeric;

-- An order's note may be issued for a remittance on account of another order, whose order then
-- stands for it; an order sent again (REENTREGA 1) travels on the load its delivery control row
-- in situation "F" names.
ALTER TABLE tulva_ven.pedido ADD COLUMN sq_pedido_remessa_conta_ordem numeric;
CREATE TABLE tulva_ven.controle_pedido_entregas (
  id_controle_pedido_entregas   numeric PRIMARY KEY,
  sequencial_pedido             numeric NOT NULL,
  situacao                      varchar(1),
  sequencial_romaneio_reentrega numeric
);
CREATE INDEX controle_pedido_entregas_pedido ON tulva_ven.controle_pedido_entregas (sequencial_pedido);

-- The carrier's registration at the road transport agency and whether the platform may release
-- its payment by itself (1).
ALTER TABLE tulva_ven.transportadora
  ADD COLUMN rntrc               varchar(20),
  ADD COLUMN liberacao_pagamento numeric(1) DEFAULT 0;

-- The fleet's equipment as the platform receives a vehicle: wheel set and body codes ("01" ...),
-- registration, capacities and acquisition date.
ALTER TABLE tulva_fro.equipamento
  ADD COLUMN tipo_carroceria  varchar(2),
  ADD COLUMN renavam          varchar(20),
  ADD COLUMN capacidade_carga numeric(15,3),
  ADD COLUMN capacidade_m3    numeric(15,3),
  ADD COLUMN data_aquisicao   timestamp(0);

-- A material's unit weights and its family and group, the group named in TULVA_MAT.GRUPO.
ALTER TABLE tulva_mat.material
  ADD COLUMN peso_liquido   numeric(15,4),
  ADD COLUMN peso_bruto     numeric(15,4),
  ADD COLUMN codigo_familia numeric,
  ADD COLUMN codigo_grupo   numeric;
CREATE TABLE tulva_mat.grupo (
  codigo_familia numeric NOT NULL,
  codigo_grupo   numeric NOT NULL,
  nome           varchar(100),
  PRIMARY KEY (codigo_familia, codigo_grupo)
);
