-- What the entry-note detail window reads and writes beside the note row: the note's header
-- columns the console's script did not name, the category's flags, the installation's settings,
-- the note's payables, tax lines, freight, cost distribution, equipment history, invoices,
-- attachments, cattle orders, divergences, composed items, the company's material settings and
-- the workflow switch, and the views the window's queries read.

ALTER TABLE tulva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_empresa               numeric,
  ADD COLUMN IF NOT EXISTS cgc_fornecedor               varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_frete                   varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora    numeric,
  ADD COLUMN IF NOT EXISTS especie_volumes              varchar(30),
  ADD COLUMN IF NOT EXISTS placa_veiculo                varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                     varchar(2),
  ADD COLUMN IF NOT EXISTS peso_bruto                   numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_liquido                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS observacoes                  varchar(512),
  ADD COLUMN IF NOT EXISTS sequencial_carta_frete       numeric;

-- The category's flags the detail window's opening reads (step by step: purchase order demanded,
-- return bulletin, commission and freight closing, complement note, payables demanded, EFD
-- record C100, fuelling order, expense contract, return-remittance booking), whether its notes
-- may be typed by hand, and the ICMS credit on fixed assets, which blocks the instalments.
ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS obrigatorio_ordem_compra       numeric(1),
  ADD COLUMN IF NOT EXISTS solicitar_boletim_ocorrencia   numeric(1),
  ADD COLUMN IF NOT EXISTS valida_comissao                numeric(1),
  ADD COLUMN IF NOT EXISTS valida_comissao_compra         numeric(1),
  ADD COLUMN IF NOT EXISTS valida_fechamento_frete_compra numeric(1),
  ADD COLUMN IF NOT EXISTS efd_registroc100               numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_abastecimento      numeric(1),
  ADD COLUMN IF NOT EXISTS contrato_despesa               numeric(1),
  ADD COLUMN IF NOT EXISTS permitir_digitacao_manual      varchar(1),
  ADD COLUMN IF NOT EXISTS credito_icms_ativo_permanente  numeric(1);

-- The installation's settings the detail window reads when it opens a note.
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS gerar_item_entrada           numeric(1),
  ADD COLUMN IF NOT EXISTS visualiza_numero_complemento numeric(1),
  ADD COLUMN IF NOT EXISTS documento_nota_entrada       numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_objeto_custo_entrada numeric(1),
  ADD COLUMN IF NOT EXISTS data_sistema_custo_ne        timestamp(0);

-- The payables an instalment link ties to a note.
ALTER TABLE tulva_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
CREATE INDEX IF NOT EXISTS vencimentos_nota_nota ON tulva_mat.vencimentos_nota (sequencial_nota_entrada);

CREATE OR REPLACE VIEW tulva_fin.v_titulo_pagar AS
  SELECT t.* FROM tulva_fin.titulo_pagar t;

-- A purchase order's supplier and the purchase process whose quotation chose it.
ALTER TABLE tulva_mat.ordem_compra
  ADD COLUMN IF NOT EXISTS codigo_fornecedor          numeric,
  ADD COLUMN IF NOT EXISTS sequencial_processo_compra numeric;

CREATE OR REPLACE VIEW tulva_mat.v_ordem_compra_entregue AS
  SELECT e.sequencial_nota_entrada, e.ano_ordem_compra, e.numero_ordem_compra, o.sequencial_alcada, o.tipo_alcada,
         o.codigo_fornecedor, o.sequencial_processo_compra
    FROM tulva_mat.ordem_compra_entregue e
    LEFT JOIN tulva_mat.ordem_compra o
           ON o.ano_ordem_compra = e.ano_ordem_compra AND o.numero_ordem_compra = e.numero_ordem_compra;

-- A note's tax lines: the automatic ones (ORIGEM "A") and those typed; tax treatment 1 is the
-- "other taxes" of the window.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_tributacao_entrada START WITH 100000000;
ALTER TABLE tulva_mat.tributacao_entrada
  ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric DEFAULT nextval('tulva_mat.sq_tributacao_entrada'),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao        numeric DEFAULT 1,
  ADD COLUMN IF NOT EXISTS origem                        varchar(1),
  ADD COLUMN IF NOT EXISTS retencao_fonte                numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_cumulativa       numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_aliquota_imp_retencao    varchar(1),
  ADD COLUMN IF NOT EXISTS observacoes                   varchar(400),
  ADD COLUMN IF NOT EXISTS reducao_base_icms             numeric(7,2),
  ADD COLUMN IF NOT EXISTS imposto_calculado             numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_tributacao_base            numeric,
  ADD COLUMN IF NOT EXISTS aliquota_icms_corresp         numeric(7,2);
