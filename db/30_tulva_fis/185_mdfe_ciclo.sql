-- The manifests (MDF-e) as their text and their lifecycle read and write them. SITUACAO is the
-- manifest's situation letter (D, P, A, G, C, E); only rows of SITUACAO_FECHAMENTO 'F' are listed.
ALTER TABLE tulva_fis.mdfe
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric,
  ADD COLUMN IF NOT EXISTS numero_mdfe                    numeric,
  ADD COLUMN IF NOT EXISTS forma_emissao                  numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso                   varchar(44),
  ADD COLUMN IF NOT EXISTS modelo_codigo_documento        varchar(2),
  ADD COLUMN IF NOT EXISTS situacao_fechamento            varchar(1),
  ADD COLUMN IF NOT EXISTS serie                          varchar(3),
  ADD COLUMN IF NOT EXISTS chave_acesso_digito            numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio            numeric,
  ADD COLUMN IF NOT EXISTS id_cte_viagem                  numeric,
  ADD COLUMN IF NOT EXISTS data_emissao                   timestamp(0),
  ADD COLUMN IF NOT EXISTS tipo_ambiente                  numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_emitente                  numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_transportador             varchar(3),
  ADD COLUMN IF NOT EXISTS modalidade_transporte          numeric(1),
  ADD COLUMN IF NOT EXISTS processo_emissao               numeric(1),
  ADD COLUMN IF NOT EXISTS processo_emissao_versao        varchar(20),
  ADD COLUMN IF NOT EXISTS uf_carregamento_inicial        varchar(2),
  ADD COLUMN IF NOT EXISTS uf_descarregamento_final       varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_cnpj                  varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_ie                    varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_nome                  varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_fantasia              varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_logradouro            varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_numero                varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_complemento           varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_bairro                varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_municipio_codigo      numeric(7),
  ADD COLUMN IF NOT EXISTS emitente_municipio_nome        varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cep                   varchar(10),
  ADD COLUMN IF NOT EXISTS emitente_uf                    varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_uf_codigo_ibge        numeric(2),
  ADD COLUMN IF NOT EXISTS emitente_fone                  varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_email                 varchar(60),
  ADD COLUMN IF NOT EXISTS total_quantidade_cte           numeric,
  ADD COLUMN IF NOT EXISTS total_quantidade_ct            numeric,
  ADD COLUMN IF NOT EXISTS total_quantidade_nfe           numeric,
  ADD COLUMN IF NOT EXISTS total_quantidade_nf            numeric,
  ADD COLUMN IF NOT EXISTS total_valor_mercadoria_transp  numeric(15,2),
  ADD COLUMN IF NOT EXISTS total_unidade_medida_carga     varchar(2),
  ADD COLUMN IF NOT EXISTS total_peso_bruto_carga         numeric(15,4),
  ADD COLUMN IF NOT EXISTS informacao_fisco               varchar(2000),
  ADD COLUMN IF NOT EXISTS informacao_complementar        varchar(5000),
  ADD COLUMN IF NOT EXISTS tipo_carga                     numeric(2),
  ADD COLUMN IF NOT EXISTS produto_predominante           varchar(120),
  ADD COLUMN IF NOT EXISTS cean                           varchar(14),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal        numeric, -- TULVA_FIS.CLASSIFICACAO_FISCAL's key
  ADD COLUMN IF NOT EXISTS cep_inicial                    varchar(10),
  ADD COLUMN IF NOT EXISTS cep_final                      varchar(10),
  ADD COLUMN IF NOT EXISTS rntrc                          varchar(8),
  ADD COLUMN IF NOT EXISTS numero_protocolo               varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao               timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_transmissao            varchar(30),
  ADD COLUMN IF NOT EXISTS contingencia_data              timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa     varchar(256),
  ADD COLUMN IF NOT EXISTS arquivo_tx2                    text,
  ADD COLUMN IF NOT EXISTS arquivo_mdfe                   text,
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento  varchar(20),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento     varchar(256),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento              timestamp(0),
  ADD COLUMN IF NOT EXISTS xml_cancelamento               text,
  ADD COLUMN IF NOT EXISTS data_encerramento              timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_encerramento  varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_encerramento           varchar(30);

