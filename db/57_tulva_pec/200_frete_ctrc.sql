-- Road freight bills (CTRC): the bill and the notes it carries, what the register and the bill
-- editor read of the other schemas (cargo natures, freight prices, the fleet, the carrier's
-- trips, the user's entity setup, the company's freight parameters), the CT-e number counter and
-- the package TULVA_PEC.PKG_FRETE_CTRC that generates, undoes and cancels a bill's documents.

-- ---------------------------------------------------------------------------------------------
-- What the bills read of the other schemas.

-- The freight parameters of a company. FORNECEDOR_FRETE is the supplier the register's parameter
-- query joins to (no supplier: no row, every flag read as 0); FORNECEDOR_TITULO_FRETE the one the
-- payable title or the entry note is made to. IDENTIFICACAO_AMBIENTE_CTE 1 is production, 2 test;
-- CONTROLA_CTRC_EMPRESA 1 numbers the company's bills apart, 0 shares one sequence among the
-- companies with 0.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS fornecedor_frete             numeric,
  ADD COLUMN IF NOT EXISTS fornecedor_titulo_frete      numeric,
  ADD COLUMN IF NOT EXISTS serie                        varchar(5),
  ADD COLUMN IF NOT EXISTS observacao_ctrc              varchar(200),
  ADD COLUMN IF NOT EXISTS icms_pago_tomador            numeric(1),
  ADD COLUMN IF NOT EXISTS especie_nota_frete           varchar(5),
  ADD COLUMN IF NOT EXISTS serie_nota_frete             varchar(5),
  ADD COLUMN IF NOT EXISTS controla_ctrc_empresa        numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_cte                  numeric(1),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_cte   numeric(1),
  ADD COLUMN IF NOT EXISTS serie_cte                    varchar(5),
  ADD COLUMN IF NOT EXISTS categoria_frete_saida        numeric,
  ADD COLUMN IF NOT EXISTS gerar_receber_frete_terceiro numeric(1);

-- Titles mode of the freight documents: 1 makes a payable title where the entry note would be.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS gerar_titulo_frete_ctrc numeric(1);

-- The series of an order category, and whether it feeds the Sintegra record 70.
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS serie       varchar(5),
  ADD COLUMN IF NOT EXISTS registro_70 numeric(1) DEFAULT 0;

-- The operations a CFOP is offered for ("S" outgoing) and its name.
ALTER TABLE tulva_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS operacao varchar(1),
  ADD COLUMN IF NOT EXISTS nome     varchar(100);

-- A tax situation with a base reduction (CODIGO_TIPO_REDUCAO not 0) asks for its rate.
ALTER TABLE tulva_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS codigo_tipo_reducao numeric DEFAULT 0;

-- How a product is kept (its description "RESFRIADO", "CONGELADO" ...): the bill's conservation
-- condition is read from the products of its transported note.
CREATE TABLE IF NOT EXISTS tulva_ven.tipo_conservacao (
  id_tipo_conservacao numeric PRIMARY KEY,
  descricao           varchar(40)
);
ALTER TABLE tulva_ven.produto ADD COLUMN IF NOT EXISTS id_tipo_conservacao numeric;

-- The fleet: an equipment's type, trailer plate and carrier registration (RNTRC).
CREATE TABLE IF NOT EXISTS tulva_fro.tipo_frota (
  codigo_tipo numeric PRIMARY KEY,
  descricao   varchar(60)
);
ALTER TABLE tulva_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_tipo   numeric,
  ADD COLUMN IF NOT EXISTS placa_carreta varchar(10),
  ADD COLUMN IF NOT EXISTS rntrc         varchar(20);

