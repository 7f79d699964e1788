-- Stand-ins of what the CF-e SAT reads: each PDV's SAT device (its address, series and the
-- software's signature), the field delimiter of its replies and the software house's CNPJ in the
-- company's PDV parameters, and the company's SAT layout version and document model. A CF-e key
-- is "CFe" and 44 digits, and the SAT's series nine digits, so the receipt's columns widen.
ALTER TABLE tulva_pdv.parametros
  ADD COLUMN IF NOT EXISTS sat_delimitador     varchar(5),
  ADD COLUMN IF NOT EXISTS cnpj_software_house varchar(14);
ALTER TABLE tulva_pdv.pdv
  ADD COLUMN IF NOT EXISTS sat_serie   varchar(9),
  ADD COLUMN IF NOT EXISTS sat_porta   varchar(10),
  ADD COLUMN IF NOT EXISTS sat_ip      varchar(100),
  ADD COLUMN IF NOT EXISTS sat_sign_ac varchar(344);
CREATE TABLE tulva_pdv.parametro_empresa (
  codigo_empresa          numeric PRIMARY KEY,
  sat_versao              varchar(10),
  sat_id_modelo_documento numeric
);
ALTER TABLE tulva_pdv.cupom
  ALTER COLUMN chave_acesso TYPE varchar(47),
  ALTER COLUMN serie_nfe TYPE varchar(9);
