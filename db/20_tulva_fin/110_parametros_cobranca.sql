-- A collection account of a company: one row of PARAMETROS_COBRANCA per bank account, charge
-- species and engine kind, with its boleto, remittance, return and homologation options. The
-- collection console reads the row by ID_PARAMETROS_COBRANCA; the parameters window keys it by
-- SEQUENCIAL_PARAMETRO_COBRANCA. Both keys hold the same number: a row written with one of them
-- gets the other from it. Columns other scripts may also add are added IF NOT EXISTS.
ALTER TABLE tulva_fin.parametros_cobranca
  ADD COLUMN IF NOT EXISTS sequencial_parametro_cobranca  numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric,
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente      numeric,
  ADD COLUMN IF NOT EXISTS codigo_carteira                numeric,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca            numeric,
  ADD COLUMN IF NOT EXISTS id_conta_plugboleto            numeric,
  ADD COLUMN IF NOT EXISTS id_convenio_plugboleto         numeric,
  -- 'T' the system's own boleto engine, 'P' the boleto web service.
  ADD COLUMN IF NOT EXISTS tipo_cobranca_conta            varchar(1),
  -- 0 CNAB 240 Febraban, 1 CNAB 400, 2 CNAB 444, 3 CNAB 240 Autbank.
  ADD COLUMN IF NOT EXISTS layout_remessa                 numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_cobranca_carteira         numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_boleto                 numeric(1),
  ADD COLUMN IF NOT EXISTS descricao                      varchar(100),
  ADD COLUMN IF NOT EXISTS carteira_impressao             varchar(5),
  ADD COLUMN IF NOT EXISTS carteira_remessa               varchar(5),
  ADD COLUMN IF NOT EXISTS dias_protesto                  numeric,
  ADD COLUMN IF NOT EXISTS instrucao_1                    varchar(2),
  ADD COLUMN IF NOT EXISTS instrucao_2                    varchar(2),
  ADD COLUMN IF NOT EXISTS variacao                       varchar(5),
  ADD COLUMN IF NOT EXISTS dias_devolucao                 numeric,
  ADD COLUMN IF NOT EXISTS especie_boleto                 varchar(5),
  ADD COLUMN IF NOT EXISTS prefixo_boleto_carteira        varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa          varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco           varchar(20),
  -- The title species (ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO) of the account's titles.
  ADD COLUMN IF NOT EXISTS especie_cobranca               numeric,
  ADD COLUMN IF NOT EXISTS codigo_empenho                 numeric,
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria         numeric(15,4),
  ADD COLUMN IF NOT EXISTS multa                          numeric(15,4),
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat       varchar(1),
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento   numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca      numeric,
  ADD COLUMN IF NOT EXISTS prefixo_boleto_conta           varchar(20),
  ADD COLUMN IF NOT EXISTS uso_banco_cobranca             varchar(30),
  ADD COLUMN IF NOT EXISTS aceite_cobranca                varchar(1),
  ADD COLUMN IF NOT EXISTS cip                            varchar(3),
  ADD COLUMN IF NOT EXISTS posto_agencia                  varchar(5),
  ADD COLUMN IF NOT EXISTS numero_documento_boleto        varchar(1),
  ADD COLUMN IF NOT EXISTS local_pagamento                varchar(200),
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador  numeric(1),
  ADD COLUMN IF NOT EXISTS nosso_numero_ini               numeric,
  ADD COLUMN IF NOT EXISTS nosso_numero_fim               numeric,
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg           numeric,
  ADD COLUMN IF NOT EXISTS flag_mensagem                  numeric(1),
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao      numeric(1),
  ADD COLUMN IF NOT EXISTS numero_boleto                  numeric,
  ADD COLUMN IF NOT EXISTS codigo_cedente                 varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente                 varchar(2),
  ADD COLUMN IF NOT EXISTS nome_beneficiario              varchar(200),
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente       numeric(1),
  ADD COLUMN IF NOT EXISTS endereco                       varchar(100),
  ADD COLUMN IF NOT EXISTS numero                         varchar(20),
  ADD COLUMN IF NOT EXISTS bairro                         varchar(60),
  ADD COLUMN IF NOT EXISTS cidade                         varchar(60),
  ADD COLUMN IF NOT EXISTS uf                             varchar(2),
  ADD COLUMN IF NOT EXISTS cep                            varchar(10),
  ADD COLUMN IF NOT EXISTS imprime_sacador_avalista       numeric(1),
  ADD COLUMN IF NOT EXISTS sacador_avalista               varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_avalista           varchar(1),
  ADD COLUMN IF NOT EXISTS cpf_cnpj_avalista              varchar(20),
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade        varchar(1),
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto      numeric(1),
  ADD COLUMN IF NOT EXISTS observacao_boleto              varchar(4000),
  -- 'TM' file by a writer, 'PM'/'PA' boleto web service (manual/automatic).
  ADD COLUMN IF NOT EXISTS tipo_remessa                   varchar(2),
  ADD COLUMN IF NOT EXISTS numeracao_remessa_anual        numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_cnpj_remessa              varchar(1),
  ADD COLUMN IF NOT EXISTS remessa_cobranca_eletronica    varchar(100),
  ADD COLUMN IF NOT EXISTS prefixo_remessa                varchar(60),
  ADD COLUMN IF NOT EXISTS extensao_remessa               varchar(20),
  ADD COLUMN IF NOT EXISTS versao_leiaute_arquivo         varchar(3),
  ADD COLUMN IF NOT EXISTS versao_leiaute_lote            varchar(3),
  ADD COLUMN IF NOT EXISTS densidade_gravacao             varchar(5),
  ADD COLUMN IF NOT EXISTS gerar_remessa_xml_nfe          numeric(1),
  ADD COLUMN IF NOT EXISTS id_auto_texto                  numeric,
  ADD COLUMN IF NOT EXISTS email_notificacao              varchar(400),
  ADD COLUMN IF NOT EXISTS retorno_data_baixa_titulo      varchar(1),
  ADD COLUMN IF NOT EXISTS retorno_cobranca_eletronica    varchar(100),
  ADD COLUMN IF NOT EXISTS prefixo_retorno                varchar(60),
  ADD COLUMN IF NOT EXISTS extensao_retorno               varchar(20),
  ADD COLUMN IF NOT EXISTS cobranca_caucionada            numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_cobranca_caucionada       varchar(1),
  ADD COLUMN IF NOT EXISTS dias_credito_caucionada        numeric,
  ADD COLUMN IF NOT EXISTS seq_conta_credito              numeric,
  ADD COLUMN IF NOT EXISTS usuario_homolog                varchar(128),
  ADD COLUMN IF NOT EXISTS data_homolog                   timestamp(0),
  ADD COLUMN IF NOT EXISTS termo_responsabilidade         numeric(1),
  ADD COLUMN IF NOT EXISTS passo1                         numeric(1),
  ADD COLUMN IF NOT EXISTS passo2                         numeric(1),
  ADD COLUMN IF NOT EXISTS passo3                         numeric(1),
  ADD COLUMN IF NOT EXISTS passo4                         numeric(1),
  ADD COLUMN IF NOT EXISTS passo5                         numeric(1),
  ADD COLUMN IF NOT EXISTS usuario_passo1                 varchar(128),
  ADD COLUMN IF NOT EXISTS usuario_passo2                 varchar(128),
  ADD COLUMN IF NOT EXISTS usuario_passo3                 varchar(128),
  ADD COLUMN IF NOT EXISTS usuario_passo4                 varchar(128),
  ADD COLUMN IF NOT EXISTS usuario_passo5                 varchar(128),
  ADD COLUMN IF NOT EXISTS data_passo1                    timestamp(0),
  ADD COLUMN IF NOT EXISTS data_passo2                    timestamp(0),
  ADD COLUMN IF NOT EXISTS data_passo3                    timestamp(0),
  ADD COLUMN IF NOT EXISTS data_passo4                    timestamp(0),
  ADD COLUMN IF NOT EXISTS data_passo5                    timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_operacao                varchar(20),
  ADD COLUMN IF NOT EXISTS dias_receb_apos_vencimento     numeric,
  ADD COLUMN IF NOT EXISTS valida_prefixo_ext_retorno     numeric(1),
  ADD COLUMN IF NOT EXISTS diretorio_remessa_conta        varchar(400),
  ADD COLUMN IF NOT EXISTS ignorar_prefixo_remessa        numeric(1),
  ADD COLUMN IF NOT EXISTS ignorar_extensao_remessa       numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_remessa             numeric,
  ADD COLUMN IF NOT EXISTS data_remessa                   timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_remessa                varchar(128),
  ADD COLUMN IF NOT EXISTS nome_arquivo_remessa           varchar(400),
  ADD COLUMN IF NOT EXISTS sequencial_retorno             numeric,
  ADD COLUMN IF NOT EXISTS data_retorno                   timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_retorno                varchar(128),
  ADD COLUMN IF NOT EXISTS nome_arquivo_retorno           varchar(400),
  ADD COLUMN IF NOT EXISTS homologada                     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_termo                     timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_termo                  varchar(128),
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis     numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento      varchar(20);

