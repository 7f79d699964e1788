-- What the CT-e's text and lifecycle read and write of a CT-e beyond its printing columns: whether
-- it is closed, its layout (VERSAO_MODAL), its identification, ICMS groups, substitution and
-- annulment data, road-modal data, the interstate difference, contingency, the texts and XML kept,
-- and the cancellation; and the child rows its text lists.
ALTER TABLE tulva_fis.cte
  ADD COLUMN IF NOT EXISTS fechado                        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS versao_modal                   varchar(10),
  ADD COLUMN IF NOT EXISTS especie                        varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_numerico               varchar(8),
  ADD COLUMN IF NOT EXISTS natureza_operacao              varchar(60),
  ADD COLUMN IF NOT EXISTS modelo                         varchar(2) DEFAULT '57',
  ADD COLUMN IF NOT EXISTS data_emissao                   timestamp(0),
  ADD COLUMN IF NOT EXISTS tipo_impressao                 numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS tipo_ambiente                  numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS versao_processo                varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_cidade_envio            numeric,
  ADD COLUMN IF NOT EXISTS retira                         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS observacao                     varchar(2000),
  ADD COLUMN IF NOT EXISTS id_entidade_toma               numeric,
  ADD COLUMN IF NOT EXISTS contingencia_data              timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa     varchar(256),
  ADD COLUMN IF NOT EXISTS usuario_transmissao            varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(30),
  ADD COLUMN IF NOT EXISTS arquivo_tx2                    text,
  ADD COLUMN IF NOT EXISTS arquivo_cte                    text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento               text,
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento     varchar(255),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS icms_simples_nacional          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS icms_base                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_aliquota                  numeric(7,2),
  ADD COLUMN IF NOT EXISTS icms_valor                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_reducao                   numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_prestacao_servico_total  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_carga              numeric(15,2),
  ADD COLUMN IF NOT EXISTS produto_predominante           varchar(60),
  ADD COLUMN IF NOT EXISTS informacao_fisco               varchar(2000),
  ADD COLUMN IF NOT EXISTS rntrc                          varchar(8),
  ADD COLUMN IF NOT EXISTS chave_cte_complementado        varchar(44),
  ADD COLUMN IF NOT EXISTS chave_cte_referenciado         varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_ch_acesso_cte_original  varchar(44),
  ADD COLUMN IF NOT EXISTS id_cte_substituido             numeric,
  ADD COLUMN IF NOT EXISTS ctesub_tomador_icms            numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_chv_nfe_emitido_tomador numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_chv_cte_emitido_tomador numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_inf_nfe_cte_tomador     numeric(1),
  ADD COLUMN IF NOT EXISTS ctesub_chave_nfe_tomador       varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_chave_cte_tomador       varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_chave_cte_anulacao      varchar(44),
  ADD COLUMN IF NOT EXISTS ctesub_doc_cnpj                varchar(14),
  ADD COLUMN IF NOT EXISTS ctesub_doc_modelo              varchar(2),
  ADD COLUMN IF NOT EXISTS ctesub_doc_serie               varchar(3),
  ADD COLUMN IF NOT EXISTS ctesub_doc_numero              varchar(6),
  ADD COLUMN IF NOT EXISTS ctesub_doc_valor               numeric(15,2),
  ADD COLUMN IF NOT EXISTS ctesub_doc_data                timestamp(0),
  ADD COLUMN IF NOT EXISTS anulacao_chave_cte             varchar(44),
  ADD COLUMN IF NOT EXISTS anulacao_data_declaracao       timestamp(0),
  ADD COLUMN IF NOT EXISTS data_prevista_entrega          timestamp(0),
  ADD COLUMN IF NOT EXISTS ciot                           varchar(12),
  ADD COLUMN IF NOT EXISTS motorista_nome                 varchar(60),
  ADD COLUMN IF NOT EXISTS motorista_cpf                  varchar(11),
  ADD COLUMN IF NOT EXISTS retirada_diferente             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_entidade_retirada           numeric,
  ADD COLUMN IF NOT EXISTS emissor_doc_anterior_papel     numeric(1),
  -- The interstate difference (ICMSUFFim); the destination's rate as typed, with its point.
  ADD COLUMN IF NOT EXISTS difal_aliquota_destino         varchar(10),
  ADD COLUMN IF NOT EXISTS difal_base                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_perc_fcp                 numeric(7,2),
  ADD COLUMN IF NOT EXISTS difal_perc_interestadual       numeric(7,2),
  ADD COLUMN IF NOT EXISTS difal_perc_partilha            numeric(7,2),
  ADD COLUMN IF NOT EXISTS difal_valor_fcp                numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_valor_destino            numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_valor_origem             numeric(15,2);

ALTER TABLE tulva_fis.categoria_cte
  ADD COLUMN IF NOT EXISTS documento_emitido_fora_sistema numeric(1) DEFAULT 0;

CREATE SEQUENCE IF NOT EXISTS tulva_fis.sq_cte_numero_lote;

-- Transported documents: MODELO 1, 4 the paper notes, 55 the NF-e, 0, 10 and 99 the others.
ALTER TABLE tulva_fis.cte_documento
  ADD COLUMN IF NOT EXISTS modelo           varchar(2),
  ADD COLUMN IF NOT EXISTS data_emissao     timestamp(0),
  ADD COLUMN IF NOT EXISTS data_prevista    timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_base_icms  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_base_st    numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_st         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_produtos   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_documento  numeric(15,2),
  ADD COLUMN IF NOT EXISTS cfop             numeric(4),
  ADD COLUMN IF NOT EXISTS pin              varchar(9);

