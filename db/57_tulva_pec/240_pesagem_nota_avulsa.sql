-- A weighing of the scale a note takes its weights and plate from (CANCELADO 1: cancelled).
ALTER TABLE tulva_pec.pesagem
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS peso_liquido   numeric(15,4),
  ADD COLUMN IF NOT EXISTS placa          varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa       varchar(2),
  ADD COLUMN IF NOT EXISTS cancelado      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_criacao   timestamp(0),
  ADD COLUMN IF NOT EXISTS observacao     varchar(200);
