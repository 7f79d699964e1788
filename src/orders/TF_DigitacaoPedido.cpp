// "Digitação Pedido Venda": the sales-order list, its order row and record events, its grid and its order actions.
#include "orders/TF_DigitacaoPedido.h"

#include "orders/ColunaLeitura.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/RegrasCredito.h"
#include "orders/ValidacaoPedido.h"
#include "orders/TF_DigitacaoPedidoCancelamento.h"
#include "orders/TF_DigitacaoPedidoConsultaSaldo.h"
#include "orders/TF_DigitacaoPedidoMover.h"
#include "orders/RomaneioPedidos.h"
#include "orders/VisibilidadePedidos.h"
#include "orders/printing/TF_DigitacaoPedidoParametroRelatorio.h"
#include "frame/TF_Login_Confirmacao.h"
#include "platform/Dialogs.h"
#include "platform/Uncaught.h"
#include "frame/CategoriaPedido.h"
#include "frame/Recusa.h"
#include "frame/Sessao.h"

#include "fiscal_docs/lookups/TF_SEFAZ.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Controles.h"
#include "frame/ExportaGrid.h"
#include "frame/LogAuditoria.h"
#include "frame/NumeracaoPedido.h"
#include "frame/Preferencias.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/DatabaseError.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/JitOff.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::orders {

using namespace Qt::StringLiterals;
using frame::TrechoSQL;

// Set by the constructor to the list created last. Being a QPointer it turns null by itself when
// that window is destroyed, so code that reaches the list through it must test it first.
QPointer<TF_DigitacaoPedido> F_DigitacaoPedido;
// Static, so one value is shared by every instance of the list. MainTableAfterInsert puts it back
// to 0 for each new order; without that, the value left by the order typed before would still be
// there.
double TF_DigitacaoPedido::IndiceDolarAtual = 0;
bool TF_DigitacaoPedido::SomenteVisualizacao = false;

namespace {

// The order list (program 0263). The orders of the company the user may see are read once
// (`pedidos`, with the markers of the search); their items, notes, distribution, re-invoicing
// and occurrence rows are grouped once over those orders; the look-up names are joined; the
// situation columns follow the list's rules (db/40_tulva_ven/300); the outer level filters by
// the price release and the markers over the rows, and adds the window's totals.
//
// Visibility, in one condition of the two ways an order is typed: an order without a sales team
// ("PEDIDOS DE ACORDO COM O FILTRO POR REGIAO DE VENDA") to a user who sees every order, or
// whose regions hold its region; and, to a user who sees only his own, one he typed or whose
// agent is his entity. An order of a sales team ("PEDIDOS DE ACORDO COM O FILTRO POR EQUIPE DE
// VENDA") to the team's users: all of the team's to one who sees the team's orders, else those
// he typed. Export orders (with a container) only for a consultation.
const char* const kSqlPedidos = R"(
WITH p AS NOT MATERIALIZED (
  SELECT CAST(:CODIGO_EMPRESA AS numeric) AS p_empresa, CAST(:CONSULTA AS numeric) AS p_consulta,
         CAST(:SOMENTE_AGUARDANDO_LIBERACAO AS numeric) AS p_somente_aguardando,
         CAST(:REGIAO_VENDA AS numeric) AS p_regiao, CAST(:CODIGO_EQUIPE_VENDA AS numeric) AS p_equipe,
         tulva.usuario_banco() AS p_usuario),
/*USUARIO_PEDIDOS*/,
pedidos AS MATERIALIZED (
  SELECT PEDIDO.sequencial_pedido, PEDIDO.numero_pedido, PEDIDO.codigo_empresa, PEDIDO.data_emissao, PEDIDO.data_embarque,
         PEDIDO.data_entrega, PEDIDO.data_faturamento, PEDIDO.data_chegada, PEDIDO.data_criacao, PEDIDO.data_cancelamento,
         PEDIDO.usuario_cancelamento, PEDIDO.codigo_cliente, PEDIDO.codigo_representante, PEDIDO.sequencial_regiao_venda,
         PEDIDO.sequencial_categoria_pedido, PEDIDO.sequencial_tabela_preco, PEDIDO.sequencial_condicao_pagamento,
         PEDIDO.id_especie_cobranca, PEDIDO.id_secao_comercial, PEDIDO.id_equipe_venda, PEDIDO.sequencial_local_entrega,
         PEDIDO.pedido_cliente, PEDIDO.sequencial_porto, PEDIDO.codigo_cliente_remessa, PEDIDO.codigo_modalidade_frete,
         PEDIDO.cobrar_frete_venda, PEDIDO.valor_frete, PEDIDO.nota_devolucao, PEDIDO.desc_entrada_dev, PEDIDO.nro_nota_dev,
         PEDIDO.fechado AS fechado_pedido, PEDIDO.situacao,
         PEDIDO.situacao_sintegra, PEDIDO.sequencial_pedido_origem, PEDIDO.sequencial_romaneio, PEDIDO.bloqueia_forma_expedicao,
         PEDIDO.pedido_plataforma, PEDIDO.distribuicao_rede, PEDIDO.reentrega, PEDIDO.condicao_desconto_valor,
         PEDIDO.condicao_desconto_acrescer, PEDIDO.quantidade_prevista, PEDIDO.desconto_promocional, PEDIDO.desconto_concedido,
         PEDIDO.desconto_duplicata, PEDIDO.desconto_especial, PEDIDO.usuario_digitacao, PEDIDO.forma_pedido, PEDIDO.mercado,
         PEDIDO.ordem_carregamento, PEDIDO.tipo_frete, PEDIDO.origem, PEDIDO.numero_reservado_nota, PEDIDO.serie_reservado_nota,
         PEDIDO.obs_cont, PEDIDO.comissao, PEDIDO.sequencial_cota, PEDIDO.sequencial_redespacho, PEDIDO.preferencia_faturamento,
         PEDIDO.codigo_natureza_operacao, PEDIDO.codigo_natureza_remessa, PEDIDO.percentual_faturamento,
         PEDIDO.percentual_recebimento, PEDIDO.cartao_situacao, PEDIDO.id_contrato,
         ROMANEIO.numero_lacre, ROMANEIO.expedido AS rom_expedido
    FROM p
    JOIN tulva_ven.pedido PEDIDO ON PEDIDO.codigo_empresa = p.p_empresa
    LEFT JOIN tulva_ven.romaneio ROMANEIO ON ROMANEIO.sequencial_romaneio = PEDIDO.sequencial_romaneio
    /*JUNCOES_VISIBILIDADE*/
    LEFT JOIN (SELECT DISTINCT k.sequencial_pedido FROM tulva_ven.container k) exp ON exp.sequencial_pedido = PEDIDO.sequencial_pedido
    LEFT JOIN tulva_ven.equipe_venda evp ON evp.id_equipe_venda = PEDIDO.id_equipe_venda
   WHERE PEDIDO.sequencial_pedido > 0
     AND (p.p_consulta = 1 OR exp.sequencial_pedido IS NULL)
     AND (p.p_regiao = 0 OR PEDIDO.sequencial_regiao_venda = p.p_regiao)
     AND (p.p_equipe = 0 OR evp.codigo_equipe_venda = p.p_equipe)
     /*FILTRO_DATA*/
     /*FILTRO_PEDIDO*/
     /*FILTRO_ROMANEIO*/
     /*VISIBILIDADE_PEDIDOS*/),
itens AS (
  SELECT i.sequencial_pedido,
         sum(tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida, coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida),
                                         i.quantidade, i.quantidade_peso, i.quantidade_expedido, i.peso_medio, pr.peso_liquido,
                                         i.valor_unitario)) AS valor_total,
         sum(tulva_ven.peso_item_pedido(i.expedido, i.tipo_unidade_medida, i.quantidade, i.quantidade_peso, i.peso_medio,
                                        pr.peso_liquido)) AS peso,
         count(*) AS quantia_itens,
         count(*) FILTER (WHERE i.expedido = 1) AS count_expedido,
         coalesce(sum(i.quantidade_peso), 0) AS quantidade_peso,
         coalesce(sum(i.quantidade_expedido), 0) AS quantidade_expedido,
         count(*) FILTER (WHERE i.modo_embarque = 'B') AS modo_embarque,
         sum(tulva_ven_pkg_item_preco.calcula_fator(i.quantidade, ip.fator)) AS quantidade_tabela
    FROM pedidos b
    JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = b.sequencial_pedido
    JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
    LEFT JOIN tulva_ven.item_preco ip ON ip.sequencial_tabela_preco = b.sequencial_tabela_preco
                                     AND ip.sequencial_produto = i.sequencial_produto
   GROUP BY i.sequencial_pedido),
notas AS (
  SELECT n.sequencial_pedido, count(*) AS nota_saida, max(n.nota_saida) AS numero_nota,
         (array_agg(n.situacao ORDER BY n.sequencial_nota_saida DESC))[1] AS situacao_nota
    FROM pedidos b JOIN tulva_mat.nota_saida n ON n.sequencial_pedido = b.sequencial_pedido
   GROUP BY n.sequencial_pedido),
distribuidos AS (
  SELECT DISTINCT d.sequencial_pedido FROM pedidos b JOIN tulva_ven.item_distribuicao_pedido d ON d.sequencial_pedido = b.sequencial_pedido),
refaturados AS (
  SELECT DISTINCT r.sequencial_pedido FROM pedidos b JOIN tulva_ven.boletim_pedido_refaturado r ON r.sequencial_pedido = b.sequencial_pedido),
especies AS (
  SELECT e.codigo_cliente, count(*) AS espcob_cliente
    FROM tulva_fin.especie_cobranca_cliente e
   WHERE e.codigo_cliente IN (SELECT b.codigo_cliente FROM pedidos b)
   GROUP BY e.codigo_cliente),
alteracoes AS (
  SELECT DISTINCT ON (o.sequencial_pedido) o.sequencial_pedido, o.usuario_ult_alt_pedido, o.data_ult_alteracao
    FROM pedidos b JOIN tulva_ven.ocorrencia_pedido o ON o.sequencial_pedido = b.sequencial_pedido
   ORDER BY o.sequencial_pedido, o.data_ult_alteracao DESC NULLS LAST, o.id_ocorrencia_pedido DESC)
SELECT /*PRG# 0263*/ x.*, x.valor_total AS valor_total_grid,
       sum(x.valor_total) OVER () AS valor_total_geral, sum(x.peso) OVER () AS total_peso,
       count(*) OVER () AS total_pedido, 1 AS qtd_pedidos
  FROM (
    SELECT y.*,
           tulva_ven.situacao_pedido_lista(y.fechado, y.situacao, y.quantia_itens, y.pedido_mix, y.valor_total, y.pedido_minimo,
                                           y.corte_automatico_pedido, y.espcob_cliente, y.situacao_sintegra, y.count_expedido,
                                           y.quantidade_expedido, y.quantidade_peso) AS situacao_ped,
           tulva_ven.condicao_pedido(y.situacao, y.nota_saida, y.v_pedido_plataforma, y.desconto_especial, y.sequencial_romaneio)
             AS condicao_pedido,
           tulva_ven.situacao_pedido_codigo(y.situacao, y.quantia_itens, y.valor_total, y.pedido_minimo) AS situacao_pedido
      FROM (
        SELECT 0 AS seleciona, b.*, coalesce(b.fechado_pedido, 0) AS fechado,
               b.data_criacao AS criacao,
               CAST(b.data_emissao AS date) AS data, CAST(b.data_emissao AS date) AS data_final,
               coalesce(it.valor_total, 0) AS valor_total, coalesce(it.peso, 0) AS peso,
               coalesce(it.quantia_itens, 0) AS quantia_itens, coalesce(it.count_expedido, 0) AS count_expedido,
               coalesce(it.quantidade_peso, 0) AS quantidade_peso, coalesce(it.quantidade_expedido, 0) AS quantidade_expedido,
               coalesce(it.modo_embarque, 0) AS modo_embarque,
               coalesce(ns.nota_saida, 0) AS nota_saida, ns.numero_nota,
               CASE WHEN ns.sequencial_pedido IS NULL THEN NULL
                    WHEN ns.situacao_nota = 'G' THEN 'Gerada' WHEN ns.situacao_nota = 'I' THEN 'Autorizada'
                    WHEN ns.situacao_nota = 'C' THEN 'Cancelada' WHEN ns.situacao_nota = 'R' THEN 'Denegada'
                    ELSE 'Divergente' END AS situacao_nf,
               coalesce(ecr.pedido_minimo, 0) AS pedido_minimo,
               coalesce(esp.espcob_cliente, 0) AS espcob_cliente,
               coalesce(pa.corte_automatico_pedido, 0) AS corte_automatico_pedido,
               /*PEDIDO_MIX*/ AS pedido_mix,
               b.quantidade_prevista - coalesce(it.quantidade_tabela, 0) AS restante_mix_produto,
               CASE WHEN b.pedido_plataforma = 1 AND dis.sequencial_pedido IS NOT NULL THEN 1 ELSE 0 END AS v_pedido_plataforma,
               CASE WHEN p.p_somente_aguardando = 1 AND usu.permite_liberar_preco = 1
                    THEN tulva_ven_pkg_item_pedido.aguardando_liberacao_preco(
                           b.sequencial_pedido, b.sequencial_tabela_preco, b.codigo_empresa, b.codigo_cliente,
                           b.sequencial_condicao_pagamento, b.data_emissao, b.sequencial_regiao_venda, b.codigo_representante,
                           b.id_especie_cobranca, b.id_secao_comercial, b.quantidade_prevista)
                    ELSE 0 END AS qtde_aguardando_liberacao,
               CASE WHEN rf.sequencial_pedido IS NULL THEN 0 ELSE 1 END AS pedido_refaturado,
               cat.descricao AS descricao_categoria, cat.necessita_aprovacao AS catg_necessita_aprovacao,
               coalesce(cat.informar_qtde_aux_mov_estoque, 0) AS informar_qtde_aux_mov_estoque,
               coalesce(cat.utiliza_cota_estoque, 0) AS utiliza_cota_estoque, cat.modelo_impressao_pedido,
               c.codigo_entidade AS codigo_entidade_cliente, c.nome_fantasia AS nome_fantasia_cliente,
               left(nc.nome, 60) AS nome_cliente, c.cpf_cnpj AS cgc_cliente, c.uf,
               CASE WHEN c.tipo_pessoa = 'F' THEN 'Física' ELSE 'Jurídica' END AS tipo_pessoa,
               est.codigo_regiao_uf,
               coalesce(er.codigo_entidade, rep.id_entidade) AS codigo_entidade_representante,
               rep.nome_fantasia AS nome_fantasia_representante,
               rv.descricao AS regiao_venda, rv.sequencial_setor_venda,
               t.numero_tabela, t.tipo_preco, t.tipo_qtde_negociada, coalesce(t.variacao_unidade_vendida, 0) AS variacao_unidade_vendida,
               CASE WHEN cfg.codigo_pais_empresa = 5860 AND ind.descricao IS NOT NULL THEN t.descricao || ' - ' || ind.descricao
                    ELSE t.descricao END AS descricao_tabela_preco,
               cp.codigo_condicao_pagamento, cp.descricao AS descricao_condicao_pagamento,
               es.descricao AS descricao_especie_cobranca, es.tipo AS tipo_especie_cobranca,
               CASE WHEN es.valida_minimo_parcelas = 1
                    THEN to_char(es.valor_minimo_parcela, 'FM999G999G990D00') ELSE 'Não há' END AS descr_valor_min_parcela,
               CASE b.cartao_situacao WHEN 'P' THEN 'Aguardando Aprovação Financeira' WHEN 'A' THEN 'Financeiro Aprovado'
                                      WHEN 'R' THEN 'Financeiro Reprovado' WHEN 'C' THEN 'Aprovação Cancelado' END
                 AS descricao_cartao_situacao,
               CASE b.situacao_sintegra WHEN 'N' THEN 'Não foi possível consultar a situação do cliente na SEFAZ!'
                                        WHEN 'H' THEN 'HABILITADO' WHEN 'B' THEN 'NÃO HABILITADO - VENDA BLOQUEADA!'
                                        WHEN 'F' THEN 'HABILITADO PELO USUÁRIO' END AS descricao_situacao_sintegra,
               sec.descricao AS descricao_secao_comercial,
               ev.codigo_equipe_venda, ev.descricao AS descricao_equipe_venda,
               po.descricao AS descricao_porto,
               cr.razao_social AS razao_cliente_remessa,
               alt.usuario_ult_alt_pedido AS usuario_alteracao, alt.data_ult_alteracao AS data_alteracao
          FROM pedidos b
          CROSS JOIN p
          LEFT JOIN usu ON true
          CROSS JOIN (SELECT c.codigo_pais_empresa FROM tulva.config_tulva c LIMIT 1) cfg
          LEFT JOIN itens it ON it.sequencial_pedido = b.sequencial_pedido
          LEFT JOIN notas ns ON ns.sequencial_pedido = b.sequencial_pedido
          LEFT JOIN distribuidos dis ON dis.sequencial_pedido = b.sequencial_pedido
          LEFT JOIN refaturados rf ON rf.sequencial_pedido = b.sequencial_pedido
          LEFT JOIN alteracoes alt ON alt.sequencial_pedido = b.sequencial_pedido
          LEFT JOIN especies esp ON esp.codigo_cliente = b.codigo_cliente
          LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = b.codigo_empresa
          LEFT JOIN tulva_fin.especie_cobranca_repres ecr ON ecr.codigo_representante = b.codigo_representante
                                                         AND ecr.id_especie_cobranca = b.id_especie_cobranca
          LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = b.sequencial_categoria_pedido
          LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = b.codigo_cliente
          LEFT JOIN LATERAL tulva_fin_pkg_cliente.retorna_nome_cliente(b.codigo_cliente, b.codigo_empresa) nc(nome) ON true
          LEFT JOIN tulva_mat.estado est ON est.uf = c.uf
          LEFT JOIN tulva_fin.representante rep ON rep.codigo_representante = b.codigo_representante
          LEFT JOIN tulva_ven.entidade er ON er.id_entidade = rep.id_entidade
          LEFT JOIN tulva_ven.regiao_venda rv ON rv.sequencial_regiao_venda = b.sequencial_regiao_venda
          LEFT JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = b.sequencial_tabela_preco
          LEFT JOIN tulva_fin.indice ind ON ind.codigo_indice = t.codigo_indice
          LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = b.sequencial_condicao_pagamento
          LEFT JOIN tulva_fin.especie_cobranca es ON es.id_especie_cobranca = b.id_especie_cobranca
          LEFT JOIN tulva_ven.secao_comercial sec ON sec.id_secao_comercial = b.id_secao_comercial
          LEFT JOIN tulva_ven.equipe_venda ev ON ev.id_equipe_venda = b.id_equipe_venda
          LEFT JOIN tulva_ven.porto po ON po.sequencial_porto = b.sequencial_porto
          LEFT JOIN tulva_fin.cliente cr ON cr.codigo_cliente = b.codigo_cliente_remessa
      ) y
  ) x
  CROSS JOIN p
 WHERE ((p.p_somente_aguardando = 1 AND x.qtde_aguardando_liberacao > 0) OR p.p_somente_aguardando = 0)
   /*FILTRO*/
   /*FILTRO_SITUACAO*/