-- Their view, V_TRIBUTACAO_ENTRADA, is defined with the other taxes' columns (305_outra_tributacao_entrada.sql).

-- The notes whose freight a freight note distributes.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_frete_nota_entrada;
CREATE TABLE IF NOT EXISTS tulva_mat.frete_nota_entrada (
  sequencial_frete_nota_entrada numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_frete_nota_entrada'),
  sequencial_nota_frete         numeric NOT NULL,
  sequencial_nota_entrada       numeric NOT NULL,
  valor_frete                   numeric(15,2)
);
CREATE INDEX IF NOT EXISTS frete_nota_entrada_frete ON tulva_mat.frete_nota_entrada (sequencial_nota_frete);

-- The note's financial distribution: by commitment, cost object or ledger account; ORIGEM "A"
-- for the rows the system made.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_entrada_custo;
CREATE TABLE IF NOT EXISTS tulva_mat.nota_entrada_custo (
  id_nota_entrada_custo   numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_nota_entrada_custo'),
  sequencial_nota_entrada numeric NOT NULL,
  codigo_empenho          numeric,
  codigo_objeto_custo     numeric,
  codigo_conta_contabil   numeric,
  valor                   numeric(15,2),
  origem                  varchar(1)
);
CREATE INDEX IF NOT EXISTS nota_entrada_custo_nota ON tulva_mat.nota_entrada_custo (sequencial_nota_entrada);

ALTER TABLE tulva_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_bem varchar(30),
  ADD COLUMN IF NOT EXISTS descricao  varchar(200);
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_historico_nota_equipamento;
CREATE TABLE IF NOT EXISTS tulva_mat.historico_nota_equipamento (
  id_historico_nota_equipamento numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_historico_nota_equipamento'),
  sequencial_nota_entrada       numeric NOT NULL,
  id_bem                        numeric,
  observacao                    varchar(400)
);

-- The export invoices whose expenses the note carries.
CREATE TABLE IF NOT EXISTS tulva_mat.nota_entrada_invoice (
  id_nota_entrada_invoice numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL,
  id_invoice              numeric,
  valor                   numeric(15,2)
);

-- Files attached to the note (TIPO "N") or to one of its payables (TIPO "T"); ARQUIVO the file's
-- bytes, written by a statement of its own after the row.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_entrada_anexos;
CREATE TABLE IF NOT EXISTS tulva_mat.nota_entrada_anexos (
  id_nota_entrada_anexos  numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_nota_entrada_anexos'),
  sequencial_nota_entrada numeric,
  sequencial_titulo_pagar numeric,
  descricao               varchar(200),
  nome_arquivo            varchar(255),
  arquivo                 bytea
);

CREATE TABLE IF NOT EXISTS tulva_mat.nota_entrada_ordem_compra_gado (
  id_nota_entrada_ord_comp_gado numeric PRIMARY KEY,
  sequencial_nota_entrada       numeric NOT NULL,
  id_ordem_compra_gado          numeric,
  valor_total                   numeric(15,2)
);

-- A note's divergences against its purchase orders and its physical reception.
CREATE TABLE IF NOT EXISTS tulva_mat.nota_entrada_divergencia (
  id_nota_entrada_divergencia numeric PRIMARY KEY,
  sequencial_nota_entrada     numeric NOT NULL,
  ocorrencia                  varchar(400),
  valor_a                     numeric(15,4),
  valor_b                     numeric(15,4),
  tipo                        varchar(2)
);

-- The components an item of a composed product brought in (what the reclassification webhook
-- reports), each with the stock movement its entry made (TULVA_MAT.CONTA_CORRENTE_ESTOQUE).
CREATE TABLE IF NOT EXISTS tulva_mat.item_entrada_composto (
  id_item_entrada_composto numeric PRIMARY KEY,
  sequencial_item_entrada  numeric NOT NULL,
  codigo_material          numeric NOT NULL,
  quantidade               numeric(15,4)
);
ALTER TABLE tulva_mat.item_entrada_composto ADD COLUMN IF NOT EXISTS sequencial_estoque numeric;

