-- An order's re-deliveries as its history shows them: the delivery control row's bulletin, who
-- recorded it and when (the table is 440_multicte.sql's).
ALTER TABLE tulva_ven.controle_pedido_entregas
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric,
  ADD COLUMN IF NOT EXISTS usuario                   varchar(128),
  ADD COLUMN IF NOT EXISTS data                      timestamp(0);