/* Clausula ORDER BY */
 ORDER BY x.numero_pedido DESC)";

// The order row written back: the columns of a new order, those an existing one changes. The
// payment condition's code is written beside its key from the same condition row.
const char* const kInserePedido = R"(
INSERT INTO tulva_ven.pedido
       (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido, codigo_cliente,
        sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_condicao_pagamento, codigo_representante, data_chegada,
        desconto_promocional, desconto_concedido, desconto_duplicata, desconto_especial, pedido_cliente, usuario_digitacao,
        forma_pedido, id_especie_cobranca, situacao, mercado, ordem_carregamento, sequencial_regiao_venda, data_cancelamento,
        data_entrega, tipo_frete, sequencial_local_entrega, id_secao_comercial, pedido_plataforma, id_equipe_venda, valor_frete,
        situacao_sintegra, sequencial_porto, codigo_cliente_remessa, origem, condicao_desconto_valor, condicao_desconto_acrescer,
        data_embarque, numero_reservado_nota, nota_devolucao, obs_cont, serie_reservado_nota, quantidade_prevista, fechado,
        distribuicao_rede, codigo_modalidade_frete, cobrar_frete_venda, reentrega, desc_entrada_dev, nro_nota_dev)
VALUES (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO, :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE,
        :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE, :DATA_CHEGADA,
        coalesce(:DESCONTO_PROMOCIONAL, 0), coalesce(:DESCONTO_CONCEDIDO, 0), coalesce(:DESCONTO_DUPLICATA, 0),
        coalesce(:DESCONTO_ESPECIAL, 0), coalesce(:PEDIDO_CLIENTE, 'S/N'), :USUARIO_DIGITACAO, :FORMA_PEDIDO,
        :ID_ESPECIE_COBRANCA, :SITUACAO, :MERCADO, :ORDEM_CARREGAMENTO, :SEQUENCIAL_REGIAO_VENDA, :DATA_CANCELAMENTO,
        :DATA_ENTREGA, :TIPO_FRETE, :SEQUENCIAL_LOCAL_ENTREGA, :ID_SECAO_COMERCIAL, :PEDIDO_PLATAFORMA, :ID_EQUIPE_VENDA,
        coalesce(:VALOR_FRETE, 0), :SITUACAO_SINTEGRA, :SEQUENCIAL_PORTO, :CODIGO_CLIENTE_REMESSA, :ORIGEM,
        :CONDICAO_DESCONTO_VALOR, :CONDICAO_DESCONTO_ACRESCER, :DATA_EMBARQUE, :NUMERO_RESERVADO_NOTA, :NOTA_DEVOLUCAO,
        :OBS_CONT, :SERIE_RESERVADO_NOTA, :QUANTIDADE_PREVISTA, :FECHADO, :DISTRIBUICAO_REDE, :CODIGO_MODALIDADE_FRETE,
        :COBRAR_FRETE_VENDA, coalesce(:REENTREGA, 0), :DESC_ENTRADA_DEV, :NRO_NOTA_DEV))";

// The order's number, company, situation, origin and closed flag are written by the insert but
// have no assignment here, so a change to those fields in the open record does not reach the table
// through this statement. The commission, quota, redispatch, invoicing preference and the two
// operation-nature columns are the reverse: set here, absent from the insert. A new editable
// column has to be added to both texts and to the list's query.
const char* const kAlteraPedido = R"(
UPDATE tulva_ven.pedido
   SET data_emissao = :DATA_EMISSAO, sequencial_categoria_pedido = :SEQUENCIAL_CATEGORIA_PEDIDO, codigo_cliente = :CODIGO_CLIENTE,
       sequencial_tabela_preco = :SEQUENCIAL_TABELA_PRECO, sequencial_condicao_pagamento = :SEQUENCIAL_CONDICAO_PAGAMENTO,
       codigo_condicao_pagamento = :CODIGO_CONDICAO_PAGAMENTO, codigo_representante = :CODIGO_REPRESENTANTE,
       data_chegada = :DATA_CHEGADA, comissao = coalesce(:COMISSAO, 0),
       desconto_promocional = coalesce(:DESCONTO_PROMOCIONAL, 0), desconto_concedido = coalesce(:DESCONTO_CONCEDIDO, 0),
       desconto_duplicata = coalesce(:DESCONTO_DUPLICATA, 0), desconto_especial = coalesce(:DESCONTO_ESPECIAL, 0),
       pedido_cliente = coalesce(:PEDIDO_CLIENTE, 'S/N'), mercado = coalesce(:MERCADO, 'I'),
       pedido_plataforma = coalesce(:PEDIDO_PLATAFORMA, 0), sequencial_cota = :SEQUENCIAL_COTA,
       sequencial_redespacho = :SEQUENCIAL_REDESPACHO, preferencia_faturamento = :PREFERENCIA_FATURAMENTO,
       valor_frete = :VALOR_FRETE, codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO,
       codigo_natureza_remessa = :CODIGO_NATUREZA_REMESSA, usuario_digitacao = :USUARIO_DIGITACAO, forma_pedido = :FORMA_PEDIDO,
       id_especie_cobranca = :ID_ESPECIE_COBRANCA, sequencial_regiao_venda = :SEQUENCIAL_REGIAO_VENDA,
       data_cancelamento = :DATA_CANCELAMENTO, data_entrega = :DATA_ENTREGA, tipo_frete = :TIPO_FRETE,
       sequencial_local_entrega = :SEQUENCIAL_LOCAL_ENTREGA, id_secao_comercial = :ID_SECAO_COMERCIAL,
       ordem_carregamento = :ORDEM_CARREGAMENTO, id_equipe_venda = :ID_EQUIPE_VENDA, situacao_sintegra = :SITUACAO_SINTEGRA,
       sequencial_porto = :SEQUENCIAL_PORTO, codigo_cliente_remessa = :CODIGO_CLIENTE_REMESSA,
       condicao_desconto_valor = :CONDICAO_DESCONTO_VALOR, condicao_desconto_acrescer = :CONDICAO_DESCONTO_ACRESCER,
       data_embarque = :DATA_EMBARQUE, serie_reservado_nota = :SERIE_RESERVADO_NOTA, nota_devolucao = :NOTA_DEVOLUCAO,
       obs_cont = :OBS_CONT, numero_reservado_nota = :NUMERO_RESERVADO_NOTA, quantidade_prevista = :QUANTIDADE_PREVISTA,
       distribuicao_rede = :DISTRIBUICAO_REDE, codigo_modalidade_frete = :CODIGO_MODALIDADE_FRETE,
       cobrar_frete_venda = :COBRAR_FRETE_VENDA, reentrega = coalesce(:REENTREGA, 0),
       desc_entrada_dev = :DESC_ENTRADA_DEV, nro_nota_dev = :NRO_NOTA_DEV
 WHERE sequencial_pedido = :OLD_SEQUENCIAL_PEDIDO)";

// Removes the order row alone. MainTableBeforeDelete clears the order's reserved invoice number
// before it; the items and the integration rows are deleted by excluiPedido, which is a separate
// path with its own statements.
const char* const kExcluiPedido = "DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = :OLD_SEQUENCIAL_PEDIDO";

// The grid's item level: the items of one order (:SEQUENCIAL_PEDIDO), or with the marker in
// place those of the listed orders, their boxes and compositions looked up once over them.
const char* const kSqlItensPedido = R"(
WITH itens AS MATERIALIZED (
  SELECT IT.*
    FROM tulva_ven.item_pedido IT
   WHERE (CAST(:SEQUENCIAL_PEDIDO AS numeric) IS NULL OR IT.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric))
     /*FILTRO*/)
SELECT /*PRG# 0263*/ i.sequencial_item_pedido, i.sequencial_pedido, pr.codigo_produto, pr.descricao AS descricao_produto,
       CASE WHEN i.tipo_unidade_medida = 'U' THEN 'Und' ELSE 'Peso' END AS unidade,
       i.quantidade, i.quantidade_original, i.quantidade_corte, i.unidades_vendidas, i.quantidade_peso,
       tulva_ven.peso_item_pedido(0, i.tipo_unidade_medida, i.quantidade, NULL, i.peso_medio, pr.peso_liquido) AS peso_previsto,
       pr.peso_liquido, pr.peso_bruto, i.valor_unitario,
       tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida, coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida),
                                   i.quantidade, i.quantidade_peso, i.quantidade_expedido, i.peso_medio, pr.peso_liquido,
                                   i.valor_unitario) AS valor_total,
       CASE WHEN lo.sequencial_item_pedido IS NULL THEN 0 ELSE 1 END AS tem_item_lote,
       CASE WHEN co.sequencial_produto IS NULL THEN 0 ELSE 1 END AS composicao,
       coalesce(pr.capote, 0) AS capote, i.peso_minimo_negociado, pr.codigo_material
  FROM itens i
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN (SELECT l.sequencial_item_pedido FROM tulva_ven.item_pedido_lote l
              WHERE l.sequencial_item_pedido IN (SELECT x.sequencial_item_pedido FROM itens x)
              GROUP BY l.sequencial_item_pedido) lo ON lo.sequencial_item_pedido = i.sequencial_item_pedido
  LEFT JOIN (SELECT DISTINCT c.sequencial_produto FROM tulva_ven.composicao c) co ON co.sequencial_produto = i.sequencial_produto
 ORDER BY i.sequencial_pedido, i.sequencial_item_pedido)";

// The order's observations: one row for the key asked, blank columns while the order is not
// stored yet; saving it writes the columns of the order's row (the order is stored first).
const char* const kSqlObservacoes = R"(
SELECT CAST(:SEQUENCIAL_PEDIDO AS numeric) AS sequencial_pedido, p.observacao, p.observacao_nota, p.observacao_corpo_nota,
       p.observacao_certificado, p.observacao_frete, p.observacao_pedido, p.observacao_nota_remessa
  FROM (SELECT 1) um
  LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric))";

// One text serves as both insert and update of the observations, because their query gives one row
// even for an order not stored yet, and whichever way the dataset saves that row the work is an
// UPDATE of the order. If the order row does not exist the WHERE matches nothing and the texts are
// written nowhere.
const char* const kGravaObservacoes = R"(
UPDATE tulva_ven.pedido
   SET observacao = :OBSERVACAO, observacao_nota = :OBSERVACAO_NOTA, observacao_corpo_nota = :OBSERVACAO_CORPO_NOTA,
       observacao_certificado = :OBSERVACAO_CERTIFICADO, observacao_frete = :OBSERVACAO_FRETE,
       observacao_pedido = :OBSERVACAO_PEDIDO, observacao_nota_remessa = :OBSERVACAO_NOTA_REMESSA
 WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO)";

// The user's order rights, by the login itself: a "_" or "%" in a login is a letter, not a pattern.
const char* const kSqlVerificaPermissao = R"(
SELECT coalesce(f.visualizar_pedidos, 0) AS visualizar_pedidos, coalesce(f.visualiza_pedidos_usuario, 0) AS visualiza_pedidos_usuario,
       coalesce(f.alterar_pedidos, 0) AS alterar_pedidos, coalesce(f.altera_pedido_aprovado, 0) AS altera_pedido_aprovado,
       coalesce(f.cancelar_pedido, 0) AS cancelar_pedido, coalesce(f.visualizar_regioes, 0) AS visualizar_regioes
  FROM tulva_rh.funcionario f
 WHERE upper(trim(f.username)) = upper(trim(CAST(:USUARIO AS varchar)))
 ORDER BY f.codigo_funcionario
 LIMIT 1)";

// The companies the login is permitted, with the caption the combo shows: code 7 becomes "(07) "
// and the name, code 12 becomes "(12) " and the name. The parameters are outer-joined, so a
// company without a parameter row is still offered, with a null default freight modality and 0 for
// the simplified shipping.
const char* const kSqlEmpresa = R"(
SELECT e.codigo_empresa,
       '(' || CASE WHEN e.codigo_empresa < 10 THEN '0' ELSE '' END || CAST(e.codigo_empresa AS varchar) || ') ' || e.razao_social
         AS razao_social,
       pa.frete_padrao AS codigo_modalidade_frete, pa.tipo_nome_cliente,
       coalesce(pa.expedicao_manual_simplificada, 0) AS expedicao_manual_simplificada
  FROM tulva.empresas_permitidas ep
  JOIN tulva_fis.empresa e ON e.codigo_empresa = ep.codigo_empresa
  LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = e.codigo_empresa
 WHERE ep.username = tulva.usuario_banco()
 ORDER BY e.razao_social)";

// One row of settings for the bound company, or none. Some columns are coalesced and the others
// may arrive null, and MainTableBeforePost relies on that difference for FILTRO_CATEGORIA_PEDIDO,
// so wrapping that column in coalesce would change what the validation sees.
const char* const kSqlParametros = R"(
SELECT pa.codigo_empresa, pa.sq_pedido, pa.utiliza_ordem_carregamento, pa.utiliza_limite_credito_rpl, pa.consulta_sintegra,
       pa.consulta_sintegra_marchant, pa.utiliza_frete_pedido, pa.dias_maximo_entrega, pa.tabela_preco_descentralizada,
       pa.filtro_digitacao_pedido, pa.validar_tipo_frete_romaneio, pa.altera_comissao_item_pedido, pa.corte_automatico_pedido,
       coalesce(pa.layout_exportacao_dados, 0) AS layout_exportacao_dados,
       coalesce(pa.emitir_alerta_pedido_pendente, 0) AS emitir_alerta_pedido_pendente,
       coalesce(pa.emitir_alert_pedido_dt_futura, 0) AS emitir_alert_pedido_dt_futura,
       coalesce(pa.cancelar_aut_pedidos, 0) AS cancelar_aut_pedidos,
       coalesce(pa.busca_especie_cobranca_venda, 0) AS busca_especie_cobranca_venda, pa.id_especie_cobranca_padrao,
       pa.item_pedido_abaixo_tabela, coalesce(pa.tipo_dias_maximo_entrega, 'C') AS tipo_dias_maximo_entrega,
       pa.ped_exibir_obs_corpo, pa.utiliza_estoque_reservado, coalesce(pa.ped_exibir_obs_faturamento, 0) AS ped_exibir_obs_faturamento,
       pa.filtro_categoria_pedido
  FROM tulva_ven.parametros pa
 WHERE pa.codigo_empresa = :CODIGO_EMPRESA)";

// The right to release prices, for the login of the connection. The function's result is compared
// without upper(), so it has to come in upper case for the row to be found. LIMIT 1 with the
// ordering settles a login shared by several employees: the lowest employee code decides.
const char* const kSqlFuncionario = R"(
SELECT coalesce(f.permite_liberar_preco_venda, 0) AS permite_liberar_preco_venda
  FROM tulva_rh.funcionario f
 WHERE upper(trim(f.username)) = tulva.usuario_banco()
 ORDER BY f.codigo_funcionario
 LIMIT 1)";

// The texts the search puts at the list's markers.
constexpr TrechoSQL kMarcaFiltroData = "/*FILTRO_DATA*/";
// TIPO_DATA 0 compares the issue date, another value the invoicing date. Both sides are cast to
// date so the last day counts whole: an order issued at 15:00 on DATA_FINAL is inside. With the
// invoicing date, an order not invoiced yet has null there, BETWEEN yields null and the order
// drops out.
constexpr TrechoSQL kFiltroData =
    " AND CASE WHEN CAST(:TIPO_DATA AS integer) = 0 THEN CAST(PEDIDO.DATA_EMISSAO AS date) "
    "ELSE CAST(PEDIDO.DATA_FATURAMENTO AS date) END BETWEEN CAST(:DATA AS date) AND CAST(:DATA_FINAL AS date) ";