-- TULVA_FRO.DESCRICAO_EQUIPAMENTO(code): the equipment's type and description as the fleet names
-- it; Null when there is no equipment of that code. (PL/pgSQL: the equipment's code column is
-- the freight letter's, added after this script.)
CREATE OR REPLACE FUNCTION tulva_fro.descricao_equipamento(p_codigo_equipamento numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT trim(concat_ws(' ', t.descricao, e.descricao_equipamento))
            FROM tulva_fro.equipamento e
            LEFT JOIN tulva_fro.tipo_frota t ON t.codigo_tipo = e.codigo_tipo
           WHERE e.codigo_equipamento = p_codigo_equipamento
           LIMIT 1);
END;
$$;

-- The CFOP of a freight between two states.
CREATE TABLE IF NOT EXISTS tulva_ven.natureza_operacao_frete (
  id_natureza_operacao_frete numeric PRIMARY KEY,
  uf_remetente               varchar(2) NOT NULL,
  uf_destinatario            varchar(2) NOT NULL,
  codigo_natureza_operacao   numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS natureza_operacao_frete_ufs ON tulva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario);

-- A carrier's trip: the vehicle and the driver it was made with.
CREATE TABLE IF NOT EXISTS tulva_ven.viagem_transportadora (
  id_viagem_transportadora numeric PRIMARY KEY,
  codigo_empresa           numeric,
  data                     timestamp(0),
  placa_veiculo            varchar(10),
  codigo_motorista         numeric
);

-- The entity types a database user works with (SETUP_ENTIDADE.USERNAME, its items) and the types
-- an entity has (RELACIONAMENTO_ENTIDADE): the party lookups offer the entities of the user's types.
CREATE TABLE IF NOT EXISTS tulva_ven.setup_entidade (
  id_setup_entidade numeric PRIMARY KEY,
  username          varchar(128) NOT NULL
);
CREATE TABLE IF NOT EXISTS tulva_ven.item_setup_entidade (
  id_setup_entidade numeric NOT NULL,
  id_tipo_entidade  numeric NOT NULL,
  PRIMARY KEY (id_setup_entidade, id_tipo_entidade)
);
CREATE TABLE IF NOT EXISTS tulva_ven.relacionamento_entidade (
  id_entidade      numeric NOT NULL,
  id_tipo_entidade numeric NOT NULL,
  PRIMARY KEY (id_entidade, id_tipo_entidade)
);

-- The nature of a cargo (SITUACAO 'I' inactive) and what it fixes of the freight's titles.
CREATE TABLE IF NOT EXISTS tulva_pec.natureza_carga (
  id_natureza_carga     numeric PRIMARY KEY,
  descricao             varchar(60),
  situacao              varchar(1) DEFAULT 'A',
  inclui_titulo_pagar   numeric(1) DEFAULT 0,
  codigo_empenho_pagar  numeric,
  codigo_empenho_receber numeric,
  objeto_custo_pagar    numeric,
  objeto_custo_receber  numeric
);

-- A company's freight price: value per ton and toll of a destination (COMPLEMENTO_CIDADE) and kind
-- (TIPO_FRETE 1 meat, 2 meal, 3 tallow).
CREATE TABLE IF NOT EXISTS tulva_pec.preco_frete (
  id_preco_frete     numeric PRIMARY KEY,
  codigo_empresa     numeric NOT NULL,
  complemento_cidade varchar(60),
  tipo_frete         numeric(1),
  valor_frete        numeric(15,2),
  valor_pedagio      numeric(15,2)
);

-- The documents a bill's printing or release generated carry the bill, so that undoing them
-- removes exactly those.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_entrada;
ALTER TABLE tulva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS especie       varchar(5),
  ADD COLUMN IF NOT EXISTS id_frete_ctrc numeric;
ALTER TABLE tulva_fin.titulo_pagar ADD COLUMN IF NOT EXISTS id_frete_ctrc numeric;
ALTER TABLE tulva_fin.titulo_receber ADD COLUMN IF NOT EXISTS id_frete_ctrc numeric;
CREATE INDEX IF NOT EXISTS nota_entrada_frete ON tulva_mat.nota_entrada (id_frete_ctrc) WHERE id_frete_ctrc IS NOT NULL;
CREATE INDEX IF NOT EXISTS titulo_pagar_frete ON tulva_fin.titulo_pagar (id_frete_ctrc) WHERE id_frete_ctrc IS NOT NULL;
CREATE INDEX IF NOT EXISTS titulo_receber_frete ON tulva_fin.titulo_receber (id_frete_ctrc) WHERE id_frete_ctrc IS NOT NULL;

-- ---------------------------------------------------------------------------------------------
-- The bill and its notes.

CREATE SEQUENCE IF NOT EXISTS tulva_pec.sq_frete_ctrc;
CREATE SEQUENCE IF NOT EXISTS tulva_pec.sq_frete_ctrc_nota;

-- One road freight bill. SITUACAO 'P' pending (what a new bill is: the insert does not write it),
-- 'I' printed, 'C' cancelled; LIBERADO 1 released for electronic issue; SITUACAO_CTE 'D' until the
-- CT-e side authorises it ('A'). QUEMPAGA 0 paid, 1 to pay, 3 others; TIPO_PRECO 1 meat, 2 meal,
-- 3 tallow; UNIDADE_MEDIDA 0 m3, 1 kg, 2 ton, 3 unit, 4 litres; RESPONSAVEL_SEGURO 0 to 5 as the
-- CT-e names them. Money in cents, weights in grams.
CREATE TABLE IF NOT EXISTS tulva_pec.frete_ctrc (
  id_frete_ctrc                  numeric PRIMARY KEY,
  codigo_empresa                 numeric NOT NULL,
  numero_ctrc                    numeric,
  serie                          varchar(5),
  data_emissao                   timestamp(0),
  data_retorno                   timestamp(0),
  data_previsao_entrega          timestamp(0),
  situacao                       varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'I', 'C')),
  liberado                       numeric(1) DEFAULT 0,
  situacao_cte                   varchar(1) DEFAULT 'D',
  alterado                       numeric(1) DEFAULT 0,
  usuario_alteracao              varchar(128),
  usuario_cancelamento           varchar(128),
  data_cancelamento              timestamp(0),
  tipo_conhecimento              varchar(1),
  tipo_servico                   numeric(1),
  tipo_frete                     varchar(1),
  codigo_frete                   numeric DEFAULT 0,
  empresa_origem_frete           numeric,
  id_entidade_remetente          numeric,
  propriedade_rural_remetente    numeric(1) DEFAULT 0,
  id_propriedade_remetente       numeric,
  id_entidade_destinatario       numeric,
  propriedade_rural_destinatario numeric(1) DEFAULT 0,
  id_propriedade_destinatario    numeric,
  endereco_destinatario          varchar(120),
  cidade_destinatario            varchar(60),
  uf_destinatario                varchar(2),
  id_entidade_consignatario      numeric,
  endereco_consignatario         varchar(120),
  cidade_consignatario           varchar(60),
  uf_consignatario               varchar(2),
  quempaga                       numeric(1),
  id_cidade_coleta               numeric,
  id_cidade_entrega              numeric,
  codigo_veiculo                 numeric,
  marca_veiculo                  varchar(15),
  placa                          varchar(10),
  uf_placa                       varchar(2),
  placa_carreta                  varchar(10),
  id_cidade_placa                numeric,
  codigo_motorista               numeric,
  transportadora                 numeric,
  tipo_viagem                    varchar(1),
  id_viagem_transportadora       numeric,
  id_natureza_carga              numeric,
  qtde_volumes                   numeric,
  especie                        varchar(30),
  peso_fatura                    numeric(15,3),
  m3_litros                      numeric(15,3),
  total_fatura                   numeric(15,2),
  unidade_medida                 numeric(1),
  sequencial_nota_saida          numeric,
  nota_saida_transportada        numeric,
  serie_nf_transportada          varchar(5),
  emissao_nf_transportada        timestamp(0),
  total_nf_transportada          numeric(15,2),
  modelo_nf_transportada         varchar(2),
  nota_propria                   numeric(1),
  id_preco_frete                 numeric,
  tipo_preco                     numeric(1),
  peso_frete                     numeric(15,3),
  valor_subtotal                 numeric(15,2) DEFAULT 0,
  valor_sec_cat                  numeric(15,2) DEFAULT 0,
  valor_despesas                 numeric(15,2) DEFAULT 0,
  valor_pedagio                  numeric(15,2) DEFAULT 0,
  valor_outros                   numeric(15,2) DEFAULT 0,
  base_calculo                   numeric(15,2) DEFAULT 0,
  aliquota                       numeric(7,4) DEFAULT 0,
  valor_icms                     numeric(15,2) DEFAULT 0,
  valor_total                    numeric(15,2) DEFAULT 0,
  situacao_tributacao_icms       varchar(3),
  aliquota_reducao               numeric(7,4),
  codigo_natureza_operacao       numeric(6,1),
  numero_rntrc                   varchar(20),
  seguradora                     varchar(60),
  numero_apolice                 varchar(30),
  averbacao                      varchar(40),
  responsavel_seguro             numeric(1),
  observacao                     varchar(200),
  sequencial_nota_entrada        numeric,
  sequencial_nota_saida_frete    numeric,
  notas_manifesto                varchar(4000),
  data_inclusao                  timestamp(0) DEFAULT localtimestamp(0),
  usuario_inclusao               varchar(128) DEFAULT tulva.usuario_banco()
);
-- The register lists a company's period; the invoicing side asks which notes have a bill; the
-- numbering reads the highest number.
CREATE INDEX IF NOT EXISTS frete_ctrc_empresa_emissao ON tulva_pec.frete_ctrc (codigo_empresa, data_emissao);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota_saida ON tulva_pec.frete_ctrc (sequencial_nota_saida);
CREATE INDEX IF NOT EXISTS frete_ctrc_numero ON tulva_pec.frete_ctrc (numero_ctrc, codigo_empresa);

