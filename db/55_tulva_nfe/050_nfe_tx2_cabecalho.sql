-- What the NF-e header reads beyond the note's identification: the emitter's address, the
-- recipient's address and registration, the totals, the carrier and volumes, the transport ICMS
-- retention, the romaneio whose trailer goes with the note, and the technical responsible.

ALTER TABLE tulva_fis.empresa
  ADD COLUMN IF NOT EXISTS nome_fantasia       varchar(60),
  ADD COLUMN IF NOT EXISTS logradouro          varchar(60),
  ADD COLUMN IF NOT EXISTS numero_endereco     varchar(60),
  ADD COLUMN IF NOT EXISTS complemento         varchar(60),
  ADD COLUMN IF NOT EXISTS bairro              varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_municipio    varchar(7),
  ADD COLUMN IF NOT EXISTS cep                 varchar(8),
  ADD COLUMN IF NOT EXISTS fone                varchar(14),
  ADD COLUMN IF NOT EXISTS inscricao_estadual  varchar(14),
  ADD COLUMN IF NOT EXISTS iest                varchar(14);

-- The recipient's registry data the header reads (CONSUMIDOR_FINAL 1 a final consumer).
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS consumidor_final numeric(1),
  ADD COLUMN IF NOT EXISTS email            varchar(200),
  ADD COLUMN IF NOT EXISTS suframa          varchar(9);

-- The note's own copies of the recipient's address (IND_IE_DEST 1 contributor, 2 exempt, 9 not a
-- contributor), its totals, transport and technical responsible.
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN codigo_municipio_fg     varchar(7),
  ADD COLUMN data_contingencia       timestamp(0),
  ADD COLUMN justificativa_contingencia varchar(256),
  ADD COLUMN ind_ie_dest             numeric(1),
  ADD COLUMN ie_dest                 varchar(14),
  ADD COLUMN logradouro_dest         varchar(60),
  ADD COLUMN numero_dest             varchar(60),
  ADD COLUMN bairro_dest             varchar(60),
  ADD COLUMN codigo_municipio_dest   varchar(7),
  ADD COLUMN municipio_dest          varchar(60),
  ADD COLUMN cep_dest                varchar(8),
  ADD COLUMN codigo_pais_dest        varchar(4),
  ADD COLUMN pais_dest               varchar(60),
  ADD COLUMN fone_dest               varchar(14),
  ADD COLUMN base_icms               numeric(15,2),
  ADD COLUMN valor_icms              numeric(15,2),
  ADD COLUMN valor_icms_deson        numeric(15,2),
  ADD COLUMN valor_fcp               numeric(15,2),
  ADD COLUMN base_icms_st            numeric(15,2),
  ADD COLUMN valor_icms_st           numeric(15,2),
  ADD COLUMN valor_fcp_st            numeric(15,2),
  ADD COLUMN valor_fcp_st_ret        numeric(15,2),
  ADD COLUMN valor_fcp_uf_dest       numeric(15,2),
  ADD COLUMN valor_icms_uf_dest      numeric(15,2),
  ADD COLUMN valor_icms_uf_remet     numeric(15,2),
  ADD COLUMN valor_produtos          numeric(15,2),
  ADD COLUMN valor_frete             numeric(15,2),
  ADD COLUMN valor_seguro            numeric(15,2),
  ADD COLUMN valor_desconto          numeric(15,2),
  ADD COLUMN valor_ii                numeric(15,2),
  ADD COLUMN valor_ipi               numeric(15,2),
  ADD COLUMN valor_pis               numeric(15,2),
  ADD COLUMN valor_cofins            numeric(15,2),
  ADD COLUMN valor_outros            numeric(15,2),
  ADD COLUMN valor_tributos          numeric(15,2),
  ADD COLUMN modalidade_frete        numeric(1),
  ADD COLUMN documento_transp        varchar(20),
  ADD COLUMN ie_transp               varchar(14),
  ADD COLUMN endereco_transp         varchar(60),
  ADD COLUMN municipio_transp        varchar(60),
  ADD COLUMN uf_transp               varchar(2),
  ADD COLUMN placa                   varchar(8),
  ADD COLUMN uf_placa                varchar(2),
  ADD COLUMN rntc                    varchar(20),
  ADD COLUMN quantidade_volumes      numeric(15),
  ADD COLUMN especie_volumes         varchar(60),
  ADD COLUMN marca_volumes           varchar(60),
  ADD COLUMN peso_liquido            numeric(15,3),
  ADD COLUMN lacres                  varchar(60),
  ADD COLUMN valor_servico_ret       numeric(15,2),
  ADD COLUMN base_icms_ret           numeric(15,2),
  ADD COLUMN aliquota_icms_ret       numeric(7,4),
  ADD COLUMN valor_icms_ret          numeric(15,2),
  ADD COLUMN cfop_ret                varchar(4),
  ADD COLUMN sequencial_romaneio     numeric,
  ADD COLUMN cnpj_resp_tecnico       varchar(14),
  ADD COLUMN contato_resp_tecnico    varchar(60),
  ADD COLUMN email_resp_tecnico      varchar(60),
  ADD COLUMN fone_resp_tecnico       varchar(14),
  ADD COLUMN informacoes_complementares varchar(4000);

-- The romaneio's trailers; a transshipped load (TRANSBORDO_CARGA 1) travels on its master's.
ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS placa_reboque     varchar(10),
  ADD COLUMN IF NOT EXISTS placa_reboque2    varchar(10),
  ADD COLUMN IF NOT EXISTS transbordo_carga  numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre numeric;

-- The fleet's equipment and the state its plate is registered in.
CREATE TABLE tulva_fro.equipamento (
  placa  varchar(8) PRIMARY KEY,
  uf     varchar(2)
);
CREATE SCHEMA tulva_fro_pkg_equipamento;
CREATE FUNCTION tulva_fro_pkg_equipamento.uf_placa(p_placa varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT uf FROM tulva_fro.equipamento WHERE placa = p_placa
$$;