// This marker stands in the outermost WHERE of the list's query because SITUACAO_PED is computed
// two levels further in by a function; at the level that reads the order table the column does not
// exist yet.
constexpr TrechoSQL kMarcaFiltroSituacao = "/*FILTRO_SITUACAO*/";
// The chosen captions arrive as one bound array, so the statement has the same text for one
// situation or for seven.
constexpr TrechoSQL kFiltroSituacao = " AND (SITUACAO_PED = ANY (CAST(:SITUACOES AS varchar[]))) ";
// The same marker text occurs in the list's query, in the item query and in the print window's
// query. Which one is changed depends on the query handed to SubstituiSQL, here the item query and
// the print's.
constexpr TrechoSQL kMarcaFiltro = "/*FILTRO*/";
// The 2 in this text is the value of kChaveItens, and the two have to change together: the keys
// are written under the constant and read back under the literal. The subquery avoids a parameter
// per order however long the list is.
constexpr TrechoSQL kFiltroItensListados = " AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TULVA.CLAUSULA_IN WHERE CHAVE = 2) ";

// The same key number as kChavePedidosEntregues, so the item level, the print and the romaneio
// hand-over share one set of rows in CLAUSULA_IN. Each writer clears the key and fills it again
// before it is used; none of them may count on the rows an earlier one left.
constexpr int kChaveItens = 2;

// Gives an invalid QVariant when the dataset lacks the field, so callers treat a missing column
// and an empty one the same way instead of failing on the lookup.
QVariant valorDe(platform::Dataset& d, const char* campo)
{
    platform::Field* f = d.findField(QLatin1String(campo));
    return f ? f->value() : QVariant();
}

bool editando(const platform::Dataset& d)
{
    return d.editing();
}

void avisa(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Warning); }

} // namespace

// The order matters. The controls need the datasets, since the grid's detail level is tied to
// DS_ItemPedido; the event handlers need both; and the company combo is filled only after the
// controls exist. The list itself is not opened here: FormShow and Pesquisa do that.
TF_DigitacaoPedido::TF_DigitacaoPedido(QWidget* parent) : TF_EntryGrid5(parent)
{
    // The object name is also the key under which the situation boxes are stored and read as a
    // preference (btnSalvarPreferenciasClick, FormShow). Renaming the window would leave the
    // stored preferences unread.
    setObjectName(u"F_DigitacaoPedido"_s);
    setWindowTitle(u"Digitação Pedido Venda"_s);
    F_DigitacaoPedido = this;
    criaDatasets();
    criaControles();
    ligaEventosPedido();

    // Creation: what the list and the hidden carrier both need, read at once.
    SqlItemPedido = Q_ItemPedido->sql();
    Q_Empresa->open();
    // The item data is the company code as a double. EmpresaSelecionada reads it back in that
    // form, and findData below is given a double too so that the comparison is made between like
    // types.
    for (Q_Empresa->first(); !Q_Empresa->eof(); Q_Empresa->next())
        ComboEmpresa->addItem(Q_Empresa->field(u"RAZAO_SOCIAL"_s).asString(), Q_Empresa->field(u"CODIGO_EMPRESA"_s).asFloat());
    const int atual = ComboEmpresa->findData(double(frame::EmpresaAtual(banco()).toDouble()));
    // findData answers -1 when the login's current company is not among the permitted ones; qMax
    // turns that into 0, the first company. On an empty combo Qt keeps the index at -1 and
    // EmpresaSelecionada then answers 0.
    ComboEmpresa->setCurrentIndex(qMax(0, atual));
    // The combo's handler is connected to activated, which Qt emits for a user's choice and not
    // for setCurrentIndex, so the company's settings and the customer column's title have to be
    // applied by hand here.
    ComboEmpresaCloseUpEmpresa();
    // The copy still has the search markers in it. Every search begins from this text, because
    // substituting a marker removes it from the query's own SQL and a second search would find
    // nothing to replace.
    MainTableOriginal = MainTable->sql();
    fiscal_docs::lookups::F_SEFAZ = new fiscal_docs::lookups::TF_SEFAZ(banco(), fiscal_docs::lookups::ConfiguracaoCep::Le(), this);
    validarGravacaoPedido = true;
    // The rights are read for the login of the connection. They are read again on each search, on
    // each move in the grid and before an order is changed, so a right granted or withdrawn takes
    // effect without reopening the window.
    Q_VerificaPermissao->bind(u"USUARIO"_s, frame::UsuarioBanco(banco())).open();
    Q_Parametros->bind(u"CODIGO_EMPRESA"_s, EmpresaSelecionada()).open();
    vFiltro_digitacao_pedido = Q_Parametros->field(u"FILTRO_DIGITACAO_PEDIDO"_s).asString();
    vGerarRomaneioPedido = frame::LeConfig(banco(), u"gerar_romaneio_pedido"_s).toInt();
    // With the setting at 0 the romaneio button is hidden altogether; with another value it is
    // shown and AtualizaBotaoCancela enables or disables it by the focused order.
    EscondeBotao(B_Carregamento, vGerarRomaneioPedido == 0);
}

// The handlers cleared here capture this. The datasets are separate objects that can outlive the
// body of this destructor, and one that closed or scrolled during the teardown would otherwise
// call into a list whose members are already gone. A dataset that gets a new handler capturing
// this needs its line here as well.
TF_DigitacaoPedido::~TF_DigitacaoPedido()
{
    // The taxpayer consultation goes with the list; its variable is cleared by its QPointer.
    delete fiscal_docs::lookups::F_SEFAZ.data();
    // MainTable is held by a QPointer and may be null already when the window goes down, hence the
    // test before each use here and below.
    for (platform::Query* q : {MainTable.data(), Q_ItemPedido, Q_Observacoes, Q_Empresa})
        if (q) {
            q->beforeOpen = nullptr;
            q->afterOpen = nullptr;
            q->afterScroll = nullptr;
            q->afterPost = nullptr;
        }
    if (MainTable) {
        MainTable->afterInsert = nullptr;
        MainTable->onNewRecord = nullptr;
        MainTable->beforeEdit = nullptr;
        MainTable->beforePost = nullptr;
        MainTable->beforeDelete = nullptr;
        MainTable->afterCancel = nullptr;
    }
}

platform::Connection& TF_DigitacaoPedido::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

double TF_DigitacaoPedido::EmpresaSelecionada() const
{
    // 0 stands for no company selected. Callers bind the value as it comes, so they get it as a
    // company code and not as a null.
    return ComboEmpresa->currentIndex() >= 0 ? ComboEmpresa->currentData().toDouble() : 0;
}

// Creates the queries and gives the inherited MainTable and its update object their SQL. Nothing
// is opened here; the constructor opens what creation needs once the controls that show it exist.
void TF_DigitacaoPedido::criaDatasets()
{
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // ComVisibilidadePedidos is applied before the constructor copies this text to
    // MainTableOriginal. Whatever it puts into the query therefore survives each search, which
    // starts again from that copy; applied later, it would be lost at the first search.
    MainTable->setSql(ComVisibilidadePedidos(QString::fromUtf8(kSqlPedidos)));
    UPD_MainTable->insertSql = QString::fromUtf8(kInserePedido);
    UPD_MainTable->modifySql = QString::fromUtf8(kAlteraPedido);
    UPD_MainTable->deleteSql = QString::fromUtf8(kExcluiPedido);
    Q_VerificaPermissao = ui.query(u"Q_VerificaPermissao"_s, QString::fromUtf8(kSqlVerificaPermissao));
    Q_Empresa = ui.query(u"Q_Empresa"_s, QString::fromUtf8(kSqlEmpresa));
    DsQ_Empresa = ui.source(u"DsQ_Empresa"_s, Q_Empresa);
    Q_Parametros = ui.query(u"Q_Parametros"_s, QString::fromUtf8(kSqlParametros));
    Q_Funcionario = ui.query(u"Q_Funcionario"_s, QString::fromUtf8(kSqlFuncionario));
    Q_ItemPedido = ui.query(u"Q_ItemPedido"_s, QString::fromUtf8(kSqlItensPedido));
    DS_ItemPedido = ui.source(u"DS_ItemPedido"_s, Q_ItemPedido);
    Q_Observacoes = ui.query(u"Q_Observacoes"_s, QString::fromUtf8(kSqlObservacoes));
    // Cached updates let the detail edit the observations without touching the order row; the
    // afterPost handler below then sends them through UPD_Observacoes. A post made before the
    // order itself is stored would update no row.
    Q_Observacoes->setCachedUpdates(true);
    UPD_Observacoes = new platform::UpdateSql(this);
    UPD_Observacoes->setObjectName(u"UPD_Observacoes"_s);
    UPD_Observacoes->insertSql = QString::fromUtf8(kGravaObservacoes);
    UPD_Observacoes->modifySql = QString::fromUtf8(kGravaObservacoes);
    Q_Observacoes->setUpdateObject(UPD_Observacoes);
    DS_Observacoes = ui.source(u"DS_Observacoes"_s, Q_Observacoes);
    // Each post of the observations is written at once.
    Q_Observacoes->afterPost = [this](platform::Dataset&) {
        // applyUpdates writes the changed record and commitUpdates then drops it from the cache.
        // Without the second call the same change would still be pending and go out again at the
        // next post.
        Q_Observacoes->applyUpdates();
        Q_Observacoes->commitUpdates();
    };
    // Keeps the shipping setting in step with the company row on which Q_Empresa stands, however
    // it got there: the combo, the filling loop of the constructor or the locate in
    // MainTableAfterInsert.
    Q_Empresa->afterScroll = [this](platform::Dataset& d) {
        ProcessoSimplificadoExpedicaoManual = d.field(u"EXPEDICAO_MANUAL_SIMPLIFICADA"_s).asInteger();
    };
}

