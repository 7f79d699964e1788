-- Cattle purchase: the settlements (ACERTO) of a purchase order and the notes of each: its entry
-- notes (TIPO "F" or "P" producer), its return notes, its other outgoing and entry notes and the
-- complement notes of its producer notes; a settlement with ENCERRADO 1 is closed.
CREATE TABLE tulva_pec.acerto (
  id_acerto                         numeric PRIMARY KEY,
  id_ordem_compra_gado              numeric NOT NULL,
  encerrado                         numeric(1) DEFAULT 0,
  sequencial_nota_saida_devolucao   numeric,
  sequencial_nota_entrada_devolucao numeric
);
CREATE INDEX acerto_ordem ON tulva_pec.acerto (id_ordem_compra_gado);

CREATE TABLE tulva_pec.acerto_nota_fiscal (
  id_acerto               numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL,
  tipo                    varchar(1)
);

CREATE TABLE tulva_pec.acerto_nota_saida (
  id_acerto             numeric NOT NULL,
  sequencial_nota_saida numeric NOT NULL
);

CREATE TABLE tulva_pec.acerto_nota_entrada (
  id_acerto               numeric NOT NULL,
  sequencial_nota_entrada numeric NOT NULL
);

-- A complement entry note of a producer note of the settlement.
CREATE TABLE tulva_pec.acerto_nota_complemento (
  id_acerto                        numeric NOT NULL,
  sequencial_nota_entrada_produtor numeric NOT NULL,
  sequencial_nota_entrada          numeric NOT NULL
);

-- The slaughter batches of a settlement.
CREATE TABLE tulva_pec.lote_abate (
  id_lote_abate numeric PRIMARY KEY,
  data_abate    date
);

CREATE TABLE tulva_pec.acerto_lote (
  id_acerto     numeric NOT NULL,
  id_lote_abate numeric NOT NULL
);

-- Whether a company records the ICMS collection guides of its purchase orders, and the guides.
CREATE TABLE tulva_pec.parametro_ordem_compra_gado (
  codigo_empresa              numeric PRIMARY KEY,
  informar_guia_recolhimento  numeric(1)
);

CREATE TABLE tulva_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_gado numeric NOT NULL,
  numero_guia          varchar(30)
);