-- A company's material settings: the electricity bills' default connection type and voltage group.
CREATE TABLE IF NOT EXISTS tulva_mat.parametro_materiais (
  codigo_empresa      numeric PRIMARY KEY,
  codigo_tipo_ligacao varchar(2),
  codigo_grupo_tensao varchar(2)
);

-- The approval workflows by base table (1: the entry notes' divergences).
CREATE TABLE IF NOT EXISTS tulva_ger.grupo_workflow (
  id_grupo_workflow numeric PRIMARY KEY,
  id_tabela_base    numeric NOT NULL,
  ativo             numeric(1)
);

-- The items' ICMS and IPI exempt and other values, and their PIS/COFINS credit bases and values
-- by origin (MI home market, NT not taxed, EX export), as the fiscal books read them.
CREATE OR REPLACE VIEW tulva_fis.v_nota_entrada_icms AS
  SELECT i.sequencial_item_entrada, i.sequencial_nota_entrada,
         CASE WHEN i.situacao_tributaria_icms IN ('40', '41') THEN i.valor_total ELSE 0 END AS valor_isento_icms,
         CASE WHEN i.situacao_tributaria_icms IN ('50', '51', '90') THEN i.valor_total ELSE 0 END AS valor_outras_icms,
         CASE WHEN i.situacao_tributaria_ipi IN ('02', '03', '52', '53') THEN i.valor_total ELSE 0 END AS valor_isento_ipi,
         CASE WHEN i.situacao_tributaria_ipi IN ('49', '99') THEN i.valor_total ELSE 0 END AS valor_outras_ipi
    FROM tulva_mat.item_entrada i;
CREATE OR REPLACE VIEW tulva_fis.v_nota_entrada_pis_cofins AS
  SELECT i.sequencial_item_entrada, i.sequencial_nota_entrada,
         CASE WHEN i.codigo_base_credito IS NULL OR i.codigo_base_credito <> '13' THEN i.base_calculo_pis ELSE 0 END AS base_pis_mi,
         CASE WHEN i.codigo_base_credito IS NULL OR i.codigo_base_credito <> '13' THEN i.valor_pis_nfe ELSE 0 END AS valor_pis_mi,
         0::numeric AS base_pis_nt, 0::numeric AS valor_pis_nt, 0::numeric AS base_pis_ex, 0::numeric AS valor_pis_ex,
         CASE WHEN i.codigo_base_credito IS NULL OR i.codigo_base_credito <> '13' THEN i.base_calculo_cofins ELSE 0 END AS base_cofins_mi,
         CASE WHEN i.codigo_base_credito IS NULL OR i.codigo_base_credito <> '13' THEN i.valor_cofins_nfe ELSE 0 END AS valor_cofins_mi,
         0::numeric AS base_cofins_nt, 0::numeric AS valor_cofins_nt, 0::numeric AS base_cofins_ex, 0::numeric AS valor_cofins_ex
    FROM tulva_mat.item_entrada i;

-- The documents a note refers to, one row each: its own key, the kind of the row (TIPO: "E" entry
-- note, "S" outgoing note, "P" producer note typed by hand, "C" CT-e, "I" inconsistency), the
-- related entry note (NOTA_ENTRADA_RELACIONADA) or outgoing note (NOTA_SAIDA_RELACIONADA),
-- what was typed of a document the database does not hold, and the share of the note's value the
-- manual split gives it.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_entrada_documentos;
ALTER TABLE tulva_mat.nota_entrada_documentos
  ADD COLUMN IF NOT EXISTS id_nota_entrada_documentos  numeric DEFAULT nextval('tulva_mat.sq_nota_entrada_documentos'),
  ADD COLUMN IF NOT EXISTS tipo                        varchar(1),
  ADD COLUMN IF NOT EXISTS nota_entrada_relacionada    numeric,
  ADD COLUMN IF NOT EXISTS especie                     varchar(5),
  ADD COLUMN IF NOT EXISTS serie                       varchar(5),
  ADD COLUMN IF NOT EXISTS numero_documento            numeric,
  ADD COLUMN IF NOT EXISTS data_emissao                timestamp(0),
  ADD COLUMN IF NOT EXISTS chave_acesso                varchar(44),
  ADD COLUMN IF NOT EXISTS cpf_cnpj_produtor           varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_produtor          varchar(20),
  ADD COLUMN IF NOT EXISTS valor_documento             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_rateio                numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_cte                      numeric;
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_nota ON tulva_mat.nota_entrada_documentos (sequencial_nota_entrada);

-- A return bulletin as the entry note that receives it shows it: when it was made, whether the
-- goods went through the physical reception, the outgoing note it returns (for the return
-- options "C" and "N", where no order leads to it) and whether it returns the note whole.
ALTER TABLE tulva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS data_boletim          timestamp(0),
  ADD COLUMN IF NOT EXISTS recepcao_fisica       numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric,
  ADD COLUMN IF NOT EXISTS devolucao_integral    numeric(1);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_nota ON tulva_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);

