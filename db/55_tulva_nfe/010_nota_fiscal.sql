-- Electronic invoices (SITUACAO "A" authorised, "D" denied; FORMA_EMISSAO 1 normal).
CREATE TABLE tulva_nfe.nota_fiscal (
  id_nota_fiscal   numeric PRIMARY KEY,
  situacao         varchar(1),
  forma_emissao    numeric(1),
  chave_acesso     varchar(44),
  numero_documento numeric,
  serie            varchar(5)
);

-- Document-emission server of each company. EDOC_HTTPS 1 reaches it over HTTPS.
CREATE TABLE tulva_nfe.parametros (
  codigo_empresa   numeric PRIMARY KEY,
  edoc_usuario     varchar(100),
  edoc_host        varchar(200),
  edoc_porta       varchar(10),
  edoc_grupo       varchar(100),
  edoc_senha       varchar(200),
  edoc_delimitador varchar(5),
  edoc_https       numeric(1) DEFAULT 0
);

-- What the document manager console reads of a note: its company and kind (TIPO_DOCUMENTO 1
-- outgoing), its recipient, dates, values, protocols, the entry note behind it (SEQUENCIAL_NOTA,
-- ORIGEM "FE" a cattle purchase) and whether the manager shows it (VISUALIZAR 1).
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN codigo_empresa                numeric,
  ADD COLUMN tipo_documento                numeric(1),
  ADD COLUMN modelo                        varchar(2),
  ADD COLUMN especie                       varchar(5),
  ADD COLUMN categoria                     varchar(60),
  ADD COLUMN id_entidade_dest              numeric,
  ADD COLUMN codigo_entidade_dest          numeric,
  ADD COLUMN nome_dest                     varchar(100),
  ADD COLUMN data_emissao                  timestamp(0),
  ADD COLUMN data_saida_entrada            timestamp(0),
  ADD COLUMN valor_total                   numeric(15,2),
  ADD COLUMN peso_bruto                    numeric(15,3),
  ADD COLUMN nome_transportadora           varchar(100),
  ADD COLUMN numero_protocolo              varchar(20),
  ADD COLUMN data_autorizacao              timestamp(0),
  ADD COLUMN numero_protocolo_cancelamento varchar(20),
  ADD COLUMN data_cancelamento             timestamp(0),
  ADD COLUMN usuario_criacao               varchar(30),
  ADD COLUMN data_criacao                  timestamp(0),
  ADD COLUMN usuario_cancelamento          varchar(30),
  ADD COLUMN origem                        varchar(2),
  ADD COLUMN sequencial_nota               numeric,
  ADD COLUMN visualizar                    numeric(1) DEFAULT 1;

-- The console's company settings beside the server's.
ALTER TABLE tulva_nfe.parametros
  ADD COLUMN edoc_serie_scan            varchar(5),
  ADD COLUMN edoc_motivos_contingencia  varchar(4000),
  ADD COLUMN impressoras_edoc           varchar(4000),
  ADD COLUMN versao_cte_modal           varchar(10),
  ADD COLUMN qtd_dias_notificacao       numeric,
  ADD COLUMN enviar_email_boleto        numeric(1),
  ADD COLUMN identificacao_ambiente_nfe numeric(1),
  ADD COLUMN id_csrt_resp_tecnico       numeric,
  ADD COLUMN envia_hash_resp_tecnico    numeric(1),
  ADD COLUMN ativa_controle_epec        numeric(1),
  ADD COLUMN controle_epec_intervalo    numeric;

-- The company's city and state (the state chooses the SVC contingency) and its kind of person.
ALTER TABLE tulva_fis.empresa
  ADD COLUMN IF NOT EXISTS cidade      varchar(60),
  ADD COLUMN IF NOT EXISTS uf          varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);

-- Sales settings the console reads: electronic notes in use (UTILIZA_NFE 1), trip monitoring
-- (with LAYOUT_INTEGRACAO "R"), traceability, the cancelled stamp and PDF printing.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_nfe                    numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem   numeric(1),
  ADD COLUMN IF NOT EXISTS layout_integracao              varchar(1),
  ADD COLUMN IF NOT EXISTS imprime_recibo_pgto_entrega    numeric(1),
  ADD COLUMN IF NOT EXISTS integra_safe_trace             numeric(1),
  ADD COLUMN IF NOT EXISTS nao_enviar_transp_op_intermun  numeric(1),
  ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric,
  ADD COLUMN IF NOT EXISTS nfe_tarja_cancelada            numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_documento_pdf          numeric(1);
-- The trip-monitoring service of a company (LAYOUT_INTEGRACAO "R"): its address (also the
-- namespace of the stored copies), login and password, the anomaly code of a cancellation, the
-- kind of monitoring and the load's temperature range sent with each trip; host and export
-- folder are read and not used.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS web_service_host               varchar(200),
  ADD COLUMN IF NOT EXISTS web_service_url                varchar(500),
  ADD COLUMN IF NOT EXISTS web_service_usuario            varchar(100),
  ADD COLUMN IF NOT EXISTS web_service_senha              varchar(100),
  ADD COLUMN IF NOT EXISTS caminho_exportacao_xml         varchar(500),
  ADD COLUMN IF NOT EXISTS codigo_cancelamento            varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_monitoramento             varchar(20),
  ADD COLUMN IF NOT EXISTS temperatura_minima             numeric(5),
  ADD COLUMN IF NOT EXISTS temperatura_maxima             numeric(5);

-- The TX2 text of a note as last built for the emission server (memo), and the batch numbers.
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN arquivo_tx2 text;
CREATE SEQUENCE tulva_nfe.sq_numero_lote;

-- What the NF-e text reads of a note beyond the console's columns: its key password, operation,
-- purpose, recipient, the entry category of an entry note, and its payment (the SEFAZ payment
-- code, the collection species' type, the sales intermediary).
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN senha_chave_acesso  varchar(8),
  ADD COLUMN natureza_operacao   varchar(60),
  ADD COLUMN finalidade_emissao  numeric(1),
  ADD COLUMN forma_pagamento     numeric(1),
  ADD COLUMN documento_dest      varchar(20),
  ADD COLUMN uf_dest             varchar(2),
  ADD COLUMN categoria_entrada   numeric,
  ADD COLUMN forma_pgto_sefaz          varchar(2),
  ADD COLUMN desc_meio_pagamento_sefaz varchar(60),
  ADD COLUMN tipo_especie_cobranca     varchar(2),
  ADD COLUMN utiliza_intermediador     numeric(1),
  ADD COLUMN cnpj_intermediador        varchar(14),
  ADD COLUMN id_perfil_intermediador   varchar(60);
ALTER TABLE tulva_nfe.parametros
  ADD COLUMN versao_xml          varchar(10),
  ADD COLUMN versao_procedimento varchar(20);
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
-- The company's tax regime (1 Simples Nacional).
ALTER TABLE tulva_fis.empresa
  ADD COLUMN IF NOT EXISTS regime_tributario numeric(1);
