-- A load's weighing on the scale (ROMANEIO.ID_PESAGEM): its gross weight is the trip's weight at
-- the trip-monitoring service.
CREATE TABLE IF NOT EXISTS tulva_pec.pesagem (
  id_pesagem numeric PRIMARY KEY,
  peso_bruto numeric(15,4)
);
