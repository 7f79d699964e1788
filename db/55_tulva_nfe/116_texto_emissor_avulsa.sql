-- The outside NF-e emitter's text of manual notes (kind "A"): the note's own payment condition,
-- plate, discounts and producer property, its service items, the complemented note it names.
ALTER TABLE tulva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento   numeric,
  ADD COLUMN IF NOT EXISTS placa_veiculo               varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                    varchar(2),
  ADD COLUMN IF NOT EXISTS sequencial_propriedade_pec  numeric,
  ADD COLUMN IF NOT EXISTS id_nota_fiscal_referencia   numeric;

ALTER TABLE tulva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS nota_complemento numeric(1) DEFAULT 0;
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS codigo_unidade_peso varchar(6);

CREATE TABLE IF NOT EXISTS tulva_mat.nota_saida_desconto (
  sequencial_nota_saida numeric NOT NULL,
  valor                 numeric(15,2)
);

-- A cattle producer's property.
CREATE TABLE IF NOT EXISTS tulva_pec.propriedade_rural (
  sequencial_propriedade_rural numeric PRIMARY KEY,
  id_entidade                  numeric,
  nome                         varchar(60),
  inscricao_produtor           varchar(20),
  endereco                     varchar(60),
  numero                       varchar(10),
  bairro                       varchar(60),
  cep                          varchar(9),
  telefone                     varchar(20),
  cnpj                         varchar(20)
);

CREATE TABLE IF NOT EXISTS tulva_mat.item_nota_servico (
  sequencial_item_nota_servico numeric PRIMARY KEY,
  sequencial_nota_saida        numeric NOT NULL,
  sequencial_produto           numeric,
  codigo_produto               varchar(20),
  descricao                    varchar(500),
  codigo_unidade_medida        varchar(6),
  quantidade                   numeric(15,4),
  peso                         numeric(15,4),
  valor_unitario               numeric(15,4),
  desconto_valor               numeric(15,2),
  codigo_natureza_operacao     numeric(6,1),
  situacao_icms                varchar(3),
  situacao_ipi                 varchar(3),
  situacao_pis                 varchar(3),
  situacao_cofins              varchar(3),
  modalidade_icms              varchar(1),
  modalidade_icms_st           varchar(1),
  base_calculo_icms            numeric(15,2),
  aliquota_icms_nfe            numeric(7,2),
  valor_icms_nfe               numeric(15,2),
  reducao_base_icms            numeric(7,2),
  reducao_base_icms_st         numeric(7,2),
  base_calculo_icms_st         numeric(15,2),
  aliquota_icms_st             numeric(7,2),
  valor_icms_st                numeric(15,2),
  valor_ipi_nfe                numeric(15,2),
  base_calculo_ipi             numeric(15,2),
  aliquota_ipi_nfe             numeric(7,2),
  base_calculo_pis             numeric(15,2),
  aliquota_percentual_pis      numeric(7,4),
  valor_pis_nfe                numeric(15,2),
  base_calculo_cofins          numeric(15,2),
  aliquota_percentual_cofins   numeric(7,4),
  valor_cofins_nfe             numeric(15,2)
);
CREATE INDEX ON tulva_mat.item_nota_servico (sequencial_nota_saida);

-- The note's CFOP: the highest of its tax lines, as an integer.
CREATE OR REPLACE FUNCTION tulva_ven.codigo_natureza(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT trunc(max(codigo_natureza_operacao)) FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota
$$;
