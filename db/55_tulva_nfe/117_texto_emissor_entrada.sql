-- The outside NF-e emitter's text of entry notes (kind "ES", the supply entry note): the note's
-- columns, its entry tax lines (CODIGO_TIPO_IMPOSTO as on outgoing notes, 2 IPI), its items'
-- values, the entities' addresses, the document models and the entry ICMS functions; the access
-- key of an entry note (origin "E").
ALTER TABLE tulva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS nota_entrada                      numeric,
  ADD COLUMN IF NOT EXISTS serie                             varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa                    numeric,
  ADD COLUMN IF NOT EXISTS codigo_fornecedor                 numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente                    numeric,
  ADD COLUMN IF NOT EXISTS sequencial_propriedade_pec        numeric,
  ADD COLUMN IF NOT EXISTS numero_categoria_nota_entrada     numeric,
  ADD COLUMN IF NOT EXISTS data_emissao                      timestamp(0),
  ADD COLUMN IF NOT EXISTS data_entrada                      timestamp(0),
  ADD COLUMN IF NOT EXISTS observacoes                       varchar(2000),
  ADD COLUMN IF NOT EXISTS observacoes_adicionais            varchar(2000),
  ADD COLUMN IF NOT EXISTS total_produtos                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete                             numeric(15,2),
  ADD COLUMN IF NOT EXISTS descontos                         numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total                       numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_frete                        varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora         numeric,
  ADD COLUMN IF NOT EXISTS placa_veiculo                     varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                          varchar(2),
  ADD COLUMN IF NOT EXISTS especie_volumes                   varchar(30),
  ADD COLUMN IF NOT EXISTS peso_liquido                      numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_bruto                        numeric(15,4);

ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS exibe_peso_nfe_entrada numeric(1) DEFAULT 0;

ALTER TABLE tulva_ven.entidade
  ADD COLUMN IF NOT EXISTS rg_inscricao varchar(20),
  ADD COLUMN IF NOT EXISTS endereco     varchar(60),
  ADD COLUMN IF NOT EXISTS numero       varchar(10),
  ADD COLUMN IF NOT EXISTS bairro       varchar(60),
  ADD COLUMN IF NOT EXISTS cidade       varchar(60),
  ADD COLUMN IF NOT EXISTS uf           varchar(2),
  ADD COLUMN IF NOT EXISTS cep          varchar(9),
  ADD COLUMN IF NOT EXISTS fone         varchar(20);

CREATE TABLE IF NOT EXISTS tulva_fis.modelo_documento_efd (
  id_modelo_documento_efd numeric PRIMARY KEY,
  codigo                  varchar(2)
);
ALTER TABLE tulva_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric;

CREATE TABLE IF NOT EXISTS tulva_mat.tributacao_entrada (
  sequencial_nota_entrada  numeric NOT NULL,
  codigo_tipo_imposto      numeric NOT NULL,
  codigo_natureza_operacao numeric(6,1),
  base_calculo             numeric(15,2),
  aliquota                 numeric(7,2),
  imposto_creditado        numeric(15,2)
);
CREATE INDEX ON tulva_mat.tributacao_entrada (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS tulva_mat.material (
  codigo_material                 numeric PRIMARY KEY,
  nome                            varchar(120),
  sequencial_classificacao_fiscal numeric
);

ALTER TABLE tulva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS detalhes                   varchar(500),
  ADD COLUMN IF NOT EXISTS unidade_entrada            varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_und             numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario             numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_total                numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao   numeric(6,1),
  ADD COLUMN IF NOT EXISTS situacao_icms              varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_ipi               varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_pis               varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_cofins            varchar(3),
  ADD COLUMN IF NOT EXISTS modalidade_icms            varchar(1),
  ADD COLUMN IF NOT EXISTS base_calculo_icms          numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe          numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe             numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_icms               numeric(7,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st   numeric(7,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st       numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st           numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe              numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi           numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe           numeric(7,2),
  ADD COLUMN IF NOT EXISTS base_calculo_pis           numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_pis    numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe              numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins        numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_percentual_cofins numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe           numeric(15,2);

-- The ICMS totals of an entry note from its entry tax lines (1 ICMS, 8 ICMS-ST).
CREATE OR REPLACE FUNCTION tulva_mat.f_base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(base_calculo) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION tulva_mat.f_valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(imposto_creditado) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION tulva_fis.base_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(base_calculo) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 8
$$;
CREATE OR REPLACE FUNCTION tulva_fis.valor_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT sum(imposto_creditado) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = p_nota AND codigo_tipo_imposto = 8
$$;

-- The entry note's CFOP natures, each once, in code order.
CREATE OR REPLACE FUNCTION tulva_mat.concatena_cfop_entrada(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(coalesce(n.descricao, to_char(c.codigo, 'FM0000')), ' / ' ORDER BY c.codigo)
    FROM (SELECT DISTINCT t.codigo_natureza_operacao AS codigo
            FROM tulva_mat.tributacao_entrada t WHERE t.sequencial_nota_entrada = p_nota) c
    LEFT JOIN tulva_mat.natureza_operacao n ON n.codigo_natureza_operacao = c.codigo
$$;

-- The access key of a note: "S" an outgoing note, "E" (and "EG", a cattle purchase) an entry note.
CREATE OR REPLACE FUNCTION tulva_mat.chave_acesso_nfe(p_nota numeric, p_origem varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT tulva_mat.chave_acesso_nfe_partes(e.uf, n.data_emissao, e.cgc, n.serie, n.nota_saida, n.sequencial_nota_saida)
    FROM tulva_mat.nota_saida n
    JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
   WHERE p_origem = 'S' AND n.sequencial_nota_saida = p_nota
  UNION ALL
  SELECT tulva_mat.chave_acesso_nfe_partes(e.uf, n.data_emissao, e.cgc, n.serie, n.nota_entrada, n.sequencial_nota_entrada)
    FROM tulva_mat.nota_entrada n
    JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
   WHERE p_origem IN ('E', 'EG') AND n.sequencial_nota_entrada = p_nota
$$;
