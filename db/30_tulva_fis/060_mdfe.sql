-- Manifests (MDF-e; SITUACAO as the notes', "E" closed) and the notes and CT-e each carries.
CREATE TABLE tulva_fis.mdfe (
  id_mdfe  numeric PRIMARY KEY,
  situacao varchar(1)
);

CREATE TABLE tulva_fis.mdfe_documento (
  id_mdfe        numeric NOT NULL,
  id_nota_fiscal numeric,
  id_cte         numeric
);
CREATE INDEX mdfe_documento_nota ON tulva_fis.mdfe_documento (id_nota_fiscal);
CREATE INDEX mdfe_documento_cte ON tulva_fis.mdfe_documento (id_cte);
