-- Traceability: the documents stored per load and per order, the company's service settings, the
-- customer group, the link of another unit, and what the order document reads of production and
-- slaughter (box origin, carcass, slaughter batch, purchase order, rural property, receptions).

-- The company's service settings (INTEGRA_SAFE_TRACE is in 55_tulva_nfe/010_nota_fiscal.sql).
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS url_safe_trace           varchar(300),
  ADD COLUMN IF NOT EXISTS host_safe_trace          varchar(300),
  ADD COLUMN IF NOT EXISTS usuario_safe_trace       varchar(100),
  ADD COLUMN IF NOT EXISTS senha_safe_trace         varchar(100),
  ADD COLUMN IF NOT EXISTS destinatario_safe_trace  varchar(300),
  ADD COLUMN IF NOT EXISTS id_auto_texto_safe_trace numeric;

-- The document last built for a load, and its send situation ("E" sent, "P" last attempt failed).
CREATE TABLE tulva_ven.safetrace (
  id_safetrace        numeric PRIMARY KEY,
  sequencial_romaneio numeric NOT NULL,
  xml_remessa         text,
  data_geracao        timestamp(0),
  usuario_geracao     varchar(30),
  situacao            varchar(1),
  enviado_manual      numeric(1) DEFAULT 0,
  data_envio          timestamp(0),
  usuario_envio       varchar(30)
);
CREATE UNIQUE INDEX safetrace_romaneio ON tulva_ven.safetrace (sequencial_romaneio);
CREATE SEQUENCE tulva_ven.sq_safetrace;

-- The document of an order, the text that is sent.
CREATE TABLE tulva_ven.safetrace_pedido (
  id_safetrace_pedido numeric PRIMARY KEY,
  sequencial_pedido   numeric NOT NULL,
  xml_remessa         text,
  data_geracao        timestamp(0),
  usuario_geracao     varchar(30),
  situacao            varchar(1),
  enviado_manual      numeric(1) DEFAULT 0
);
CREATE UNIQUE INDEX safetrace_pedido_pedido ON tulva_ven.safetrace_pedido (sequencial_pedido);
CREATE SEQUENCE tulva_ven.sq_safetrace_pedido;

-- A product's bar code, read when it has no EAN of standard '13' for the company.
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS codigo_barra varchar(20);

-- The units of the group: the link through which a unit's database is read (a foreign server
-- whose tables are foreign tables in a schema of the link's name, as MASTER's are).
CREATE TABLE IF NOT EXISTS tulva.unidade (
  codigo_empresa numeric PRIMARY KEY
);
ALTER TABLE tulva.unidade ADD COLUMN IF NOT EXISTS dblink varchar(128);

-- Where a box came from: the production table and order that made it, or the product reception
-- item it came in with; its slaughter date and the expedition pallet.
ALTER TABLE tulva_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_tabela_pcp            numeric,
  ADD COLUMN IF NOT EXISTS id_ordem_producao        numeric,
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric,
  ADD COLUMN IF NOT EXISTS data_abate               date,
  ADD COLUMN IF NOT EXISTS id_pallet_expedicao      numeric;
CREATE INDEX IF NOT EXISTS lote_entrada_tabela ON tulva_pcp.lote_entrada (id_tabela_pcp);

ALTER TABLE tulva_pcp.ordem_producao
  ADD COLUMN IF NOT EXISTS data_abate date,
  ADD COLUMN IF NOT EXISTS codigo_sif numeric;
ALTER TABLE tulva_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS data_abate date,
  ADD COLUMN IF NOT EXISTS codigo_sif numeric;

-- The cut family a production table makes (the quarter's name in the document).
CREATE TABLE IF NOT EXISTS tulva_pcp.familia (
  id_familia numeric PRIMARY KEY,
  descricao  varchar(60)
);
ALTER TABLE tulva_pcp.tabela_pcp ADD COLUMN IF NOT EXISTS id_familia numeric;

-- A deboning weighing: the batch it consumed, the slaughter record of that carcass (none for an
-- intermediate cut) and its date.
ALTER TABLE tulva_pec.pesagem_desossa
  ADD COLUMN IF NOT EXISTS id_lote_entrada   numeric,
  ADD COLUMN IF NOT EXISTS id_registro_abate numeric,
  ADD COLUMN IF NOT EXISTS data_movimento    timestamp(0);

-- The carcass quarter's band (1 or 2) and the slaughter record's animal.
ALTER TABLE tulva_pcp.quarteio ADD COLUMN IF NOT EXISTS banda numeric(1);
ALTER TABLE tulva_pec.registro_abate
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS id_lote_abate  numeric,
  ADD COLUMN IF NOT EXISTS sexo           varchar(1),
  ADD COLUMN IF NOT EXISTS numero_dentes  numeric;

CREATE TABLE IF NOT EXISTS tulva_pec.qualidade_carcaca (
  id_qualidade_carcaca numeric PRIMARY KEY,
  descricao            varchar(60)
);
-- The hot carcass weighing of a slaughter record, a weight per band.
CREATE TABLE IF NOT EXISTS tulva_pec.carcaca_pesagem (
  id_carcaca_pesagem   numeric PRIMARY KEY,
  id_registro_abate    numeric NOT NULL,
  peso1                numeric(15,4),
  peso2                numeric(15,4),
  id_qualidade_carcaca numeric
);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_registro ON tulva_pec.carcaca_pesagem (id_registro_abate);

-- The slaughter batch's number and the cattle purchase order it slaughtered.
ALTER TABLE tulva_pec.lote_abate
  ADD COLUMN IF NOT EXISTS sequencia            numeric,
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric;
CREATE TABLE IF NOT EXISTS tulva_pec.ordem_compra_gado (
  id_ordem_compra_gado         numeric PRIMARY KEY
);
ALTER TABLE tulva_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS codigo_empresa               numeric,
  ADD COLUMN IF NOT EXISTS sequencial_propriedade_rural numeric,
  ADD COLUMN IF NOT EXISTS id_pecuarista                numeric,
  ADD COLUMN IF NOT EXISTS valor_total                  numeric(15,2);

-- The rural property's land registers.
ALTER TABLE tulva_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS nirf       varchar(20),
  ADD COLUMN IF NOT EXISTS numero_car varchar(60);

-- A cattle reception's species items, its producer notes and its animal-transit guides.
CREATE TABLE IF NOT EXISTS tulva_pec.item_recebimento_gado (
  id_item_recebimento_gado numeric PRIMARY KEY,
  id_recebimento_gado      numeric NOT NULL,
  codigo_especie           numeric
);
ALTER TABLE tulva_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric;
CREATE TABLE IF NOT EXISTS tulva_pec.gta (
  id_gta              numeric PRIMARY KEY,
  id_recebimento_gado numeric NOT NULL,
  numero              numeric
);

-- The unit a consumed product reception came from.
ALTER TABLE tulva_ven.consistencia_item_recepcao
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem    numeric;

-- The city's coordinates, the rural property's in the document.
ALTER TABLE tulva_fin.cidade
  ADD COLUMN IF NOT EXISTS latitude  varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);
