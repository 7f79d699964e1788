-- The outside NF-e emitter's text of outgoing notes: the columns and tables its queries read, and
-- the stored functions they call (access key, state registration, CFOP text, ICMS totals, amounts
-- in the Brazilian form, the issuer's A, B and C values shared by every kind).
ALTER TABLE tulva_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20),
  ADD COLUMN IF NOT EXISTS cnae                varchar(10),
  ADD COLUMN IF NOT EXISTS sif                 varchar(10);

ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS versao_xml_nfe              varchar(10),
  ADD COLUMN IF NOT EXISTS formato_impressao_danfe     numeric(1),
  ADD COLUMN IF NOT EXISTS versao_processo_emissao_nfe varchar(20),
  ADD COLUMN IF NOT EXISTS exibe_valor_frete_nfe       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_saida        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS casa_decimal_peso_nfe       numeric(1) DEFAULT 3,
  ADD COLUMN IF NOT EXISTS imprime_icms_frete_nota     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal         numeric(1) DEFAULT 0;

ALTER TABLE tulva_ven.entidade
  ADD COLUMN IF NOT EXISTS tipo_entidade varchar(1),
  ADD COLUMN IF NOT EXISTS cpf_cnpj      varchar(20);

ALTER TABLE tulva_mat.estado ADD COLUMN IF NOT EXISTS codigo_regiao_uf numeric;

CREATE TABLE IF NOT EXISTS tulva_fin.pais (
  codigo_pais  numeric PRIMARY KEY,
  descricao    varchar(60),
  codigo_bacen numeric
);

ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS data_validade_suframa timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_pais           numeric;

CREATE TABLE IF NOT EXISTS tulva_fin.local_entrega (
  sequencial_local_entrega numeric PRIMARY KEY,
  codigo_cliente           numeric,
  endereco                 varchar(60),
  numero                   varchar(10),
  bairro                   varchar(60),
  codigo_cidade            numeric
);
-- A delivery place's own code and position (a trip's delivery at the trip-monitoring service);
-- the customer's position when its orders name no place.
ALTER TABLE tulva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS codigo_local varchar(30),
  ADD COLUMN IF NOT EXISTS latitude     numeric(12,8),
  ADD COLUMN IF NOT EXISTS longitude    numeric(12,8);
ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS latitude     numeric(12,8),
  ADD COLUMN IF NOT EXISTS longitude    numeric(12,8);


ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS placa_veiculo     varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa          varchar(2),
  ADD COLUMN IF NOT EXISTS numero_lacre      varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_motorista  numeric;

ALTER TABLE tulva_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega  numeric,
  ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento numeric;

ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS gera_doc_sem_validade_fiscal numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valida_suframa               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS venda_orgao_publico          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS calcula_icms_sobre_frete     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS categoria_serosa             numeric(1) DEFAULT 0;


-- The agricultural recipient of a note: a rural property with its own entity and address.
CREATE TABLE IF NOT EXISTS tulva_agr.propriedade_rural (
  sequencial_propriedade numeric PRIMARY KEY,
  id_entidade            numeric,
  nome                   varchar(60),
  inscricao_estadual     varchar(20),
  endereco               varchar(60),
  cep                    varchar(9),
  telefone               varchar(20)
);

ALTER TABLE tulva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_empresa              numeric,
  ADD COLUMN IF NOT EXISTS data_saida                  timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric,
  ADD COLUMN IF NOT EXISTS sequencial_propriedade      numeric,
  ADD COLUMN IF NOT EXISTS observacoes                 varchar(2000),
  ADD COLUMN IF NOT EXISTS observacoes_corpo           varchar(2000),
  ADD COLUMN IF NOT EXISTS observacoes_adicionais      varchar(2000),
  ADD COLUMN IF NOT EXISTS total_produtos              numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_frete              numeric(7,2),
  ADD COLUMN IF NOT EXISTS desconto_valor              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias         numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_frete                  varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora   numeric,
  ADD COLUMN IF NOT EXISTS quantidade_volumes          numeric,
  ADD COLUMN IF NOT EXISTS especie_volumes             varchar(30),
  ADD COLUMN IF NOT EXISTS marca                       varchar(30),
  ADD COLUMN IF NOT EXISTS peso_liquido                numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_bruto                  numeric(15,4),
  ADD COLUMN IF NOT EXISTS selo_fiscal                 varchar(30);