-- The vehicles: 1 the traction unit, 2 to 4 the trailers (each only with its code). An owner
-- other than the emitter (OUTRO_PROPRIETARIO not 0): its person type "F" or "J", document,
-- RNTRC, name, IE and state.
DO $$
DECLARE v int;
BEGIN
  FOR v IN 1..4 LOOP
    EXECUTE format($f$ALTER TABLE tulva_fis.mdfe
      ADD COLUMN IF NOT EXISTS veiculo%1$s_codigo                varchar(10),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_placa                 varchar(7),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_tara                  numeric(6),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_kg         numeric(6),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_m3         numeric(3),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_rodado           varchar(2),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_carroceria       varchar(2),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_uf                    varchar(2),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_outro_proprietario    numeric(1) DEFAULT 0,
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_tipo     varchar(1),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_cpf_cnpj varchar(14),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_rntc     varchar(8),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_nome     varchar(60),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_ie       varchar(14),
      ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_uf       varchar(2)$f$, v);
  END LOOP;
END $$;

CREATE INDEX IF NOT EXISTS mdfe_romaneio ON tulva_fis.mdfe (sequencial_romaneio);
CREATE INDEX IF NOT EXISTS mdfe_chave ON tulva_fis.mdfe (chave_acesso);

CREATE VIEW tulva_fis.v_mdfe AS SELECT m.* FROM tulva_fis.mdfe m;

-- The documents a manifest carries (MODELO_TIPO 1 CT-e, 2 paper CT, 3 NF-e, 4 paper NF), each at
-- its unloading city (TULVA_FIN.CIDADE.ID_CIDADE).
ALTER TABLE tulva_fis.mdfe_documento
  ADD COLUMN IF NOT EXISTS id_mdfe_documento            numeric,
  ADD COLUMN IF NOT EXISTS modelo_tipo                  numeric(1),
  ADD COLUMN IF NOT EXISTS chave_acesso                 varchar(44),
  ADD COLUMN IF NOT EXISTS municipio_descarregamento_id numeric,
  ADD COLUMN IF NOT EXISTS numero_documento             numeric,
  ADD COLUMN IF NOT EXISTS serie                        varchar(3),
  ADD COLUMN IF NOT EXISTS data_emissao                 date,
  ADD COLUMN IF NOT EXISTS valor_total_carga            numeric(15,2),
  ADD COLUMN IF NOT EXISTS emitente_cnpj                varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_pin_suframa         varchar(9),
  ADD COLUMN IF NOT EXISTS destinatario_id_entidade     numeric;
CREATE INDEX IF NOT EXISTS mdfe_documento_mdfe ON tulva_fis.mdfe_documento (id_mdfe);

CREATE TABLE tulva_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento numeric PRIMARY KEY,
  id_mdfe                    numeric NOT NULL,
  municipio_codigo           numeric(7),
  municipio_nome             varchar(100)
);
CREATE INDEX mdfe_local_carregamento_mdfe ON tulva_fis.mdfe_local_carregamento (id_mdfe);

CREATE TABLE tulva_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso numeric PRIMARY KEY,
  id_mdfe             numeric NOT NULL,
  uf                  varchar(2)
);
CREATE INDEX mdfe_uf_percurso_mdfe ON tulva_fis.mdfe_uf_percurso (id_mdfe);

CREATE TABLE tulva_fis.mdfe_lacre (
  id_mdfe_lacre numeric PRIMARY KEY,
  id_mdfe       numeric NOT NULL,
  lacre         varchar(60)
);
CREATE INDEX mdfe_lacre_mdfe ON tulva_fis.mdfe_lacre (id_mdfe);

CREATE TABLE tulva_fis.mdfe_ciot (
  id_mdfe_ciot          numeric PRIMARY KEY,
  id_mdfe               numeric NOT NULL,
  registro_ciot         varchar(12),
  cnpj_responsavel_ciot varchar(14)
);
CREATE INDEX mdfe_ciot_mdfe ON tulva_fis.mdfe_ciot (id_mdfe);

CREATE TABLE tulva_fis.mdfe_motorista (
  id_mdfe_motorista numeric PRIMARY KEY,
  id_mdfe           numeric NOT NULL,
  nome              varchar(60),
  cpf               varchar(11)
);
CREATE INDEX mdfe_motorista_mdfe ON tulva_fis.mdfe_motorista (id_mdfe);

-- Toll vouchers: TIPO the voucher's kind, COMBINACAO_VEICULAR the vehicle category it pays.
CREATE TABLE tulva_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio numeric PRIMARY KEY,
  id_mdfe              numeric NOT NULL,
  cnpj_fornecedor      varchar(14),
  cnpj_pagador         varchar(14),
  numero_compra        varchar(20),
  valor                numeric(15,2),
  tipo                 varchar(2),
  combinacao_veicular  numeric(2)
);
CREATE INDEX mdfe_vale_pedagio_mdfe ON tulva_fis.mdfe_vale_pedagio (id_mdfe);

