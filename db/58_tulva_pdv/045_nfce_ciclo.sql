-- Stand-ins of what the receipt's send, consult, log, print and emission modes read and write:
-- the emission server's settings of each company's point of sale, the PDVs' print form, emission
-- type and contingency, the receipt's lifecycle columns, the log of each change of a PDV's
-- emission type, the situations' descriptions and the batch and log sequences.
ALTER TABLE tulva_pdv.parametros
  ADD COLUMN edoc_usuario              varchar(60),
  ADD COLUMN edoc_host                 varchar(100),
  ADD COLUMN edoc_porta                varchar(10),
  ADD COLUMN edoc_grupo                varchar(60),
  ADD COLUMN edoc_senha                varchar(60),
  ADD COLUMN edoc_serie_scan           varchar(3),
  ADD COLUMN edoc_motivos_contingencia varchar(2000),
  ADD COLUMN edoc_delimitador          varchar(5),
  ADD COLUMN impressoras_edoc          varchar(2000);
CREATE TABLE tulva_pdv.parametros_venda (
  codigo_empresa numeric PRIMARY KEY,
  serie          varchar(3)
);
ALTER TABLE tulva_pdv.pdv
  ADD COLUMN sequencial_pdv             numeric,
  ADD COLUMN codigo_empresa             numeric,
  ADD COLUMN ativo                      numeric(1) DEFAULT 1,
  ADD COLUMN modo_integracao            varchar(10) DEFAULT 'ONLINE',
  ADD COLUMN serie_nota                 varchar(3),
  ADD COLUMN tipo_emissao               numeric(1),
  ADD COLUMN tipo_emissao_contingencia  numeric(1),
  ADD COLUMN contingencia_forma         varchar(20),
  ADD COLUMN contingencia_data          timestamp(0),
  ADD COLUMN contingencia_motivo        varchar(256);
ALTER TABLE tulva_pdv.cupom
  ADD COLUMN sequencial_pdv                 numeric,
  ADD COLUMN tipo_emissao_nfce              numeric(1),
  ADD COLUMN id_transmitido                 numeric,
  ADD COLUMN criacao_data                   timestamp(0),
  ADD COLUMN criacao_user                   varchar(30),
  ADD COLUMN txt2                           text,
  ADD COLUMN log_operacao_venda             text,
  ADD COLUMN log_operacao_envio             varchar(4000),
  ADD COLUMN xml_sefaz                      text,
  ADD COLUMN retorno_sefaz                  text,
  ADD COLUMN numero_protocolo               varchar(20),
  ADD COLUMN data_autorizacao               timestamp(0),
  ADD COLUMN cancelamento_data              timestamp(0),
  ADD COLUMN cancelamento_motivo            varchar(256),
  ADD COLUMN cancelamento_user              varchar(30),
  ADD COLUMN cancelamento_protocolo         varchar(20),
  ADD COLUMN situacao_ws_offline            varchar(1),
  ADD COLUMN resolver_contingencia_offline  numeric(1);
ALTER TABLE tulva_pdv.cupom_recebimento ADD COLUMN recebimento_enviado numeric(1);
CREATE TABLE tulva_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao numeric PRIMARY KEY,
  sequencial_pdv          numeric,
  data                    timestamp(0),
  motivo                  varchar(256),
  tipo_emissao            numeric(1),
  usuario                 varchar(30),
  id_usuario              numeric,
  contingencia_forma      varchar(20)
);
CREATE SEQUENCE tulva_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE tulva_pdv.sq_numero_lote_nfe;
CREATE SEQUENCE tulva_pdv.sq_pdv_log_tipo_emissao;
CREATE FUNCTION tulva_pdv.descricao_situacao(p_situacao varchar) RETURNS varchar
  LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_situacao WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Em Processamento' WHEN 'A' THEN 'Autorizada'
                           WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'B' THEN 'Não Transmitido'
                           WHEN 'I' THEN 'Inutilizada' ELSE p_situacao END $$;
CREATE FUNCTION tulva_pdv.format_date_pdv(p_data varchar) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT to_timestamp(p_data, 'DD/MM/YYYY HH24:MI:SS')::timestamp(0) $$;