-- A note a bill carries: the company's own NF-e (NOTA_FISCAL_PROPRIA 1, its outgoing note),
-- another issuer's NF-e by its key, or a paper note of model 1A with its values. A bill's notes go
-- with it.
CREATE TABLE IF NOT EXISTS tulva_pec.frete_ctrc_nota (
  id_frete_ctrc_nota       numeric PRIMARY KEY,
  id_frete_ctrc            numeric NOT NULL REFERENCES tulva_pec.frete_ctrc (id_frete_ctrc) ON DELETE CASCADE,
  modelo_nf                varchar(2),
  nota_fiscal_propria      numeric(1),
  sequencial_nota_saida    numeric,
  numero_documento         numeric,
  serie                    varchar(5),
  data_emissao             timestamp(0),
  chave_acesso_nfe         varchar(44),
  base_calculo_icms        numeric(15,2),
  valor_icms               numeric(15,2),
  base_calculo_icms_st     numeric(15,2),
  valor_icms_st            numeric(15,2),
  valor_produtos           numeric(15,2),
  valor_total_nf           numeric(15,2),
  codigo_natureza_operacao numeric(6,1)
);
CREATE INDEX IF NOT EXISTS frete_ctrc_nota_frete ON tulva_pec.frete_ctrc_nota (id_frete_ctrc);