// Builds the window over the frame the base class made: filters and situation boxes on top, the
// inherited grid in the middle and the action buttons below, and then connects the signals. It
// runs after criaDatasets because the grid's detail level needs DS_ItemPedido.
void TF_DigitacaoPedido::criaControles()
{
    using platform::Arrange, platform::at, platform::grow;
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);

    // The tool bar: the base's buttons and "Est&oque".
    B_Estoque = AdicionaBotao(u"B_Estoque"_s, u"Est&oque"_s, u"Consulta Saldo Estoque"_s, B_Sair);
    EscondeBotao(B_Exclui);
    Exclui1->setVisible(false);

    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    // The base has already placed the grid in this layout. It is taken out here and added again
    // after the filter row, since a column layout stacks its widgets in the order they are added.
    corpo.layout()->removeWidget(Grid);

    platform::Area topo = corpo.nested(Arrange::Row);
    platform::Area filtros = topo.panel(u"pnlFiltros"_s, Arrange::Grid, grow());
    ComboEmpresa = filtros.combo(u"ComboEmpresa"_s, u"Emp&resa"_s, at(0, 1, 1, 3));
    ComboEmpresa->setMinimumWidth(320);
    ComboTipoData = filtros.combo(u"ComboTipoData"_s, u"Data"_s, at(0, 5));
    ComboTipoData->addItems({u"Emitidos"_s, u"Faturados"_s});
    ComboPeriodo = filtros.combo(u"ComboPeriodo"_s, u"Período"_s, at(1, 1));
    ComboPeriodo->addItems(PeriodosPedido());
    {
        platform::Area periodo = filtros.panel(u"pnlPeriodo"_s, Arrange::Row, at(1, 2, 1, 4));
        pnlPeriodo = periodo.widget();
        Data = periodo.date(u"Data"_s);
        DataFinal = periodo.date(u"DataFinal"_s, u"até"_s);
        periodo.stretch();
        // Hidden until ComboPeriodoChange finds the custom period chosen; for the other periods
        // the two dates have no part in the window.
        pnlPeriodo->setVisible(false);
    }
    ComboCampo = filtros.combo(u"ComboCampo"_s, u"Campo"_s, at(2, 1));
    ComboCampo->addItems(CamposPesquisaPedido());
    ComboOperador = filtros.combo(u"ComboOperador"_s, u"Operador"_s, at(2, 3));
    ComboOperador->addItems(OperadoresPesquisaPedido());
    ComboOperador->setCurrentText(u"="_s);
    Word_Search = filtros.lineEdit(u"Word_Search"_s, u"Pesquisa"_s, at(3, 1, 1, 2));
    Word_Search->setMinimumWidth(160);
    // The lookups of the fields that have one, each shown for its field only.
    const auto busca = [&](const QString& painel, const QString& botao, const QString& rotulo, QWidget*& p, QPushButton*& b,
                           QLabel*& l) {
        // The panel, button and label come in as references to the member pointers, so one call
        // per lookup both builds the three widgets and stores them. All three panels share the
        // same grid cell, which works because ComboCampoChange shows at most one at a time.
        platform::Area a = filtros.panel(painel, Arrange::Row, at(3, 3, 1, 3));
        p = a.widget();
        b = a.button(botao, u"..."_s);
        b->setFixedWidth(26);
        l = a.label(rotulo, {});
        l->setMinimumWidth(220);
        a.stretch();
        p->setVisible(false);
    };
    busca(u"pnlCliente"_s, u"btnPesquisaCliente"_s, u"lblCliente"_s, pnlCliente, btnPesquisaCliente, lblCliente);
    busca(u"pnlEquipe"_s, u"btnPesquisaEquipe"_s, u"lblEquipe"_s, pnlEquipe, btnPesquisaEquipe, lblEquipe);
    busca(u"pnlRegiao"_s, u"btnPesquisaRegiao"_s, u"lblRegiao"_s, pnlRegiao, btnPesquisaRegiao, lblRegiao);
    {
        platform::Area liberacao = filtros.panel(u"pnlAguardandoLiberacao"_s, Arrange::Row, at(4, 0, 1, 6));
        pnlAguardandoLiberacao = liberacao.widget();
        chkAguardandoLiberacao = liberacao.check(u"chkAguardandoLiberacao"_s, u"Somente Pedidos aguardando li&beração de preço"_s);
        liberacao.stretch();
    }
    filtros.stretchColumn(5);

    platform::Area situacao = topo.group(u"gbSituacao"_s, u"Situação"_s, Arrange::Grid);
    gbSituacao = situacao.as<QGroupBox>();
    chkTodas = situacao.check(u"chkTodas"_s, u" &Todas Situações "_s, at(0, 0, 1, 3));
    const QStringList nomes = {u"chkIncompleto"_s, u"chkPendente"_s,  u"chkExpedido"_s,  u"chkEmExpedicao"_s,
                               u"chkAprovado"_s,   u"chkCancelado"_s, u"chkFaturado"_s, u"chkReprovado"_s};
    // The boxes as the group lays them out; chkSituacao keeps the order of the filter's captions.
    const int posicao[8] = {0, 1, 7, 3, 2, 5, 4, 6}; // Incompletos, Pendentes, Aprovados, Em Expedição, Faturados, Cancelados, Reprovados, Expedidos
    // The index is that of SituacoesPedido(), and Pesquisa hands the ticks over in the same order,
    // while posicao only moves the box on the screen. For i = 2 the position is 7, which gives row
    // 1 + 7 / 3 = 3 and column 7 % 3 = 1. Reordering nomes without the captions would tie a member
    // to another situation.
    for (int i = 0; i < 8; ++i) {
        // The captions are singular in the filter and plural on the screen: "Pendente" is shown as
        // "Pendentes". "Em Expedição" has no plural and stays as it is. Only the displayed text is
        // altered; the filter keeps using the captions of SituacoesPedido().
        const QString texto = u' ' + SituacoesPedido()[i] + (SituacoesPedido()[i] == u"Em Expedição" ? QString() : u"s"_s);
        chkSituacao[i] = situacao.check(nomes[i], texto, at(1 + posicao[i] / 3, posicao[i] % 3));
        chkSituacao[i]->setChecked(true);
        if (const auto cor = CorSituacaoPedido(SituacoesPedido()[i]))
            chkSituacao[i]->setStyleSheet(u"QCheckBox { color: %1; }"_s.arg(cor->name()));
    }
    chkTodas->setChecked(true);
    btnSalvarPreferencias = situacao.button(u"btnSalvarPreferencias"_s, u"Salvar"_s, at(4, 0));
    btnSalvarPreferencias->setVisible(false);

    // The grid of orders, banded, with its sums and count and the item level.
    grd_Pedido = Grid;
    Grid->setObjectName(u"grd_Pedido"_s);
    corpo.add(Grid, {}, grow());
    // The grid as a whole is editable so that the print mark can be ticked. The last column alone
    // has readOnly switched off further down; what the other columns allow is decided by
    // ColunaLeitura.
    Grid->setReadOnly(false);
    const auto col = [](const char* campo, const QString& titulo, int largura) { return ColunaLeitura(campo, titulo, largura); };
    QList<platform::GridColumn> colunas = {
        col("CODIGO_EMPRESA", u"Emp."_s, 50), col("NUMERO_PEDIDO", u"Número"_s, 100), col("SITUACAO_PED", u"Situação"_s, 110),
        // Pedido
        col("DATA_EMISSAO", u"Emissão"_s, 80), col("DATA_ENTREGA", u"Entrega"_s, 80), col("SEQUENCIAL_ROMANEIO", u"Romaneio"_s, 70),
        col("CONDICAO_PEDIDO", u"Condição"_s, 100), col("PESO", u"Peso"_s, 80), col("VALOR_TOTAL_GRID", u"Valor Total"_s, 90),
        // Condições Comerciais
        col("DESCRICAO_CATEGORIA", u"Categoria"_s, 120), col("NUMERO_TABELA", u"Tabela"_s, 50),
        col("DESCRICAO_CONDICAO_PAGAMENTO", u"Condição Pagamento"_s, 120), col("DESCRICAO_ESPECIE_COBRANCA", u"Espécie Cobrança"_s, 110),
        col("DESCONTO_PROMOCIONAL", u"Desc. Promocional"_s, 70), col("DESCONTO_ESPECIAL", u"Desc. Especial"_s, 70),
        col("DESCONTO_DUPLICATA", u"Desc. Financeiro"_s, 70), col("VALOR_FRETE", u"Frete"_s, 70),
        // Cliente
        col("CODIGO_CLIENTE", u"Cliente"_s, 60), col("NOME_CLIENTE", u"Nome Fantasia"_s, 200), col("CGC_CLIENTE", u"CNPJ/CPF"_s, 120),
        col("TIPO_PESSOA", u"Pessoa"_s, 60), col("UF", u"UF"_s, 30), col("REGIAO_VENDA", u"Região"_s, 100),
        col("NOME_FANTASIA_REPRESENTANTE", u"Agente"_s, 120), col("DESCRICAO_EQUIPE_VENDA", u"Equipe"_s, 100),
        // Faturamento
        col("DATA_FATURAMENTO", u"Data"_s, 80), col("NUMERO_NOTA", u"Nota"_s, 60), col("SITUACAO_NF", u"Situação NF"_s, 80),
        // Criação, Alteração, Cancelamento
        col("USUARIO_DIGITACAO", u"Usuário"_s, 90), col("CRIACAO", u"Data"_s, 120),
        col("USUARIO_ALTERACAO", u"Usuário"_s, 90), col("DATA_ALTERACAO", u"Data"_s, 120),
        col("USUARIO_CANCELAMENTO", u"Usuário"_s, 90), col("DATA_CANCELAMENTO", u"Data"_s, 120),
        col("SELECIONA", u"Imprime"_s, 55),
    };
    // The footers are set by position in the list above, counted from 0: 1 is the order number, 2
    // the situation, 7 the weight, 8 the total value. A column inserted before one of them shifts
    // the footer to the wrong column unless these indexes are moved too.
    colunas[1].footerLabel = u"Quantidade->"_s;
    colunas[2].footerCount = true;
    colunas[2].footerFormat = u"%1 Pedidos"_s;
    colunas[7].footerSum = true;
    colunas[7].footerFormat = u",0.000"_s;
    colunas[8].footerSum = true;
    colunas[8].footerFormat = u",0.00"_s;
    colunas[13].footerSum = true;
    colunas[13].footerFormat = u",0.00"_s;
    // The last column is SELECIONA, the print mark. postAtOnce posts the row as soon as the box is
    // ticked, and that post goes through MainTableBeforePost and MainTableAfterPost, where
    // vSelecao keeps it from being treated as a change of the order.
    colunas.last().readOnly = false;
    colunas.last().check = true;
    colunas.last().postAtOnce = true;
    Grid->setColumns(colunas);
    // The band widths are counts of columns in the same order as the list above: 3 + 6 + 8 + 8 + 3
    // + 2 + 2 + 2 + 1 = 35, the number of columns defined. Adding or moving a column means
    // correcting the count of its band, or every band after it covers the wrong columns.
    Grid->setBands({{QString(), 3}, {u"Pedido"_s, 6}, {u"Condições Comerciais"_s, 8}, {u"Cliente"_s, 8}, {u"Faturamento"_s, 3},
                    {u"Criação"_s, 2}, {u"Alteração"_s, 2}, {u"Cancelamento"_s, 2}, {QString(), 1}});
    Grid->setFooter(true);
    Grid->setMultiSelect(false);
    Grid->setRowSelect(true);
    {
        // The current row in white on the list's dark blue.
        QPalette p = Grid->palette();
        p.setColor(QPalette::Highlight, QColor(10, 36, 106));
        p.setColor(QPalette::HighlightedText, Qt::white);
        Grid->setPalette(p);
    }
    // The text colour comes from the same CorSituacaoPedido that colours the situation boxes, so
    // the boxes act as the legend of the grid. A situation without a colour leaves the default
    // foreground.
    Grid->setCellStyle([](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        if (const auto cor = CorSituacaoPedido(platform::textOf(linha.value(u"SITUACAO_PED"_s)))) estilo.foreground = *cor;
    });
    const auto item = [](const char* campo, const QString& titulo, int largura, bool soma = false, const QString& formato = {}) {
        platform::GridColumn c = ColunaLeitura(campo, titulo, largura);
        c.footerSum = soma;
        c.footerFormat = formato;
        return c;
    };
    // The detail is matched to its order on SEQUENCIAL_PEDIDO in the rows already fetched:
    // CarregaItensPedidos loads the items of the whole list in one query, so expanding an order
    // needs no query of its own.
    Grid->setDetail(DS_ItemPedido, u"SEQUENCIAL_PEDIDO"_s, u"SEQUENCIAL_PEDIDO"_s,
                    {item("CODIGO_PRODUTO", u"Produto"_s, 60), item("DESCRICAO_PRODUTO", u"Descrição"_s, 200),
                     item("UNIDADE", u"Unidade"_s, 50), item("QUANTIDADE", u"Quantidade"_s, 80, true, u",0.000"_s),
                     item("QUANTIDADE_ORIGINAL", u"Qtde Original"_s, 80, true, u",0.000"_s),
                     item("QUANTIDADE_CORTE", u"Qtde Corte"_s, 70), item("UNIDADES_VENDIDAS", u"Unidades"_s, 60),
                     item("QUANTIDADE_PESO", u"Peso Pesado"_s, 80), item("PESO_PREVISTO", u"Peso Previsto"_s, 80, true, u",0.000"_s),
                     item("PESO_LIQUIDO", u"Peso Líquido"_s, 70), item("VALOR_UNITARIO", u"Unitário"_s, 80),
                     item("VALOR_TOTAL", u"Total"_s, 90, true, u",0.00"_s)});

    platform::Area rodape = corpo.nested(Arrange::Row);
    btnSelecionarTodos = rodape.button(u"btnSelecionarTodos"_s, u"Selecionar Todos"_s);
    btnDesmarcarTodos = rodape.button(u"btnDesmarcarTodos"_s, u"Desmarcar Todos"_s);
    btnInverterSelecao = rodape.button(u"btnInverterSelecao"_s, u"Inverter Seleção"_s);
    btnExportarExcel = rodape.button(u"btnExportarExcel"_s, u"Exportar para Excel"_s);
    btnExpandir = rodape.button(u"btnExpandir"_s, u"Expandir Ítens"_s);
    btnRetrair = rodape.button(u"btnRetrair"_s, u"Retrair Ítens"_s);
    rodape.stretch();
    B_Carregamento = rodape.button(u"B_Carregamento"_s, u"&Gerar Romaneio"_s);
    B_Cancela = rodape.button(u"B_Cancela"_s, u"&Cancela"_s);
    B_Mover = rodape.button(u"B_Mover"_s, u"&Mover"_s, {}, u"Mover o pedido para outra Empresa"_s);
    // Both start disabled because no order is focused yet; AtualizaBotaoCancela enables them from
    // the row, the rights and, for the romaneio, the registered window.
    for (QPushButton* b : {B_Carregamento, B_Cancela}) b->setEnabled(false);

    // The pop-up menu: "Localiza" and "Estoque" besides the base's.
    ui.item(PopupMenu1, u"Localiza1"_s, u"Localiza"_s, QKeySequence(Qt::Key_F5), B_Localiza);
    ui.item(PopupMenu1, u"Estoque1"_s, u"Estoque"_s, {}, B_Estoque);

    // activated is emitted for a choice made by the user and not for a change made by code. The
    // constructor and the handlers can therefore set a combo without starting a search or clearing
    // the text.
    ui.on(ComboCampo, &QComboBox::activated, [this] { ComboCampoChange(); });
    ui.on(ComboPeriodo, &QComboBox::activated, [this] { ComboPeriodoChange(); });
    ui.on(ComboEmpresa, &QComboBox::activated, [this] { ComboEmpresaCloseUp(); });
    ui.on(Word_Search, &QLineEdit::textEdited, [this](const QString& texto) {
        // The search text is typed in upper case, the cursor where it was.
        const int cursor = Word_Search->cursorPosition();
        // setText does not emit textEdited, so the handler does not call itself. It does move the
        // cursor to the end, which is why the position is taken before and put back after;
        // otherwise correcting a letter in the middle of a word would throw the cursor out of
        // place.
        if (texto != texto.toUpper()) {
            Word_Search->setText(texto.toUpper());
            Word_Search->setCursorPosition(cursor);
        }
    });
    // Every change of the text, typed or put by a lookup, decides whether the period counts.
    ui.on(Word_Search, &QLineEdit::textChanged, [this] { HabilitaFiltrosPeriodo(); });
    // clicked comes from the user alone, unlike toggled. chkTodasClick and chkSituacaoClick tick
    // each other's boxes with setChecked, and with toggled each would set off the other.
    ui.on(chkTodas, &QCheckBox::clicked, [this] { chkTodasClick(); });
    for (QCheckBox* c : chkSituacao) ui.on(c, &QCheckBox::clicked, [this, c] { chkSituacaoClick(c); });
    ui.on(chkAguardandoLiberacao, &QCheckBox::clicked, [this] { Pesquisa(); });
    ui.on(btnPesquisaCliente, [this] { btnPesquisaClienteClick(); });
    ui.on(btnPesquisaEquipe, [this] { btnPesquisaEquipeClick(); });
    ui.on(btnPesquisaRegiao, [this] { btnPesquisaRegiaoClick(); });
    ui.on(btnSalvarPreferencias, [this] { btnSalvarPreferenciasClick(); });
    ui.on(btnSelecionarTodos, [this] { MarcaTodos(1); });
    ui.on(btnDesmarcarTodos, [this] { MarcaTodos(0); });
    ui.on(btnInverterSelecao, [this] { InverteSelecao(); });
    ui.on(btnExportarExcel, [this] { btnExportarExcelClick(); });
    ui.on(B_Mover, [this] { B_MoverClick(); });
    ui.on(B_Cancela, [this] { B_CancelaClick(); });
    ui.on(B_Carregamento, [this] { B_CarregamentoClick(); });
    ui.on(B_Estoque, [this] { B_EstoqueClick(); });
    ui.on(btnExpandir, [this] { Grid->expandAll(); });
    ui.on(btnRetrair, [this] { Grid->collapseAll(); });
    // A double click is the same as the change button, its enabled state included, so an order
    // that the button refuses cannot be opened this way.
    ui.on(Grid, &QAbstractItemView::doubleClicked, [this] {
        if (B_Altera->isEnabled()) B_Altera->click();
    });
    // The filter sees the focus and key events of the search text before the line edit does;
    // eventFilter turns them into the enter, exit and Enter-key steps.
    Word_Search->installEventFilter(this);
    resize(1100, 640);
}

// Connects the order dataset to the window. A mark and an edit of the order both arrive as edit,
// change and post on this one dataset, and vSelecao, set and cleared by these handlers, is what
// tells them apart.
void TF_DigitacaoPedido::ligaEventosPedido()
{
    // Every opening of the list reads whole companies: the server's JIT compilation is off for
    // it, given back once the list (and its item level) is read.
    MainTable->beforeOpen = [this](platform::Dataset&) { jitOff_ = std::make_unique<platform::JitOff>(banco()); };
    MainTable->afterInsert = [this](platform::Dataset&) { MainTableAfterInsert(); };
    // For a new record the first field of the detail window is enabled again, when a detail window
    // is open. It is a handler apart from afterInsert, which fills the record.
    MainTable->onNewRecord = [](platform::Dataset&) {
        if (F_DigitacaoPedidoDetalhe && F_DigitacaoPedidoDetalhe->DBEdit1) F_DigitacaoPedidoDetalhe->DBEdit1->setEnabled(true);
    };
    // The flag is cleared as the row enters edit, before a field changes. If the field changed is
    // the print mark, its onChange sets the flag again and the post counts as a mark; for another
    // field it stays false and the order is checked. Cleared later, it would undo the mark.
    MainTable->beforeEdit = [this](platform::Dataset&) { vSelecao = false; };
    MainTable->beforePost = [this](platform::Dataset&) { MainTableBeforePost(); };
    MainTable->beforeDelete = [this](platform::Dataset&) { MainTableBeforeDelete(); };
    MainTable->afterCancel = [this](platform::Dataset&) { MainTableAfterCancel(); };
    MainTable->afterScroll = [this](platform::Dataset&) { MainTableAfterScroll(); };
}

// --- creation, show, company ------------------------------------------------------------

void TF_DigitacaoPedido::ComboEmpresaCloseUpEmpresa()
{
    if (!Q_Empresa->active()) return;
    // Moves Q_Empresa to the chosen company, because the settings below, the title of the customer
    // column and the name lookups all read its current row.
    Q_Empresa->locate(u"CODIGO_EMPRESA"_s, EmpresaSelecionada());
    ProcessoSimplificadoExpedicaoManual = Q_Empresa->field(u"EXPEDICAO_MANUAL_SIMPLIFICADA"_s).asInteger();
    AtualizaTituloCliente();
}

// The customer name column is titled by the company's TIPO_NOME_CLIENTE: "R" gives "Razão Social",
// anything else, a closed query included, "Nome Fantasia".
void TF_DigitacaoPedido::AtualizaTituloCliente()
{
    const QString titulo = Q_Empresa->active() && Q_Empresa->field(u"TIPO_NOME_CLIENTE"_s).asString() == u"R" ? u"Razão Social"_s
                                                                                                             : u"Nome Fantasia"_s;
    QList<platform::GridColumn> colunas = Grid->columns();
    // Works on a copy of the columns and hands it back only if the title really differs, so
    // changing between companies with the same setting leaves the grid as it is.
    for (platform::GridColumn& c : colunas)
        if (c.fieldName == u"NOME_CLIENTE" && c.title != titulo) {
            c.title = titulo;
            Grid->setColumns(colunas);
            break;
        }
}

