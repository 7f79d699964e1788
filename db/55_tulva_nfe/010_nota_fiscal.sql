-- Electronic invoices (SITUACAO "A" authorised, "D" denied; FORMA_EMISSAO 1 normal).
CREATE TABLE tulva_nfe.nota_fiscal (
  id_nota_fiscal   numeric PRIMARY KEY,
  situacao         varchar(1),
  forma_emissao    numeric(1),
  chave_acesso     varchar(44),
  numero_documento numeric,
  serie            varchar(5)
);

-- Document-emission server of each company. EDOC_HTTPS 1 reaches it over HTTPS.
CREATE TABLE tulva_nfe.parametros (
  codigo_empresa   numeric PRIMARY KEY,
  edoc_usuario     varchar(100),
  edoc_host        varchar(200),
  edoc_porta       varchar(10),
  edoc_grupo       varchar(100),
  edoc_senha       varchar(200),
  edoc_delimitador varchar(5),
  edoc_https       numeric(1) DEFAULT 0
);
