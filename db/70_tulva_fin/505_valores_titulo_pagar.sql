-- What the payable detail's values, favoured party, contract and enrolment lookups read beside
-- 500_titulos_pagar.sql: the settings of the payee's document masks, a contract's register
-- columns and its kind's default supplier, the payee kind of a supplier's account, and the
-- academic registrations' people. Columns of tables other features own are added only when missing.

-- The edit masks of a CNPJ and a CPF ("99.999.999/9999-99", "999.999.999-99").
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS mascara_cnpj       varchar(30),
  ADD COLUMN IF NOT EXISTS mascara_cpf        varchar(30);

-- A contract's company, dates and value; a kind's supplier, taken by a contract without one.
ALTER TABLE tulva_fin.contrato
  ADD COLUMN IF NOT EXISTS codigo_empresa  numeric,
  ADD COLUMN IF NOT EXISTS data            timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0),
  ADD COLUMN IF NOT EXISTS valor           numeric(15,2);
ALTER TABLE tulva_fin.tipo_contrato ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit numeric;

-- "J" or "F": the payee of the account is a company or a person.
ALTER TABLE tulva_fin.conta_corrente_entidade ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1);

-- The people enrolled, and an enrolment's year, student and situation.
CREATE TABLE IF NOT EXISTS tulva_acad.pessoa (
  id_pessoa numeric PRIMARY KEY,
  nome      varchar(100)
);
ALTER TABLE tulva_acad.matricula
  ADD COLUMN IF NOT EXISTS ano                   numeric(4),
  ADD COLUMN IF NOT EXISTS id_pessoa_matriculada numeric,
  ADD COLUMN IF NOT EXISTS situacao              varchar(20);
