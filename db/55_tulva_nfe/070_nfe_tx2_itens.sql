-- What the NF-e items read beyond their identification and ICMS: the commercial and taxable
-- units, the FCP and ST, the Simples credit, IPI, import tax, PIS and COFINS, the item's bar
-- code and benefit, and its drawback act; the products sent per box; the GS1 check of a GTIN.

ALTER TABLE tulva_nfe.nota_fiscal_item
  ADD COLUMN codigo_barras            varchar(30),
  ADD COLUMN cest                     varchar(7),
  ADD COLUMN cbenef                   varchar(10),
  ADD COLUMN unidade_comercial        varchar(6),
  ADD COLUMN quantidade_comercial     numeric(15,4),
  ADD COLUMN valor_unitario_comercial numeric(21,10),
  ADD COLUMN quantidade_tributavel    numeric(15,4),
  ADD COLUMN valor_frete              numeric(15,2),
  ADD COLUMN valor_seguro             numeric(15,2),
  ADD COLUMN valor_desconto           numeric(15,2),
  ADD COLUMN valor_outros             numeric(15,2),
  ADD COLUMN ind_tot                  numeric(1) DEFAULT 1,
  ADD COLUMN informacoes_adicionais   varchar(500),
  ADD COLUMN reducao_bc               numeric(7,4),
  ADD COLUMN base_fcp                 numeric(15,2),
  ADD COLUMN aliquota_fcp             numeric(7,4),
  ADD COLUMN valor_fcp                numeric(15,2),
  ADD COLUMN modalidade_bc_st         numeric(1),
  ADD COLUMN mva_st                   numeric(7,4),
  ADD COLUMN reducao_bc_st            numeric(7,4),
  ADD COLUMN base_st                  numeric(15,2),
  ADD COLUMN aliquota_st              numeric(7,4),
  ADD COLUMN valor_st                 numeric(15,2),
  ADD COLUMN base_fcp_st              numeric(15,2),
  ADD COLUMN aliquota_fcp_st          numeric(7,4),
  ADD COLUMN valor_fcp_st             numeric(15,2),
  ADD COLUMN base_st_retido           numeric(15,2),
  ADD COLUMN valor_st_retido          numeric(15,2),
  ADD COLUMN aliquota_credito_sn      numeric(7,4),
  ADD COLUMN valor_credito_sn         numeric(15,2),
  ADD COLUMN tag_ipi                  varchar(2),
  ADD COLUMN cst_ipi                  varchar(2),
  ADD COLUMN enquadramento_ipi        varchar(3),
  ADD COLUMN base_ipi                 numeric(15,2),
  ADD COLUMN aliquota_ipi             numeric(7,4),
  ADD COLUMN valor_ipi                numeric(15,2),
  ADD COLUMN base_ii                  numeric(15,2),
  ADD COLUMN despesas_aduaneiras      numeric(15,2),
  ADD COLUMN valor_ii                 numeric(15,2),
  ADD COLUMN valor_iof                numeric(15,2),
  ADD COLUMN cst_pis                  varchar(2),
  ADD COLUMN base_pis                 numeric(15,2),
  ADD COLUMN aliquota_pis             numeric(7,4),
  ADD COLUMN valor_pis                numeric(15,2),
  ADD COLUMN cst_cofins               varchar(2),
  ADD COLUMN base_cofins              numeric(15,2),
  ADD COLUMN aliquota_cofins          numeric(7,4),
  ADD COLUMN valor_cofins             numeric(15,2),
  ADD COLUMN drawback                 varchar(20);
-- The view takes the item's new columns (a view's * is fixed when it is made).
CREATE OR REPLACE VIEW tulva_nfe.vw_item_nfe2 AS SELECT * FROM tulva_nfe.nota_fiscal_item;

