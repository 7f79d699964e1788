-- The outside NF-e emitter's text of cattle-purchase entry notes (kind "FE"): the note's settlement
-- values, the cattle producer, the purchase order's cattle receipts and weighings, the producer
-- notes and their slaughter batches, the settlement's payment forms and the installments of a
-- payment condition, the species and description items; the return nature and CFOP of an entry
-- note.
ALTER TABLE tulva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS uf                        varchar(2),
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado      numeric,
  ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS icms_rec_origem           numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi                 numeric(15,2);

ALTER TABLE tulva_ven.entidade ADD COLUMN IF NOT EXISTS codigo_pais numeric;

ALTER TABLE tulva_pec.acerto
  ADD COLUMN IF NOT EXISTS valor_funrural     numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_origem        numeric(15,2);

ALTER TABLE tulva_pec.lote_abate ADD COLUMN IF NOT EXISTS integral numeric(1) DEFAULT 0;

-- The ICMS group texts of an entry note are matched by its return nature.
ALTER TABLE tulva_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(6,1);
-- The nature that returns an entry nature.
ALTER TABLE tulva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS codigo_natureza_devolucao numeric(6,1);

-- The cattle producer behind a supplier's entity.
CREATE TABLE IF NOT EXISTS tulva_pec.pecuarista (
  id_pecuarista    numeric PRIMARY KEY,
  id_entidade      numeric NOT NULL,
  possui_cnpj      numeric(1) DEFAULT 0,
  cnpj             varchar(20),
  cpf_cnpj         varchar(20),
  destaca_funrural numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS pecuarista_entidade ON tulva_pec.pecuarista (id_entidade);

-- A company's cattle-purchase settings: the FUNRURAL text and rate, the ICMS group of its notes.
CREATE TABLE IF NOT EXISTS tulva_pec.parametros (
  codigo_empresa         numeric PRIMARY KEY,
  descricao_funrural     varchar(60),
  funrural_pessoa_fisica numeric(7,2),
  sequencial_grupo_icms  numeric
);

CREATE TABLE IF NOT EXISTS tulva_pec.recebimento_gado (
  id_recebimento_gado       numeric PRIMARY KEY,
  id_ordem_compra_gado      numeric NOT NULL,
  sequencial_transportadora numeric
);
CREATE INDEX IF NOT EXISTS recebimento_gado_ordem ON tulva_pec.recebimento_gado (id_ordem_compra_gado);
-- The freight of a cattle receipt (the entry note's related documents show it).
ALTER TABLE tulva_pec.recebimento_gado ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2);

CREATE TABLE IF NOT EXISTS tulva_pec.pesagem_gado (
  id_pesagem_gado      numeric PRIMARY KEY,
  id_ordem_compra_gado numeric NOT NULL,
  placa_caminhao       varchar(10),
  uf_placa             varchar(2),
  peso_liquido         numeric(15,4),
  peso_bruto           numeric(15,4)
);
CREATE INDEX IF NOT EXISTS pesagem_gado_ordem ON tulva_pec.pesagem_gado (id_ordem_compra_gado);

-- A producer's own note of cattle sold under a purchase order, with its slaughter batch and species.
CREATE TABLE IF NOT EXISTS tulva_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor      numeric PRIMARY KEY,
  id_ordem_compra_gado         numeric NOT NULL,
  sequencial_propriedade_rural numeric,
  id_entidade                  numeric,
  numero                       numeric,
  data_emissao                 timestamp(0),
  valor_total                  numeric(15,2),
  aliquota_icms                numeric(7,2),
  id_lote_abate                numeric,
  codigo_especie               numeric
);
CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_ordem ON tulva_pec.nota_fiscal_produtor (id_ordem_compra_gado);

CREATE TABLE IF NOT EXISTS tulva_mat.forma_pagamento (
  codigo_forma_pagamento numeric PRIMARY KEY,
  descricao              varchar(60),
  dias                   numeric
);

-- A settlement's payments, each by its own payment form.
CREATE TABLE IF NOT EXISTS tulva_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric PRIMARY KEY,
  id_acerto                 numeric NOT NULL,
  codigo_forma_pagamento    numeric,
  valor                     numeric(15,2),
  data                      timestamp(0)
);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_acerto ON tulva_pec.acerto_forma_pagamento (id_acerto);

