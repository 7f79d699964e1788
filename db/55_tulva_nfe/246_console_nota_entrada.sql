-- What the entry-note console reads: the note's own columns (every one its list and its write
-- statements name), the look-ups it joins, the destined documents the tax authority announced
-- with their stored XML and manifest history, the pending Multi CT-e documents, the status
-- captions and colours of its boxes, the supply-entry mark of the session.

ALTER TABLE tulva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS especie                       varchar(5),
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada  numeric,
  ADD COLUMN IF NOT EXISTS codigo_funcionario            numeric,
  ADD COLUMN IF NOT EXISTS codigo_empenho                numeric,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo           numeric,
  ADD COLUMN IF NOT EXISTS codigo_indice                 numeric,
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev     numeric,
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte      numeric,
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd       numeric,
  ADD COLUMN IF NOT EXISTS id_controle_timbrado          numeric,
  ADD COLUMN IF NOT EXISTS id_contrato                   numeric,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar       numeric,
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao           varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao           varchar(5),
  ADD COLUMN IF NOT EXISTS origem_frete                  numeric,
  ADD COLUMN IF NOT EXISTS destino_frete                 numeric,
  ADD COLUMN IF NOT EXISTS data_baixa_divergencia        timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_baixa_divergencia     varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_baixa_divergen  varchar(2000),
  ADD COLUMN IF NOT EXISTS importada                     numeric(1),
  ADD COLUMN IF NOT EXISTS senha                         numeric,
  ADD COLUMN IF NOT EXISTS nota_saida                    numeric,
  ADD COLUMN IF NOT EXISTS conferida                     varchar(1),
  ADD COLUMN IF NOT EXISTS documento                     varchar(30),
  ADD COLUMN IF NOT EXISTS substituicao_icms             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_servico                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS numero_complemento            numeric,
  ADD COLUMN IF NOT EXISTS uf_destino                    varchar(2),
  ADD COLUMN IF NOT EXISTS nota_complemento              numeric,
  ADD COLUMN IF NOT EXISTS serie_complemento             varchar(5),
  ADD COLUMN IF NOT EXISTS id_recepcao_produto           numeric,
  ADD COLUMN IF NOT EXISTS id_conta_corrente_agente      numeric,
  ADD COLUMN IF NOT EXISTS id_ordem_compra_animal        numeric,
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao      numeric(15,2),
  ADD COLUMN IF NOT EXISTS quantidade_volumes            numeric(15,4),
  ADD COLUMN IF NOT EXISTS forma_pagamento               varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_documentos_relacionados  varchar(2),
  ADD COLUMN IF NOT EXISTS rateio_manual                 numeric(1),
  ADD COLUMN IF NOT EXISTS vencimento_parcela            timestamp(0),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade    numeric,
  ADD COLUMN IF NOT EXISTS voucher                       numeric(1),
  ADD COLUMN IF NOT EXISTS regra_financeira_devolucao    varchar(1);

-- The list's period, its key search and the joins by key.
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_entrada ON tulva_mat.nota_entrada (codigo_empresa, data_entrada);
CREATE INDEX IF NOT EXISTS nota_entrada_chave ON tulva_mat.nota_entrada (chave_acesso_nfe);

-- The flags of an entry category the list reads, and whether only listed users see its notes.
ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS obrigatorio_titulo_pagar      numeric(1),
  ADD COLUMN IF NOT EXISTS frete                         numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao        numeric(1),
  ADD COLUMN IF NOT EXISTS registro_88_grf               numeric(1),
  ADD COLUMN IF NOT EXISTS credito_ciap                  numeric(1),
  ADD COLUMN IF NOT EXISTS livro_fiscal                  numeric(1),
  ADD COLUMN IF NOT EXISTS contabilizar                  numeric(1),
  ADD COLUMN IF NOT EXISTS importacao                    numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_compra_animais    numeric(1),
  ADD COLUMN IF NOT EXISTS exige_os_mnt_aplicacao_direta numeric(1),
  ADD COLUMN IF NOT EXISTS nota_complemento              numeric(1),
  ADD COLUMN IF NOT EXISTS realizar_apontamento_ret_rem  numeric(1),
  ADD COLUMN IF NOT EXISTS devolucao                     numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_permissao_usuario     numeric(1);