CREATE TABLE tulva_fis.mdfe_contratante (
  id_mdfe_contratante   numeric PRIMARY KEY,
  id_mdfe               numeric NOT NULL,
  cpf                   varchar(11),
  cnpj                  varchar(14),
  nome                  varchar(60),
  id_estrangeiro        varchar(20),
  numero_contrato       varchar(20),
  valor_global_contrato numeric(15,2)
);
CREATE INDEX mdfe_contratante_mdfe ON tulva_fis.mdfe_contratante (id_mdfe);

-- Insurance (RESPONSAVEL_SEGURO 1 emitter, 2 contractor; 4 and 5 the same two as other
-- systems number them) and its endorsement numbers.
CREATE TABLE tulva_fis.mdfe_seguro (
  id_mdfe_seguro      numeric PRIMARY KEY,
  id_mdfe             numeric NOT NULL,
  responsavel_seguro  numeric(1),
  cnpj_responsavel    varchar(14),
  nome_seguradora     varchar(30),
  cnpj_seguradora     varchar(14),
  numero_apolice      varchar(20)
);
CREATE INDEX mdfe_seguro_mdfe ON tulva_fis.mdfe_seguro (id_mdfe);

CREATE TABLE tulva_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric PRIMARY KEY,
  id_mdfe_seguro           numeric NOT NULL,
  numero_averbacao         varchar(40)
);
CREATE INDEX mdfe_seguro_averbacao_seguro ON tulva_fis.mdfe_seguro_averbacao (id_mdfe_seguro);

-- Freight payment: the responsible entity, the contract's value, the bank or PIX key, the
-- advance; its components and its instalments (TIPO_PAGAMENTO 1 in instalments).
CREATE TABLE tulva_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete        numeric PRIMARY KEY,
  id_mdfe                        numeric NOT NULL,
  id_responsavel_pagamento       numeric,
  valor_contrato                 numeric(15,2),
  tipo_pagamento                 numeric(1),
  transporte_alto_desempenho     numeric(1),
  chave_pix                      varchar(60),
  codigo_banco                   varchar(5),
  agencia                        varchar(10),
  digito_agencia                 varchar(2),
  cnpj_epef                      varchar(14),
  valor_adiantamento             numeric(15,2),
  permite_antecipar_adiantamento numeric(1),
  antecipacao_parcela            numeric(1)
);
CREATE INDEX mdfe_pagamento_frete_mdfe ON tulva_fis.mdfe_pagamento_frete (id_mdfe);

CREATE TABLE tulva_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete numeric PRIMARY KEY,
  id_mdfe_pagamento_frete       numeric NOT NULL,
  tipo_componente               numeric(2),
  valor                         numeric(15,2),
  descricao                     varchar(100)
);
CREATE INDEX mdfe_componentes_pag_frete_pag ON tulva_fis.mdfe_componentes_pag_frete (id_mdfe_pagamento_frete);

CREATE TABLE tulva_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric PRIMARY KEY,
  id_mdfe_pagamento_frete numeric NOT NULL,
  tipo_pagamento          numeric(1),
  data_vencimento         date,
  valor_contrato          numeric(15,2)
);
CREATE INDEX mdfe_pagamento_prazo_pag ON tulva_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_frete);

-- The freight components' kinds.
CREATE VIEW tulva_fis.v_tipo_componente_frete (codigo, descricao) AS
  VALUES (1::numeric, 'Vale Pedágio'::varchar), (2, 'Impostos, taxas e contribuições'), (3, 'Despesas'),
         (99, 'Outros');

CREATE SEQUENCE tulva_fis.sq_mdfe_numero_lote;

-- The descriptions of a manifest's situation, emission form and issuer type.
CREATE SCHEMA IF NOT EXISTS tulva_fis_pkg_mdfe;
CREATE FUNCTION tulva_fis_pkg_mdfe.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
                         WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'E' THEN 'Encerrada' END
$$;
CREATE FUNCTION tulva_fis_pkg_mdfe.descricao_forma_emissao(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência' END
$$;
CREATE FUNCTION tulva_fis_pkg_mdfe.descricao_tipo_emitente(p_tipo numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_tipo WHEN 1 THEN 'Prestador de serviço de transporte' WHEN 2 THEN 'Carga própria'
                     WHEN 3 THEN 'Prestador de serviço de transporte (CT-e globalizado)' END
$$;
