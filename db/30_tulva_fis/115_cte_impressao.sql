-- What the console's CT-e and MDF-e printing reads of its documents: the CT-e with its category
-- (DOCUMENTO_MANUAL 1 the manual categories, shown on their own conference report), and the
-- manifest's number, emission form and access key.
CREATE TABLE IF NOT EXISTS tulva_fis.categoria_cte (
  id_categoria_cte numeric PRIMARY KEY,
  descricao        varchar(60),
  documento_manual numeric(1)
);

CREATE TABLE IF NOT EXISTS tulva_fis.cte (
  id_cte           numeric PRIMARY KEY,
  codigo_empresa   numeric,
  id_categoria_cte numeric,
  numero_documento numeric,
  serie            varchar(3),
  situacao         varchar(1),
  forma_emissao    numeric(1),
  chave_acesso     varchar(44)
);

ALTER TABLE tulva_fis.mdfe
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS numero_mdfe    numeric,
  ADD COLUMN IF NOT EXISTS forma_emissao  numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso   varchar(44);
