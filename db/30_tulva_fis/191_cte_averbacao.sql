-- The cargo-insurance registration of CT-e: the insurers and their web-service credentials, the
-- registration columns of a CT-e's insurance row, the insurance of trip orders and the key of an
-- MDF-e's registration numbers.
CREATE TABLE IF NOT EXISTS tulva_fis.seguradora (
  id_seguradora numeric PRIMARY KEY,
  nome          varchar(60)
);
ALTER TABLE tulva_fis.seguradora
  ADD COLUMN IF NOT EXISTS utiliza_web_service          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_atm                   varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_web_service          varchar(60),
  ADD COLUMN IF NOT EXISTS senha_web_service            varchar(60),
  ADD COLUMN IF NOT EXISTS bo_enviar_averbacao_pendente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numero_dia_envio             numeric(4);

ALTER TABLE tulva_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS id_seguradora            numeric,
  ADD COLUMN IF NOT EXISTS situacao_averbacao       varchar(1),
  ADD COLUMN IF NOT EXISTS origem_averbacao         varchar(1),
  ADD COLUMN IF NOT EXISTS xml_retorno_averbacao    text,
  ADD COLUMN IF NOT EXISTS xml_retorno_cancelamento text,
  ADD COLUMN IF NOT EXISTS usuario_averbacao        varchar(30),
  ADD COLUMN IF NOT EXISTS data_averbacao           timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento     varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento        timestamp(0);
ALTER TABLE tulva_fis.cte_seguro ALTER COLUMN numero_averbacao TYPE varchar(40);

-- The insurance of a trip order, by insurer.
CREATE TABLE IF NOT EXISTS tulva_fis.cte_viagem_pedido_seguro (
  id_viagem_pedido numeric NOT NULL,
  id_seguradora    numeric
);
ALTER TABLE tulva_fis.cte_viagem_pedido_seguro ADD COLUMN IF NOT EXISTS numero_averbacao varchar(40);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_seguro_pedido ON tulva_fis.cte_viagem_pedido_seguro (id_viagem_pedido);

CREATE SEQUENCE IF NOT EXISTS tulva_fis.sq_mdfe_seguro_averbacao;
