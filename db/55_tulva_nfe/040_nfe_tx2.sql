-- Stand-ins of what the NF-e text reads: the entry categories, the note's instalments, the
-- authorised XML readers and the technical notes' validity.

CREATE TABLE IF NOT EXISTS tulva_mat.categoria_nota_entrada (
  numero                          numeric PRIMARY KEY,
  descricao                       varchar(60),
  atualiza_estoque_entrada        varchar(1),
  tipo_movimentacao_cancelamento  numeric
);

-- A note's instalments (NUMERO from 1) with the invoice's number and discount.
CREATE TABLE tulva_nfe.nota_fiscal_parcela (
  id_nota_fiscal  numeric NOT NULL,
  numero          numeric NOT NULL,
  vencimento      date,
  valor           numeric(15,2),
  PRIMARY KEY (id_nota_fiscal, numero)
);
CREATE VIEW tulva_nfe.vw_fatura2 AS
  SELECT p.id_nota_fiscal,
         nf.numero_documento AS numero_fatura,
         nf.valor_total AS valor_original,
         0::numeric(15,2) AS valor_desconto,
         nf.valor_total AS valor_liquido,
         p.numero, p.vencimento, p.valor
    FROM tulva_nfe.nota_fiscal_parcela p
    JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = p.id_nota_fiscal;

-- Who may read a note's XML besides its parties.
CREATE TABLE tulva_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal  numeric NOT NULL,
  sequencia       numeric NOT NULL,
  documento       varchar(20),
  PRIMARY KEY (id_nota_fiscal, sequencia)
);

-- The date from which a technical note's version is in force per company, model and environment
-- ("P" production, "H" homologation); NULL when it is not.
CREATE TABLE tulva_nfe.nota_tecnica_vigencia (
  nota_tecnica    varchar(10),
  versao          varchar(10),
  codigo_empresa  numeric,
  modelo          varchar(2),
  ambiente        varchar(1),
  data_vigencia   date
);
CREATE FUNCTION tulva_nfe.datavigencianotatecnica(p_nota varchar, p_versao varchar, p_empresa numeric,
                                                  p_modelo varchar, p_ambiente varchar) RETURNS date
LANGUAGE sql STABLE AS $$
  SELECT min(data_vigencia) FROM tulva_nfe.nota_tecnica_vigencia
   WHERE nota_tecnica = p_nota AND versao = p_versao AND codigo_empresa = p_empresa
     AND modelo = p_modelo AND ambiente = p_ambiente
$$;

-- The items of a note as the NF-e text reads them (NITEM from 1), with their ICMS code
-- (TAG_ICMS: origin and CST, or the CSOSN of a Simples company), the customer's order reference
-- and, for entry notes, the import declaration and its additions.
CREATE TABLE tulva_nfe.nota_fiscal_item (
  id_item_nota        numeric PRIMARY KEY,
  id_nota_fiscal      numeric NOT NULL,
  nitem               numeric NOT NULL,
  codigo_produto      varchar(20),
  descricao           varchar(120),
  codigo_cliente      varchar(60),
  ean                 varchar(14),
  dun14               varchar(14),
  ncm                 varchar(8),
  cfop                varchar(4),
  unidade             varchar(6),
  quantidade          numeric(15,4),
  valor_unitario      numeric(21,10),
  valor_total         numeric(15,2),
  tipo_devolucao      varchar(1),
  origem              numeric(1),
  cst_icms            varchar(3),
  tag_icms            varchar(3),
  modalidade_bc       numeric(1),
  base_icms           numeric(15,2),
  aliquota_icms       numeric(7,4),
  valor_icms          numeric(15,2),
  valor_tributos      numeric(15,2),
  pedido_cliente      varchar(60),
  item_pedido_cliente numeric,
  numero_di           varchar(20),
  data_di             date,
  local_desembaraco   varchar(60),
  uf_desembaraco      varchar(2)
);
CREATE INDEX ix_nota_fiscal_item_nota ON tulva_nfe.nota_fiscal_item (id_nota_fiscal, nitem);
CREATE TABLE tulva_nfe.nota_fiscal_item_adicao (
  id_item_nota  numeric NOT NULL,
  numero        numeric NOT NULL,
  fabricante    varchar(60),
  desconto      numeric(15,2),
  PRIMARY KEY (id_item_nota, numero)
);
CREATE VIEW tulva_nfe.vw_item_nfe2 AS SELECT * FROM tulva_nfe.nota_fiscal_item;

-- The notes a return note gives back.
CREATE TABLE tulva_nfe.nota_fiscal_devolucao (
  id_nota_fiscal       numeric NOT NULL,
  id_nota_referenciada numeric NOT NULL,
  PRIMARY KEY (id_nota_fiscal, id_nota_referenciada)
);

-- The IBGE code of a state.
CREATE FUNCTION tulva_nfe.codigo_uf_ibge(p_uf varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(p_uf)
    WHEN 'RO' THEN '11' WHEN 'AC' THEN '12' WHEN 'AM' THEN '13' WHEN 'RR' THEN '14' WHEN 'PA' THEN '15'
    WHEN 'AP' THEN '16' WHEN 'TO' THEN '17' WHEN 'MA' THEN '21' WHEN 'PI' THEN '22' WHEN 'CE' THEN '23'
    WHEN 'RN' THEN '24' WHEN 'PB' THEN '25' WHEN 'PE' THEN '26' WHEN 'AL' THEN '27' WHEN 'SE' THEN '28'
    WHEN 'BA' THEN '29' WHEN 'MG' THEN '31' WHEN 'ES' THEN '32' WHEN 'RJ' THEN '33' WHEN 'SP' THEN '35'
    WHEN 'PR' THEN '41' WHEN 'SC' THEN '42' WHEN 'RS' THEN '43' WHEN 'MS' THEN '50' WHEN 'MT' THEN '51'
    WHEN 'GO' THEN '52' WHEN 'DF' THEN '53' END
$$;
