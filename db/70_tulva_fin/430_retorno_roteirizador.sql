-- The routes a routing service planned, imported as romaneios
-- (src/integrations/monitoring_console/PassosRotas.*): one return row a route, the romaneio made
-- for it with the route's id, and one row an order linked to it.
CREATE TABLE IF NOT EXISTS tulva_ven.retorno_roteirizador (
  id_retorno_roteirizador numeric PRIMARY KEY,
  codigo_empresa          numeric NOT NULL,
  data_importacao         timestamp,
  nome_arquivo            varchar(100),
  situacao                varchar(1)
);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_retorno_roteirizador;

CREATE TABLE IF NOT EXISTS tulva_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric PRIMARY KEY,
  id_retorno_roteirizador        numeric NOT NULL REFERENCES tulva_ven.retorno_roteirizador,
  codigo_empresa                 numeric NOT NULL,
  placa                          varchar(10),
  ordem_carregamento             numeric,
  sequencial_pedido              numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS retorno_roteirizador_pedido_retorno ON tulva_ven.retorno_roteirizador_pedido (id_retorno_roteirizador);
CREATE INDEX IF NOT EXISTS retorno_roteirizador_pedido_pedido
  ON tulva_ven.retorno_roteirizador_pedido (sequencial_pedido, codigo_empresa);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_retorno_roteirizador_pedido;

ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_integracao_ravex       varchar(40),
  ADD COLUMN IF NOT EXISTS id_retorno_roteirizador   numeric,
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete   numeric,
  ADD COLUMN IF NOT EXISTS exportacao                numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_frete               numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS km_inicial                numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS vale                      numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sobra                     numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS em_expedicao              numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS impresso_faturamento      numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS impresso_estoque          numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nao_possui_bo             numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nao_possui_cheque         numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pagar_descarga            numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pagar_entrega             numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS despesa_adicional_frete   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS expedicao_palm            numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_pedagio             numeric(15,2) DEFAULT 0;
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS usuario_inclusao_romaneio varchar(30),
  ADD COLUMN IF NOT EXISTS data_inclusao_romaneio    timestamp;