-- ---------------------------------------------------------------------------------------------
-- TULVA_MAT.GERAR_NUMERO_CTE(company): the company's next CT-e number. The counter row is taken
-- under its lock (created at 1 for a company without one), so two sessions never get the same
-- number; the number is the caller's once its transaction commits.
CREATE TABLE IF NOT EXISTS tulva_mat.numero_cte (
  codigo_empresa numeric PRIMARY KEY,
  ultimo_numero  numeric NOT NULL
);
CREATE OR REPLACE FUNCTION tulva_mat.gerar_numero_cte(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql VOLATILE AS $$
  INSERT INTO tulva_mat.numero_cte AS n (codigo_empresa, ultimo_numero) VALUES (p_codigo_empresa, 1)
  ON CONFLICT (codigo_empresa) DO UPDATE SET ultimo_numero = n.ultimo_numero + 1
  RETURNING ultimo_numero
$$;

-- ---------------------------------------------------------------------------------------------
-- TULVA_PEC.PKG_FRETE_CTRC. Each procedure is one unit of its caller's: the caller's block
-- commits it (a transaction of its own, or a savepoint inside a transaction the caller holds).
CREATE SCHEMA IF NOT EXISTS tulva_pec_pkg_frete_ctrc;

-- A value rounded to its places, halves to the even neighbour (as the editor rounds).
CREATE OR REPLACE FUNCTION tulva_pec_pkg_frete_ctrc.arredonda(p_valor numeric, p_casas int) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT round(CASE
                 WHEN abs(x - trunc(x)) = 0.5 THEN (trunc(x) + CASE WHEN mod(trunc(x), 2) = 0 THEN 0 ELSE sign(x) END) / f
                 ELSE p_valor
               END, p_casas)
    FROM (SELECT p_valor * power(10::numeric, p_casas) AS x, power(10::numeric, p_casas) AS f) e
$$;

-- DESFAZER_NOTA: removes the payable title, the receivable title and the entry note that the
-- bill's printing or release generated (the rows tagged with it). A title already settled is
-- refused, naming it, and nothing is removed.
CREATE OR REPLACE PROCEDURE tulva_pec_pkg_frete_ctrc.desfazer_nota(p_id_frete_ctrc numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_numero text;
BEGIN
  SELECT r.numero_titulo INTO v_numero
    FROM tulva_fin.titulo_receber r
   WHERE r.id_frete_ctrc = p_id_frete_ctrc
     AND (r.data_baixa IS NOT NULL
          OR EXISTS (SELECT 1 FROM tulva_fin.recebimento_titulo x WHERE x.sequencial_titulo_receber = r.sequencial_titulo_receber))
   LIMIT 1;
  IF v_numero IS NULL THEN
    SELECT p.numero_titulo INTO v_numero
      FROM tulva_fin.titulo_pagar p
     WHERE p.id_frete_ctrc = p_id_frete_ctrc AND (p.data_baixa IS NOT NULL OR coalesce(p.valor_pago, 0) <> 0)
     LIMIT 1;
  END IF;
  IF v_numero IS NOT NULL THEN
    RAISE EXCEPTION 'O título % do CTRC já foi baixado: desfaça a baixa antes de desfazer o CTRC!', v_numero;
  END IF;
  DELETE FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = p_id_frete_ctrc;
  DELETE FROM tulva_fin.titulo_pagar WHERE id_frete_ctrc = p_id_frete_ctrc;
  UPDATE tulva_pec.frete_ctrc f SET sequencial_nota_entrada = NULL
   WHERE f.id_frete_ctrc = p_id_frete_ctrc
     AND f.sequencial_nota_entrada IN (SELECT e.sequencial_nota_entrada FROM tulva_mat.nota_entrada e
                                        WHERE e.id_frete_ctrc = p_id_frete_ctrc);
  DELETE FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = p_id_frete_ctrc;
END;
$$;

-- CANCELA_FRETE: the bill cancelled ('C', by the database user, now), then its documents undone.
CREATE OR REPLACE PROCEDURE tulva_pec_pkg_frete_ctrc.cancela_frete(p_id_frete_ctrc numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE tulva_pec.frete_ctrc
     SET situacao = 'C', usuario_cancelamento = tulva.usuario_banco(), data_cancelamento = localtimestamp(0)
   WHERE id_frete_ctrc = p_id_frete_ctrc;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'CTRC % não encontrado!', p_id_frete_ctrc;
  END IF;
  CALL tulva_pec_pkg_frete_ctrc.desfazer_nota(p_id_frete_ctrc);
END;
$$;

-- GERA_NOTA: the bill's documents, made afresh (what an earlier print or release made is undone
-- first). A side is wanted when its parameters say so, left out for 0 or empty:
-- - payable (P_EMPENHO_PAGAR not 0): in titles mode (CONFIG_TULVA.GERAR_TITULO_FRETE_CTRC 1) a
--   payable title to the company's freight-title supplier, else an entry note from that supplier
--   (species and series of the company's freight notes), linked to the bill;
-- - receivable (P_ESPECIE_COBRANCA_RECEBER not empty nor 0): a receivable title from the party that
--   pays the freight (the sender for QUEMPAGA 0, else the recipient), as a customer.
-- Both are of the bill's total, issued on its date, due on the dates given. A cancelled bill, a
-- missing supplier, a payer that is no customer or a bill without total is refused.
CREATE OR REPLACE PROCEDURE tulva_pec_pkg_frete_ctrc.gera_nota(
  p_id_frete_ctrc numeric, p_objeto_custo_pagar numeric, p_observacao varchar, p_vencimento_pagar timestamp,
  p_objeto_custo_receber numeric, p_especie_cobranca_receber varchar, p_vencimento_receber timestamp,
  p_observacao_receber varchar, p_empenho_receber varchar, p_empenho_pagar numeric)
LANGUAGE plpgsql AS $$
DECLARE
  f tulva_pec.frete_ctrc%ROWTYPE;
  v_fornecedor numeric;
  v_especie_nota varchar;
  v_serie_nota varchar;
  v_titulos boolean;
  v_pagar boolean := coalesce(p_empenho_pagar, 0) <> 0;
  v_receber boolean := coalesce(nullif(trim(p_especie_cobranca_receber), ''), '0') <> '0';
  v_pagador numeric;
  v_cliente numeric;
  v_nota numeric;
BEGIN
  SELECT * INTO f FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'CTRC % não encontrado!', p_id_frete_ctrc;
  END IF;
  IF f.situacao = 'C' THEN
    RAISE EXCEPTION 'O CTRC % está cancelado!', f.numero_ctrc;
  END IF;
  CALL tulva_pec_pkg_frete_ctrc.desfazer_nota(p_id_frete_ctrc);
  IF NOT (v_pagar OR v_receber) THEN
    RETURN;
  END IF;
  IF coalesce(f.valor_total, 0) <= 0 THEN
    RAISE EXCEPTION 'O CTRC % não tem valor total para gerar seus documentos!', f.numero_ctrc;
  END IF;
  SELECT p.fornecedor_titulo_frete, p.especie_nota_frete, p.serie_nota_frete
    INTO v_fornecedor, v_especie_nota, v_serie_nota
    FROM tulva_ven.parametros p WHERE p.codigo_empresa = f.codigo_empresa;
  SELECT coalesce(max(c.gerar_titulo_frete_ctrc), 0) = 1 INTO v_titulos FROM tulva.config_tulva c;

  IF v_pagar THEN
    IF v_fornecedor IS NULL THEN
      RAISE EXCEPTION 'Fornecedor Nota/Título não Configurado para a empresa %!', f.codigo_empresa;
    END IF;
    IF v_titulos THEN
      INSERT INTO tulva_fin.titulo_pagar
        (sequencial_titulo_pagar, codigo_empresa, numero_titulo, documento, origem, usuario_criacao, codigo_fornecedor,
         data_emissao, data_vencimento_original, data_vencimento, valor, valor_documento, codigo_objeto_custo,
         codigo_empenho, situacao_aprovacao, observacao, id_frete_ctrc)
      VALUES (nextval('tulva_fin.sq_titulo_pagar'), f.codigo_empresa, 'CTRC ' || f.numero_ctrc, 'CTRC ' || f.numero_ctrc, 'D',
              tulva.usuario_banco(), v_fornecedor, trunc(f.data_emissao), p_vencimento_pagar, p_vencimento_pagar,
              f.valor_total, f.valor_total, p_objeto_custo_pagar, p_empenho_pagar, 'N', p_observacao, p_id_frete_ctrc);
    ELSE
      v_nota := nextval('tulva_mat.sq_nota_entrada');
      INSERT INTO tulva_mat.nota_entrada
        (sequencial_nota_entrada, origem, nota_entrada, serie, especie, codigo_empresa, codigo_fornecedor, data_emissao,
         data_entrada, observacoes, total_produtos, valor_total, id_frete_ctrc)
      VALUES (v_nota, 'F', f.numero_ctrc, v_serie_nota, v_especie_nota, f.codigo_empresa, v_fornecedor,
              trunc(f.data_emissao), localtimestamp(0), p_observacao, f.valor_total, f.valor_total, p_id_frete_ctrc);
      UPDATE tulva_pec.frete_ctrc SET sequencial_nota_entrada = v_nota WHERE id_frete_ctrc = p_id_frete_ctrc;
    END IF;
  END IF;

  IF v_receber THEN
    v_pagador := CASE WHEN f.quempaga = 0 THEN f.id_entidade_remetente ELSE f.id_entidade_destinatario END;
    SELECT min(c.codigo_cliente) INTO v_cliente FROM tulva_fin.cliente c WHERE c.id_entidade = v_pagador;
    IF v_cliente IS NULL THEN
      RAISE EXCEPTION 'A entidade % que paga o frete do CTRC % não é cliente!', v_pagador, f.numero_ctrc;
    END IF;
    INSERT INTO tulva_fin.titulo_receber
      (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente, data_emissao,
       data_vencimento_original, data_vencimento, valor, id_especie_cobranca, codigo_empenho, codigo_objeto_custo,
       observacao, origem, usuario_criacao, data_criacao, id_frete_ctrc)
    VALUES (nextval('tulva_fin.sq_titulo_receber'), f.codigo_empresa, 'CTRC ' || f.numero_ctrc, 1, v_cliente,
            trunc(f.data_emissao), p_vencimento_receber, p_vencimento_receber, f.valor_total,
            CAST(trim(p_especie_cobranca_receber) AS numeric), CAST(nullif(trim(p_empenho_receber), '') AS numeric),
            p_objeto_custo_receber, p_observacao_receber, 'D', tulva.usuario_banco(), localtimestamp(0), p_id_frete_ctrc);
  END IF;
END;
$$;

-- GERAR_FRETE: one pending bill for each outgoing note of selection key 1 (TULVA.CLAUSULA_IN of the
-- session), of the romaneio given: the sender, cargo nature, price, payer, carrier and observation
-- given; the recipient the note's customer; the note's share of the weight to consider
-- (P_CONSIDERAR_PESO over P_PESO_NOTA, by the note's items' weight) at the value per ton given; the
-- CFOP of the two states; the number the company's numbering gives (the CT-e counter in production);
-- the note as the bill's transported note. Refused, before anything is written: no note chosen, no
-- sender or cargo nature, a chosen note of another romaneio, cancelled or already carried by a bill,
-- a party without a city.
CREATE OR REPLACE PROCEDURE tulva_pec_pkg_frete_ctrc.gerar_frete(
  p_sequencial_romaneio numeric, p_id_entidade_remetente numeric, p_id_preco_frete numeric, p_id_natureza_carga numeric,
  p_quem_paga numeric, p_observacao varchar, p_sequencial_transportadora numeric, p_considerar_peso numeric,
  p_valor_frete numeric, p_peso_nota numeric, p_tipo_frete numeric)
LANGUAGE plpgsql AS $$
DECLARE
  n record;
  v_notas int;
  v_problema text;
  v_remetente record;
  v_coleta numeric;
  v_entrega numeric;
  v_par record;
  v_numero numeric;
  v_serie varchar;
  v_id numeric;
  v_peso numeric;
  v_valor numeric;
  v_cfop numeric;
  v_placa varchar;
  v_uf_placa varchar;
BEGIN
  SELECT count(*) INTO v_notas FROM tulva.clausula_in ci WHERE ci.chave = 1;
  IF v_notas = 0 THEN
    RAISE EXCEPTION 'Nenhuma nota foi selecionada para gerar o frete!';
  END IF;
  IF p_id_entidade_remetente IS NULL THEN
    RAISE EXCEPTION 'O remetente do frete não foi informado!';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM tulva_pec.natureza_carga WHERE id_natureza_carga = p_id_natureza_carga) THEN
    RAISE EXCEPTION 'A natureza da carga do frete não foi informada!';
  END IF;
  SELECT e.id_entidade, e.uf, c.codigo_cidade INTO v_remetente
    FROM tulva_ven.entidade e LEFT JOIN tulva_fin.cep c ON c.cep = e.cep
   WHERE e.id_entidade = p_id_entidade_remetente;
  IF v_remetente.id_entidade IS NULL THEN
    RAISE EXCEPTION 'O remetente % não existe!', p_id_entidade_remetente;
  END IF;
  IF v_remetente.codigo_cidade IS NULL THEN
    RAISE EXCEPTION 'O remetente % não tem cidade (CEP) cadastrada!', p_id_entidade_remetente;
  END IF;
  v_coleta := v_remetente.codigo_cidade;

  -- Every chosen note is checked before the first bill is written.
  SELECT string_agg(problema, chr(13) ORDER BY nota) INTO v_problema FROM (
    SELECT ns.nota_saida AS nota,
           CASE WHEN ns.sequencial_nota_saida IS NULL THEN 'A nota ' || ci.numero || ' não existe!'
                WHEN ns.situacao IN ('C', 'R') THEN 'A nota ' || ns.nota_saida || ' está cancelada ou denegada!'
                WHEN coalesce(ns.sequencial_romaneio, p_sequencial_romaneio) <> p_sequencial_romaneio
                  THEN 'A nota ' || ns.nota_saida || ' não é do romaneio ' || p_sequencial_romaneio || '!'
                WHEN f.id_frete_ctrc IS NOT NULL THEN 'A nota ' || ns.nota_saida || ' já possui o CTRC ' || f.numero_ctrc || '!'
                WHEN cep.codigo_cidade IS NULL THEN 'O cliente da nota ' || ns.nota_saida || ' não tem cidade (CEP) cadastrada!'
           END AS problema
      FROM tulva.clausula_in ci
      LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = ci.numero
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente
      LEFT JOIN tulva_ven.entidade de ON de.id_entidade = cl.id_entidade
      LEFT JOIN tulva_fin.cep cep ON cep.cep = de.cep
      LEFT JOIN LATERAL (SELECT x.id_frete_ctrc, x.numero_ctrc FROM tulva_pec.frete_ctrc x
                          WHERE x.sequencial_nota_saida = ns.sequencial_nota_saida AND x.situacao <> 'C' LIMIT 1) f ON true
     WHERE ci.chave = 1) p
   WHERE problema IS NOT NULL;
  IF v_problema IS NOT NULL THEN
    RAISE EXCEPTION '%', v_problema;
  END IF;

  SELECT r.placa_veiculo, r.uf_placa INTO v_placa, v_uf_placa FROM tulva_ven.romaneio r
   WHERE r.sequencial_romaneio = p_sequencial_romaneio;

  FOR n IN
    SELECT ns.*, de.id_entidade AS id_destinatario, de.endereco || ' ' || de.numero AS endereco_destinatario,
           de.cidade AS cidade_destinatario, de.uf AS uf_destinatario, cep.codigo_cidade AS cidade_entrega,
           (SELECT coalesce(sum(i.peso), 0) FROM tulva_ven.item_saida_produto i
             WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida) AS peso_itens,
           nf.chave_acesso
      FROM tulva.clausula_in ci
      JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = ci.numero
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente
      JOIN tulva_ven.entidade de ON de.id_entidade = cl.id_entidade
      JOIN tulva_fin.cep cep ON cep.cep = de.cep
      LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
     WHERE ci.chave = 1
     ORDER BY ns.nota_saida, ns.sequencial_nota_saida
  LOOP
    SELECT * INTO v_par FROM tulva_ven.parametros p WHERE p.codigo_empresa = n.codigo_empresa;
    -- One numbering at a time per company (or for the shared one).
    PERFORM pg_advisory_xact_lock(163, CASE WHEN coalesce(v_par.controla_ctrc_empresa, 0) = 1 THEN n.codigo_empresa::int ELSE 0 END);
    IF coalesce(v_par.utiliza_cte, 0) = 1 AND coalesce(v_par.identificacao_ambiente_cte, 0) = 1 THEN
      v_numero := tulva_mat.gerar_numero_cte(n.codigo_empresa);
      v_serie := v_par.serie_cte;
    ELSE
      SELECT coalesce(max(f.numero_ctrc), 0) + 1 INTO v_numero
        FROM tulva_pec.frete_ctrc f
       WHERE (coalesce(v_par.controla_ctrc_empresa, 0) = 1 AND f.codigo_empresa = n.codigo_empresa)
          OR (coalesce(v_par.controla_ctrc_empresa, 0) <> 1
              AND f.codigo_empresa IN (SELECT x.codigo_empresa FROM tulva_ven.parametros x
                                        WHERE coalesce(x.controla_ctrc_empresa, 0) = 0));
      SELECT cp.serie INTO v_serie FROM tulva_ven.categoria_pedido cp
       WHERE cp.sequencial_categoria_pedido = v_par.categoria_frete_saida;
    END IF;
    v_serie := coalesce(v_serie, 'U');
    v_peso := CASE WHEN coalesce(p_peso_nota, 0) > 0
                   THEN tulva_pec_pkg_frete_ctrc.arredonda(n.peso_itens * coalesce(p_considerar_peso, 0) / p_peso_nota, 3)
                   ELSE n.peso_itens END;
    v_valor := tulva_pec_pkg_frete_ctrc.arredonda(
                 tulva_pec_pkg_frete_ctrc.arredonda(v_peso / 1000 * coalesce(p_valor_frete, 0), 3), 2);
    SELECT o.codigo_natureza_operacao INTO v_cfop FROM tulva_ven.natureza_operacao_frete o
     WHERE o.uf_remetente = v_remetente.uf AND o.uf_destinatario = n.uf_destinatario
     ORDER BY o.id_natureza_operacao_frete LIMIT 1;
    v_id := nextval('tulva_pec.sq_frete_ctrc');
    INSERT INTO tulva_pec.frete_ctrc
      (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, liberado, situacao_cte,
       tipo_conhecimento, tipo_servico, tipo_frete, codigo_frete, id_entidade_remetente, propriedade_rural_remetente,
       id_entidade_destinatario, propriedade_rural_destinatario, endereco_destinatario, cidade_destinatario,
       uf_destinatario, quempaga, id_cidade_coleta, id_cidade_entrega, placa, uf_placa, transportadora, tipo_viagem,
       id_natureza_carga, qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, sequencial_nota_saida,
       nota_saida_transportada, serie_nf_transportada, emissao_nf_transportada, total_nf_transportada,
       modelo_nf_transportada, nota_propria, id_preco_frete, tipo_preco, peso_frete, valor_subtotal, base_calculo,
       valor_total, codigo_natureza_operacao, observacao, notas_manifesto)
    VALUES (v_id, n.codigo_empresa, v_numero, v_serie, current_date, current_date, 0, 'D',
            'N', 0, 'P', 0, p_id_entidade_remetente, 0,
            n.id_destinatario, 0, n.endereco_destinatario, n.cidade_destinatario,
            n.uf_destinatario, p_quem_paga, v_coleta, n.cidade_entrega, v_placa, v_uf_placa, p_sequencial_transportadora, 'I',
            p_id_natureza_carga, n.quantidade_volumes, upper(n.especie_volumes), n.peso_bruto, n.valor_total_nota, 1,
            n.sequencial_nota_saida, n.nota_saida, n.serie, n.data_emissao, n.valor_total_nota,
            '55', 1, p_id_preco_frete, p_tipo_frete, v_peso, v_valor, v_valor,
            v_valor, v_cfop, upper(p_observacao), n.nota_saida::text);
    INSERT INTO tulva_pec.frete_ctrc_nota
      (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria, sequencial_nota_saida, numero_documento, serie,
       data_emissao, valor_total_nf)
    VALUES (nextval('tulva_pec.sq_frete_ctrc_nota'), v_id, '55', 1, n.sequencial_nota_saida, n.nota_saida, n.serie,
            n.data_emissao, n.valor_total_nota);
  END LOOP;
END;
$$;
