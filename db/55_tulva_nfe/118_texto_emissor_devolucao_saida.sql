-- The outside NF-e emitter's text of a customer's return received (kind "DS"): the return record
-- of the entry note, the outgoing notes it names and the items returned from each.
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_propriedade numeric;

CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_cliente (
  sequencial_devolucao_cliente numeric PRIMARY KEY,
  sequencial_nota_entrada      numeric NOT NULL,
  sequencial_transportadora    numeric,
  tipo_frete                   varchar(1)
);
CREATE INDEX ON tulva_ven.devolucao_cliente (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_cliente_nota (
  sequencial_devolucao_cliente_nota numeric PRIMARY KEY,
  sequencial_devolucao_cliente      numeric NOT NULL,
  sequencial_nota_saida             numeric NOT NULL
);

CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_cliente_item (
  id_devolucao_cliente_item numeric PRIMARY KEY,
  sequencial_devolucao_cliente_nota numeric NOT NULL,
  sequencial_produto                numeric,
  codigo_natureza_operacao          numeric(6,1),
  quantidade                        numeric(15,4),
  peso                              numeric(15,4),
  valor_unitario                    numeric(15,4),
  situacao_icms                     varchar(3),
  situacao_ipi                      varchar(3),
  situacao_pis                      varchar(3),
  situacao_cofins                   varchar(3),
  modalidade_icms                   varchar(1),
  modalidade_icms_st                varchar(1),
  base_calculo_icms                 numeric(15,2),
  aliquota_icms_nfe                 numeric(7,2),
  valor_icms_nfe                    numeric(15,2),
  reducao_base_icms                 numeric(7,2),
  base_calculo_icms_st              numeric(15,2),
  aliquota_icms_st                  numeric(7,2),
  valor_icms_st                     numeric(15,2),
  valor_ipi_nfe                     numeric(15,2),
  base_calculo_ipi                  numeric(15,2),
  aliquota_ipi_nfe                  numeric(7,2),
  base_calculo_pis                  numeric(15,2),
  aliquota_percentual_pis           numeric(7,4),
  valor_pis_nfe                     numeric(15,2),
  base_calculo_cofins               numeric(15,2),
  aliquota_percentual_cofins        numeric(7,4),
  valor_cofins_nfe                  numeric(15,2)
);
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2);
