-- What the Valdrusa outgoing-note layouts read besides the layouts' columns (250): the note's
-- cooperative rural property (its address, city, state and registrations print in place of the
-- customer's), the load's kind of transport ("PR": the company's own), the ICMS due on the
-- freight, and the installation's choice of the due date printed on a note's title ("O": the
-- original one; the collection species' column of that name is another setting).
ALTER TABLE tulva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_frete     numeric(15,2);

ALTER TABLE tulva_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS cidade varchar(60),
  ADD COLUMN IF NOT EXISTS uf     varchar(2);

ALTER TABLE tulva_ven.romaneio ADD COLUMN IF NOT EXISTS tipo_transporte varchar(2);

ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);
