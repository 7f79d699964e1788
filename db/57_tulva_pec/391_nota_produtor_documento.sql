-- A producer note as a paper document an imported CT-e refers to is matched by: its kind, series,
-- number and day of emission, and no access key.
ALTER TABLE tulva_pec.nota_fiscal_produtor
  ADD COLUMN IF NOT EXISTS especie                     varchar(5),
  ADD COLUMN IF NOT EXISTS serie                       varchar(5),
  ADD COLUMN IF NOT EXISTS numero_nota_fiscal_produtor numeric,
  ADD COLUMN IF NOT EXISTS chave_acesso                varchar(44);