// Prepares the dates, opens the list empty through the base class and then binds the real company,
// so that the user's first search is the first to bring orders. Settings that may have changed
// since creation are read again here.
void TF_DigitacaoPedido::FormShow()
{
    SqlItemPedido = Q_ItemPedido->sql();
    // The window starts in the mode "CA". Pesquisa compares this value with "CO" to decide whether
    // export orders are listed, and "BO" marks new orders as re-invoicing ones, so the calling
    // code has to set another mode after the show and not before it.
    origem = u"CA"_s;
    // The date comes from the server, not from the workstation, so a wrong clock on the user's
    // machine does not move the period.
    const QDate hoje = frame::DataServidor(banco()).date();
    Data->setDate(hoje);
    DataFinal->setDate(hoje);
    // The base show opens the list before a company is bound: it shows no order until the
    // first search.
    MainTable->bind(u"CODIGO_EMPRESA"_s, QVariant());
    // The query casts and compares these four parameters even when no filter is wanted. Zero is
    // the neutral value: the region and team conditions pass every order at 0 and the
    // price-release condition is off.
    for (const char* p : {"CONSULTA", "SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
        MainTable->bind(QLatin1String(p), 0);
    TF_EntryGrid5::FormShow();
    Log.clear();
    MainTable->bind(u"CODIGO_EMPRESA"_s, EmpresaSelecionada());
    v_controla_numeracao_pedido = frame::LeConfig(banco(), u"controla_numeracao_pedido"_s).toInt();
    vCalculoFaturamento = frame::LeConfig(banco(), u"calculo_faturamento"_s).toString();
    // Closed and opened again so the price-release right is that of this moment and not the one
    // read at an earlier show.
    Q_Funcionario->close();
    Q_Funcionario->open();
    chkAguardandoLiberacao->setChecked(false);
    // Hiding the panel is not the only guard: the list's query counts items awaiting release only
    // for a user with the right, so without it the filter would find no order.
    pnlAguardandoLiberacao->setVisible(Q_Funcionario->field(u"PERMITE_LIBERAR_PRECO_VENDA"_s).asInteger() == 1);
    ChamadaTelaDetalhe = false;
    try {
        frame::LePreferencia(banco(), objectName(), *gbSituacao);
    } catch (const std::exception&) {
        // A preference that cannot be read leaves the boxes as they are.
    }
}

// Company change: first its settings, then the search, then the parameters that validation and the
// alerts use. Those are bound again because Q_Parametros holds the row of one company.
void TF_DigitacaoPedido::ComboEmpresaCloseUp()
{
    ComboEmpresaCloseUpEmpresa();
    Pesquisa();
    // The filter mode read at creation stays.
    Q_Parametros->close();
    Q_Parametros->bind(u"CODIGO_EMPRESA"_s, EmpresaSelecionada()).open();
}

// --- the search -------------------------------------------------------------------------

void TF_DigitacaoPedido::B_LocalizaClick() { Pesquisa(); }

// Reads the filters, rebuilds the query from the original text with the pieces they need, binds
// the parameters and opens the list. A marker that gets no text stays an SQL comment and restricts
// nothing, so each filter can be left out independently. The inputs are worked out before the old
// result is closed.
void TF_DigitacaoPedido::Pesquisa()
{
    TF_EntryGrid5::B_LocalizaClick(); // leaving the search text fills its label first
    const int campo = ComboCampo->currentIndex();
    const QString texto = Word_Search->text().trimmed();
    // The condition first: a text that cannot be compared refuses the search and the list stays.
    const std::optional<CondicaoPesquisaPedido> condicao = MontaPesquisaPedido(campo, ComboOperador->currentText(), texto);
    // Some searches go without the period. For those the date filter and the situation filter are
    // both left out, and an order is found whatever its date or situation; HabilitaFiltrosPeriodo
    // greys the same controls by the same rule so the screen tells the user.
    const bool semPeriodo = PesquisaSemPeriodo(campo, texto);
    SituacoesMarcadas marcadas{};
    for (int i = 0; i < 8; ++i) marcadas[i] = chkSituacao[i]->isChecked();
    // Without a value no restriction by situation is added to the query.
    const std::optional<QStringList> situacoes = semPeriodo ? std::nullopt : FiltroSituacoes(marcadas);
    const QDate hoje = frame::DataServidor(banco()).date();
    const Periodo periodo = PeriodoPedidos(ComboPeriodo->currentIndex(), hoje, Data->date(), DataFinal->date());

    MainTable->close();
    // The text goes back to the one with its markers and the old parameters go with clearParams.
    // Otherwise the second search would carry the first one's conditions and parameters, and the
    // new ones would find no marker.
    MainTable->sql() = MainTableOriginal;
    MainTable->clearParams();
    if (condicao) {
        frame::SubstituiSQL(*MainTable, condicao->marca, condicao->trecho);
        // The search text is bound and never joined into the SQL, so quotes or wildcards typed by
        // the user stay data. The parameter exists only when the condition was put in, so it is
        // bound in the same branch.
        MainTable->bind(u"PESQUISA"_s, condicao->valor);
    }
    if (!semPeriodo) {
        frame::SubstituiSQL(*MainTable, kMarcaFiltroData, kFiltroData);
        // 1 is "Faturados", the second entry of the combo; the first, and no selection, count as
        // the issue date.
        MainTable->bind(u"TIPO_DATA"_s, ComboTipoData->currentIndex() == 1 ? 1 : 0);
        MainTable->bind(u"DATA"_s, periodo.inicio);
        MainTable->bind(u"DATA_FINAL"_s, periodo.fim);
    }
    if (situacoes) {
        frame::SubstituiSQL(*MainTable, kMarcaFiltroSituacao, kFiltroSituacao);
        QVariantList lista;
        for (const QString& s : *situacoes) lista << s;
        MainTable->bind(u"SITUACOES"_s, platform::arrayLiteral(lista));
    }
    // A disabled box keeps its tick, so its enabled state is tested as well. After "only orders
    // awaiting release" is ticked and an order number typed, the box is greyed and the number is
    // searched among all orders.
    MainTable->bind(u"SOMENTE_AGUARDANDO_LIBERACAO"_s,
                    chkAguardandoLiberacao->isEnabled() && chkAguardandoLiberacao->isChecked() ? 1.0 : 0.0);
    Q_VerificaPermissao->close();
    Q_VerificaPermissao->bind(u"USUARIO"_s, frame::UsuarioBanco(banco())).open();
    // Export orders, those with a container, are excluded by the query unless this is 1, which
    // happens only in the mode "CO".
    MainTable->bind(u"CONSULTA"_s, origem == u"CO" ? 1.0 : 0.0);
    // Left at 0, so neither of the query's own region and team conditions restricts this search.
    // They are bound all the same because clearParams removed them and the SQL still names them.
    MainTable->bind(u"REGIAO_VENDA"_s, 0.0);
    MainTable->bind(u"CODIGO_EQUIPE_VENDA"_s, 0.0);
    MainTable->bind(u"CODIGO_EMPRESA"_s, EmpresaSelecionada());
    MainTable->open();
    MainTable->first();
    // Called directly because a search that finds nothing must also switch the buttons off,
    // without counting on a scroll event from an empty list.
    AtualizaBotaoCancela();
}

// Runs after each opening of the list: display formats, the change handler of the print mark and
// the loading of the item level. The formats and the handler belong to field objects, so they are
// set again each time, with a lookup that tolerates a missing field.
void TF_DigitacaoPedido::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    for (const char* f : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "VALOR_FRETE", "VALOR_TOTAL",
                          "VALOR_TOTAL_GRID"})
        if (platform::Field* campo = MainTable->findField(QLatin1String(f))) campo->displayFormat = u",0.00"_s;
    if (platform::Field* peso = MainTable->findField(u"PESO"_s)) peso->displayFormat = u",0.000"_s;
    // Changing a print mark is only a mark: the post it makes skips the order's checks.
    if (platform::Field* marca = MainTable->findField(u"SELECIONA"_s)) marca->onChange = [this](platform::Field&) { vSelecao = true; };
    try {
        CarregaItensPedidos();
    } catch (...) {
        // The JIT setting is given back on failure too; otherwise the connection would keep it off
        // for whatever is run next.
        jitOff_.reset();
        throw;
    }
    jitOff_.reset();
}

// Fills the item level for the whole list at once: the listed order keys go into CLAUSULA_IN and
// the item query reads them from there. One query replaces one per order, which matters for a list
// of a full period.
void TF_DigitacaoPedido::CarregaItensPedidos()
{
    if (!MainTable->active() || MainTable->isEmpty()) {
        // With no orders the item query is closed, so the items of the previous search do not stay
        // behind an empty list.
        Q_ItemPedido->close();
        return;
    }
    frame::LimpaClausulaIn(banco(), kChaveItens);
    const platform::Field& chave = MainTable->field(u"SEQUENCIAL_PEDIDO"_s);
    QVariantList pedidos;
    pedidos.reserve(MainTable->recordCount());
    // valueAt reads a row by index and leaves the current record where it is, so the pass causes
    // no scroll events and the user's position does not change.
    for (int i = 0; i < MainTable->recordCount(); ++i) pedidos << MainTable->valueAt(i, chave);
    frame::GravaClausulaInNumeros(banco(), kChaveItens, pedidos);
    Q_ItemPedido->close();
    // As in Pesquisa, the text with the marker is restored first, since the previous load replaced
    // it.
    Q_ItemPedido->sql() = SqlItemPedido;
    frame::SubstituiSQL(*Q_ItemPedido, kMarcaFiltro, kFiltroItensListados);
    // Null switches off the condition for a single order; the rows are then limited only by the
    // filter just put at the marker. Without that filter a null here would read the items of every
    // order in the table.
    Q_ItemPedido->bind(u"SEQUENCIAL_PEDIDO"_s, QVariant());
    Q_ItemPedido->open();
    if (platform::Field* f = Q_ItemPedido->findField(u"VALOR_TOTAL"_s)) f->displayFormat = u",0.00"_s;
    for (const char* n : {"QUANTIDADE", "QUANTIDADE_ORIGINAL", "QUANTIDADE_PESO", "PESO_PREVISTO", "PESO_LIQUIDO"})
        if (platform::Field* f = Q_ItemPedido->findField(QLatin1String(n))) f->displayFormat = u",0.000"_s;
}

// Follows the focused order: rereads the rights and sets the change, cancel and romaneio buttons
// from the new row.
void TF_DigitacaoPedido::MainTableAfterScroll()
{
    // The walks over the rows (marks, sums) move with the controls off: nothing to refresh then.
    if (MainTable->controlsDisabled() || !MainTable->active()) return;
    Q_VerificaPermissao->close();
    Q_VerificaPermissao->bind(u"USUARIO"_s, frame::UsuarioBanco(banco())).open();
    // An order tied to a contract cannot be changed from this list. On an empty list the button
    // stays enabled, which is harmless to B_AlteraClick since it leaves at once. This line also
    // gives the button back after B_AlteraClick disabled it for a refused order.
    B_Altera->setEnabled(MainTable->isEmpty() || MainTable->field(u"ID_CONTRATO"_s).isNull());
    Altera1->setEnabled(B_Altera->isEnabled());
    AtualizaBotaoCancela();
}

// Sets the cancel and romaneio buttons from the focused row. It expects Q_VerificaPermissao to
// have been opened already; if it is closed, cancelling stays disabled.
void TF_DigitacaoPedido::AtualizaBotaoCancela()
{
    const bool comPedido = MainTable->active() && !MainTable->isEmpty();
    // Three columns can show a cancelled order: the stored situation "C", the derived code "CA"
    // and the condition "CANCELADO". One of them is enough, so the button does not depend on a
    // single rule of the database functions. comPedido comes first so no field is read on an empty
    // list.
    const bool cancelado = comPedido
                           && (MainTable->field(u"SITUACAO"_s).asString() == u"C" || MainTable->field(u"SITUACAO_PEDIDO"_s).asString() == u"CA"
                               || MainTable->field(u"CONDICAO_PEDIDO"_s).asString() == u"CANCELADO");
    B_Cancela->setEnabled(comPedido && !cancelado && Q_VerificaPermissao->active()
                          && Q_VerificaPermissao->field(u"CANCELAR_PEDIDO"_s).asInteger() == 1);
    // "&Gerar Romaneio" by the focused order, once a romaneio window is registered: not for a
    // cancelled order nor one whose romaneio has already been shipped.
    B_Carregamento->setEnabled(comPedido && !cancelado && MainTable->field(u"ROM_EXPEDIDO"_s).asFloat() == 0
                               && bool(JanelaRomaneioRegistrada()));
}

// Checks what forbids cancelling, asks the user, and leaves the cancelling itself to
// Cancela_Pedido. The list is reopened at the end so the row and the buttons show the new state.
void TF_DigitacaoPedido::B_CancelaClick()
{
    if (!MainTable->active() || MainTable->isEmpty()) return;
    if (!platform::Messages::confirmacao(u"Deseja cancelar o pedido selecionado ?"_s)) return;
    const double pedido = MainTable->field(u"SEQUENCIAL_PEDIDO"_s).asFloat();
    // An order tied to an occurrence report through re-invoicing cannot be cancelled. One report
    // is enough to refuse, and the one with the lowest link id is named in the message.
    const QVariant boletim = banco().scalar(uR"(/*PRG# 0263*/
        SELECT b.id_boletim_ocorrencia_dev FROM tulva_ven.boletim_pedido_refaturado b
         WHERE b.sequencial_pedido = :SEQUENCIAL_PEDIDO ORDER BY b.id_boletim_pedido_refaturado LIMIT 1)"_s,
                                            {{u"SEQUENCIAL_PEDIDO"_s, pedido}});
    if (!boletim.isNull()) {
        avisa(u"Não é possivel Cancelar o Pedido "_s + platform::textOf(pedido) + u", ele esta vinculado ao Boletim de Ocorrencia "_s
              + platform::textOf(boletim));
        throw platform::Abort();
    }
    // An invoiced order needs more than the first question: all its notes must be cancelled
    // already, and the user confirms a second time. With two notes of which one is cancelled, the
    // other still stops the cancellation.
    if (MainTable->field(u"CONDICAO_PEDIDO"_s).asString() == u"FATURADO") {
        // An open note (no situation yet) is not a cancelled one either.
        const bool notasAtivas = banco().scalar(uR"(/*PRG# 0263*/
            SELECT EXISTS (SELECT 1 FROM tulva_mat.nota_saida n
                            WHERE n.sequencial_pedido = :SEQUENCIAL_PEDIDO AND n.situacao IS DISTINCT FROM 'C'))"_s,
                                                {{u"SEQUENCIAL_PEDIDO"_s, pedido}})
                                     .toBool();
        if (notasAtivas) {
            avisa(u"É necessário cancelar a(s) nota(s) referente(s) a este pedido! "_s);
            return;
        }
        if (!platform::Messages::confirmacao(u"Confirma o cancelamento do pedido?"_s)) return;
    }
    Cancela_Pedido(pedido);
    ReabrePedidos();
}

void TF_DigitacaoPedido::B_EstoqueClick()
{
    TF_DigitacaoPedidoConsultaSaldo saldo(*this, this);
    platform::Dialogs::exec(saldo);
}

// Warns if the order is in a route, then opens the cancellation window with the order's key. That
// window carries out or abandons the cancellation; nothing is returned from here, so the caller
// reopens the list in either case.
void TF_DigitacaoPedido::Cancela_Pedido(double sequencialPedido)
{
    const TRetornoPedido roteiro =
        verificaPedidoTemRoteirizador(MainTable->field(u"CODIGO_EMPRESA"_s).asInteger(), int(sequencialPedido));
    // Saying no raises Abort instead of returning, so B_CancelaClick ends there too and does not
    // go on to reopen the list.
    if (roteiro.idRoteirizador > 0
        && !platform::Messages::confirmacao(u"O pedido que está tentando cancelar está vinculado ao roteirizador "_s
                                            + QString::number(roteiro.idRoteirizador) + u", deseja realmente cancelar o pedido?"_s))
        throw platform::Abort();
    TF_DigitacaoPedidoCancelamento cancelamento(this);
    cancelamento.sequencial_pedido = sequencialPedido;
    platform::Dialogs::exec(cancelamento);
}

// Runs the same query again with the parameters it already has, unlike Pesquisa, which reads the
// filters anew. Filters changed on the screen but not yet searched are thus left aside, and the
// user returns to the order he was on.
void TF_DigitacaoPedido::ReabrePedidos()
{
    // The key is taken before the close, as the field has no row to read afterwards. It stays null
    // for an empty list and the locate is skipped.
    const QVariant chave = MainTable->active() && !MainTable->isEmpty() ? MainTable->field(u"SEQUENCIAL_PEDIDO"_s).value() : QVariant();
    MainTable->close();
    MainTable->open();
    if (!chave.isNull()) MainTable->locate(u"SEQUENCIAL_PEDIDO"_s, chave);
    AtualizaBotaoCancela();
}

// Looks for the order in the route returns and answers the ids of the entry with the lowest id.
// Without an entry the result keeps its initial values, and Cancela_Pedido takes an id above 0 as
// "is in a route".
TF_DigitacaoPedido::TRetornoPedido TF_DigitacaoPedido::verificaPedidoTemRoteirizador(int codigoEmpresa, int sequencialPedido)
{
    TRetornoPedido r;
    const platform::Result linha = banco().exec(uR"(/*PRG# 0263*/
        SELECT r.id_retorno_roteirizador, r.id_retorno_roteirizador_pedido FROM tulva_ven.retorno_roteirizador_pedido r
         WHERE r.sequencial_pedido = :SEQUENCIAL_PEDIDO AND r.codigo_empresa = :CODIGO_EMPRESA
         ORDER BY r.id_retorno_roteirizador_pedido LIMIT 1)"_s,
                                                {{u"SEQUENCIAL_PEDIDO"_s, sequencialPedido}, {u"CODIGO_EMPRESA"_s, codigoEmpresa}});
    if (linha.rowCount() > 0) {
        r.idRoteirizador = linha.value(0, 0).toInt();
        r.idRoteirizadorPedido = linha.value(0, 1).toInt();
    }
    return r;
}

// Removes one route entry by its own id, not by the order: an order with several entries keeps the
// others. The company is part of the condition, so an id of another company deletes nothing.
void TF_DigitacaoPedido::excluiPedidoRoteirizador(int codigoEmpresa, int idRetornoRoteirizadorPedido)
{
    platform::Transaction unidade(banco());
    banco().execute(uR"(/*PRG# 0263*/
        DELETE FROM tulva_ven.retorno_roteirizador_pedido
         WHERE id_retorno_roteirizador_pedido = :ID AND codigo_empresa = :CODIGO_EMPRESA)"_s,
                    {{u"ID"_s, idRetornoRoteirizadorPedido}, {u"CODIGO_EMPRESA"_s, codigoEmpresa}});
    unidade.commit();
}

// The company parameter is unnamed because it is not used: the integration rows are found by the
// order key alone.
void TF_DigitacaoPedido::excluiIntegracao(int /*codigoEmpresa*/, int sequencialPedido)
{
    platform::Transaction unidade(banco());
    banco().execute(u"DELETE /*PRG# 0263*/ FROM tulva_ven.pedido_integracao WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"_s,
                    {{u"SEQUENCIAL_PEDIDO"_s, sequencialPedido}});
    unidade.commit();
}

// Deletes an order with its dependants, working from the items and the integration rows up to the
// order itself, so the parent row goes last. Leaving before commit undoes the deletes done so far.
void TF_DigitacaoPedido::excluiPedido(int codigoEmpresa, int sequencialPedido)
{
    // One unit: a failure half-way leaves the order whole, never an order without its items.
    platform::Transaction unidade(banco());
    const platform::Params p{{u"SEQUENCIAL_PEDIDO"_s, sequencialPedido}, {u"CODIGO_EMPRESA"_s, codigoEmpresa}};
    banco().execute(u"DELETE /*PRG# 0263*/ FROM tulva_ven.item_pedido WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"_s,
                    {{u"SEQUENCIAL_PEDIDO"_s, sequencialPedido}});
    banco().execute(u"DELETE /*PRG# 0263*/ FROM tulva_ven.pedido_integracao WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"_s,
                    {{u"SEQUENCIAL_PEDIDO"_s, sequencialPedido}});
    banco().execute(uR"(DELETE /*PRG# 0263*/ FROM tulva_ven.pedido
                         WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO AND codigo_empresa = :CODIGO_EMPRESA)"_s, p);
    unidade.commit();
}

// Asks RecusaMoverPedido, given the romaneio, the condition and the closed flag of the focused
// order, and opens the move window only if it has no objection. The reason it returns is shown to
// the user as it is.
void TF_DigitacaoPedido::B_MoverClick()
{
    if (!MainTable->active() || MainTable->isEmpty()) return;
    if (const auto recusa = RecusaMoverPedido(MainTable->field(u"SEQUENCIAL_ROMANEIO"_s).asFloat(),
                                              MainTable->field(u"CONDICAO_PEDIDO"_s).asString(),
                                              MainTable->field(u"FECHADO"_s).asInteger())) {
        avisa(*recusa);
        return;
    }
    // The list is not searched again afterwards: the moved order shows as it was until then.
    TF_DigitacaoPedidoMover mover(*this, this);
    platform::Dialogs::exec(mover);
}