-- The fuelling orders of a CT-e trip by their own number, and the day the trip was issued.
ALTER TABLE tulva_fis.cte_viagem_abastecimento ADD COLUMN IF NOT EXISTS codigo_ordem_abastecimento numeric;
ALTER TABLE tulva_fis.cte_viagem ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
CREATE INDEX IF NOT EXISTS cte_viagem_abastecimento_nota ON tulva_fis.cte_viagem_abastecimento (sequencial_nota_entrada);

-- The conference of a note: its divergences' state and kind, the purchasing occurrences that
-- resolve them (an occurrence "P" pending, "A" awaiting approval, "R" resolved; each of its items
-- "P" pending, "N" awaiting approval, "A" approved, "R" reproved, of kind "NO" note against order
-- or "NF" note against the physical reception), and the settlement requests of the approval
-- workflow ("P" pending; "A", "R" and "V" set by the approvers).
ALTER TABLE tulva_mat.nota_entrada_divergencia
  ADD COLUMN IF NOT EXISTS situacao         varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_divergencia varchar(2);
CREATE INDEX IF NOT EXISTS nota_entrada_divergencia_nota ON tulva_mat.nota_entrada_divergencia (sequencial_nota_entrada);
CREATE TABLE IF NOT EXISTS tulva_mat.ocorrencias_compras (
  id_ocorrencias_compras  numeric PRIMARY KEY,
  descricao               varchar(200),
  necessita_justificativa numeric(1),
  necessita_aprovacao     numeric(1),
  operacao                varchar(1)
);
CREATE TABLE IF NOT EXISTS tulva_mat.nota_entrada_ocorrencia (
  id_nota_entrada_ocorrencia numeric PRIMARY KEY,
  sequencial_nota_entrada    numeric NOT NULL,
  situacao                   varchar(1)
);
CREATE TABLE IF NOT EXISTS tulva_mat.nota_entrada_ocorr_item (
  id_nota_entrada_ocorr_item  numeric PRIMARY KEY,
  id_nota_entrada_ocorrencia  numeric NOT NULL REFERENCES tulva_mat.nota_entrada_ocorrencia,
  id_nota_entrada_divergencia numeric NOT NULL,
  id_ocorrencias_compras      numeric,
  tipo_divergencia            varchar(2),
  situacao                    varchar(1),
  justificativa               varchar(400),
  usuario_criacao             varchar(30),
  data_criacao                timestamp(0),
  usuario_aprovacao           varchar(30),
  data_aprovacao              timestamp(0)
);
CREATE INDEX IF NOT EXISTS nota_entrada_ocorr_item_divergencia ON tulva_mat.nota_entrada_ocorr_item (id_nota_entrada_divergencia);
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_aprovacao_diverg_workflow;
CREATE TABLE IF NOT EXISTS tulva_mat.aprovacao_divergencia_workflow (
  id_aprovacao_diverg_workflow numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_aprovacao_diverg_workflow'),
  sequencial_nota_entrada      numeric NOT NULL,
  data                         timestamp(0),
  usuario                      varchar(30),
  situacao                     varchar(1),
  justificativa                varchar(250)
);
CREATE INDEX IF NOT EXISTS aprovacao_divergencia_workflow_nota ON tulva_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada);