UPDATE tulva_fin.parametros_cobranca
   SET sequencial_parametro_cobranca = id_parametros_cobranca
 WHERE sequencial_parametro_cobranca IS NULL;
CREATE UNIQUE INDEX IF NOT EXISTS parametros_cobranca_sequencial
    ON tulva_fin.parametros_cobranca (sequencial_parametro_cobranca);
CREATE INDEX IF NOT EXISTS parametros_cobranca_empresa ON tulva_fin.parametros_cobranca (codigo_empresa);

CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_parametros_cobranca;
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_carteira;

-- Each key is taken from the other when a row is written with only one of them, and the two
-- never part: the console and the window always find the same row.
CREATE OR REPLACE FUNCTION tulva_fin.parametros_cobranca_chaves() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.sequencial_parametro_cobranca := coalesce(NEW.sequencial_parametro_cobranca, NEW.id_parametros_cobranca);
  NEW.id_parametros_cobranca := coalesce(NEW.id_parametros_cobranca, NEW.sequencial_parametro_cobranca);
  IF NEW.sequencial_parametro_cobranca IS DISTINCT FROM NEW.id_parametros_cobranca THEN
    RAISE EXCEPTION 'Chaves divergentes do parâmetro de cobrança: % e %',
      NEW.id_parametros_cobranca, NEW.sequencial_parametro_cobranca;
  END IF;
  RETURN NEW;
END $$;

DROP TRIGGER IF EXISTS parametros_cobranca_chaves ON tulva_fin.parametros_cobranca;
CREATE TRIGGER parametros_cobranca_chaves BEFORE INSERT OR UPDATE ON tulva_fin.parametros_cobranca
  FOR EACH ROW EXECUTE FUNCTION tulva_fin.parametros_cobranca_chaves();