-- CFOP natures and the note's tax lines (CODIGO_TIPO_IMPOSTO 1 ICMS, 2 IPI, 3 PIS, 4 COFINS,
-- 8 ICMS-ST).
CREATE TABLE IF NOT EXISTS tulva_mat.natureza_operacao (
  codigo_natureza_operacao numeric(6,1) PRIMARY KEY,
  descricao                varchar(60)
);

CREATE TABLE IF NOT EXISTS tulva_fis.tributacao_saida (
  sequencial_nota_saida    numeric NOT NULL,
  codigo_tipo_imposto      numeric NOT NULL,
  codigo_tipo_tributacao   numeric,
  codigo_natureza_operacao numeric(6,1),
  base_calculo             numeric(15,2),
  aliquota                 numeric(7,2),
  imposto_debitado         numeric(15,2),
  observacoes              varchar(200)
);
CREATE INDEX ON tulva_fis.tributacao_saida (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS tulva_fis.classificacao_fiscal (
  sequencial_classificacao_fiscal numeric PRIMARY KEY,
  codigo_ncm                      varchar(12)
);

ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_faturamento           varchar(120),
  ADD COLUMN IF NOT EXISTS descricao_exportacao            varchar(120),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida           varchar(6),
  ADD COLUMN IF NOT EXISTS sequencial_classificacao_fiscal numeric,
  ADD COLUMN IF NOT EXISTS sequencial_grupo_icms           numeric;

-- The items of an invoicing note, with their batch weighing.
CREATE TABLE IF NOT EXISTS tulva_ven.item_saida_produto (
  id_item_saida_produto numeric PRIMARY KEY,
  sequencial_nota_saida         numeric NOT NULL,
  sequencial_produto            numeric,
  codigo_natureza_operacao      numeric(6,1),
  codigo_unidade_medida         varchar(6),
  tipo_unidade_medida           varchar(1),
  quantidade                    numeric(15,4),
  peso                          numeric(15,4),
  valor_unitario                numeric(15,4),
  desconto                      numeric(7,4),
  situacao_icms                 varchar(3),
  situacao_ipi                  varchar(3),
  situacao_pis                  varchar(3),
  situacao_cofins               varchar(3),
  modalidade_icms               varchar(1),
  modalidade_icms_st            varchar(1),
  base_calculo_icms             numeric(15,2),
  aliquota_icms_nfe             numeric(7,2),
  valor_icms_nfe                numeric(15,2),
  aliquota_reducao              numeric(7,2),
  base_calculo_icms_st          numeric(15,2),
  aliquota_icms_st              numeric(7,2),
  valor_icms_st                 numeric(15,2),
  valor_ipi_nfe                 numeric(15,2),
  base_calculo_ipi              numeric(15,2),
  aliquota_ipi_nfe              numeric(7,2),
  base_calculo_pis              numeric(15,2),
  aliquota_percentual_pis       numeric(7,4),
  valor_pis_nfe                 numeric(15,2),
  base_calculo_cofins           numeric(15,2),
  aliquota_percentual_cofins    numeric(7,4),
  valor_cofins_nfe              numeric(15,2)
);
CREATE INDEX ON tulva_ven.item_saida_produto (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS tulva_ven.item_saida_produto_lote (
  id_item_saida_produto numeric PRIMARY KEY,
  peso                          numeric(15,4)
);

-- The price table of the pauta (TULVA.CONFIG_TULVA.TABELA_PAUTA; the price tables themselves are
-- db/40_tulva_ven/205's) and the ICMS groups' texts by category, group and region.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS tabela_pauta numeric;

CREATE TABLE IF NOT EXISTS tulva_ven.item_grupo_icms (
  sequencial_categoria_pedido numeric,
  sequencial_grupo_icms       numeric,
  codigo_regiao_uf            numeric,
  observacao                  varchar(500)
);

-- The texts of the ICMS groups of a note's products for its order's category and the customer's
-- region, each once, carriage returns removed, cut to p_tamanho characters; the customer the
-- note's, or the order's when p_cliente_pedido.
CREATE OR REPLACE FUNCTION tulva_ven.observacoes_grupo_icms_nota(p_nota numeric, p_tamanho integer, p_cliente_pedido boolean)
RETURNS TABLE (observacao varchar)
LANGUAGE sql STABLE AS $$
  SELECT DISTINCT left(replace(g.observacao, chr(13), ''), p_tamanho)::varchar
    FROM tulva_mat.nota_saida n
    JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
    JOIN tulva_fin.cliente cl ON cl.codigo_cliente = CASE WHEN p_cliente_pedido THEN pe.codigo_cliente ELSE n.codigo_cliente END
    JOIN tulva_mat.estado uf ON uf.uf = cl.uf
    JOIN tulva_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
    JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
    JOIN tulva_ven.item_grupo_icms g ON g.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
                                    AND g.sequencial_grupo_icms = pr.sequencial_grupo_icms
                                    AND g.codigo_regiao_uf = uf.codigo_regiao_uf
   WHERE n.sequencial_nota_saida = p_nota
$$;

-- An amount in the Brazilian form, whatever its size: "." between thousands, "," before the
-- two decimals, "-" in front of a negative amount.
CREATE OR REPLACE FUNCTION tulva.valor_brasileiro(p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_valor IS NULL THEN NULL
              ELSE translate(to_char(round(p_valor, 2), 'FM999,999,999,999,999,990.00'), ',.', '.,') END
$$;

-- The state registration as the emitter takes it: its digits, "ISENTO" for a legal person
-- without one, empty for a natural person without one.
CREATE OR REPLACE FUNCTION tulva.completar_ie(p_ie varchar, p_uf varchar, p_tipo_pessoa varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN upper(trim(p_ie)) = 'ISENTO' THEN 'ISENTO'
              WHEN coalesce(tulva.so_numero(p_ie), '') <> '' THEN tulva.so_numero(p_ie)
              WHEN p_tipo_pessoa = 'J' THEN 'ISENTO'
              ELSE '' END
$$;

-- The note's CFOP natures, each once, in code order.
CREATE OR REPLACE FUNCTION tulva_ven.concatena_cfop_saida(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(coalesce(n.descricao, to_char(c.cfop, 'FM0000')), ' / ' ORDER BY c.cfop)
    FROM (SELECT DISTINCT trunc(t.codigo_natureza_operacao) AS cfop, t.codigo_natureza_operacao AS codigo
            FROM tulva_fis.tributacao_saida t WHERE t.sequencial_nota_saida = p_nota) c
    LEFT JOIN tulva_mat.natureza_operacao n ON n.codigo_natureza_operacao = c.codigo
$$;

-- The ICMS totals of an outgoing note from its tax lines.
CREATE OR REPLACE FUNCTION tulva_fis.base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(base_calculo) FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION tulva_fis.valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(imposto_debitado) FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION tulva_fis.base_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(base_calculo) FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 8
$$;
CREATE OR REPLACE FUNCTION tulva_fis.valor_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(imposto_debitado) FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 8
$$;

-- The 44-digit access key of an NF-e of model 55 and its mod-11 check digit: state, year and
-- month, issuer's CNPJ, model, series, number, emission type, code (the note key) and the digit.
CREATE OR REPLACE FUNCTION tulva_mat.digito_chave_nfe(p_chave text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  soma int := 0;
  peso int := 2;
BEGIN
  FOR i IN REVERSE length(p_chave)..1 LOOP
    soma := soma + (ascii(substr(p_chave, i, 1)) - 48) * peso;
    peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
  END LOOP;
  RETURN CASE WHEN soma % 11 < 2 THEN '0' ELSE (11 - soma % 11)::text END;
END $$;

CREATE OR REPLACE FUNCTION tulva_mat.chave_acesso_nfe_partes(p_uf varchar, p_emissao timestamp, p_cnpj varchar,
                                                  p_serie varchar, p_numero numeric, p_codigo numeric)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT k || tulva_mat.digito_chave_nfe(k)
    FROM (SELECT coalesce(tulva_nfe.codigo_uf_ibge(p_uf), '00') || to_char(p_emissao, 'YYMM')
                 || lpad(right(coalesce(tulva.so_numero(p_cnpj), ''), 14), 14, '0') || '55'
                 || lpad(coalesce(nullif(tulva.so_numero(p_serie), ''), '1'), 3, '0')
                 || lpad(right(p_numero::bigint::text, 9), 9, '0') || '1'
                 || lpad(right(p_codigo::bigint::text, 8), 8, '0') AS k) c
$$;

-- (tulva_mat.chave_acesso_nfe, the access key of a note of any origin: db/55_tulva_nfe/117.)

-- A city name with initial capitals.
CREATE OR REPLACE FUNCTION tulva_nfe.nome_cidade_texto(p_nome varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT initcap(trim(p_nome)) $$;

-- A telephone as its last ten digits.
CREATE OR REPLACE FUNCTION tulva_nfe.fone_texto(p_fone varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(nullif(right(tulva.so_numero(p_fone), 10), ''), ' ') $$;

-- The values of the groups A, B (but natOp, indPag, mod, finNFe) and C that every kind computes
-- the same way from the issuing company, its parameters and the note: one row, or none when the
-- company's postal code or its city is missing (the note then has no text).
CREATE OR REPLACE FUNCTION tulva_nfe.emitente_texto(p_empresa numeric, p_chave numeric, p_chave_acesso varchar,
                                         p_serie varchar, p_emissao timestamp, p_saida timestamp,
                                         p_tpnf varchar, p_observacoes varchar, p_kind varchar)
RETURNS TABLE (versao text, id text, cuf text, cnf text, serie text, demi text, dsaient text, tpnf text,
               cmunfg text, tpimp text, tpemis text, cdv text, tpamb text, procemi text, verproc text,
               xnome text, xfant text, ie text, iest text, im text, cnae text, cnpj text,
               xlgr text, nro text, xcpl text, xbairro text, cmun text, xmun text, uf text, cep text,
               cpais text, xpais text, fone text, infadfisco text, ambiente numeric)
LANGUAGE sql STABLE AS $$
  SELECT trim(p.versao_xml_nfe), 'NFe' || p_chave_acesso, tulva_nfe.codigo_uf_ibge(e.uf),
         lpad(p_chave::bigint::text, 9, '0'),
         coalesce(nullif(tulva.so_numero(p_serie), ''), '1'),
         to_char(p_emissao, 'YYYY-MM-DD'), coalesce(to_char(p_saida, 'YYYY-MM-DD'), ' '), p_tpnf,
         cid.codigo_municipio_ibge::text, coalesce(p.formato_impressao_danfe, 1)::text, '1',
         substr(p_chave_acesso, 44, 1), coalesce(p.identificacao_ambiente_nfe, 2)::text, '3',
         trim(p.versao_processo_emissao_nfe),
         trim(e.razao_social), coalesce(e.nome_fantasia, ' '),
         tulva.completar_ie(e.inscricao_estadual, e.uf, e.tipo_pessoa), ' ',
         CASE WHEN p_kind = 'FE' THEN ' ' ELSE coalesce(e.inscricao_municipal, ' ') END,
         CASE WHEN p_kind = 'FE' OR nullif(trim(e.inscricao_municipal), '') IS NULL THEN ' '
              ELSE coalesce(e.cnae, ' ') END,
         lpad(tulva.so_numero(e.cgc), 14, '0'),
         coalesce(e.endereco, ' '), coalesce(trim(e.numero), 'SN'), ' ', coalesce(e.bairro, ' '),
         cid.codigo_municipio_ibge::text, tulva_nfe.nome_cidade_texto(e.cidade), e.uf,
         replace(e.cep, '-', ''), '1058', 'BRASIL', tulva_nfe.fone_texto(e.fone),
         CASE WHEN p_kind IN ('ES', 'EC') THEN ' '
              ELSE coalesce(nullif(trim(left(translate(p_observacoes, E'\r\n', ''), 255)), ''), ' ') END,
         coalesce(p.identificacao_ambiente_nfe, 2)
    FROM tulva_fis.empresa e
    JOIN tulva_fin.cep c ON c.cep = e.cep
    JOIN tulva_fin.cidade cid ON cid.codigo_cidade = c.codigo_cidade
    LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = e.codigo_empresa
   WHERE e.codigo_empresa = p_empresa
$$;

-- An amount, quantity or rate as the emitter reads it: a point before the given number of
-- decimals, no thousands separator, at least one integer digit; a blank when there is none.
CREATE OR REPLACE FUNCTION tulva_nfe.numero_texto(p_valor numeric, p_casas int) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  -- round() gives the number exactly that scale, and its text is the emitter's form (to_char,
  -- some ten times slower, would cost most of an item query's time).
  SELECT coalesce(round(p_valor, p_casas)::text, ' ')
$$;

-- The transport party of a note (X03 and its X04/X05 column): the carrier; a carrier whose CGC
-- holds no digit stands for the party TIPO_FRETE names: "F" the recipient given, "C" the issuer,
-- any other none; no carrier at all: X05 with an empty number. Registrations only for legal persons.
CREATE OR REPLACE FUNCTION tulva_nfe.transporte_texto(p_transportadora numeric, p_tipo_frete varchar, p_empresa numeric,
                                           p_tipo_pessoa varchar, p_cgc varchar, p_nome varchar, p_ie varchar,
                                           p_uf varchar, p_endereco varchar, p_numero varchar, p_cidade varchar)
RETURNS TABLE (doc text, nome text, ie text, ender text, mun text, uf text)
LANGUAGE sql STABLE AS $$
  WITH t AS (
    SELECT tr.*, etr.tipo_entidade, etr.cpf_cnpj AS cpf_cnpj_entidade,
           tr.sequencial_transportadora IS NOT NULL AND tulva.so_numero(tr.cgc) = '' AS sem_cnpj
      FROM (SELECT 1) u
      LEFT JOIN tulva_ven.transportadora tr ON tr.sequencial_transportadora = p_transportadora
      LEFT JOIN tulva_ven.entidade etr ON etr.id_entidade = tr.id_entidade)
  SELECT CASE WHEN t.sequencial_transportadora IS NULL THEN 'X05|'
              WHEN t.tipo_entidade = 'J' THEN 'X04|' || lpad(tulva.so_numero(t.cgc), 14, '0')
              ELSE 'X05|' || lpad(tulva.so_numero(t.cpf_cnpj_entidade), 11, '0') END,
         t.razao_social,
         CASE WHEN t.tipo_entidade = 'J' THEN tulva.completar_ie(t.inscricao_estadual, t.uf, 'J') END,
         t.endereco || ' ' || coalesce(t.numero, ''), t.cidade, t.uf
    FROM t WHERE t.sequencial_transportadora IS NULL OR NOT t.sem_cnpj
  UNION ALL
  SELECT CASE WHEN p_tipo_pessoa = 'J' THEN 'X04|' || lpad(tulva.so_numero(p_cgc), 14, '0')
              ELSE 'X05|' || lpad(tulva.so_numero(p_cgc), 11, '0') END,
         p_nome, CASE WHEN p_tipo_pessoa = 'J' THEN tulva.completar_ie(p_ie, p_uf, 'J') END,
         p_endereco || ' ' || coalesce(p_numero, ''), p_cidade, p_uf
    FROM t WHERE t.sem_cnpj AND p_tipo_frete = 'F'
  UNION ALL
  SELECT 'X04|' || lpad(tulva.so_numero(e.cgc), 14, '0'), e.razao_social,
         tulva.completar_ie(e.inscricao_estadual, e.uf, e.tipo_pessoa), e.endereco || ' ' || coalesce(e.numero, ''),
         e.cidade, e.uf
    FROM t JOIN tulva_fis.empresa e ON e.codigo_empresa = p_empresa WHERE t.sem_cnpj AND p_tipo_frete = 'C'
  UNION ALL
  SELECT 'X05|', NULL, NULL, NULL, NULL, NULL
    FROM t WHERE t.sem_cnpj AND p_tipo_frete IS DISTINCT FROM 'F' AND p_tipo_frete IS DISTINCT FROM 'C'
$$;