-- The physical reception of an entry note's goods, found by the note's number and series, with
-- the materials it received; the material's stock unit; the weight loss the company tolerates.
ALTER TABLE tulva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS serie        varchar(5);
CREATE TABLE IF NOT EXISTS tulva_ven.item_recepcao_material (
  id_item_recepcao_material numeric PRIMARY KEY,
  id_recepcao_produto       numeric NOT NULL REFERENCES tulva_ven.recepcao_produto,
  codigo_material           numeric NOT NULL,
  quantidade                numeric(15,4),
  peso                      numeric(15,4)
);
ALTER TABLE tulva_mat.material ADD COLUMN IF NOT EXISTS unidade_estoque varchar(6);
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS limite_quebra_peso numeric(7,2);

-- TULVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA: one row per material of the note, its quantity
-- (and, for materials kept in KG, its weight) against what the physical reception of the note's
-- number and series received, with the company's tolerance. The re-invoicing, return, complement
-- and stock-adjustment measures are the reception console's; they read 0 here.
CREATE OR REPLACE FUNCTION tulva_mat_pkg_nota_entrada.ppl_divergencia_nota(p_sequencial_nota_entrada numeric)
RETURNS TABLE (codigo_material numeric, descricao_material varchar, unidade varchar,
               peso_nota numeric, qtde_nota numeric, peso_recepcao numeric, qtde_recepcao numeric,
               peso_refaturamento numeric, qtde_refaturamento numeric, peso_nf_devolucao numeric, qtde_nf_devolucao numeric,
               peso_nf_complemento numeric, qtde_nf_complemento numeric, ajuste_entrada numeric, ajuste_saida numeric,
               ajuste_entrada_pc numeric, ajuste_saida_pc numeric, peso_saida numeric, quantidade_saida numeric,
               diferenca_peso numeric, diferenca_qtde numeric, tolerancia numeric, como_resolver varchar)
LANGUAGE sql STABLE AS $$
  WITH nota AS (
    SELECT n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie
      FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada),
  itens AS (
    SELECT i.codigo_material, sum(i.quantidade) AS quantidade
      FROM tulva_mat.item_entrada i JOIN nota ON nota.sequencial_nota_entrada = i.sequencial_nota_entrada
     GROUP BY i.codigo_material),
  recebido AS (
    SELECT r.codigo_material, sum(r.quantidade) AS quantidade, sum(r.peso) AS peso
      FROM tulva_ven.item_recepcao_material r
      JOIN tulva_ven.recepcao_produto p ON p.id_recepcao_produto = r.id_recepcao_produto
      JOIN nota ON p.codigo_empresa = nota.codigo_empresa AND p.nota_entrada = nota.nota_entrada AND p.serie = nota.serie
     GROUP BY r.codigo_material)
  SELECT i.codigo_material, m.nome, m.unidade_estoque,
         CASE WHEN m.unidade_estoque = 'KG' THEN i.quantidade ELSE 0 END, i.quantidade,
         CASE WHEN m.unidade_estoque = 'KG' THEN COALESCE(r.peso, 0) ELSE 0 END, COALESCE(r.quantidade, 0),
         0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
         CASE WHEN m.unidade_estoque = 'KG' THEN COALESCE(r.peso, 0) ELSE 0 END, COALESCE(r.quantidade, 0),
         CASE WHEN m.unidade_estoque = 'KG' THEN i.quantidade - COALESCE(r.peso, 0) ELSE 0 END,
         i.quantidade - COALESCE(r.quantidade, 0),
         (SELECT pa.limite_quebra_peso FROM tulva_ven.parametros pa JOIN nota ON pa.codigo_empresa = nota.codigo_empresa),
         NULL::varchar
    FROM itens i
    LEFT JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
    LEFT JOIN recebido r ON r.codigo_material = i.codigo_material
$$;

-- The look-ups of the detail window's header and titles: the company's minimum days to a
-- payable's due date and its approval rules at closing; the freight type and transport modality
-- a category fixes; a document model's default species and series and the number format of its
-- series; the purchase-order items with what they cost and what was received of them.
ALTER TABLE tulva_fin.parametros
  ADD COLUMN IF NOT EXISTS dias_minimo_vencimento        numeric,
  ADD COLUMN IF NOT EXISTS aprova_titulo_fechamento_nota numeric(1),
  ADD COLUMN IF NOT EXISTS permite_aprovacao_criador     numeric(1);
ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS tipo_frete               varchar(1),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte numeric;
ALTER TABLE tulva_fis.modelo_documento_efd
  ADD COLUMN IF NOT EXISTS especie_padrao varchar(5),
  ADD COLUMN IF NOT EXISTS serie_padrao   varchar(5),
  ADD COLUMN IF NOT EXISTS formato_serie  varchar(10);