-- The users (USERNAME in upper case) who see the notes of a category that restricts them.
CREATE TABLE IF NOT EXISTS tulva_mat.categoria_entrada_usuario (
  sequencial_categoria_entrada numeric NOT NULL,
  username                     varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_categoria_entrada, username)
);

-- A company's entry-note settings.
CREATE TABLE IF NOT EXISTS tulva_mat.nota_entrada_parametros (
  codigo_empresa               numeric PRIMARY KEY,
  mascara_numero_documento     varchar(30),
  permite_varias_ordens_compra numeric(1),
  utiliza_console_divergencia  numeric(1)
);

-- The stock transfers an entry note received.
CREATE TABLE IF NOT EXISTS tulva_mat.entrada_transferencia (
  id_entrada_transferencia numeric PRIMARY KEY,
  sequencial_nota_entrada  numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS entrada_transferencia_nota ON tulva_mat.entrada_transferencia (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS tulva_mat.modalidade_transporte (
  id_modalidade_transporte     numeric PRIMARY KEY,
  codigo_modalidade_transporte varchar(5),
  descricao                    varchar(60),
  utiliza_placa                numeric(1)
);

ALTER TABLE tulva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE TABLE IF NOT EXISTS tulva_fis.controle_timbrado (
  id_controle_timbrado numeric PRIMARY KEY,
  numero_timbrado      varchar(30),
  data_validade        timestamp(0)
);

-- The fiscal books' settings of a company: the folder the entry notes' XML is exported to.
CREATE TABLE IF NOT EXISTS tulva_fis.parametro_livros (
  codigo_empresa numeric PRIMARY KEY,
  caminho_base   varchar(255)
);

-- The electricity bills' connection types and voltage groups.
CREATE OR REPLACE VIEW tulva_fis.v_tipo_ligacao (codigo, descricao) AS
  VALUES ('01', 'Monofásico'), ('02', 'Bifásico'), ('03', 'Trifásico');
CREATE OR REPLACE VIEW tulva_fis.v_grupo_tensao (codigo, descricao) AS
  VALUES ('01', 'A1 - Alta Tensão (230kV ou mais)'), ('02', 'A2 - Alta Tensão (88 a 138kV)'),
         ('03', 'A3 - Alta Tensão (69kV)'), ('04', 'A3a - Alta Tensão (30kV a 44kV)'),
         ('05', 'A4 - Alta Tensão (2,3kV a 25kV)'), ('06', 'AS - Alta Tensão Subterrâneo'),
         ('07', 'B1 - Residencial'), ('08', 'B1 - Residencial Baixa Renda'), ('09', 'B2 - Rural'),
         ('10', 'B2 - Cooperativa de Eletrificação Rural'), ('11', 'B2 - Serviço Público de Irrigação'),
         ('12', 'B3 - Demais Classes'), ('13', 'B4a - Iluminação Pública - rede de distribuição'),
         ('14', 'B4b - Iluminação Pública - bulbo de lâmpada');

-- A company's country.
CREATE TABLE IF NOT EXISTS tulva_fis.pais (
  id_pais     numeric PRIMARY KEY,
  codigo_pais numeric,
  descricao   varchar(60)
);
ALTER TABLE tulva_fis.empresa
  ADD COLUMN IF NOT EXISTS id_pais                numeric,
  ADD COLUMN IF NOT EXISTS deduz_icms_pis         numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins      numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis    numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);

ALTER TABLE tulva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS forma_calculo_difal           varchar(1),
  ADD COLUMN IF NOT EXISTS natureza_estabelecimento      numeric,
  ADD COLUMN IF NOT EXISTS liminar_excluir_icms_base_pis numeric(1);

ALTER TABLE tulva_fin.cliente ADD COLUMN IF NOT EXISTS orgao_publico numeric(1);

ALTER TABLE tulva_ven.entidade ADD COLUMN IF NOT EXISTS simples_nacional numeric(1);

ALTER TABLE tulva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS operacao varchar(1),
  ADD COLUMN IF NOT EXISTS situacao varchar(1);

CREATE TABLE IF NOT EXISTS tulva_fin.contrato (
  id_contrato numeric PRIMARY KEY,
  descricao   varchar(1000)
);

-- Every rural property the notes name, by its one identity: the cooperative's members' and the
-- cattle purchase's.
CREATE OR REPLACE VIEW tulva_ven.v_propriedade_rural AS
  SELECT c.id_propriedade_rural, c.nome AS descricao, c.cep, c.id_entidade
    FROM tulva_coop.propriedade_rural c
   WHERE c.id_propriedade_rural IS NOT NULL
  UNION ALL
  SELECT p.id_propriedade_rural, coalesce(p.descricao, p.nome), p.cep, p.id_entidade
    FROM tulva_pec.propriedade_rural p
   WHERE p.id_propriedade_rural IS NOT NULL;

-- The entry flow and the Multi CT-e integration of a company.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS fluxo_entrada               varchar(2),
  ADD COLUMN IF NOT EXISTS ativar_integracao_multi_cte numeric(1);

-- Whether the unified entry-note console may be used: 0 refuses it, Null or any other value
-- allows it.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS ativa_nota_entrada_unificada numeric(1);

-- The documents the destined-document service announced to a company (one row per consultation
-- answer) and the XML downloaded for a key (the first stored one is the key's document).
CREATE TABLE IF NOT EXISTS tulva_fis.mde_consultaretorno (
  id_mdeconsultaretorno      numeric PRIMARY KEY,
  codigo_empresa             numeric NOT NULL,
  chave                      varchar(44),
  situacao_nfe               varchar(30),
  serie                      varchar(5),
  nnf                        numeric,
  cnpj_emitente              varchar(20),
  nome_emitente              varchar(100),
  valor_total                numeric(15,2),
  dhemi                      timestamp(0),
  handle                     numeric,
  tipo_consulta              varchar(5),
  xml_download               varchar(1),
  arquivo_xml_invalido       varchar(1),
  cienciaoperacao_confirmada varchar(1)
);
CREATE INDEX IF NOT EXISTS mde_consultaretorno_empresa ON tulva_fis.mde_consultaretorno (codigo_empresa, dhemi);
CREATE INDEX IF NOT EXISTS mde_consultaretorno_chave ON tulva_fis.mde_consultaretorno (chave);

CREATE TABLE IF NOT EXISTS tulva_fis.mde_xmlnfe (
  id_mde_xmlnfe numeric PRIMARY KEY,
  chave         varchar(44) NOT NULL,
  arquivo_xml   text
);
CREATE INDEX IF NOT EXISTS mde_xmlnfe_chave ON tulva_fis.mde_xmlnfe (chave, id_mde_xmlnfe);

-- The manifest events sent for a key, in the order they were sent.
CREATE TABLE IF NOT EXISTS tulva_nfe.historico_manifesto (
  id_historico_manifesto numeric PRIMARY KEY,
  chave_acesso           varchar(44) NOT NULL,
  evento                 varchar(2),
  data_evento            timestamp(0),
  usuario                varchar(30),
  justificativa          varchar(255)
);
CREATE INDEX IF NOT EXISTS historico_manifesto_chave ON tulva_nfe.historico_manifesto (chave_acesso, id_historico_manifesto DESC);

-- The CT-e received through the transport-management integration, and their complements.
CREATE TABLE IF NOT EXISTS tulva_ven.item_multicte (
  id_item_multicte           numeric PRIMARY KEY,
  sequencial_romaneio        numeric,
  sequencial_pedido          numeric,
  integrado                  numeric(1),
  protocolo_integracao       varchar(60),
  protocolo_integracao_carga varchar(60),
  token_nf                   varchar(100),
  cte_numero                 numeric,
  cte_serie                  varchar(5),
  cte_chave_acesso           varchar(44),
  cte_data_emissao           timestamp(0),
  cte_situacao               varchar(1),
  cte_xml                    text,
  cte_pdf                    bytea,
  cte_log_erros              varchar(4000),
  cte_finalizado             numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_multicte_chave ON tulva_ven.item_multicte (cte_chave_acesso);
CREATE INDEX IF NOT EXISTS item_multicte_pedido ON tulva_ven.item_multicte (sequencial_romaneio, sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_item_multicte;

CREATE TABLE IF NOT EXISTS tulva_ven.multicte_complementar (
  id_multicte_complementar numeric PRIMARY KEY,
  integrado                numeric(1),
  protocolo_integracao     varchar(60),
  cte_numero               numeric,
  cte_serie                varchar(5),
  cte_chave_acesso         varchar(44),
  cte_data_emissao         timestamp(0),
  cte_situacao             varchar(1),
  cte_xml                  text,
  cte_log_erros            varchar(4000),
  cte_finalizado           numeric(1) DEFAULT 0
);

-- TULVA_NFE.DESCRICAO_SITUACAO(situation, 'NF', 'NE' or 'NS'): an electronic document's situation
-- (the one-argument form), an entry note's, or an outgoing note's (the manual-note list's).
CREATE OR REPLACE FUNCTION tulva_nfe.descricao_situacao(p_situacao text, p_tipo text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN upper(p_tipo) = 'NE' THEN
                CASE upper(p_situacao)
                  WHEN 'A' THEN 'ABERTA'
                  WHEN 'D' THEN 'DIVERGÊNCIAS'
                  WHEN 'V' THEN 'ADVERTÊNCIAS'
                  WHEN 'C' THEN 'CANCELADA'
                  WHEN 'R' THEN 'DENEGADA'
                  WHEN 'O' THEN 'AG. ANÁLISE'
                  WHEN 'L' THEN 'ANALISADO'
                  WHEN 'F' THEN 'FECHADA'
                END
              WHEN upper(p_tipo) = 'NS' THEN
                CASE upper(p_situacao)
                  WHEN 'G' THEN 'Em Emissão'
                  WHEN 'I' THEN 'Emitida'
                  WHEN 'C' THEN 'Cancelada'
                  WHEN 'R' THEN 'Denegada'
                  ELSE 'Digitação'
                END
              ELSE tulva_nfe.descricao_situacao(p_situacao)
         END
$$;

-- The captions and colours of the status boxes of the note windows (the entry-note console, the
-- manual-note list), by the code each box sends.
CREATE TABLE IF NOT EXISTS tulva_nfe.situacao_telas (
  codigo    varchar(1) PRIMARY KEY,
  descricao varchar(60) NOT NULL,
  cor_label varchar(30) NOT NULL
);
INSERT INTO tulva_nfe.situacao_telas (codigo, descricao, cor_label) VALUES
  ('D', '* Abertas',       'clWindowText'),
  ('V', '* Advertências',  'clOlive'),
  ('I', '* Divergentes',   'clRed'),
  ('C', '* Canceladas',    'clGray'),
  ('R', '* Denegadas',     'clMaroon'),
  ('F', '* Fechadas',      'clGreen'),
  ('O', '* Ag. Análise',   'clPurple'),
  ('L', '* Analisado',     'clTeal'),
  ('P', '* Processamento', 'clBlue'),
  ('E', '* Em Emissão',    'clBlue'),
  ('A', '* Emitida',       'clGreen')
ON CONFLICT DO NOTHING;

-- TULVA_NFE.DESCRICAO_SITUACAO_TELAS: a code in, its caption out, and the name of its colour; a
-- code without a row keeps its text, in the default colour.
CREATE OR REPLACE PROCEDURE tulva_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)
LANGUAGE plpgsql AS $$
DECLARE
  r tulva_nfe.situacao_telas%ROWTYPE;
BEGIN
  SELECT * INTO r FROM tulva_nfe.situacao_telas t WHERE t.codigo = situacao;
  IF FOUND THEN
    situacao := r.descricao;
    cor_label := r.cor_label;
  ELSE
    cor_label := 'clWindowText';
  END IF;
END $$;

-- TULVA_MAT.PKG_NOTA_ENTRADA, stand-in: the supply-entry mark of the database session, a
-- setting of the session (set outside any transaction's reach, never committed for anyone).
CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_nota_entrada;

CREATE OR REPLACE PROCEDURE tulva_mat_pkg_nota_entrada.set_nota_suprimento(p_valor numeric)
LANGUAGE sql AS $$
  SELECT set_config('tulva_mat.nota_suprimento', coalesce(p_valor, 0)::text, false);
$$;

CREATE OR REPLACE FUNCTION tulva_mat_pkg_nota_entrada.get_nota_suprimento() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('tulva_mat.nota_suprimento', true), ''), '0')::numeric
$$;
