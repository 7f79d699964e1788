-- The entry tax rules: per entry category, the ICMS, IPI and PIS/COFINS treatment of an incoming
-- item (CFOP, tax situation, rates, credit flags) and the conditions that pick it (states,
-- establishment nature and framing, fiscal classification, supplier entity). The rules are kept
-- outside this system; here they are only read (src/entry_notes/tax_rules/). A condition that
-- holds 0 or nothing matches any value; data_inicial and data_final bound the days a rule
-- serves, an empty end open. id_classificacao_fiscal holds the key of
-- TULVA_FIS.CLASSIFICACAO_FISCAL (sequencial_classificacao_fiscal), sequencial_categoria_entrada
-- the category of TULVA_MAT.CATEGORIA_NOTA_ENTRADA, id_entidade the supplier's entity
-- (TULVA_MAT.FORNECEDOR.ID_ENTIDADE).

CREATE TABLE IF NOT EXISTS tulva_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms     numeric PRIMARY KEY,
  sequencial_categoria_entrada  numeric NOT NULL,
  uf_origem                     varchar(2),
  uf_destino                    varchar(2),
  -- 0 any, 1 Distribuidor, 2 Fabricante, 3 Operador Logístico, 4 Importador
  natureza_estabelecimento      numeric,
  -- 0 any, 1 Consumidor, 2 Simples Nacional
  enquadramento_estabelecimento numeric,
  id_classificacao_fiscal       numeric,
  data_inicial                  timestamp(0),
  data_final                    timestamp(0),
  codigo_natureza_operacao      numeric(6,1),
  codigo_situacao_tributaria    varchar(3),
  aliquota                      numeric(15,4),
  aliquota_reducao              numeric(15,4),
  perc_st_interno               numeric(15,4),
  perc_st_mva                   numeric(15,4),
  perc_st_reducao               numeric(15,4),
  aliquota_diferimento          numeric(15,4),
  aliquota_diferencial          numeric(15,4),
  credita_icms                  numeric(1),
  credita_icms_st               numeric(1),
  credita_diferencial_aliquota  numeric(1),
  formato_icms_st_retido        numeric,
  aliquota_origem               numeric(15,4),
  aliquota_icms_interno         numeric(15,4),
  -- 'D' double base (inside); anything else single base (outside)
  difal_forma_calculo           varchar(1),
  usuario_criacao               varchar(30),
  data_criacao                  timestamp(0),
  usuario_alteracao             varchar(30),
  data_alteracao                timestamp(0)
);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_icms_categoria
  ON tulva_fis.parametro_imp_ent_icms (sequencial_categoria_entrada, uf_origem, uf_destino);

CREATE TABLE IF NOT EXISTS tulva_fis.parametro_imp_ent_ipi (
  id_parametro_imp_ent_ipi      numeric PRIMARY KEY,
  sequencial_categoria_entrada  numeric NOT NULL,
  id_classificacao_fiscal       numeric,
  id_entidade                   numeric,
  data_inicial                  timestamp(0),
  data_final                    timestamp(0),
  codigo_situacao_tributaria    varchar(3),
  aliquota                      numeric(15,4),
  credita_ipi                   numeric(1),
  debita_ipi                    numeric(1),
  usuario_criacao               varchar(30),
  data_criacao                  timestamp(0),
  usuario_alteracao             varchar(30),
  data_alteracao                timestamp(0)
);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_ipi_categoria
  ON tulva_fis.parametro_imp_ent_ipi (sequencial_categoria_entrada);

CREATE TABLE IF NOT EXISTS tulva_fis.parametro_imp_ent_piscofins (
  id_parametro_imp_ent_piscofins numeric PRIMARY KEY,
  sequencial_categoria_entrada   numeric NOT NULL,
  id_classificacao_fiscal        numeric,
  -- 0 any, 1 Pessoa Jurídica, 2 Pessoa Física, 3 Consumidor Final
  enquadramento_estabelecimento  numeric,
  id_entidade                    numeric,
  data_inicial                   timestamp(0),
  data_final                     timestamp(0),
  codigo_base_credito            varchar(2),
  codigo_tipo_credito            varchar(3),
  codigo_situacao_tributaria     varchar(3),
  aliquota_pis                   numeric(15,4),
  aliquota_cofins                numeric(15,4),
  credito_presumido              numeric(15,4),
  credita_pis                    numeric(1),
  credita_cofins                 numeric(1),
  usuario_criacao                varchar(30),
  data_criacao                   timestamp(0),
  usuario_alteracao              varchar(30),
  data_alteracao                 timestamp(0)
);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_piscofins_categoria
  ON tulva_fis.parametro_imp_ent_piscofins (sequencial_categoria_entrada);
