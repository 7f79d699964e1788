-- What the NF-e's references, export and contributor observations read: the note a complement
-- completes, the company's own entry notes (EMITENTE 1), the order and its containers of an
-- indirect export, the documents tied to entry and outgoing notes, the coupons a return gives
-- back, the producer notes of a purchase, the foreign-trade data of an export.

ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN nota_complemento           numeric,
  ADD COLUMN serie_complemento          varchar(5),
  ADD COLUMN emitente                   numeric(1),
  ADD COLUMN sequencial_pedido          numeric,
  ADD COLUMN sub_operacao               varchar(3),
  ADD COLUMN uf_embarque                varchar(2),
  ADD COLUMN local_embarque             varchar(60),
  ADD COLUMN valor_cobertura_container  numeric(15,2);

-- The order's observation for the contributor (notes of a branch).
ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS obs_cont varchar(60);
-- Whether the container's coverage value goes in the contributor observation.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS inclui_valor_container_xml numeric(1);

-- Sales orders of the foreign trade (TIPO "FE" a direct export, whose note has no export group),
-- which a container's invoice covers; a container of goods bought for export
-- (EXPORTACAO_INDIRETA 1), and the entry notes that received its goods with their export
-- registration.
CREATE TABLE tulva_ven.ordem_venda (
  id_ordem_venda  numeric PRIMARY KEY,
  tipo            varchar(2)
);
ALTER TABLE tulva_ven.container
  ADD COLUMN IF NOT EXISTS exportacao_indireta numeric(1);
CREATE TABLE tulva_ven.container_nota_entrada (
  id_container    numeric NOT NULL,
  sequencia       numeric NOT NULL,
  id_nota_entrada numeric NOT NULL,
  numero_re       varchar(20),
  PRIMARY KEY (id_container, sequencia)
);

-- The keys an outgoing note refers to (an entry note's related outgoing notes are
-- TULVA_MAT.NOTA_ENTRADA_DOCUMENTOS).
CREATE TABLE tulva_mat.nota_saida_documentos (
  id_nota_fiscal  numeric NOT NULL,
  sequencia       numeric NOT NULL,
  chave_acesso    varchar(44),
  PRIMARY KEY (id_nota_fiscal, sequencia)
);

-- The coupons a return gives back: fiscal-printer coupons (models 2B, 2D) by printer and COO,
-- CF-e SAT and NFC-e (59, 65) by key.
CREATE TABLE tulva_nfe.nota_fiscal_devolucao_cupom (
  id_nota_fiscal  numeric NOT NULL,
  sequencia       numeric NOT NULL,
  modelo          varchar(2),
  numero_ecf      numeric(3),
  coo             numeric(6),
  chave_acesso    varchar(44),
  PRIMARY KEY (id_nota_fiscal, sequencia)
);

-- The producer notes of a note (a purchase from a rural producer): the producer's or the
-- property's document, registration, the property's state, model, series and number, or the
-- key of an electronic one.
CREATE TABLE tulva_nfe.nota_fiscal_produtor (
  id_nota_fiscal        numeric NOT NULL,
  sequencia             numeric NOT NULL,
  chave_acesso          varchar(44),
  uf_propriedade        varchar(2),
  data_emissao          date,
  documento_propriedade varchar(20),
  documento_produtor    varchar(20),
  inscricao_produtor    varchar(20),
  modelo                varchar(2),
  serie                 varchar(5),
  numero                numeric,
  PRIMARY KEY (id_nota_fiscal, sequencia)
);
CREATE VIEW tulva_nfe.vw_nota_fiscal_produtor2 AS SELECT * FROM tulva_nfe.nota_fiscal_produtor;

-- The foreign-trade data of an export note: where the goods leave the country.
CREATE TABLE tulva_nfe.nota_fiscal_comercio_exterior (
  id_nota_fiscal  numeric PRIMARY KEY,
  uf_saida        varchar(2),
  local_saida     varchar(60)
);
CREATE VIEW tulva_nfe.vw_comercio_exterior2 AS SELECT * FROM tulva_nfe.nota_fiscal_comercio_exterior;

-- The fiscal operation code of the note's nature (an export's starts with "7").
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN codigo_natureza varchar(5);