bool TF_DigitacaoPedido::verificaTodasSituacoes() const
{
    return std::all_of(chkSituacao.cbegin(), chkSituacao.cend(), [](const QCheckBox* c) { return c->isChecked(); });
}

void TF_DigitacaoPedido::chkTodasClick()
{
    // The group box ticks or unticks all eight situations. setChecked does not emit clicked, so
    // chkSituacaoClick is not run for each of them.
    for (QCheckBox* c : chkSituacao) c->setChecked(chkTodas->isChecked());
}

// Keeps the "all" box true to the eight: unticking one clears it, and ticking the last one missing
// sets it. With seven ticked, ticking the eighth makes chkTodas come on by itself.
void TF_DigitacaoPedido::chkSituacaoClick(QCheckBox* caixa)
{
    if (!caixa->isChecked()) chkTodas->setChecked(false);
    if (verificaTodasSituacoes()) chkTodas->setChecked(true);
}

// Greys the period, the date type, the price-release box and the situations while the typed search
// ignores them. The ticks are not changed, so they return as they were when the text is cleared.
void TF_DigitacaoPedido::HabilitaFiltrosPeriodo()
{
    const bool habilita = !PesquisaSemPeriodo(ComboCampo->currentIndex(), Word_Search->text());
    for (QWidget* w : std::initializer_list<QWidget*>{ComboPeriodo, ComboTipoData, pnlPeriodo, chkAguardandoLiberacao, gbSituacao})
        w->setEnabled(habilita);
}

// Choosing another field starts the search entry afresh: text and labels emptied, the matching
// lookup shown, the operator back to "=" and the focus in the text. A code typed for a customer
// would otherwise be taken as a team or a region.
void TF_DigitacaoPedido::ComboCampoChange()
{
    Word_Search->clear();
    for (QLabel* l : {lblCliente, lblEquipe, lblRegiao}) l->clear();
    const int campo = ComboCampo->currentIndex();
    pnlCliente->setVisible(campo == CampoCliente);
    pnlEquipe->setVisible(campo == CampoEquipeVenda);
    pnlRegiao->setVisible(campo == CampoRegiaoVenda);
    // Clearing a text that was already empty emits no textChanged, so the period controls are
    // brought up to date here for the newly chosen field.
    HabilitaFiltrosPeriodo();
    ComboOperador->setCurrentText(u"="_s);
    Word_Search->setFocus();
}

void TF_DigitacaoPedido::ComboPeriodoChange()
{
    const bool personalizado = ComboPeriodo->currentIndex() == PeriodoPersonalizado;
    pnlPeriodo->setVisible(personalizado);
    if (personalizado) Data->setFocus();
}

// The team and region searches depend on the user's rights, so these are read again on entering
// the text. Word_SearchExit later uses them to decide which regions may be named.
void TF_DigitacaoPedido::Word_SearchEnter()
{
    const int campo = ComboCampo->currentIndex();
    if (campo == CampoEquipeVenda || campo == CampoRegiaoVenda) {
        Q_VerificaPermissao->close();
        Q_VerificaPermissao->bind(u"USUARIO"_s, frame::UsuarioBanco(banco())).open();
    }
}

// Shows beside the text the name that belongs to the typed code, for the customer, team and region
// fields. It only informs: an unknown code empties the label and the search may still be run.
void TF_DigitacaoPedido::Word_SearchExit()
{
    const QString texto = Word_Search->text().trimmed();
    const int campo = ComboCampo->currentIndex();
    if (campo != CampoCliente && campo != CampoEquipeVenda && campo != CampoRegiaoVenda) return;
    QLabel* rotulo = campo == CampoCliente ? lblCliente : campo == CampoEquipeVenda ? lblEquipe : lblRegiao;
    // Text that is not a number cannot be a code; the label is cleared without asking the
    // database, so no conversion error can come from the query.
    const std::optional<double> codigo = platform::parseTypedDecimal(texto);
    if (texto.isEmpty() || !codigo) {
        rotulo->clear();
        return;
    }
    QVariant nome;
    if (campo == CampoCliente) {
        nome = banco().scalar(uR"(
            SELECT CASE WHEN :tipo = 'R' THEN c.razao_social ELSE c.nome_fantazia END
              FROM tulva_fin.cliente c WHERE c.codigo_cliente = :codigo)"_s,
                              {{u"tipo"_s, Q_Empresa->field(u"TIPO_NOME_CLIENTE"_s).asString()}, {u"codigo"_s, *codigo}});
    } else if (campo == CampoEquipeVenda) {
        // The team's name is found only if the user belongs to it. For a team of others the label
        // stays empty, the same as for a code that does not exist.
        nome = banco().scalar(uR"(
            SELECT e.descricao FROM tulva_ven.equipe_venda e
              JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda
             WHERE e.codigo_equipe_venda = :codigo AND upper(u.username) = tulva.usuario_banco()
             LIMIT 1)"_s,
                              {{u"codigo"_s, *codigo}});
    } else {
        // A user with VISUALIZAR_PEDIDOS gets the name of any region, others only of those
        // assigned to them in regiao_usuario. The lookup in btnPesquisaRegiaoClick applies the
        // same rule, and the two should stay alike.
        nome = banco().scalar(uR"(
            SELECT r.descricao FROM tulva_ven.regiao_venda r
             WHERE r.sequencial_regiao_venda = :codigo
               AND (:todas OR EXISTS (SELECT 1 FROM tulva_fin.regiao_usuario u
                                       WHERE u.sequencial_regiao_venda = r.sequencial_regiao_venda
                                         AND upper(u.usuario) = tulva.usuario_banco())))"_s,
                              {{u"codigo"_s, *codigo},
                               {u"todas"_s, Q_VerificaPermissao->field(u"VISUALIZAR_PEDIDOS"_s).asInteger() != 0}});
    }
    rotulo->setText(platform::textOf(nome));
}

void TF_DigitacaoPedido::Word_SearchKeyEnter()
{
    // Enter on an empty text does nothing. Searching with only the period and situation filters is
    // done with the search button, which goes to Pesquisa without this test.
    if (Word_Search->text().trimmed().isEmpty()) return;
    Pesquisa();
    // One order found by its number opens for change, unless the list is being refreshed on
    // the return from the detail.
    if (!ChamadaTelaDetalhe && ComboCampo->currentIndex() == CampoNumeroPedido && ComboOperador->currentText() == u"="
        && MainTable->active() && MainTable->recordCount() == 1)
        B_AlteraClick();
}

// Handles the focus and the keys of the search text. The steps run inside platform::Guarded
// because they query the database and may raise, and an exception must not travel through Qt's
// event delivery.
bool TF_DigitacaoPedido::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Word_Search) {
        if (event->type() == QEvent::FocusIn) platform::Guarded([this] { Word_SearchEnter(); });
        else if (event->type() == QEvent::FocusOut) platform::Guarded([this] { Word_SearchExit(); });
        else if (event->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(event)->key();
            // Tab counts as Enter here: it searches instead of moving to the next control.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab) {
                platform::Guarded([this] {
                    // With Enter the focus does not leave the text, so the label is filled by
                    // calling the exit step directly, before the search.
                    Word_SearchExit();
                    Word_SearchKeyEnter();
                });
                // True ends the event's processing. The line edit and the window do not see the
                // key, so it neither moves the focus nor triggers a default button after the
                // search.
                return true;
            }
        }
    }
    return TF_EntryGrid5::eventFilter(watched, event);
}

// --- the lookups ------------------------------------------------------------------------

namespace {

// The shared lookup dialog (word search) over a list of the program; the chosen code, or Null.
QVariant Pesquisa5(const QString& sql, const platform::Params& parametros = {})
{
    QVariant resultado;
    // When the shared dialog has not been created, resultado stays invalid and the callers treat
    // it as a cancelled lookup.
    if (frame::F_PesquisaGlobal5) frame::F_PesquisaGlobal5->Open(sql, parametros, 1, resultado, QString(), frame::pgWordSearch);
    return resultado;
}

} // namespace

void TF_DigitacaoPedido::btnPesquisaClienteClick()
{
    const bool razao = Q_Empresa->field(u"TIPO_NOME_CLIENTE"_s).asString() == u"R";
    const QVariant codigo = razao ? Pesquisa5(uR"(SELECT c.codigo_cliente AS "Código", c.razao_social AS "Razão Social"
                                                     FROM tulva_fin.cliente c)"_s)
                                  : Pesquisa5(uR"(SELECT c.codigo_cliente AS "Código", c.nome_fantazia AS "Nome Fantasia"
                                                     FROM tulva_fin.cliente c)"_s);
    // A cancelled lookup leaves the text and the label as they were.
    if (platform::isNull(codigo)) return;
    Word_Search->setText(platform::textOf(codigo));
    // The label is filled by hand because setText causes no focus event: the focus may be on the
    // lookup button and the text would never be "left".
    Word_SearchExit();
}

// Offers only the teams to which the user belongs, the same restriction with which Word_SearchExit
// names a typed code, so a team picked here also gets its label.
void TF_DigitacaoPedido::btnPesquisaEquipeClick()
{
    const QVariant codigo = Pesquisa5(uR"(SELECT e.codigo_equipe_venda AS "Código", e.descricao AS "Descrição"
          FROM tulva_ven.equipe_venda e JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda
         WHERE upper(u.username) = tulva.usuario_banco())"_s);
    if (platform::isNull(codigo)) return;
    Word_Search->setText(platform::textOf(codigo));
    Word_SearchExit();
}

void TF_DigitacaoPedido::btnPesquisaRegiaoClick()
{
    // Code 0, "< Todas >", is offered beside the real regions; they are limited by the user's
    // assignments unless he may see all orders.
    const QVariant codigo = Pesquisa5(uR"(SELECT 0 AS "Código", '< Todas >' AS "Nome"
        UNION ALL
        SELECT x.* FROM (SELECT r.sequencial_regiao_venda, r.descricao FROM tulva_ven.regiao_venda r
                          WHERE :todas OR EXISTS (SELECT 1 FROM tulva_fin.regiao_usuario u
                                                   WHERE u.sequencial_regiao_venda = r.sequencial_regiao_venda
                                                     AND upper(u.usuario) = tulva.usuario_banco())
                          ORDER BY r.descricao) x)"_s,
                                      {{u"todas"_s, Q_VerificaPermissao->field(u"VISUALIZAR_PEDIDOS"_s).asInteger() != 0}});
    if (platform::isNull(codigo)) return;
    Word_Search->setText(platform::textOf(codigo));
    Word_SearchExit();
}

// --- the order row's events -------------------------------------------------------------

QString TF_DigitacaoPedido::EqpVenda() const
{
    // "0" when the search is not by team, a value MainTableAfterInsert reads as "no team". A blank
    // text comes back empty, so the caller tests for both.
    return ComboCampo->currentIndex() == CampoEquipeVenda ? Word_Search->text().trimmed() : u"0"_s;
}

QString TF_DigitacaoPedido::RegVenda() const
{
    // The region counterpart. Its caller converts the text with toInt, so an empty or unreadable
    // one also ends as region 0.
    return ComboCampo->currentIndex() == CampoRegiaoVenda ? Word_Search->text().trimmed() : u"0"_s;
}

void TF_DigitacaoPedido::MarcaOrigemRefaturamento(platform::Dataset& pedido)
{
    // An order typed in the re-invoicing mode "BO" has its ORIGEM set to "R"; in other modes the
    // field is left untouched. The step runs when the record is created and is also handed to the
    // validation as a callback.
    if (origem == u"BO") pedido.field(u"ORIGEM"_s).setValue(u"R"_s);
}

// Fills a new order with its key, company, user and defaults, then warns the user of pending
// orders. AbreDetalhe depends on it for the key of the new record, and the Data and region filters
// of the list are used as starting values.
void TF_DigitacaoPedido::MainTableAfterInsert()
{
    platform::Connection& db = banco();
    platform::Dataset& d = *MainTable;
    const auto define = [&d](const char* campo, const QVariant& valor) {
        // Fields the query does not return are passed over, so one missing column does not stop a
        // new order.
        if (platform::Field* f = d.findField(QLatin1String(campo))) f->setValue(valor);
    };
    IndiceDolarAtual = 0;
    Log.clear();
    vExibirQtdeNegociadaMixProduto = false;
    vQtdeNegociadaPorItem = false;
    const double empresa = EmpresaSelecionada();
    const double pedido = frame::ProximoSequencialPedido(db, empresa);
    // Remembered so that AbreDetalhe can find the order in the list after the detail window has
    // closed and the list has been searched again. The record itself is gone from the dataset by
    // then.
    chaveNovoPedido_ = pedido;
    define("SEQUENCIAL_PEDIDO", pedido);
    // The number starts equal to the key: key 5120 gives order number 5120.
    define("NUMERO_PEDIDO", pedido);
    define("CODIGO_EMPRESA", empresa);
    define("USUARIO_DIGITACAO", frame::UsuarioBanco(db));
    // With a region search for "12" the new order starts in region 12; with another field chosen
    // RegVenda gives "0" and the order starts in region 0.
    define("SEQUENCIAL_REGIAO_VENDA", RegVenda().toInt());
    const QString equipe = EqpVenda();
    // Only in the mode "E" does an order take the team of the current search. Its code and
    // description are for the screen; ID_EQUIPE_VENDA, looked up from the code, is the column the
    // insert writes.
    if (vFiltro_digitacao_pedido == u"E" && !equipe.isEmpty() && equipe != u"0") {
        define("CODIGO_EQUIPE_VENDA", equipe);
        define("ID_EQUIPE_VENDA", db.scalar(u"SELECT id_equipe_venda FROM tulva_ven.equipe_venda WHERE codigo_equipe_venda = CAST(:c AS numeric)"_s,
                                            {{u"c"_s, equipe}}));
        define("DESCRICAO_EQUIPE_VENDA", lblEquipe->text());
    }
    // One reading of the server's clock serves the arrival, creation and issue dates, so an order
    // created around midnight does not get two different days.
    const QDateTime agora = frame::DataServidor(db);
    define("MERCADO", u"I"_s);
    define("SITUACAO", u"A"_s);
    define("DATA_CHEGADA", agora.date());
    define("CRIACAO", agora);
    // Both the server's date and the first date of the list's filter go into the issue date;
    // DataEmissaoNovoPedido decides between them.
    define("DATA_EMISSAO", DataEmissaoNovoPedido(agora.date(), Data->date()));
    define("PERCENTUAL_FATURAMENTO", 0);
    define("PERCENTUAL_RECEBIMENTO", 0);
    define("ORDEM_CARREGAMENTO", 0);
    define("REGIAO_VENDA", lblRegiao->text());
    define("TIPO_FRETE", u"C"_s);
    for (const char* zero : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA", "VALOR_FRETE",
                             "DISTRIBUICAO_REDE", "FECHADO", "COBRAR_FRETE_VENDA", "REENTREGA"})
        define(zero, 0);
    define("SITUACAO_PED", u"Incompleto"_s);
    // Q_Empresa is moved to the order's company first, since its current row gives the default
    // freight modality. If the company is not found the field stays unset.
    if (Q_Empresa->active() && Q_Empresa->locate(u"CODIGO_EMPRESA"_s, empresa))
        define("CODIGO_MODALIDADE_FRETE", Q_Empresa->field(u"CODIGO_MODALIDADE_FRETE"_s).value());
    define("DESCRICAO_CARTAO_SITUACAO", u"Aguardando geração do link."_s);
    if (origem == u"BO" && CODIGO_CLIENTE_REFATURAMENTO > 0) define("CODIGO_ENTIDADE_CLIENTE", CODIGO_CLIENTE_REFATURAMENTO);
    MarcaOrigemRefaturamento(d);
    // Only companies that control the numbering get an occurrence for the number just taken. It is
    // written now, before the order is saved, so a number whose order is abandoned also leaves a
    // trace.
    if (v_controla_numeracao_pedido == 1) frame::GravaOcorrenciaPedido(db, pedido, empresa);
    // The two alerts come last, when the record is already filled, because each may stop at a
    // message box. They inform and do not prevent the new order.
    verificaPedidoPedentes();
    verificaPedidoEntregaFutura();
}

