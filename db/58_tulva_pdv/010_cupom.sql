-- Stand-ins of the point-of-sale receipts as the NFC-e text reads them: the PDV parameters of each
-- company, the company, customers and their entities, order categories (the sales intermediary),
-- natures of operation, the points of sale (print form "E" through the emission server),
-- products, receipts with their items and payments (TEF operations "CRT", "CNC" a cancellation),
-- payment forms and card operators, and the technical notes' validity.
CREATE TABLE tulva_pdv.parametros (
  codigo_empresa              numeric PRIMARY KEY,
  versao_xml                  varchar(10),
  versao_xml_nfce             varchar(10),
  identificacao_ambiente_nfce numeric(1),
  tipo_emissao_nfce           numeric(1),
  cnpj_resp_tecnico           varchar(14),
  nome_resp_tecnico           varchar(60),
  email_resp_tecnico          varchar(60),
  fone_resp_tecnico           varchar(14)
);
CREATE TABLE tulva_pdv.empresa (
  codigo_empresa     numeric PRIMARY KEY,
  razao_social       varchar(60),
  nome_fantasia      varchar(60),
  cgc                varchar(18),
  endereco           varchar(60),
  numero             varchar(10),
  bairro             varchar(60),
  cep                varchar(9),
  cidade             varchar(60),
  codigo_ibge_cidade varchar(7),
  uf                 varchar(2),
  telefone           varchar(20),
  inscricao_estadual varchar(20),
  regime_tributario  numeric(1)
);
CREATE TABLE tulva_pdv.entidade (
  id_entidade           numeric PRIMARY KEY,
  cpf_cnpj              varchar(18),
  nao_contribuinte_icms numeric(1)
);
CREATE TABLE tulva_pdv.cliente (
  codigo_cliente     numeric PRIMARY KEY,
  id_entidade        numeric,
  razao_social       varchar(60),
  tipo_pessoa        varchar(1),
  endereco           varchar(60),
  numero             varchar(10),
  bairro             varchar(60),
  cidade             varchar(60),
  codigo_ibge_cidade varchar(7),
  uf                 varchar(2),
  cep                varchar(9),
  fone               varchar(20),
  inscricao_estadual varchar(20),
  suframa            varchar(9)
);
CREATE TABLE tulva_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric PRIMARY KEY,
  descricao                   varchar(60),
  utiliza_intermediador       numeric(1),
  cnpj_intermediador          varchar(14),
  identificacao_perfil        varchar(60)
);
CREATE TABLE tulva_pdv.natureza_operacao (
  codigo    numeric PRIMARY KEY,
  descricao varchar(60)
);
CREATE TABLE tulva_pdv.pdv (
  id_pdv          numeric PRIMARY KEY,
  forma_impressao varchar(1),
  nfce_impressora varchar(100)
);
CREATE TABLE tulva_pdv.modelo_documento_efd (
  id_modelo_documento_efd numeric PRIMARY KEY,
  codigo                  varchar(2)
);
CREATE TABLE tulva_pdv.produto (
  codigo_produto        varchar(20) PRIMARY KEY,
  descricao             varchar(120),
  unidade               varchar(6),
  ncm                   varchar(10),
  cest                  varchar(9),
  codigo_barra          varchar(14),
  codigo_beneficio_icms varchar(10)
);
-- A customer's rural property, the recipient of a receipt made out to it.
CREATE TABLE tulva_pdv.propriedade_rural (
  id_propriedade_rural numeric PRIMARY KEY,
  cnpj_propriedade     varchar(18),
  endereco             varchar(60),
  numero               varchar(10),
  bairro               varchar(60),
  cidade               varchar(60),
  codigo_ibge_cidade   varchar(7),
  uf                   varchar(2),
  cep                  varchar(9),
  telefone             varchar(20)
);
-- A receipt (TIPO_NOTA "NFCE", or "NFE" sent as an NF-e) and its key; CPF holds the consumer's
-- CPF or CNPJ ("00000000000" an unidentified consumer); VALOR_TROCO the change given.
CREATE TABLE tulva_pdv.cupom (
  id_cupom                    numeric PRIMARY KEY,
  codigo_empresa              numeric,
  id_pdv                      numeric,
  id_modelo_documento_efd     numeric,
  codigo_modelo_documento     varchar(2),
  tipo_nota                   varchar(4),
  chave_acesso                varchar(44),
  senha_chave_acesso          varchar(8),
  serie                       varchar(3),
  numero_cupom                numeric,
  serie_nfe                   varchar(3),
  numero_documento            numeric,
  data_emissao                timestamp(0),
  cpf                         varchar(14),
  codigo_cliente              numeric,
  id_propriedade_rural        numeric,
  inscricao_estadual          varchar(20),
  sequencial_categoria_pedido numeric,
  observacoes                 varchar(2000),
  email                       varchar(100),
  valor_troco                 numeric(15,2),
  desc_meio_pagamento_sefaz   varchar(60),
  situacao                    varchar(1)
);
-- ICMS_CST: the origin digit and the CST, or a Simples CSOSN; ICMS_MODALIDADE_BC the base
-- modality, ICMS_MODALIDADE the ST base modality (and the relief motive), ICMS_ST_ALIQUOTA the
-- ST rate.
CREATE TABLE tulva_pdv.cupom_item (
  id_cupom                    numeric NOT NULL,
  sequencial_ins              numeric NOT NULL,
  codigo_produto              varchar(20),
  codigo_natureza_operacao    numeric,
  cfop                        varchar(4),
  quantidade                  numeric(15,4),
  valor_unitario              numeric(15,4),
  valor_bruto                 numeric(15,2),
  valor_total                 numeric(15,2),
  valor_desconto              numeric(15,2) DEFAULT 0,
  valor_desconto_venda        numeric(15,2) DEFAULT 0,
  valor_acrescimo             numeric(15,2) DEFAULT 0,
  valor_acrescimo_venda       numeric(15,2) DEFAULT 0,
  origem                      numeric(1),
  icms_cst                    varchar(3),
  icms_modalidade_bc          numeric(1),
  icms_modalidade             numeric(1),
  icms_base_calculo           numeric(15,2),
  icms_aliquota               numeric(7,4),
  icms_valor                  numeric(15,2),
  icms_aliquota_reducao       numeric(7,4),
  icms_st_base_calculo        numeric(15,2),
  icms_st_aliquota            numeric(7,4),
  icms_st_valor               numeric(15,2),
  icms_st_margem_lucro        numeric(7,4),
  ipi_cst                     varchar(3),
  ipi_base_calculo            numeric(15,2),
  ipi_aliquota                numeric(7,4),
  ipi_valor                   numeric(15,2),
  pis_cst                     varchar(2),
  pis_base_calculo            numeric(15,2),
  pis_aliquota                numeric(7,4),
  pis_valor                   numeric(15,2),
  cofins_cst                  varchar(2),
  cofins_base_calculo         numeric(15,2),
  cofins_aliquota             numeric(7,4),
  cofins_valor                numeric(15,2),
  valor_aproximado_tributos   numeric(15,2),
  valor_total_tributos        numeric(15,2),
  valor_desoneracao_beneficio numeric(15,2),
  PRIMARY KEY (id_cupom, sequencial_ins)
);
CREATE TABLE tulva_pdv.forma_pagamento (
  id_forma_pagamento      numeric PRIMARY KEY,
  descricao               varchar(60),
  codigo_forma_pgto_sefaz varchar(2)
);
CREATE TABLE tulva_pdv.cartao_operadora (
  id_cartao_operadora numeric PRIMARY KEY,
  descricao           varchar(60),
  rede                varchar(20),
  id_entidade         numeric
);
-- A payment of a receipt: ORIGEM "T" through TEF, "M" (or NULL) typed at the till.
CREATE TABLE tulva_pdv.cupom_recebimento (
  id_cupom_recebimento  numeric PRIMARY KEY,
  id_cupom              numeric NOT NULL,
  id_forma_pagamento    numeric,
  origem                varchar(1),
  valor                 numeric(15,2),
  valor_troco           numeric(15,2),
  id_cartao_operadora   numeric,
  rede                  varchar(20),
  nome_administradora   varchar(60),
  protocolo_autorizacao varchar(20)
);
CREATE INDEX ix_cupom_recebimento_cupom ON tulva_pdv.cupom_recebimento (id_cupom);
CREATE TABLE tulva_pdv.cupom_recebimento_tef (
  id_cupom_recebimento numeric NOT NULL,
  operacao             varchar(3) NOT NULL
);
CREATE TABLE tulva_pdv.nota_tecnica_vigencia (
  nota_tecnica   varchar(10),
  versao         varchar(10),
  codigo_empresa numeric,
  modelo         varchar(2),
  ambiente       varchar(1),
  data_vigencia  date
);
CREATE FUNCTION tulva_pdv.datavigencianotatecnica(p_nota varchar, p_empresa numeric, p_modelo varchar,
                                                  p_versao varchar, p_ambiente varchar) RETURNS date
LANGUAGE sql STABLE AS $$
  SELECT min(data_vigencia) FROM tulva_pdv.nota_tecnica_vigencia
   WHERE nota_tecnica = p_nota AND versao = p_versao AND codigo_empresa = p_empresa
     AND modelo = coalesce(nullif(p_modelo, ''), '65') AND ambiente = p_ambiente
$$;
-- A value as text with n decimals, rounded; NULL stays NULL.
CREATE FUNCTION tulva_pdv.format_valor_nfce(p_valor numeric, p_casas integer) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT to_char(round(p_valor, p_casas),
                 'FM999999999999990' || CASE WHEN p_casas > 0 THEN '.' || repeat('0', p_casas) ELSE '' END)
$$;
-- The issue date with time and the offset of Brasília.
CREATE FUNCTION tulva_pdv.format_date_nfce(p_data timestamp) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT to_char(p_data, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00'
$$;
CREATE FUNCTION tulva_pdv.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;
-- The payment indicator of an old layout's receipt: 0, paid at the till.
CREATE FUNCTION tulva_pdv.retorna_forma_pgto_nfce(p_cupom numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT 0::numeric
$$;