ALTER TABLE tulva_mat.item_compra
  ADD COLUMN IF NOT EXISTS id_item_compra      numeric,
  ADD COLUMN IF NOT EXISTS quantidade          numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_recebida numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidade             varchar(6),
  ADD COLUMN IF NOT EXISTS valor_unitario      numeric(15,4),
  ADD COLUMN IF NOT EXISTS frete               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi           numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_valor      numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo_valor     numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total         numeric(15,2);

-- Whether a company has the detail window consult a typed NF-e key at SEFAZ.
ALTER TABLE tulva_mat.nota_entrada_parametros ADD COLUMN IF NOT EXISTS consulta_chave_acesso_sefaz numeric(1);

-- The seller the payment protocol names beside a supplier's bank data.
ALTER TABLE tulva_mat.fornecedor ADD COLUMN IF NOT EXISTS nome_vendedor varchar(100);

-- The users of a company who may release a note's divergences (USUARIO in upper case), and what a
-- sales order of an export invoice is.
CREATE TABLE IF NOT EXISTS tulva_mat.parametro_materiais_usuario_cp (
  codigo_empresa numeric NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
ALTER TABLE tulva_ven.ordem_venda ADD COLUMN IF NOT EXISTS descricao varchar(200);

-- The contractual discount rate of a sales-order item (a return's titles give it back).
ALTER TABLE tulva_ven.item_pedido ADD COLUMN IF NOT EXISTS desconto_contratual numeric(7,4);

-- The payable species a company's entry notes make by default, how an order item is shipped ("L"
-- loose), and the batches of an entry item whose labels were printed.
ALTER TABLE tulva_mat.parametro_materiais ADD COLUMN IF NOT EXISTS sequencial_especie_default numeric;
ALTER TABLE tulva_ven.item_pedido ADD COLUMN IF NOT EXISTS modo_embarque varchar(1);
CREATE TABLE IF NOT EXISTS tulva_mat.lote_validade (
  id_lote_validade        numeric PRIMARY KEY,
  sequencial_item_entrada numeric NOT NULL,
  lote                    varchar(30),
  data_validade           timestamp(0),
  quantidade              numeric(15,4),
  etiqueta_impressa       numeric(1)
);
CREATE INDEX IF NOT EXISTS lote_validade_item ON tulva_mat.lote_validade (sequencial_item_entrada);

-- An item's distribution lines: an amount of the item (by note, material and stock room) to a
-- commitment and, optionally, a cost object. The item distribution's work adds its other columns.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_objeto_custo_item_entrada;
CREATE TABLE IF NOT EXISTS tulva_mat.objeto_custo_item_entrada (
  id_objeto_custo_item_entrada numeric PRIMARY KEY DEFAULT nextval('tulva_mat.sq_objeto_custo_item_entrada'),
  sequencial_nota_entrada      numeric NOT NULL,
  codigo_material              numeric NOT NULL,
  codigo_almoxarifado          numeric,
  codigo_empenho               numeric,
  codigo_objeto_custo          numeric,
  valor                        numeric(15,2)
);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_nota ON tulva_mat.objeto_custo_item_entrada (sequencial_nota_entrada);

-- A carrier's freight instalment rule: the instalments (number, share of the total in percent,
-- days after the document's emission) of each rule, and the rule and approval criterion of the
-- carrier; the configuration's switch for the freight financial closing.
CREATE TABLE IF NOT EXISTS tulva_ven.transp_parametros_parcelas (
  id_transp_parametros_regras numeric NOT NULL,
  numero                      numeric NOT NULL,
  percentual                  numeric(7,4),
  dias_vencimento             numeric,
  PRIMARY KEY (id_transp_parametros_regras, numero)
);
ALTER TABLE tulva_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_transp_parametros_regras numeric,
  ADD COLUMN IF NOT EXISTS criterio_aprovacao_parcelas varchar(1);
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS utiliza_fechamento_fin_frete numeric(1);

-- The romaneio an outgoing note related to an entry note came by.
ALTER TABLE tulva_mat.nota_entrada_documentos ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric;

-- TULVA_MAT.CALCULA_VALOR_UNITARIO: the cost of a material's items in a note with their share of
-- the given note discount taken off (the discount spread by the items' goods value over the given
-- products total, rounded to cents per item; no share when that total is 0). The database's own
-- routine also weighs the item's taxes and credits; this stand-in gives the discount's part.
CREATE OR REPLACE FUNCTION tulva_mat.calcula_valor_unitario(p_sequencial_nota_entrada numeric, p_codigo_material numeric,
                                                            p_desconto_nota numeric, p_total_produtos numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT sum(COALESCE(i.valor_mercadoria, 0)
             - CASE WHEN COALESCE(p_total_produtos, 0) = 0 THEN 0
                    ELSE round(COALESCE(p_desconto_nota, 0) * COALESCE(i.valor_mercadoria, 0) / p_total_produtos, 2) END)
    FROM tulva_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material
$$;

-- TULVA_MAT.PKG_TRIBUTACAO_ENTRADA.EXCLUI_TRIBUTACAO: the note's tax lines of a CFOP and tax type
-- taken away (the taxes tab's delete command).
CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_tributacao_entrada;
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_tributacao_entrada.exclui_tributacao(
    p_sequencial_nota_entrada numeric, p_codigo_natureza_operacao numeric, p_codigo_tipo_imposto numeric)
LANGUAGE sql AS $$
  DELETE FROM tulva_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND t.codigo_natureza_operacao = p_codigo_natureza_operacao
     AND t.codigo_tipo_imposto = p_codigo_tipo_imposto
$$;

-- TULVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO: the note's automatic tax lines (ORIGEM "A")
-- of one CFOP made again from its items of that CFOP, one line a tax type and rate: 1 ICMS, 2 IPI,
-- 3 PIS, 4 COFINS, 11 ISS, with the items' bases and values summed (tax treatment 1). A type
-- whose base and value are both 0 gives no line; the lines typed by hand and those of other CFOPs
-- stay.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_tributacao_entrada.gera_tributacao(
    p_sequencial_nota_entrada numeric, p_codigo_natureza_operacao numeric)
LANGUAGE sql AS $$
  DELETE FROM tulva_mat.tributacao_entrada t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND t.codigo_natureza_operacao = p_codigo_natureza_operacao
     AND COALESCE(t.origem, 'A') = 'A';
  INSERT INTO tulva_mat.tributacao_entrada
         (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado,
          codigo_tipo_tributacao, origem)
  SELECT p_sequencial_nota_entrada, x.tipo, p_codigo_natureza_operacao, sum(x.base), x.aliquota, sum(x.valor), 1, 'A'
    FROM tulva_mat.item_entrada i
   CROSS JOIN LATERAL (VALUES (1, COALESCE(i.base_calculo_icms, 0), COALESCE(i.icms, 0), COALESCE(i.valor_icms_nfe, 0)),
                              (2, COALESCE(i.base_calculo_ipi, 0), COALESCE(i.ipi, 0), COALESCE(i.valor_ipi_nfe, 0)),
                              (3, COALESCE(i.base_calculo_pis, 0), COALESCE(i.aliquota_pis, 0), COALESCE(i.valor_pis_nfe, 0)),
                              (4, COALESCE(i.base_calculo_cofins, 0), COALESCE(i.aliquota_cofins, 0), COALESCE(i.valor_cofins_nfe, 0)),
                              (11, COALESCE(i.base_calculo_iss, 0), COALESCE(i.aliquota_iss, 0), COALESCE(i.valor_iss, 0)))
                       AS x(tipo, base, aliquota, valor)
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND i.codigo_natureza_operacao = p_codigo_natureza_operacao
   GROUP BY x.tipo, x.aliquota
  HAVING sum(x.base) <> 0 OR sum(x.valor) <> 0;
$$;

-- TULVA_MAT.PKG_NOTA_ENTRADA.CALCULOICMS: the ICMS of each item of the note computed again from
-- its values: the base is the goods value (the item's total without one) with its accessory
-- expenses and freight, less its discount, with the IPI when the item adds it to the ICMS base,
-- reduced by the item's reduction percentage, in cents; the value is the base at the item's rate,
-- in cents. An item without a rate has neither. Items whose taxes were changed by hand keep them.
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_nota_entrada.calculoicms(p_sequencial_nota_entrada numeric)
LANGUAGE sql AS $$
  UPDATE tulva_mat.item_entrada i
     SET base_calculo_icms = b.base, valor_icms_nfe = round(b.base * COALESCE(i.icms, 0) / 100, 2)
    FROM (SELECT x.sequencial_item_entrada,
                 CASE WHEN COALESCE(x.icms, 0) = 0 THEN 0
                      ELSE round((COALESCE(x.valor_mercadoria, x.valor_total, 0) + COALESCE(x.despesas_acessorias, 0)
                                  + COALESCE(x.valor_frete, 0) - COALESCE(x.valor_desconto, 0)
                                  + CASE WHEN COALESCE(x.destaca_ipi_base_calculo_icms, 0) = 1 THEN COALESCE(x.valor_ipi_nfe, 0)
                                         ELSE 0 END)
                                 * (1 - COALESCE(x.reducao_icms, 0) / 100), 2) END AS base
            FROM tulva_mat.item_entrada x
           WHERE x.sequencial_nota_entrada = p_sequencial_nota_entrada) b
   WHERE i.sequencial_item_entrada = b.sequencial_item_entrada
     AND COALESCE(i.tributacao_alterada_manual, 0) = 0;
$$;

-- TULVA_FIN.COMPLEMENTO_TITULO: the number of the next payable of an entry note: the note's number,
-- with "-" and the complement number when the note has one, and, when the company numbers its
-- payables by instalment (P_COMPLEMENTO_TITULO 1), "/" and the instalment (the note's payables so
-- far plus one). A note that does not exist gives no number.
CREATE OR REPLACE FUNCTION tulva_fin.complemento_titulo(p_sequencial_nota_entrada numeric, p_complemento_titulo numeric,
                                                        p_numero_complemento text)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT n.nota_entrada::text
         || CASE WHEN COALESCE(trim(p_numero_complemento), '') IN ('', '0') THEN '' ELSE '-' || trim(p_numero_complemento) END
         || CASE WHEN COALESCE(p_complemento_titulo, 0) = 1
                 THEN '/' || (1 + (SELECT count(*) FROM tulva_fin.titulo_pagar t
                                    WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada))::text
                 ELSE '' END
    FROM tulva_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;

-- What the reception's detail per component reads: the weight of a product received, the
-- stock room a product was received into.
ALTER TABLE tulva_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS peso                numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric;

-- A return bulletin whose order was invoiced again instead of received back.
ALTER TABLE tulva_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS refaturamento numeric(1);

-- What came back in the lots of a return bulletin's order items, and the stock adjustments made
-- on an entry note (TIPO_AJUSTE "E" in, "S" out), as the reception's detail per component reads
-- them.
CREATE TABLE IF NOT EXISTS tulva_ven.item_lote_devolucao (
  id_item_lote_devolucao numeric PRIMARY KEY,
  id_lote_devolucao      numeric,
  sequencial_item_pedido numeric,
  sequencial_produto     numeric,
  quantidade             numeric(15,4),
  peso                   numeric(15,4)
);
CREATE INDEX IF NOT EXISTS item_lote_devolucao_item ON tulva_ven.item_lote_devolucao (sequencial_item_pedido);
CREATE TABLE IF NOT EXISTS tulva_mat.conta_corrente_estoque_ajuste (
  id_conta_corrente_estoque_ajuste numeric PRIMARY KEY,
  sequencial_nota_entrada          numeric,
  codigo_material                  numeric NOT NULL,
  tipo_ajuste                      varchar(1) NOT NULL,
  quantidade                       numeric(15,4)
);
CREATE INDEX IF NOT EXISTS conta_corrente_estoque_ajuste_nota ON tulva_mat.conta_corrente_estoque_ajuste (sequencial_nota_entrada);

-- The producer note of a cattle purchase a document row of kind "R" refers to.
ALTER TABLE tulva_mat.nota_entrada_documentos ADD COLUMN IF NOT EXISTS id_nota_fiscal_produtor numeric;