// Gathers the company's settings, the user's rights and the state of the detail window, passes
// them to ValidaPedido and raises what it refuses. An exception leaving here stops the post, so
// the record stays open for correction.
void TF_DigitacaoPedido::MainTableBeforePost()
{
    // A print mark skips the order's checks; so does a list whose validation is off.
    if (vSelecao || !validarGravacaoPedido) return;
    platform::Connection& db = banco();
    ParametrosValidacao parametros;
    parametros.empresa = EmpresaSelecionada();
    parametros.filtroDigitacao = vFiltro_digitacao_pedido;
    // Without a parameter row the settings keep the initial values of ParametrosValidacao, and the
    // validation still runs.
    if (Q_Parametros->active() && !Q_Parametros->isEmpty()) {
        const auto inteiro = [this](const char* campo) { return Q_Parametros->field(QString::fromLatin1(campo)).asInteger(); };
        // The raw value goes along with the integer because a null setting and a stored 0 may both
        // read as 0, and this field lets the validation tell them apart.
        parametros.filtroCategoriaLido = Q_Parametros->field(u"FILTRO_CATEGORIA_PEDIDO"_s).value();
        parametros.filtroCategoria = inteiro("FILTRO_CATEGORIA_PEDIDO");
        parametros.tabelaPrecoDescentralizada = inteiro("TABELA_PRECO_DESCENTRALIZADA");
        parametros.buscaEspecieCobrancaVenda = inteiro("BUSCA_ESPECIE_COBRANCA_VENDA");
        parametros.layoutExportacaoDados = inteiro("LAYOUT_EXPORTACAO_DADOS");
    }
    if (Q_VerificaPermissao->active() && !Q_VerificaPermissao->isEmpty()) {
        parametros.visualizarPedidos = Q_VerificaPermissao->field(u"VISUALIZAR_PEDIDOS"_s).asInteger();
        parametros.visualizarRegioes = Q_VerificaPermissao->field(u"VISUALIZAR_REGIOES"_s).asInteger();
    }
    parametros.utilizaPedidoPlataforma = platform::textOf(frame::LeConfig(db, u"utiliza_pedido_plataforma"_s));
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    // An order can be posted without a detail window, for instance from code that uses the list as
    // a carrier. The validation then gets an empty context, and the steps below that need the
    // window are skipped.
    const ContextoValidacao contexto = detalhe ? detalhe->ContextoGravacao() : ContextoValidacao{};
    Validacao v{db, *MainTable, parametros, contexto};
    v.inserindo = MainTable->state() == platform::DatasetState::Insert;
    v.titulo = windowTitle();
    // The validation receives its outside work as functions: the category check, the reserved
    // number, the re-invoicing mark and the taxpayer consultation. It can call them at the point
    // where its own order of checks needs them.
    v.categoriaAtiva = [&db](const QVariant& categoria) { return frame::CategoriaPedidoAtiva(db, categoria); };
    v.geraRegistroNumeroReservado = [this] { geraRegistroNumeroReservado(); };
    v.marcaOrigemRefaturamento = [this](platform::Dataset& d) { MarcaOrigemRefaturamento(d); };
    v.consultaSituacaoCadastral = [this](double cliente, double empresa) { return ConsultaSituacaoCadastralCliente(cliente, empresa); };
    std::optional<frame::Recusa> recusa = ValidaPedido(v);
    codigo_agente = v.codigoAgente;
    // Applied before the refusal is looked at, so what the validation worked out reaches the
    // window even when the save is refused.
    if (detalhe) detalhe->AplicaValidacao(v);
    if (recusa && detalhe) detalhe->PreparaRecusa(*recusa);
    if (recusa) {
        // The inactive category's routine has told the user already: only the focus is left.
        if (recusa->texto.isEmpty()) {
            if (detalhe) frame::FocaControle(detalhe, recusa->campo);
            platform::abortSilently();
        }
        // LevantaRecusa ends the save by raising, so nothing below it runs for a refused order.
        frame::LevantaRecusa(*recusa);
    }
    // Network distribution rows are removed only for an order that has passed every check; removed
    // earlier, a refusal would leave the order without them.
    if (v.excluiDistribuicaoRede) ExcluiDistribuicaoRede(db, valorDe(*MainTable, "SEQUENCIAL_PEDIDO"));
}

// Answers the one-letter registration state stored in SITUACAO_SINTEGRA: "H" enabled, "N" not
// consulted, or what SituacaoSefaz makes of the reply. Only legal entities are consulted.
QString TF_DigitacaoPedido::ConsultaSituacaoCadastralCliente(double cliente, double empresa)
{
    platform::Connection& db = banco();
    const platform::Result c = db.exec(u"SELECT cgc, uf, tipo_pessoa FROM tulva_fin.cliente WHERE codigo_cliente = :cliente"_s,
                                       {{u"cliente"_s, cliente}});
    // An unknown customer, or one whose person type is not "J", counts as enabled and no
    // consultation is made.
    if (c.rowCount() == 0 || platform::textOf(c.value(0, 2)) != u"J") return u"H"_s;
    const QString cgc = platform::textOf(c.value(0, 0));
    fiscal_docs::lookups::TF_SEFAZ* sefaz = fiscal_docs::lookups::F_SEFAZ;
    if (!sefaz) return u"N"_s;
    SituacaoSefazCliente s;
    QString resposta;
    try {
        const int resultado = sefaz->ConsultaCNPJ(empresa, cgc, platform::textOf(c.value(0, 1)));
        // The result code and the presence of a return status are judged together: SituacaoSefaz
        // says which letter applies, whether to record an occurrence and whether to block the
        // customer.
        s = SituacaoSefaz(resultado, !sefaz->XMLCadastro().SituacaoRetorno.isEmpty());
        resposta = sefaz->XMLCadastro().XML;
    } catch (const platform::Abort&) {
        // Abort is let through ahead of the general handler. If it were caught below, a cancelled
        // operation would turn into "not consulted" and the save would go on.
        throw;
    } catch (const std::exception&) {
        // A consultation that fails never refuses the order: it is an order not consulted.
        return u"N"_s;
    }
    if (s.registra || s.bloqueia) {
        // The occurrence and the block are the registry's answer, kept whatever the save does
        // next: written and committed on a connection of their own.
        std::unique_ptr<platform::Connection> outra = frame::AbreConexaoDaSessao(db);
        // One transaction for both writes: the block and the occurrence that explains it are
        // stored together or not at all.
        platform::Transaction unidade(*outra);
        if (s.registra) GravaOcorrenciaConsultaSefaz(*outra, cliente, cgc, resposta);
        if (s.bloqueia) BloqueiaClienteInativoSefaz(*outra, cliente);
        unidade.commit();
    }
    return s.situacao;
}

// Stores the reply with the customer's history, using the connection it is given; the caller
// passes the separate one. The file name is built from the taxpayer number, the day and ".xml", so
// two consultations on one day have the same name but are separate rows.
void TF_DigitacaoPedido::GravaOcorrenciaConsultaSefaz(platform::Connection& db, double cliente, const QString& cgc, const QString& xml)
{
    db.execute(uR"(
INSERT INTO tulva_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data, tipo_consulta, tipo_ocorrencia, historico,
                                          data_criacao, usuario, nome_arquivo, arquivo)
VALUES (nextval('tulva_fin.sq_ocorrencia_cliente'), :cliente, sysdate(), 'Z', 0, 'Consulta Automática Sefaz', sysdate(),
        tulva.usuario_banco(), :cgc || to_char(sysdate(), 'DDMMYYYY') || '.xml', :arquivo))"_s,
               {{u"cliente"_s, cliente}, {u"cgc"_s, cgc}, {u"arquivo"_s, xml}});
}

// Adds a block to the customer's history with a fixed reason. Nothing is updated on the customer
// row here, and like the occurrence it uses the connection of the caller.
void TF_DigitacaoPedido::BloqueiaClienteInativoSefaz(platform::Connection& db, double cliente)
{
    db.execute(uR"(
INSERT INTO tulva_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, motivo, tipo, codigo_cliente, usuario, tipo_motivo)
VALUES (nextval('tulva_fin.sq_historico_bloqueio_cliente'), sysdate(), 'NEGATIVADO - INATIVO NA SEFAZ', 'B', :cliente,
        tulva.usuario_banco(), 7))"_s,
               {{u"cliente"_s, cliente}});
}

// Ends a post. A print mark is settled in the dataset alone; a real change goes to the base class
// to be written, and then the detail window is prepared for the next entry and the delivery date
// is checked.
void TF_DigitacaoPedido::MainTableAfterPost()
{
    if (!validarGravacaoPedido) return;
    if (vSelecao) {
        // A mark is the list's own: it is never written into the order.
        MainTable->commitRecord();
        vSelecao = false;
        return;
    }
    TF_EntryGrid5::MainTableAfterPost();
    TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
    struct Limpa {
        bool& v;
        // The destructor clears the flag on every way out, the refusal raised below included. A
        // flag left true would make the next save of an order skip its checks.
        ~Limpa() { v = false; }
    } limpa{vSelecao};
    if (!detalhe) return;
    if (detalhe->DBEdit5) TF_DigitacaoPedidoDetalhe::Caixa(detalhe->DBEdit5, false);
    if (detalhe->B_TabelaPreco) detalhe->B_TabelaPreco->setEnabled(false);
    // The delivery date check applies only with this box ticked, and that branch returns before
    // the focus is moved.
    if (detalhe->CheckBox1 && detalhe->CheckBox1->isChecked()) {
        const int dias = Q_Parametros->active() ? Q_Parametros->field(u"DIAS_MAXIMO_ENTREGA"_s).asInteger() : 0;
        const QString tipo = Q_Parametros->active() ? Q_Parametros->field(u"TIPO_DIAS_MAXIMO_ENTREGA"_s).asString() : u"C"_s;
        const double empresa = MainTable->field(u"CODIGO_EMPRESA"_s).asFloat();
        // Passed as a function so that RecusaDataEntrega asks the database for a postponed date
        // only when the kind of days in tipo needs one.
        const auto proximoDia = [this, empresa](const QDate& dia) {
            return banco()
                .scalar(u"SELECT CAST(tulva_fin_pkg_financeiro.vencimento_prorrogado(:e, CAST(:d AS timestamp)) AS date)"_s,
                        {{u"e"_s, empresa}, {u"d"_s, dia}})
                .toDate();
        };
        const auto recusa = RecusaDataEntrega(MainTable->field(u"DATA_EMISSAO"_s).asDate(), MainTable->field(u"DATA_ENTREGA"_s).asDate(),
                                              dias, tipo, proximoDia);
        // Raised, not shown: the save's unit may hold the credit lock; the box comes after its rollback.
        if (recusa) frame::LevantaRecusa(frame::Recusa{*recusa, {}, {}, QMessageBox::Critical});
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{detalhe->DBEdit1, detalhe->dbEquipeVenda, detalhe->Panel_AgenteCliente,
                                                      detalhe->PageControl1}) {
        // Takes the first control of the list that can really receive the focus, since which of
        // them are visible and enabled changes with the company's settings.
        if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus();
            break;
        }
    }
}

// Releases the invoice number reserved for the order before the order is deleted. Left behind, the
// reservation would still be found by geraRegistroNumeroReservado and refuse the number to other
// orders.
void TF_DigitacaoPedido::MainTableBeforeDelete()
{
    banco().execute(u"DELETE FROM tulva_mat.inutilizacao_nfe WHERE sequencial_pedido = :pedido"_s,
                    {{u"pedido"_s, MainTable->field(u"SEQUENCIAL_PEDIDO"_s).value()}});
}

void TF_DigitacaoPedido::MainTableAfterCancel()
{
    // Cancelling the order also drops the observations being edited; they would otherwise stay in
    // edit for an order whose changes were given up.
    if (Q_Observacoes->active() && editando(*Q_Observacoes)) Q_Observacoes->cancel();
}

// Makes the stored reservation match the number on the order: the old one is deleted and the
// current one inserted. Changing 100 to 120 leaves only 120; clearing the number leaves none. A
// number held by another order is refused with the reason stored there.
void TF_DigitacaoPedido::geraRegistroNumeroReservado()
{
    platform::Connection& db = banco();
    const QVariant numero = valorDe(*MainTable, "NUMERO_RESERVADO_NOTA");
    const QVariant serie = valorDe(*MainTable, "SERIE_RESERVADO_NOTA");
    const QVariant pedido = valorDe(*MainTable, "SEQUENCIAL_PEDIDO");
    // Null and 0 both mean that no number is reserved; then only the delete is done.
    const bool reserva = !platform::isNull(numero) && numero.toDouble() != 0;
    const auto motivoDeOutro = [&]() -> std::optional<QString> {
        const platform::Result r = db.exec(uR"(
            SELECT coalesce(motivo, '0') FROM tulva_mat.inutilizacao_nfe
             WHERE serie = :serie AND numero_inicial = :numero AND sequencial_pedido <> :pedido
             LIMIT 1)"_s,
                                           {{u"serie"_s, serie}, {u"numero"_s, numero}, {u"pedido"_s, pedido}});
        // A row with a null reason still means that the number is taken: the query turns the null
        // into '0', so the caller gets a text and not "no reservation".
        if (r.rowCount() == 0) return std::nullopt;
        return r.value(0, 0).toString();
    };
    const auto recusa = [](const QString& motivo) {
        avisa(u"Numeração de Nota Fiscal Reservada não permitida! "_s + motivo + u"! Verifique!"_s);
        platform::abortSilently();
    };
    // Another order's reservation is found before anything of this order's is touched.
    if (reserva)
        if (const auto motivo = motivoDeOutro()) recusa(*motivo);
    platform::Transaction unidade(db);
    try {
        // The order's own reservation is removed first, so saving again with the same number does
        // not collide with itself.
        db.execute(u"DELETE FROM tulva_mat.inutilizacao_nfe WHERE sequencial_pedido = :pedido"_s, {{u"pedido"_s, pedido}});
        if (reserva)
            db.execute(uR"(
                INSERT INTO tulva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo,
                                                        usuario_criacao, data_criacao, codigo_empresa, sequencial_pedido)
                VALUES (:id, :serie, :numero, :numero, :motivo, tulva.usuario_banco(), localtimestamp(0), :empresa, :pedido))"_s,
                       {{u"id"_s, frame::ProximoSequencial(db, u"TULVA_MAT.SQ_INUTILIZACAO_NFE"_s)},
                        {u"serie"_s, serie},
                        {u"numero"_s, numero},
                        {u"motivo"_s, u"Numeração Reservada para o Pedido "_s + platform::textOf(pedido)},
                        {u"empresa"_s, valorDe(*MainTable, "CODIGO_EMPRESA")},
                        {u"pedido"_s, pedido}});
        unidade.commit();
    } catch (const platform::DatabaseError& e) {
        // Another order took the number meanwhile (its save committed first): the same refusal.
        // Any other failure, or a duplicate that is no other order's reservation, passes on.
        if (e.sqlState() != u"23505") throw;
        // PostgreSQL refuses further statements in a transaction after an error, so the rollback
        // has to come before the reservation is queried again. It also brings back the order's
        // previous reservation, deleted above.
        unidade.rollback();
        if (const auto motivo = motivoDeOutro()) recusa(*motivo);
        throw;
    }
}

// Alerts an agent who starts a new order while older ones of his wait without a romaneio. The
// orders are found through the login's employee and entity, so a user not tied to an agent gets no
// alert.
void TF_DigitacaoPedido::verificaPedidoPedentes()
{
    if (!Q_Parametros->active()) Q_Parametros->open();
    if (Q_Parametros->field(u"EMITIR_ALERTA_PEDIDO_PENDENTE"_s).asInteger() != 1) return;
    // The days left are the delivery date, or the issue date without one, plus the cancellation
    // days, minus today: due 10 days ago with 15 days allowed leaves 5. An exception for the agent
    // comes before the company's days, and 0 applies when neither is set. A term already past
    // gives a negative number.
    const platform::Result r = banco().exec(uR"(
        SELECT CAST(coalesce(p.data_entrega, p.data_emissao) AS date)
                 + CAST(coalesce(ex.dias_cancelamento, pa.dias_cancelamento_pedido, 0) AS integer)
                 - CAST(sysdate() AS date)
          FROM tulva_ven.pedido p
          JOIN tulva_fin.representante r ON r.codigo_representante = p.codigo_representante
          JOIN tulva_ven.entidade en ON en.id_entidade = r.id_entidade
          JOIN tulva_rh.funcionario f ON f.id_entidade = en.id_entidade AND upper(trim(f.username)) = tulva.usuario_banco()
          LEFT JOIN tulva_ven.parametros_excecao_agente_can ex ON ex.codigo_empresa = p.codigo_empresa
                                                              AND ex.codigo_representante = p.codigo_representante
          LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = p.codigo_empresa
         WHERE p.codigo_empresa = :empresa AND p.situacao IN ('E', 'A') AND p.sequencial_romaneio IS NULL
           AND CAST(p.data_emissao AS date) < CAST(sysdate() AS date)
         ORDER BY p.data_emissao, p.sequencial_pedido
         LIMIT 1)"_s,
                                            {{u"empresa"_s, EmpresaSelecionada()}});
    if (r.rowCount() == 0) return;
    // Only the first row is used, the order issued earliest. The flag tells the message whether
    // the company cancels such orders automatically.
    avisa(AvisoPedidosPendentes(Q_Parametros->field(u"CANCELAR_AUT_PEDIDOS"_s).asInteger() == 1, r.value(0, 0).toInt()));
}

// The same agent's orders, but those created before today whose delivery lies in the future. It
// asks only whether one exists, so one row is enough and the message has no count.
void TF_DigitacaoPedido::verificaPedidoEntregaFutura()
{
    if (!Q_Parametros->active()) Q_Parametros->open();
    if (Q_Parametros->field(u"EMITIR_ALERT_PEDIDO_DT_FUTURA"_s).asInteger() != 1) return;
    const QVariant existe = banco().scalar(uR"(
        SELECT 1
          FROM tulva_ven.pedido p
          JOIN tulva_fin.representante r ON r.codigo_representante = p.codigo_representante
          JOIN tulva_ven.entidade en ON en.id_entidade = r.id_entidade
          JOIN tulva_rh.funcionario f ON f.id_entidade = en.id_entidade AND upper(trim(f.username)) = tulva.usuario_banco()
         WHERE p.codigo_empresa = :empresa AND p.situacao IN ('E', 'A') AND p.sequencial_romaneio IS NULL
           AND CAST(p.data_criacao AS date) < CAST(sysdate() AS date) AND CAST(p.data_entrega AS date) > CAST(sysdate() AS date)
         LIMIT 1)"_s,
                                           {{u"empresa"_s, EmpresaSelecionada()}});
    if (!platform::isNull(existe)) avisa(AvisoPedidosEntregaFutura());
}