CREATE TABLE IF NOT EXISTS tulva_ven.parcela_condicao (
  codigo_condicao_pagamento numeric NOT NULL,
  parcela                   numeric NOT NULL,
  quantidade_dias           numeric
);

CREATE TABLE IF NOT EXISTS tulva_pec.grupo_especie (
  id_grupo_especie                numeric PRIMARY KEY,
  descricao                       varchar(60),
  sequencial_classificacao_fiscal numeric
);
ALTER TABLE tulva_pec.especie_gado ADD COLUMN IF NOT EXISTS id_grupo_especie numeric;

-- The species items and description items of a cattle-purchase note, with the item tax columns
-- the other kinds' items carry.
ALTER TABLE tulva_pec.item_especie_nota
  ADD COLUMN IF NOT EXISTS id_especie_gado            numeric,
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida      varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario             numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_total                numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_base_icms          numeric(7,2);
ALTER TABLE tulva_pec.item_descricao_nota
  ADD COLUMN IF NOT EXISTS descricao                       varchar(500),
  ADD COLUMN IF NOT EXISTS sequencial_classificacao_fiscal numeric,
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida           varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade                      numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso                            numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario                  numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_total_item                numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_icms                    numeric(7,2);
DO $$
DECLARE
  t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['item_especie_nota', 'item_descricao_nota'] LOOP
    EXECUTE format('ALTER TABLE tulva_pec.%I
      ADD COLUMN IF NOT EXISTS situacao_icms              varchar(3),
      ADD COLUMN IF NOT EXISTS situacao_ipi               varchar(3),
      ADD COLUMN IF NOT EXISTS situacao_pis               varchar(3),
      ADD COLUMN IF NOT EXISTS situacao_cofins            varchar(3),
      ADD COLUMN IF NOT EXISTS modalidade_icms            varchar(1),
      ADD COLUMN IF NOT EXISTS modalidade_icms_st         varchar(1),
      ADD COLUMN IF NOT EXISTS base_calculo_icms          numeric(15,2),
      ADD COLUMN IF NOT EXISTS aliquota_icms_nfe          numeric(7,2),
      ADD COLUMN IF NOT EXISTS valor_icms_nfe             numeric(15,2),
      ADD COLUMN IF NOT EXISTS base_calculo_icms_st       numeric(15,2),
      ADD COLUMN IF NOT EXISTS aliquota_icms_st           numeric(7,2),
      ADD COLUMN IF NOT EXISTS valor_icms_st              numeric(15,2),
      ADD COLUMN IF NOT EXISTS valor_ipi_nfe              numeric(15,2),
      ADD COLUMN IF NOT EXISTS base_calculo_ipi           numeric(15,2),
      ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe           numeric(7,2),
      ADD COLUMN IF NOT EXISTS base_calculo_pis           numeric(15,2),
      ADD COLUMN IF NOT EXISTS aliquota_percentual_pis    numeric(7,4),
      ADD COLUMN IF NOT EXISTS valor_pis_nfe              numeric(15,2),
      ADD COLUMN IF NOT EXISTS base_calculo_cofins        numeric(15,2),
      ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(7,4),
      ADD COLUMN IF NOT EXISTS valor_cofins_nfe           numeric(15,2)', t);
  END LOOP;
END $$;
CREATE INDEX IF NOT EXISTS item_especie_nota_nota ON tulva_pec.item_especie_nota (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS item_descricao_nota_nota ON tulva_pec.item_descricao_nota (sequencial_nota_entrada);

-- An entry note's CFOP: the highest of its entry tax lines, as an integer.
CREATE OR REPLACE FUNCTION tulva_mat.f_natureza_operacao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT trunc(max(codigo_natureza_operacao)) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota
$$;

-- The nature that returns an entry note: that of its highest entry nature.
CREATE OR REPLACE FUNCTION tulva_mat.natureza_devolucao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT n.codigo_natureza_devolucao
    FROM tulva_mat.natureza_operacao n
   WHERE n.codigo_natureza_operacao = (SELECT max(t.codigo_natureza_operacao) FROM tulva_mat.tributacao_entrada t
                                        WHERE t.sequencial_nota_entrada = p_nota)
$$;
