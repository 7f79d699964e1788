-- The outside NF-e emitter's text of a return to a supplier (kind "DE"): the outgoing note's
-- return record, the entry notes it gives back and their cattle and material items.
ALTER TABLE tulva_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS chave_acesso_nfe varchar(44);
ALTER TABLE tulva_agr.propriedade_rural ADD COLUMN IF NOT EXISTS complemento varchar(60);

CREATE TABLE IF NOT EXISTS tulva_mat.nota_devolucao (
  sequencial_nota_devolucao numeric PRIMARY KEY,
  sequencial_nota_saida     numeric NOT NULL,
  codigo_natureza_operacao  numeric(6,1),
  sequencial_transportadora numeric,
  tipo_frete                varchar(1),
  placa_veiculo             varchar(10),
  uf_placa                  varchar(2),
  quantidade_volume         numeric,
  especie_volume            varchar(30),
  peso_liquido              numeric(15,4),
  peso_bruto                numeric(15,4)
);
CREATE INDEX ON tulva_mat.nota_devolucao (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS tulva_mat.entrada_nota_devolucao (
  sequencial_nota_devolucao numeric NOT NULL,
  sequencial_nota_entrada   numeric NOT NULL
);

-- The items given back: cattle items of the returned entry notes, and materials of the return.
CREATE TABLE IF NOT EXISTS tulva_pec.item_nota_devolucao (
  id_item_nota_devolucao         numeric PRIMARY KEY,
  sequencial_nota_entrada        numeric NOT NULL,
  descricao                      varchar(200),
  codigo_unidade_medida          varchar(6),
  quantidade                     numeric(15,4),
  valor_unitario                 numeric(15,4),
  valor_total                    numeric(15,2),
  situacao_icms varchar(3), situacao_ipi varchar(3), situacao_pis varchar(3), situacao_cofins varchar(3),
  modalidade_icms varchar(1), modalidade_icms_st varchar(1),
  base_calculo_icms numeric(15,2), aliquota_icms_nfe numeric(7,2), valor_icms_nfe numeric(15,2),
  reducao_base_icms numeric(7,2), base_calculo_icms_st numeric(15,2), aliquota_icms_st numeric(7,2),
  valor_icms_st numeric(15,2), valor_ipi_nfe numeric(15,2), base_calculo_ipi numeric(15,2),
  aliquota_ipi_nfe numeric(7,2), base_calculo_pis numeric(15,2), aliquota_percentual_pis numeric(7,4),
  valor_pis_nfe numeric(15,2), base_calculo_cofins numeric(15,2), aliquota_percentual_cofins numeric(7,4),
  valor_cofins_nfe numeric(15,2)
);

CREATE TABLE IF NOT EXISTS tulva_mat.item_nota_devolucao (
  sequencial_item_nota_devolucao numeric PRIMARY KEY,
  sequencial_nota_devolucao      numeric NOT NULL,
  codigo_material                numeric,
  codigo_natureza_operacao       numeric(6,1),
  codigo_unidade_digitada        varchar(6),
  quantidade                     numeric(15,4),
  valor_unitario                 numeric(15,4),
  situacao_icms varchar(3), situacao_ipi varchar(3), situacao_pis varchar(3), situacao_cofins varchar(3),
  modalidade_icms varchar(1), modalidade_icms_st varchar(1),
  base_calculo_icms numeric(15,2), aliquota_icms_nfe numeric(7,2), valor_icms_nfe numeric(15,2),
  reducao_base_icms numeric(7,2), base_calculo_icms_st numeric(15,2), aliquota_icms_st numeric(7,2),
  valor_icms_st numeric(15,2), valor_ipi_nfe numeric(15,2), base_calculo_ipi numeric(15,2),
  aliquota_ipi_nfe numeric(7,2), base_calculo_pis numeric(15,2), aliquota_percentual_pis numeric(7,4),
  valor_pis_nfe numeric(15,2), base_calculo_cofins numeric(15,2), aliquota_percentual_cofins numeric(7,4),
  valor_cofins_nfe numeric(15,2)
);