void TF_DigitacaoPedido::Registra_Log_Tulva(const QString& texto, const QString& acao, const QString& form)
{
    frame::GravaLogAuditoria(banco(), form, acao, texto);
}

// --- the grid and the order actions -----------------------------------------------------

void TF_DigitacaoPedido::MarcaTodos(int marca)
{
    // Returning before the guard is built keeps its destructor from touching the position of a
    // closed dataset.
    if (!MainTable->active()) return;
    const platform::Bookmark atual = MainTable->bookmark();
    struct Volta {
        TF_DigitacaoPedido& lista;
        platform::Bookmark atual;
        ~Volta()
        {
            // The marks set vSelecao through the field's change event. It is cleared after the
            // whole pass, whether it ended well or by an exception, so the next edit of an order
            // is validated.
            lista.vSelecao = false;
            // The bookmark is tested first, because returning to a row that no longer exists would
            // raise, and this runs in a destructor.
            if (atual && lista.MainTable->bookmarkValid(atual)) lista.MainTable->gotoBookmark(atual);
        }
    } volta{*this, atual};
    // Passes the opposite value and then the wanted one: marca 1 gives 0 and 1, marca 0 gives 1
    // and 0.
    frame::MarcaSelecao(*MainTable, u"SELECIONA"_s, marca == 1 ? 0 : 1, marca);
}

// Inverts the print marks with the same protection as MarcaTodos: position and flag are restored
// however the pass ends.
void TF_DigitacaoPedido::InverteSelecao()
{
    if (!MainTable->active()) return;
    const platform::Bookmark atual = MainTable->bookmark();
    struct Volta {
        TF_DigitacaoPedido& lista;
        platform::Bookmark atual;
        ~Volta()
        {
            lista.vSelecao = false;
            if (atual && lista.MainTable->bookmarkValid(atual)) lista.MainTable->gotoBookmark(atual);
        }
    } volta{*this, atual};
    frame::InverteSelecao(*MainTable, u"SELECIONA"_s);
}

// Counts by row index instead of walking the records, so the method can be const and the focused
// order does not move. A closed or missing dataset counts as none.
int TF_DigitacaoPedido::QuantidadeSelecionados() const
{
    if (!MainTable || !MainTable->active()) return 0;
    const platform::Field& marca = MainTable->field(u"SELECIONA"_s);
    int n = 0;
    for (int i = 0; i < MainTable->recordCount(); ++i)
        if (MainTable->valueAt(i, marca).toDouble() == 1) ++n;
    return n;
}

void TF_DigitacaoPedido::btnSalvarPreferenciasClick()
{
    if (platform::Messages::padrao(u"Deseja salvar as personalização de filtros da tela?"_s, QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Saves the boxes of the situation group under the window's object name, the pair with which
    // FormShow reads them.
    frame::GravaPreferencia(banco(), objectName(), *gbSituacao);
}

void TF_DigitacaoPedido::btnExportarExcelClick()
{
    if (!MainTable->active()) return;
    frame::ExportaGrid(Grid);
}

// Prints the marked orders, or the focused one if none is marked. The keys are handed over through
// CLAUSULA_IN, and the print window's query gets the matching restriction before the window is
// run.
void TF_DigitacaoPedido::B_PrintClick()
{
    if (!MainTable->active() || MainTable->isEmpty()) return;
    const platform::Field& chave = MainTable->field(u"SEQUENCIAL_PEDIDO"_s);
    const platform::Field& marca = MainTable->field(u"SELECIONA"_s);
    QVariantList pedidos;
    for (int i = 0; i < MainTable->recordCount(); ++i)
        if (MainTable->valueAt(i, marca).toDouble() == 1) pedidos << MainTable->valueAt(i, chave);
    // chave refers to the field, whose value is that of the current row; the loop above read by
    // index and did not move it.
    if (pedidos.isEmpty()) pedidos << chave.value();
    // The print layout is that of the company of the focused order, read from the table now and
    // not from Q_Parametros.
    const QVariant modelo = banco().scalar(
        u"SELECT modelo_impressao_pedido FROM tulva_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA"_s,
        {{u"CODIGO_EMPRESA"_s, MainTable->field(u"CODIGO_EMPRESA"_s).value()}});
    {
        // The orders of the print replace key 2's in one unit: never a half-written list.
        platform::Transaction unidade(banco());
        frame::LimpaClausulaIn(banco(), kChavePedidosEntregues);
        frame::GravaClausulaInNumeros(banco(), kChavePedidosEntregues, pedidos);
        unidade.commit();
    }
    TF_DigitacaoPedidoParametroRelatorio janela(ComboEmpresa->currentText(), platform::textOf(modelo), this);
    frame::SubstituiSQL(*janela.Q_Pedidos, kMarcaFiltro, kFiltroPedidosChave2);
    platform::Dialogs::exec(janela);
}

// Checks the right, writes the listed orders under the shared key, opens the registered romaneio
// window and searches the list again. The window reads the orders from the database, so the keys
// must be written before it is called.
void TF_DigitacaoPedido::B_CarregamentoClick()
{
    // The same conditions as the button, since the method can be called without a click.
    if (!B_Carregamento->isEnabled() || !JanelaRomaneioRegistrada()) return;
    const QVariant permite = banco().scalar(
        u"SELECT coalesce(f.permite_gerar_rom_tela_pedido, 0) FROM tulva_rh.funcionario f"
        " WHERE upper(trim(f.username)) = tulva.usuario_banco() ORDER BY f.codigo_funcionario LIMIT 1"_s);
    // A login without an employee row gives a null, which valueOrZero turns into 0: the user is
    // refused, as one without the right.
    if (platform::valueOrZero(permite) != 1) {
        avisa(u"Atenção! Usuário sem permissão para gerar romaneio! Verifique!"_s);
        throw platform::Abort();
    }
    // Cleared even when no order follows. Rows left by the item level or by a print would
    // otherwise stand under the key as if they had been handed over.
    frame::LimpaClausulaIn(banco(), kChavePedidosEntregues);
    bool gravou = false;
    if (MainTable->active() && !MainTable->isEmpty()) {
        // The orders the grid shows, whatever their marks: the walk with the controls off, back
        // on the first order and the controls on again however it ends.
        struct Controles {
            platform::Dataset& d;
            ~Controles()
            {
                d.first();
                d.enableControls();
            }
        } controles{*MainTable};
        // With the controls off MainTableAfterScroll returns at once; otherwise each step of the
        // walk would read the user's rights again.
        MainTable->disableControls();
        QVariantList pedidos;
        for (MainTable->first(); !MainTable->eof(); MainTable->next()) pedidos << MainTable->field(u"SEQUENCIAL_PEDIDO"_s).value();
        if (!pedidos.isEmpty()) frame::GravaClausulaInNumeros(banco(), kChavePedidosEntregues, pedidos);
        // Tells the window whether to restrict itself to the key. With an empty list it is false,
        // so that an empty key does not make the window show nothing.
        gravou = !pedidos.isEmpty();
    }
    // The hand-over holds a reference to this list and is valid only during the call below. The
    // list must live until the window has returned.
    PedidosParaRomaneio entrega{*this, Q_Parametros->field(u"UTILIZA_ORDEM_CARREGAMENTO"_s).asFloat() != 0, gravou,
                                vFiltro_digitacao_pedido};
    // The list again afterwards, also when the window failed, with ChamadaTelaDetalhe set so the
    // Enter rule of the order-number search does not reopen an order, cleared however the search
    // ends. A failed search shows its error; a failure of the window itself goes on to the caller.
    const auto atualiza = [this] {
        struct Chamada {
            bool& flag;
            ~Chamada() { flag = false; }
        } chamada{ChamadaTelaDetalhe};
        ChamadaTelaDetalhe = true;
        Pesquisa();
    };
    try {
        JanelaRomaneioRegistrada()(entrega);
    } catch (...) {
        // The refresh is guarded here because an error of its own would otherwise replace the one
        // being handled; the original is passed on by the throw that follows.
        platform::Guarded(atualiza);
        throw;
    }
    atualiza();
}

// Called by the romaneio window after orders have been joined: counts the freight modalities now
// stored in the romaneio and warns if they are mixed. It reads the table, so orders not written
// yet are not counted.
bool TF_DigitacaoPedido::ValidaTipoFretePedidoRomaneio(double sequencialRomaneio)
{
    const int validar = Q_Parametros->active() ? Q_Parametros->field(u"VALIDAR_TIPO_FRETE_ROMANEIO"_s).asInteger() : 0;
    if (validar == 0) return true;
    // GROUP BY puts the orders without a modality into one group of their own: modalities 1, 1 and
    // null count as 2 and are refused, while three nulls count as 1 and pass.
    const QVariant modalidades = banco().scalar(
        u"SELECT count(*) FROM (SELECT 1 FROM tulva_ven.pedido WHERE sequencial_romaneio = :ROMANEIO"
        " GROUP BY codigo_modalidade_frete) m"_s,
        {{u"ROMANEIO"_s, sequencialRomaneio}});
    if (TipoFreteRomaneioAceito(validar, int(platform::valueOrZero(modalidades)))) return true;
    platform::Messages::padrao(MensagemTipoFreteRomaneio(), QMessageBox::Warning, QMessageBox::Ok, u"Atenção"_s);
    return false;
}

// Decides whether a customer with overdue debts may join a romaneio. On acceptance it leaves in
// usuarioInclusaoRomaneio and dataInclusaoRomaneio who allowed it and when; on refusal it returns
// false and leaves both as they were, so the caller must not use them then.
bool TF_DigitacaoPedido::validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente)
{
    // The customer's overdue items in the company, beside the company's check: its open titles of
    // a "CO" or "CA" species due before today, and its returned post-dated cheques (a movement of
    // TIPO 2 with a return motive) not written off; the oldest first.
    platform::Query vencidos(frame::DataModule_Library->Data_Base);
    vencidos.setSql(uR"(
WITH vencido AS (
  SELECT t.codigo_cliente, t.numero_titulo AS numero, CAST(t.data_vencimento AS date) AS data_vencimento, t.valor
    FROM tulva_fin.titulo_receber t
    JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
   WHERE t.codigo_empresa_local = :EMPRESA AND t.codigo_cliente = :CLIENTE AND t.data_baixa IS NULL
     AND e.tipo IN ('CO', 'CA') AND CAST(t.data_vencimento AS date) < current_date
  UNION ALL
  SELECT ch.codigo_cliente, ch.numero_cheque, CAST(ch.vencimento AS date), ch.valor
    FROM tulva_fin.cheque_pre ch
   WHERE ch.codigo_empresa_local = :EMPRESA AND ch.codigo_cliente = :CLIENTE AND ch.data_baixa IS NULL
     AND EXISTS (SELECT 1 FROM tulva_fin.movimento_cheque_pre m
                   JOIN tulva_fin.motivo_devolucao md ON md.codigo_motivo_devolucao = m.codigo_motivo_devolucao
                  WHERE m.sequencial_cheque_pre = ch.sequencial_cheque_pre AND m.tipo = 2))
SELECT coalesce(pa.valida_cliente_dev_romaneio, 0) AS valida_cliente_dev_romaneio, v.codigo_cliente, c.razao_social,
       v.numero, v.data_vencimento, v.valor
  FROM tulva_ven.parametros pa
  JOIN vencido v ON true
  JOIN tulva_fin.cliente c ON c.codigo_cliente = v.codigo_cliente
 WHERE pa.codigo_empresa = :EMPRESA
 ORDER BY v.data_vencimento, v.numero)"_s);
    vencidos.bind(u"EMPRESA"_s, codigoEmpresa).bind(u"CLIENTE"_s, codigoCliente).open();
    // The company's setting comes with the debt rows. Without a row it stays 0, which is of no
    // consequence, as there is then nothing to ask about.
    int valida = 0;
    QList<DebitoVencido> itens;
    for (vencidos.first(); !vencidos.eof(); vencidos.next()) {
        // The same value on every row, because the query joins one parameter row to the debts.
        valida = vencidos.field(u"VALIDA_CLIENTE_DEV_ROMANEIO"_s).asInteger();
        itens.append({vencidos.field(u"CODIGO_CLIENTE"_s).asString(), vencidos.field(u"RAZAO_SOCIAL"_s).asString(),
                      vencidos.field(u"NUMERO"_s).asString(), vencidos.field(u"DATA_VENCIMENTO"_s).value().toDate(),
                      vencidos.field(u"VALOR"_s).asFloat()});
    }
    const std::optional<DebitoVencido> debito = DebitoParaPergunta(valida, itens);
    if (!debito) {
        // No question was needed, so the inclusion is put down to the logged-in user. Further
        // down, after a confirmation, it is the user who gave the permission.
        usuarioInclusaoRomaneio = frame::UsuarioBanco(banco());
        dataInclusaoRomaneio = frame::DataServidor(banco());
        return true;
    }
    if (platform::Messages::padrao(PerguntaClienteInadimplente(*debito), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                   u".:Aviso:."_s)
        != QMessageBox::Yes)
        return false;
    // The confirmation login is created on the stack and read after it closes; its text, its
    // connection flag and the right it found are still valid until this method ends.
    frame::TF_Login_Confirmacao login(this);
    platform::Dialogs::exec(login);
    // The first argument is true because a "No" has already returned above. A dismissed or failed
    // login gives a refusal without a message.
    const DecisaoInadimplente decisao = DecideClienteInadimplente(true, login.conectou == 1, login.permiteClienteDevRomaneio);
    if (decisao.recusaSupervisor)
        platform::Messages::padrao(MensagemSemPermissaoInadimplente(), QMessageBox::Critical, QMessageBox::Ok, u".:Aviso:."_s);
    if (!decisao.aceita) return false;
    usuarioInclusaoRomaneio = login.Usuario->text();
    dataInclusaoRomaneio = frame::DataServidor(banco());
    return true;
}

void TF_DigitacaoPedido::B_NovoClick()
{
    novo = true;
    altera = false;
    AbreDetalhe(true);
}

// Checks whether the focused order may be changed and opens the detail window. The row is copied
// into the log text first, while it still has the values from before the change.
void TF_DigitacaoPedido::B_AlteraClick()
{
    if (!MainTable->active() || MainTable->isEmpty()) return;
    QVariantMap linha;
    // The names are stored in upper case, so TextoLogAlteracao can look them up whatever case the
    // database gave.
    for (const QString& nome : MainTable->fieldNames()) linha.insert(nome.toUpper(), MainTable->field(nome).value());
    Log = TextoLogAlteracao(linha, frame::UsuarioBanco(banco()), frame::DataServidor(banco()).date());
    // The rights are read at the moment of the change, as the row may have been focused for a long
    // time.
    Q_VerificaPermissao->close();
    Q_VerificaPermissao->bind(u"USUARIO"_s, frame::UsuarioBanco(banco())).open();
    PedidoParaAlterar p;
    p.origem = origem;
    p.condicaoPedido = MainTable->field(u"CONDICAO_PEDIDO"_s).asString();
    p.modoEmbarque = MainTable->field(u"MODO_EMBARQUE"_s).asFloat();
    p.catgNecessitaAprovacao = MainTable->field(u"CATG_NECESSITA_APROVACAO"_s).asString();
    p.situacao = MainTable->field(u"SITUACAO"_s).asString();
    p.situacaoPed = MainTable->field(u"SITUACAO_PED"_s).asString();
    p.alterarPedidos = Q_VerificaPermissao->field(u"ALTERAR_PEDIDOS"_s).asInteger();
    p.alteraPedidoAprovado = Q_VerificaPermissao->field(u"ALTERA_PEDIDO_APROVADO"_s).asInteger();
    if (const auto recusa = RecusaAlteracaoPedido(p)) {
        avisa(*recusa);
        // The button stays off for this order only: moving to another row lets
        // MainTableAfterScroll enable it again.
        B_Altera->setEnabled(false);
        Altera1->setEnabled(false);
        return;
    }
    AbreDetalhe(false);
}

// Runs the detail window for a new or an existing order and returns to the list with that order
// focused. The inner block destroys the window before the search, so the list is not reopened
// under a detail still bound to it.
void TF_DigitacaoPedido::AbreDetalhe(bool inserir)
{
    QVariant chave;
    {
        TF_DigitacaoPedidoDetalhe detalhe(*this, this);
        detalhe.realiza_consulta = true;
        detalhe.btnHabilitaPedido->setEnabled(false);
        if (inserir) {
            // Cleared first so that a key of an earlier new order is not taken for this one.
            // NovoRegistro inserts into the list's dataset, MainTableAfterInsert stores the key,
            // and if no insert came about it stays null and the locate below is skipped.
            chaveNovoPedido_.clear();
            detalhe.NovoRegistro(*MainTable);
            chave = chaveNovoPedido_;
        } else {
            // Read before the window opens, because the search afterwards replaces the rows and
            // the position is lost.
            chave = MainTable->field(u"SEQUENCIAL_PEDIDO"_s).value();
            detalhe.AlteraRegistro(*MainTable);
        }
    }
    // The list again, without the Enter rule of the order-number search reopening the order.
    ChamadaTelaDetalhe = true;
    struct Limpa {
        bool& v;
        // The flag falls back when the method ends, also if the search raises; left set, Enter on
        // an order number would no longer open the order found.
        ~Limpa() { v = false; }
    } limpa{ChamadaTelaDetalhe};
    Pesquisa();
    // An order that does not meet the current filters is not in the new list, for instance a new
    // one when the period excludes today. The locate then finds nothing.
    if (!platform::isNull(chave)) MainTable->locate(u"SEQUENCIAL_PEDIDO"_s, chave);
}

} // namespace tulva::orders