-- Products counted per box at shipping (APURACAO_QUANTIDADE_EXPEDIDA above 0) and how many units
-- a box holds; the EANs of a product per company and pattern ("14" the box's).
ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS apuracao_quantidade_expedida numeric,
  ADD COLUMN IF NOT EXISTS quantidade_embalagem         numeric;
CREATE TABLE tulva_ven.produto_ean (
  codigo_produto  numeric NOT NULL,
  codigo_empresa  numeric NOT NULL,
  padrao          varchar(2) NOT NULL,
  ean             varchar(14),
  PRIMARY KEY (codigo_produto, codigo_empresa, padrao)
);

-- 1 when the text is a GTIN of 8, 12, 13 or 14 digits whose last digit is the GS1 check digit
-- (weights 3 and 1 from the right, the check making the sum a multiple of ten), else 0.
CREATE FUNCTION tulva.valida_gtin(p_gtin varchar) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN p_gtin IS NULL OR p_gtin !~ '^([0-9]{8}|[0-9]{12,14})$' THEN 0
           WHEN (10 - (SELECT sum(substr(reverse(p_gtin), k, 1)::int * CASE WHEN k % 2 = 0 THEN 3 ELSE 1 END)
                         FROM generate_series(2, length(p_gtin)) k) % 10) % 10
                = right(p_gtin, 1)::int THEN 1
           ELSE 0
         END
$$;

-- The item's ICMS relief and its motive, the deferral (operation ICMS, percentage, deferred), the
-- ST a consumer would pay and the substitute's own ICMS with the retained FCP-ST (CST 60), the
-- fuel's ANP product, and the interstate destination ICMS (its base, rates and shares).
ALTER TABLE tulva_nfe.nota_fiscal_item
  ADD COLUMN valor_icms_deson          numeric(15,2),
  ADD COLUMN motivo_deson              numeric(2),
  ADD COLUMN valor_icms_operacao       numeric(15,2),
  ADD COLUMN percentual_diferimento    numeric(7,4),
  ADD COLUMN valor_icms_diferido       numeric(15,2),
  ADD COLUMN aliquota_st_consumidor    numeric(7,4),
  ADD COLUMN valor_icms_substituto     numeric(15,2),
  ADD COLUMN base_fcp_st_retido        numeric(15,2),
  ADD COLUMN aliquota_fcp_st_retido    numeric(7,4),
  ADD COLUMN valor_fcp_st_retido       numeric(15,2),
  ADD COLUMN codigo_anp                numeric(9),
  ADD COLUMN descricao_anp             varchar(95),
  ADD COLUMN uf_consumo                varchar(2),
  ADD COLUMN base_uf_dest              numeric(15,2),
  ADD COLUMN aliquota_fcp_uf_dest      numeric(7,4),
  ADD COLUMN aliquota_icms_uf_dest     numeric(7,4),
  ADD COLUMN aliquota_icms_inter       numeric(7,2),
  ADD COLUMN aliquota_icms_inter_part  numeric(7,4),
  ADD COLUMN valor_fcp_uf_dest         numeric(15,2),
  ADD COLUMN valor_icms_uf_dest        numeric(15,2),
  ADD COLUMN valor_icms_uf_remet       numeric(15,2);
CREATE OR REPLACE VIEW tulva_nfe.vw_item_nfe2 AS SELECT * FROM tulva_nfe.nota_fiscal_item;

-- The import declaration's transport way (1 by sea), intermediation (1 on the importer's own
-- account), the third party's document and state, the exporter's entity, and the drawback act of
-- an import under drawback (the export drawback number is DRAWBACK).
ALTER TABLE tulva_nfe.nota_fiscal_item
  ADD COLUMN via_transporte_di          numeric(2),
  ADD COLUMN tipo_intermedio_di         numeric(1),
  ADD COLUMN documento_intermediario_di varchar(20),
  ADD COLUMN uf_intermediario_di        varchar(2),
  ADD COLUMN exportador_di              numeric,
  ADD COLUMN ato_drawback_di            varchar(20),
  ADD COLUMN codigo_especie             numeric;  -- a cattle item's species (TULVA_PEC.ESPECIE_GADO)
CREATE OR REPLACE VIEW tulva_nfe.vw_item_nfe2 AS SELECT * FROM tulva_nfe.nota_fiscal_item;

-- The order item's export registration and drawback number, the key of the export note an item of
-- a batch-export sale went out on, and whether the note is such a sale (VENDA_EXPORTACAO_LOTE 1).
ALTER TABLE tulva_nfe.nota_fiscal_item
  ADD COLUMN registro_exportacao_pedido varchar(20),
  ADD COLUMN drawback_pedido            varchar(20),
  ADD COLUMN chave_nota_exportacao      varchar(44);
CREATE OR REPLACE VIEW tulva_nfe.vw_item_nfe2 AS SELECT * FROM tulva_nfe.nota_fiscal_item;
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN venda_exportacao_lote numeric(1);
