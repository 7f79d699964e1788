-- The employee's name, as the delivery proof shows a romaneio's driver.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS nome varchar(100);
