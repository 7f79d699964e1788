-- Staff, with the per-user feature flags of the product (one column per flag, read for the row
-- whose USERNAME is the database user).
CREATE TABLE tulva_rh.funcionario (
  codigo_funcionario            numeric PRIMARY KEY,
  username                      varchar(128),
  id_entidade                   numeric,
  cte_permitir_faturar          numeric(1),
  permite_cliente_dev_romaneio  numeric(1),
  libera_pedido_sem_sintegra    numeric(1),
  permite_gerar_rom_tela_pedido numeric(1),
  modo_emissao_documento_edoc   varchar(1),
  visualiza_frete_pedido        numeric(1)
);
CREATE INDEX funcionario_username ON tulva_rh.funcionario (upper(trim(username)));
-- The employee's name (a load's driver, announced with the trip to the trip-monitoring service).
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS nome varchar(100);
-- The person's code at the risk-management service (a driver's or an assistant's), on every
-- employee row of the person's entity.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS id_motorista_trafegus varchar(30);