-- The price components: a component of transport names its material.
CREATE TABLE IF NOT EXISTS tulva_fis.cte_componente_transporte (
  id_componente_transporte numeric PRIMARY KEY,
  codigo_material          numeric
);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_servico_componente (
  id_cte_servico_componente numeric PRIMARY KEY,
  id_cte                    numeric NOT NULL,
  id_componente_transporte  numeric NOT NULL,
  valor                     numeric(15,2)
);
CREATE INDEX IF NOT EXISTS cte_servico_componente_cte ON tulva_fis.cte_servico_componente (id_cte);

CREATE INDEX IF NOT EXISTS cte_carga_cte ON tulva_fis.cte_carga (id_cte);

ALTER TABLE tulva_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS valor_carga        numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_averbacao varchar(1);

-- The complemented CT-e of a complement (TIPO_CTE 1) and the components it complements.
CREATE TABLE IF NOT EXISTS tulva_fis.cte_complemento (
  id_cte_complemento numeric PRIMARY KEY,
  id_cte             numeric NOT NULL,
  chave_acesso       varchar(44)
);
CREATE INDEX IF NOT EXISTS cte_complemento_cte ON tulva_fis.cte_complemento (id_cte);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_complemento_componente (
  id_cte_complemento_componente numeric PRIMARY KEY,
  id_cte_complemento            numeric NOT NULL,
  codigo_material               numeric,
  valor                         numeric(15,2)
);

-- Vehicles: TIPO_PROPRIEDADE "T" a vehicle of another owner, whose data follow.
ALTER TABLE tulva_fis.cte_veiculo
  ADD COLUMN IF NOT EXISTS id_cte_veiculo        numeric,
  ADD COLUMN IF NOT EXISTS codigo_interno        varchar(10),
  ADD COLUMN IF NOT EXISTS renavam               varchar(11),
  ADD COLUMN IF NOT EXISTS tara                  numeric(6),
  ADD COLUMN IF NOT EXISTS capacidade_kg         varchar(10),
  ADD COLUMN IF NOT EXISTS capacidade_m3         numeric(3),
  ADD COLUMN IF NOT EXISTS tipo_propriedade      varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_carroceria       varchar(2),
  ADD COLUMN IF NOT EXISTS proprietario_tipo     varchar(1),
  ADD COLUMN IF NOT EXISTS proprietario_cpf_cnpj varchar(20),
  ADD COLUMN IF NOT EXISTS proprietario_nome     varchar(60),
  ADD COLUMN IF NOT EXISTS proprietario_ie       varchar(20),
  ADD COLUMN IF NOT EXISTS proprietario_uf       varchar(2);
CREATE INDEX IF NOT EXISTS cte_veiculo_cte ON tulva_fis.cte_veiculo (id_cte);

ALTER TABLE tulva_fis.cte_motorista ADD COLUMN IF NOT EXISTS id_cte_motorista numeric;

-- The trip order a CT-e carries (with its outgoing note and the issuer of its previous
-- documents), the trip order's previous documents, and those of a CT-e without trip order.
CREATE TABLE IF NOT EXISTS tulva_fis.cte_viagem_pedido (
  id_cte                       numeric NOT NULL,
  id_viagem_pedido             numeric NOT NULL,
  sequencial_nota_saida        numeric,
  emissor_doc_anterior_papel   numeric(1)
);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_cte ON tulva_fis.cte_viagem_pedido (id_cte);

CREATE TABLE IF NOT EXISTS tulva_fis.viagem_pedido_docanterior (
  id_viagem_pedido numeric NOT NULL,
  chave_acesso     varchar(44)
);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_docanterior (
  id_cte       numeric NOT NULL,
  chave_acesso varchar(44)
);
CREATE INDEX IF NOT EXISTS cte_docanterior_cte ON tulva_fis.cte_docanterior (id_cte);

-- The receivable titles of a CT-e.
CREATE TABLE IF NOT EXISTS tulva_fis.cte_titulo_receber (
  id_cte             numeric NOT NULL,
  sequencial_titulo  numeric NOT NULL
);

-- The stand-in of TULVA_FIS.PKG_CTE.CANCELAR_CTE: it records each call (the CT-e, the date and
-- the kind, "C" cancelled, "G" denied) and cancels the CT-e of kind "C" (on that date unless it has one); a row of
-- CANCELAR_CTE_FALHA makes it raise its text.
CREATE TABLE IF NOT EXISTS tulva_fis_pkg_cte.chamada (
  id_chamada  bigserial PRIMARY KEY,
  id_cte      numeric,
  data        timestamp(0),
  tipo        varchar(1)
);
CREATE TABLE IF NOT EXISTS tulva_fis_pkg_cte.cancelar_cte_falha (
  mensagem varchar(200)
);

CREATE PROCEDURE tulva_fis_pkg_cte.cancelar_cte(p_id_cte numeric, p_data timestamp, p_tipo varchar)
LANGUAGE plpgsql AS $$
DECLARE
  v_falha varchar;
BEGIN
  SELECT mensagem INTO v_falha FROM tulva_fis_pkg_cte.cancelar_cte_falha LIMIT 1;
  IF v_falha IS NOT NULL THEN
    RAISE EXCEPTION '%', v_falha;
  END IF;
  INSERT INTO tulva_fis_pkg_cte.chamada (id_cte, data, tipo) VALUES (p_id_cte, p_data, p_tipo);
  -- The database's side of a cancellation: the CT-e cancelled on that date.
  IF p_tipo = 'C' THEN
    UPDATE tulva_fis.cte SET situacao = 'C', data_cancelamento = coalesce(data_cancelamento, p_data) WHERE id_cte = p_id_cte;
  END IF;
END
$$;
