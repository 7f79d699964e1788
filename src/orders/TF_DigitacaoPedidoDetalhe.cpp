// "Detalhe Pedido": one sales order's window over the list's row: its opening, modes, situation, control states and closing.
#include "orders/prices/DescontosPedido.h"
#include "orders/ColunaLeitura.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/RegrasCredito.h"
#include "orders/FechamentoPedido.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "orders/RegrasItemPedido.h"

#include "orders/RegrasCabecalhoPedido.h"
#include "orders/TF_DigitacaoPedido.h"
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"
#include "orders/TF_HistoricoTransacaoPagamento.h"
#include "orders/TF_MotivoSintegra.h"
#include "orders/TF_DigitacaoPedidoCorteProduto.h"
#include "orders/TF_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/RegrasSolicitacaoCredito.h"
#include "orders/TF_Solicita_Alteracao_Limite_Credito.h"
#include "orders/prices/LiberacaoPrecoPedido.h"
#include "orders/prices/TF_LiberacaoPreco.h"
#include "orders/TF_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Controles.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_Login_Confirmacao.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <cmath>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tulva::orders {

using namespace Qt::StringLiterals;

QPointer<TF_DigitacaoPedidoDetalhe> F_DigitacaoPedidoDetalhe;
double TF_DigitacaoPedidoDetalhe::IndiceDolarTabela = 0;

namespace {

// The order's items as the items grid shows them, with its computed columns: the item value
// (the grid's variant, ties to even; :V_INDICE_DOLAR is the order table's currency index for a
// 5860 company, 0 otherwise, and that index in MOEDA_ESTRANGEIRA1 takes quantities to three
// places), the weight, the quantity in units, the priced quantity, and the order's sums, a
// cancelled item counting 0; the campaign's description. "Preço Mínimo" (CalculaPrecoMinimoItens)
// is the price line of each row, one LATERAL call a row, in the row's table for the order's keys
// as the order row holds them (:P_*, bound by the detail): in mix mode for the greater of the
// planned quantity and the items' total, else for the row's priced quantity; 0 while
// :P_CALCULA is 0 (a closed order). The grid's copy only: nothing of it is stored.
const char* const kSqlItemPedido = R"(/*PRG# 270*/
SELECT y.*,
       coalesce(l.preco_minimo, 0) AS preco_minimo
  FROM (
SELECT x.*,
       sum(CASE WHEN x.rotulo = 'CANCELADO' THEN 0 ELSE x.valor_total END) OVER () AS valor_total_geral_pedido,
       sum(CASE WHEN x.rotulo = 'CANCELADO' THEN 0 ELSE x.quantidade_item_fator END) OVER () AS total_quantidade_item,
       (row_number() OVER (ORDER BY x.sequencial_item_pedido) - 1)::integer AS num_linha
  FROM (
SELECT i.sequencial_item_pedido, i.sequencial_pedido, i.sequencial_produto, pr.codigo_produto, pr.descricao AS nome,
       pr.sequencial_linha, pr.tipo_classificacao, pr.quantidade_embalagem,
       coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) AS codigo_unidade_medida, um.descricao AS desc_unidade_produto,
       CASE WHEN coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG' THEN pr.peso_liquido
            ELSE pr.peso_liquido / nullif(pr.quantidade_embalagem, 0) END AS peso_bruto,
       CAST(CASE i.tipo_unidade_medida WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' ELSE i.tipo_unidade_medida END AS varchar(2))
         AS tipo_unidade_medida,
       CAST(CASE WHEN i.tipo_unidade_medida = 'U' THEN 'UNIDADE' ELSE 'QUILOS' END AS varchar(10)) AS desc_unidade,
       round(i.quantidade, 3) AS quantidade, round(i.quantidade_original, 3) AS quantidade_original,
       i.valor_unitario, i.valor_unitario_tabela, i.valor_unitario_minimo, i.peso_minimo_negociado,
       i.acrescimo_financeiro, i.desconto, i.preco_custo, i.comissao, i.modo_embarque,
       coalesce(i.expedido, 0) AS expedido_item,
       (SELECT count(*) FROM tulva_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = i.sequencial_item_pedido)::integer
         AS expedido,
       i.quantidade_expedido, i.quantidade_peso, i.quantidade_peso_bruto, coalesce(i.quantidade_corte, 0) AS quantidade_corte,
       i.rotulo, i.permite_carregar_producao_dia,
       CAST(CASE WHEN i.permite_carregar_producao_dia = 1 THEN 'Sim' ELSE 'Não' END AS varchar(3)) AS situacao_permite_carregar,
       i.sequencial_produto_faturamento, pf.codigo_produto AS codigo_produto_faturamento,
       pf.descricao AS nome_produto_faturamento, i.unidade_medida_faturamento, uf.descricao AS desc_unidade_medida_fat,
       i.quantidade_faturamento, i.valor_unitario_faturamento,
       i.quantidade_faturamento * i.valor_unitario_faturamento AS valor_total_faturamento,
       coalesce(i.id_campanha_fifo, 0) AS id_campanha_fifo, cf.descricao AS descricao_campanha,
       t.sequencial_tabela_preco, t.numero_tabela, t.descricao AS descricao_tabela,
       i.id_ordem_venda, CAST(NULL AS varchar(100)) AS desc_ordem_venda, i.id_destino_abate,
       CAST(NULL AS varchar(100)) AS descricao_destino_abate,
       coalesce(i.id_contrato, 0) AS id_contrato, coalesce(i.id_tabela_pcp, 0) AS id_tabela_pcp,
       coalesce(i.desativar_contrato, 0) AS desativar_contrato,
       i.data_validade, i.peso_minimo_expedicao, i.observacao, i.numero_drawnback,
       i.codigo_item_pedido_cliente, i.codigo_produto_cliente, i.quantidade_auxiliar, i.limite_credito_cliente,
       i.peso_medio AS peso_medio_estoque, coalesce(i.peso_medio, pr.peso_liquido) AS peso_medio,
       coalesce(i.trava_qtde_item_refaturado, 0) AS trava_qtde_item_refaturado,
       tulva_ven.valor_item_pedido_grade(i.expedido, i.tipo_unidade_medida, coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida),
                                         i.quantidade, i.quantidade_peso, i.quantidade_expedido, i.peso_medio, pr.peso_liquido,
                                         i.valor_unitario, m.tres_casas) AS valor_total,
       i.valor_total_us,
       tulva_ven.peso_item_pedido(i.expedido, i.tipo_unidade_medida, i.quantidade, i.quantidade_peso, i.peso_medio, pr.peso_liquido)
         AS peso_item,
       tulva_ven.quantidade_item_pedido(i.expedido, i.tipo_unidade_medida, i.quantidade, i.quantidade_expedido,
                                        coalesce(i.peso_medio, pr.peso_liquido)) AS quantidade_item,
       tulva_ven_pkg_item_preco.calcula_fator(
         tulva_ven.quantidade_base_item_pedido(i.expedido, i.tipo_unidade_medida, i.quantidade, i.quantidade_expedido,
                                               coalesce(i.peso_medio, pr.peso_liquido)), ip.fator) AS quantidade_item_fator
  FROM tulva_ven.item_pedido i
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN tulva_mat.unidade_medida um ON um.codigo_unidade_medida = pr.codigo_unidade_medida
  LEFT JOIN tulva_ven.produto pf ON pf.sequencial_produto = i.sequencial_produto_faturamento
  LEFT JOIN tulva_mat.unidade_medida uf ON uf.codigo_unidade_medida = i.unidade_medida_faturamento
  LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
  LEFT JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = coalesce(i.sequencial_tabela_preco, p.sequencial_tabela_preco)
  LEFT JOIN LATERAL (SELECT ip.fator FROM tulva_ven.item_preco ip
                      WHERE ip.sequencial_tabela_preco = t.sequencial_tabela_preco AND ip.sequencial_produto = i.sequencial_produto
                      ORDER BY (ip.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento) DESC NULLS LAST
                      LIMIT 1) ip ON true
  LEFT JOIN tulva_ven.campanha_fifo cf ON cf.id_campanha_fifo = i.id_campanha_fifo
  CROSS JOIN (SELECT coalesce(max(c.codigo_pais_empresa) = 5860 AND max(c.moeda_estrangeira1) = CAST(:V_INDICE_DOLAR AS numeric),
                              false) AS tres_casas
                FROM tulva.config_tulva c) m
 WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO AND i.sequencial_item_pedido > 0) x) y
  LEFT JOIN LATERAL tulva_ven_pkg_tabela_preco.ppl_tabela_preco(
        y.sequencial_tabela_preco, y.sequencial_produto, CAST(:P_EMPRESA AS numeric), CAST(:P_CLIENTE AS numeric),
        CAST(:P_CONDICAO AS numeric), CAST(:P_DATA AS timestamp), y.sequencial_linha, CAST(:P_REGIAO AS numeric),
        CAST(:P_REPRESENTANTE AS numeric), CAST(:P_ESPECIE AS numeric), CAST(:P_SECAO AS numeric), 0,
        CASE WHEN CAST(:P_MIX AS integer) = 1
             THEN CASE WHEN CAST(:P_PREVISTA AS numeric) >= y.total_quantidade_item THEN CAST(:P_PREVISTA AS numeric)
                       ELSE y.total_quantidade_item END
             ELSE y.quantidade_item_fator END,
        y.sequencial_item_pedido, y.id_campanha_fifo) l ON CAST(:P_CALCULA AS integer) = 1
 ORDER BY y.sequencial_item_pedido)";

// The order's commission entries (Q_ItemComissao): the agent's current-account rows of the order
// with their species, and the order's net commission over them (credits less debits).
const char* const kSqlItemComissao = R"(/*PRG# 270*/
SELECT cca.data_criacao, cca.data_liberacao, ec.descricao AS nome, ec.operacao, cca.documento,
       cca.sequencial_titulo_receber AS sequencial_titulo_liberacao, cca.valor_base, cca.aliquota AS aliquota_comissao,
       cca.valor AS valor_comissao,
       sum(CASE WHEN ec.operacao = 'C' THEN cca.valor ELSE -cca.valor END) OVER () AS valor_comissao_total
  FROM tulva_fin.conta_corrente_agente cca
  JOIN tulva_fin.especie_comissao ec ON ec.id_especie_comissao = cca.id_especie_comissao
 WHERE cca.sequencial_pedido = :SEQUENCIAL_PEDIDO
 ORDER BY cca.data_criacao, cca.documento)";

// The item's update statements. The grid delivers the unit kind as "UN" / "KG" (the item form
// turns them back): both spellings store 'U' / 'P', so a row posted by the credit check writes
// what it read. EXPEDIDO is the item's own flag (EXPEDIDO_ITEM), PESO_MEDIO its average stock
// weight (PESO_MEDIO_ESTOQUE). A new item stores neither its validity nor shipped quantities.
#define TULVA_TIPO_UNIDADE "CASE WHEN :TIPO_UNIDADE_MEDIDA IN ('U', 'UN') THEN 'U' WHEN :TIPO_UNIDADE_MEDIDA IN ('P', 'KG') THEN 'P' END"
const char* const kIncluiItemPedido = "INSERT /*PRG# 270*/ INTO tulva_ven.item_pedido ("
    " sequencial_item_pedido, sequencial_produto, sequencial_pedido, quantidade, valor_unitario, valor_unitario_tabela,"
    " acrescimo_financeiro, desconto, tipo_unidade_medida, modo_embarque, preco_custo, expedido, peso_minimo_expedicao, comissao,"
    " quantidade_original, permite_carregar_producao_dia, peso_bruto, sequencial_produto_faturamento, unidade_medida_faturamento,"
    " quantidade_faturamento, valor_unitario_faturamento, desativar_contrato, id_ordem_venda, limite_credito_cliente,"
    " id_destino_abate, peso_minimo_negociado, valor_unitario_minimo, codigo_item_pedido_cliente, codigo_produto_cliente,"
    " quantidade_auxiliar, observacao, peso_medio, numero_drawnback, id_campanha_fifo, sequencial_tabela_preco)"
    " VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO, :QUANTIDADE, :VALOR_UNITARIO,"
    " :VALOR_UNITARIO_TABELA, coalesce(:ACRESCIMO_FINANCEIRO, 0), :DESCONTO, " TULVA_TIPO_UNIDADE ", :MODO_EMBARQUE,"
    " :PRECO_CUSTO, :EXPEDIDO_ITEM, :PESO_MINIMO_EXPEDICAO, :COMISSAO, :QUANTIDADE, :PERMITE_CARREGAR_PRODUCAO_DIA, :PESO_BRUTO,"
    " :SEQUENCIAL_PRODUTO_FATURAMENTO, :UNIDADE_MEDIDA_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO,"
    " coalesce(:DESATIVAR_CONTRATO, 0), :ID_ORDEM_VENDA, :LIMITE_CREDITO_CLIENTE, :ID_DESTINO_ABATE, :PESO_MINIMO_NEGOCIADO,"
    " :VALOR_UNITARIO_MINIMO, :CODIGO_ITEM_PEDIDO_CLIENTE, :CODIGO_PRODUTO_CLIENTE, :QUANTIDADE_AUXILIAR, :OBSERVACAO,"
    " :PESO_MEDIO_ESTOQUE, :NUMERO_DRAWNBACK, :ID_CAMPANHA_FIFO, :SEQUENCIAL_TABELA_PRECO)";

const char* const kAlteraItemPedido = "UPDATE /*PRG# 270*/ tulva_ven.item_pedido SET"
    " sequencial_produto = :SEQUENCIAL_PRODUTO, quantidade = :QUANTIDADE, valor_unitario = :VALOR_UNITARIO,"
    " valor_unitario_tabela = :VALOR_UNITARIO_TABELA, acrescimo_financeiro = coalesce(:ACRESCIMO_FINANCEIRO, 0),"
    " desconto = :DESCONTO, tipo_unidade_medida = " TULVA_TIPO_UNIDADE ", data_validade = :DATA_VALIDADE,"
    " modo_embarque = :MODO_EMBARQUE, preco_custo = :PRECO_CUSTO, expedido = :EXPEDIDO_ITEM,"
    " peso_minimo_expedicao = :PESO_MINIMO_EXPEDICAO, permite_carregar_producao_dia = :PERMITE_CARREGAR_PRODUCAO_DIA,"
    " peso_bruto = :PESO_BRUTO, sequencial_produto_faturamento = :SEQUENCIAL_PRODUTO_FATURAMENTO,"
    " unidade_medida_faturamento = :UNIDADE_MEDIDA_FATURAMENTO, quantidade_faturamento = :QUANTIDADE_FATURAMENTO,"
    " valor_unitario_faturamento = :VALOR_UNITARIO_FATURAMENTO, desativar_contrato = coalesce(:DESATIVAR_CONTRATO, 0),"
    " id_ordem_venda = :ID_ORDEM_VENDA, limite_credito_cliente = :LIMITE_CREDITO_CLIENTE, id_destino_abate = :ID_DESTINO_ABATE,"
    " quantidade_peso_bruto = :QUANTIDADE_PESO_BRUTO, quantidade_expedido = :QUANTIDADE_EXPEDIDO,"
    " quantidade_peso = :QUANTIDADE_PESO, peso_minimo_negociado = :PESO_MINIMO_NEGOCIADO,"
    " valor_unitario_minimo = :VALOR_UNITARIO_MINIMO, codigo_item_pedido_cliente = :CODIGO_ITEM_PEDIDO_CLIENTE,"
    " codigo_produto_cliente = :CODIGO_PRODUTO_CLIENTE, quantidade_auxiliar = :QUANTIDADE_AUXILIAR, observacao = :OBSERVACAO,"
    " peso_medio = :PESO_MEDIO_ESTOQUE, numero_drawnback = :NUMERO_DRAWNBACK, sequencial_tabela_preco = :SEQUENCIAL_TABELA_PRECO"
    " WHERE sequencial_item_pedido = :OLD_SEQUENCIAL_ITEM_PEDIDO";

// The modify statement of a company that lets items' commission change (altera_comissao_item_pedido):
// it writes the commission and restarts QUANTIDADE_ORIGINAL at the new quantity, and leaves the
// shipped quantities, the customer's fields, the auxiliary quantity, the note, the average stock
// weight, the drawback number and the item's table as they are.
const char* const kUpdateItemPedidoComissao = "UPDATE /*PRG# 270*/ tulva_ven.item_pedido SET"
    " sequencial_produto = :SEQUENCIAL_PRODUTO, quantidade = :QUANTIDADE, valor_unitario = :VALOR_UNITARIO,"
    " valor_unitario_tabela = :VALOR_UNITARIO_TABELA, acrescimo_financeiro = coalesce(:ACRESCIMO_FINANCEIRO, 0),"
    " desconto = :DESCONTO, tipo_unidade_medida = " TULVA_TIPO_UNIDADE ", data_validade = :DATA_VALIDADE,"
    " modo_embarque = :MODO_EMBARQUE, preco_custo = :PRECO_CUSTO, expedido = :EXPEDIDO_ITEM,"
    " peso_minimo_expedicao = :PESO_MINIMO_EXPEDICAO, comissao = :COMISSAO, quantidade_original = :QUANTIDADE,"
    " permite_carregar_producao_dia = :PERMITE_CARREGAR_PRODUCAO_DIA, peso_bruto = :PESO_BRUTO,"
    " sequencial_produto_faturamento = :SEQUENCIAL_PRODUTO_FATURAMENTO, unidade_medida_faturamento = :UNIDADE_MEDIDA_FATURAMENTO,"
    " quantidade_faturamento = :QUANTIDADE_FATURAMENTO, valor_unitario_faturamento = :VALOR_UNITARIO_FATURAMENTO,"
    " desativar_contrato = coalesce(:DESATIVAR_CONTRATO, 0), id_ordem_venda = :ID_ORDEM_VENDA,"
    " limite_credito_cliente = :LIMITE_CREDITO_CLIENTE, id_destino_abate = :ID_DESTINO_ABATE,"
    " peso_minimo_negociado = :PESO_MINIMO_NEGOCIADO, valor_unitario_minimo = :VALOR_UNITARIO_MINIMO"
    " WHERE sequencial_item_pedido = :OLD_SEQUENCIAL_ITEM_PEDIDO";

const char* const kExcluiItemPedido =
    "DELETE /*PRG# 270*/ FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :OLD_SEQUENCIAL_ITEM_PEDIDO";

// The order's weight: kilos of the items sold by weight, the unit's weight times the quantity of
// the others (the net weight of a KG product, else the net weight over the units per package);
// a cancelled item counts 0.
// The bulletin's products to re-invoice to the order's customer (items of no destination or of
// this one): one row per product, bulletin price and unit and source item's values, with the
// bulletin's sums, the source item's values (Null without one) and the company's traceability.
const char* const kSqlBoletimOcorrenciaDevItem = R"(/*PRG# 270*/
SELECT pr.sequencial_produto,
       sum(bi.peso) AS peso_bo, sum(bi.quantidade) AS quantidade_bo, bi.valor_unitario AS valor_unitario_bo,
       sum(CASE WHEN coalesce(bi.codigo_unidade_medida, 'KG') = 'KG' THEN bi.peso ELSE bi.quantidade END * bi.valor_unitario)
         AS valor_total_bo,
       coalesce(bi.codigo_unidade_medida, 'KG') AS codigo_unidade_medida_bo,
       coalesce(ip.tipo_unidade_medida, 'P') AS tipo_unidade_medida,
       tulva_ven.peso_bruto_produto(pr.sequencial_produto, sum(bi.peso), 0, sum(bi.quantidade)) AS quantidade_peso_bruto_bo,
       ip.quantidade_expedido, ip.unidade_medida_faturamento, ip.permite_carregar_producao_dia, ip.quantidade_faturamento,
       ip.valor_unitario, ip.valor_unitario_faturamento, ip.valor_unitario_tabela, ip.sequencial_produto_faturamento,
       ip.modo_embarque, pr.peso_bruto, pr.quantidade_embalagem,
       b.operacao, b.id_boletim_ocorrencia_dev, b.tipo_refaturamento,
       coalesce(par.rastreabilidade_refaturamento, 0) AS rastreabilidade_refaturamento,
       bi.cliente_destino_refaturamento
  FROM tulva_ven.boletim_ocorrencia_dev_item bi
  JOIN tulva_ven.boletim_ocorrencia_dev b ON b.id_boletim_ocorrencia_dev = bi.id_boletim_ocorrencia_dev
  LEFT JOIN tulva_ven.item_pedido ip ON ip.sequencial_item_pedido = bi.sequencial_item_pedido
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = coalesce(ip.sequencial_produto, bi.sequencial_produto)
  JOIN tulva_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = bi.codigo_motivo_devolucao_venda
  JOIN tulva_ven.parametros par ON par.codigo_empresa = b.codigo_empresa
 WHERE bi.id_boletim_ocorrencia_dev = :ID_BOLETIM_OCORRENCIA_DEV
   AND (bi.cliente_destino_refaturamento IS NULL OR bi.cliente_destino_refaturamento = :CLIENTE_REFATURAMENTO)
 GROUP BY pr.sequencial_produto, bi.valor_unitario, coalesce(bi.codigo_unidade_medida, 'KG'), ip.tipo_unidade_medida,
          ip.quantidade_expedido, ip.unidade_medida_faturamento, ip.permite_carregar_producao_dia, ip.quantidade_faturamento,
          ip.valor_unitario, ip.valor_unitario_faturamento, ip.valor_unitario_tabela, ip.sequencial_produto_faturamento,
          ip.modo_embarque, pr.peso_bruto, pr.quantidade_embalagem, b.operacao, b.id_boletim_ocorrencia_dev,
          b.tipo_refaturamento, par.rastreabilidade_refaturamento, bi.cliente_destino_refaturamento
 ORDER BY pr.sequencial_produto, bi.cliente_destino_refaturamento NULLS FIRST)";

// The return notes an order may bill against: open entry notes (neither 'F' nor 'C') of the
// order's company whose category asks for an occurrence bulletin, newest entry first. The exit
// reads one of them by its key under the same conditions, so a note of another company is
// refused as the lookup never lists it; any customer's note passes.
const char* const kSqlPesquisaNotaDevolucao = R"(/*PRG# 0263*/
SELECT n.sequencial_nota_entrada AS "Chave", n.especie AS "Espécie", n.serie AS "Série", n.nota_entrada AS "Documento",
       n.data_emissao AS "Data Emissão", n.data_entrada AS "Data Entrada", n.codigo_cliente AS "Código Cliente",
       c.razao_social AS "Razão Social", c.cpf_cnpj AS "CNPJ"
  FROM tulva_mat.nota_entrada n
  JOIN tulva_mat.categoria_nota_entrada cat ON cat.numero = n.sequencial_categoria_entrada
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
 WHERE n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
   AND coalesce(n.situacao, ' ') NOT IN ('F', 'C')
   AND cat.solicitar_boletim_ocorrencia = 1
 ORDER BY n.data_entrada DESC NULLS LAST, n.sequencial_nota_entrada DESC)";

const char* const kSqlNotaDevolucao = R"(/*PRG# 0263*/
SELECT n.nota_entrada, n.serie
  FROM tulva_mat.nota_entrada n
  JOIN tulva_mat.categoria_nota_entrada cat ON cat.numero = n.sequencial_categoria_entrada
 WHERE n.sequencial_nota_entrada = CAST(:NOTA_DEVOLUCAO AS numeric)
   AND n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
   AND coalesce(n.situacao, ' ') NOT IN ('F', 'C')
   AND cat.solicitar_boletim_ocorrencia = 1)";

// The order's re-deliveries: its bulletins of operation 'R' with their reason and the delivery
// control row of the order and bulletin, newest first.
const char* const kSqlHistoricoReentrega = R"(/*PRG# 0263*/
SELECT c.sequencial_romaneio_reentrega, b.id_boletim_ocorrencia_dev,
       b.codigo_motivo_devolucao_venda || ' - ' || m.descricao AS motivo, b.observacao, c.usuario, c.data
  FROM tulva_ven.boletim_ocorrencia_dev b
  JOIN tulva_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = b.codigo_motivo_devolucao_venda
  JOIN tulva_ven.controle_pedido_entregas c
    ON c.sequencial_pedido = b.sequencial_pedido AND c.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
 WHERE b.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric)
   AND b.operacao = 'R'
 ORDER BY c.data DESC NULLS LAST, b.id_boletim_ocorrencia_dev)";

// A composed product's components (program 8339), in the order the item rows are written.
const char* const kSqlComposicao = R"(/*PRG# 8339*/
SELECT c.sequencial_produto_filho, c.quantidade
  FROM tulva_ven.composicao c
 WHERE c.sequencial_produto = :SEQUENCIAL_PRODUTO
 ORDER BY c.sequencial_produto_filho)";

// The components as items of the order, in one statement: quantity and price 0, the unit kind
// given (as stored or as the grid shows it), manual expedition, each with its product's day-production flag.
const char* const kIncluiItensComposicao = R"(/*PRG# 8339*/
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, valor_unitario,
                                   tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia)
SELECT nextval('tulva_ven.sq_item_pedido'), :SEQUENCIAL_PEDIDO, c.sequencial_produto_filho, 0, 0, )" TULVA_TIPO_UNIDADE R"(, 'B',
       trunc(coalesce(pr.permite_carregar_producao_dia, 0))
  FROM tulva_ven.composicao c JOIN tulva_ven.produto pr ON pr.sequencial_produto = c.sequencial_produto_filho
 WHERE c.sequencial_produto = :SEQUENCIAL_PRODUTO
 ORDER BY c.sequencial_produto_filho)";
#undef TULVA_TIPO_UNIDADE

const char* const kSqlPeso = R"(/*PRG# 270*/
SELECT coalesce(sum(CASE WHEN i.rotulo = 'CANCELADO' THEN 0
                         WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade
                         ELSE CASE WHEN coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG' THEN pr.peso_liquido
                                   ELSE pr.peso_liquido / nullif(pr.quantidade_embalagem, 0) END * i.quantidade END), 0)
         AS peso_bruto
  FROM tulva_ven.item_pedido i JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO)";

// The same from the customer's newest replicated history row (Q_CreditoClienteRPL); the debt
// leaves this order's own items out.
const char* const kSqlCreditoClienteRPL = R"(/*PRG# 0263*/
SELECT upper(trim(translate(c.inscricao_estadual, '.-/', ''))) AS inscricao_estadual, c.uf, c.tipo_pessoa, c.codigo_cliente,
       c.forma_analise_credito, s.descricao AS descricao_situacao, c.bloqueio_limite AS bloqueio_limite_cliente,
       coalesce(c.limite_pedido, 0) AS valor_limite_pedido,
       coalesce((SELECT m.limite_pedido FROM tulva_fin.cliente m WHERE m.cgc = c.cgc_matriz ORDER BY m.codigo_cliente LIMIT 1), 0)
         AS valor_limite_pedido_rede,
       coalesce(h.valor_credito_total, 0) AS valor_credito_total,
       coalesce(h.valor_credito_total, 0) * coalesce(cat.tolerancia / 100, 0) AS valor_tolerancia_ctg,
       coalesce(h.valor_debito_financeiro, 0) AS valor_debito_financeiro,
       coalesce(h.valor_debito_pedidos_pendentes, 0) AS valor_debito_pedidos_pendentes,
       coalesce(h.valor_debito_pedidos_pendentes, 0) AS valor_debito_ped_exibicao,
       coalesce(h.valor_debito_total, 0) - coalesce((
         SELECT sum(tulva_ven.valor_item_credito(i.expedido, i.tipo_unidade_medida, pr.codigo_unidade_medida, i.quantidade,
                                                 i.quantidade_peso, i.quantidade_expedido, pr.peso_liquido, i.valor_unitario))
           FROM tulva_ven.item_pedido i
           JOIN tulva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido AND p.codigo_cliente = c.codigo_cliente
           LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
          WHERE i.sequencial_pedido = CAST(:sequencial_pedido AS numeric)), 0) AS valor_debito_total,
       coalesce(h.valor_disponivel, 0) + coalesce(h.valor_credito_total, 0) * coalesce(cat.tolerancia / 100, 0) AS valor_disponivel,
       coalesce(h.valor_disponivel, 0) + coalesce(h.valor_credito_total, 0) * coalesce(cat.tolerancia / 100, 0)
         AS valor_disponivel_exibicao,
       substr(tulva_ven_pkg_pedido.vencimento_titulos(CAST(:data_entrega AS timestamp), :sequencial_condicao_pagamento,
                                                      :codigo_empresa), 1, 100) AS vencimentos,
       coalesce(h.observacao_atualizacao, 'LIMITE DESATUALIZADO!!!') AS observacao_atualizacao,
       coalesce(h.situacao_atualizacao, 0) AS situacao_atualizacao
  FROM tulva_fin.cliente c
  LEFT JOIN tulva_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente
  LEFT JOIN tulva_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = :sequencial_categoria_pedido
  LEFT JOIN LATERAL (SELECT * FROM tulva_ven.historico_limite_credito_rpl x WHERE x.codigo_cliente = c.codigo_cliente
                      ORDER BY x.data_atualizacao DESC NULLS LAST, x.id_historico_limite_credito DESC LIMIT 1) h ON true
 WHERE c.codigo_cliente = :codigo_cliente)";

// Q_LogoAnaliseCredito: the logo of the bureau that analyses the customer's credit.
const char* const kSqlLogoAnaliseCredito = R"(/*PRG# 0263*/
SELECT t.supplier_logotipo
  FROM tulva_fin.cliente c
  JOIN tulva_fin.tipo_analise_credito t ON t.id_tipo_analise_credito = c.id_tipo_analise_credito
 WHERE c.codigo_cliente = :CODIGO_CLIENTE)";

// Q_ValidaBotaoSolicitaCredito: the company's control of credit analysis and the user's right to
// ask for credit.
const char* const kSqlValidaBotaoSolicitaCredito = R"(/*PRG# 0263*/
SELECT p.ativar_controle_anali_credito,
       (SELECT a.solicitar_credito FROM tulva_ven.permissao_analise_credito a
         WHERE a.codigo_empresa = p.codigo_empresa AND a.usuario = :USER) AS solicitar_credito
  FROM tulva_ven.parametros p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA)";

const char* const kSqlCliente = R"(
SELECT c.codigo_cliente, c.codigo_entidade, c.id_entidade, c.razao_social, c.nome_fantasia, c.uf, c.tipo_pessoa, c.cpf_cnpj,
       c.cgc_matriz, coalesce(c.ignorar_limite_credito_matriz, 0) AS ignorar_limite_credito_matriz, c.tipo_limite_pedido,
       coalesce(c.exige_inf_pedido_compra_xml, 0) AS exige_inf_pedido_compra_xml,
       left(n.nome, 60) AS nome,
       (SELECT count(*) FROM tulva_ven.secao_comercial_cliente s WHERE s.codigo_cliente = c.codigo_cliente) AS tem_secao
  FROM tulva_fin.cliente c
  LEFT JOIN LATERAL tulva_fin_pkg_cliente.retorna_nome_cliente(c.codigo_cliente, CAST(:CODIGO_EMPRESA AS numeric)) n(nome) ON true
 WHERE c.codigo_entidade = :CODIGO_ENTIDADE
 ORDER BY c.codigo_cliente
 LIMIT 1)";

const char* const kSqlLocalEntrega = R"(
SELECT l.sequencial_local_entrega, concat_ws(', ', l.endereco, l.numero) AS endereco, l.bairro AS bairro_local_entrega,
       ci.descricao AS cidade_local_entrega, l.cep AS cep_local_entrega, ci.uf AS uf_local_entrega
  FROM tulva_fin.local_entrega l
  LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = l.codigo_cidade
 WHERE l.codigo_cliente = :CODIGO_CLIENTE
   AND (CAST(:SEQUENCIAL_LOCAL_ENTREGA AS numeric) = 0 OR l.sequencial_local_entrega = CAST(:SEQUENCIAL_LOCAL_ENTREGA AS numeric))
 ORDER BY l.sequencial_local_entrega)";

// What the species' minimum order reads, in one statement: the stored items (their count, the
// ones shipped without quantity, their value as the grid's total) and the minimum of the order's
// species for its agent, as the row holds them now.
const char* const kSqlPedidoMinimo = R"(/*PRG# 0263*/
SELECT coalesce(it.itens, 0) AS itens, coalesce(it.expedidos, 0) AS qtd_item_expedido, coalesce(it.valor_total, 0) AS valor_total,
       ecr.id_especie_cobranca IS NOT NULL AS tem_minimo, ecr.pedido_minimo
  FROM (SELECT 1) u
  LEFT JOIN (SELECT count(*) AS itens, count(*) FILTER (WHERE i.expedido = 1 AND i.quantidade_expedido = 0) AS expedidos,
                    sum(tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida,
                                                    coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida), i.quantidade,
                                                    i.quantidade_peso, i.quantidade_expedido, i.peso_medio, pr.peso_liquido,
                                                    i.valor_unitario)) AS valor_total
               FROM tulva_ven.item_pedido i JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
              WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO) it ON true
  LEFT JOIN tulva_fin.especie_cobranca_repres ecr ON ecr.id_especie_cobranca = :ID_ESPECIE_COBRANCA
                                                 AND ecr.codigo_representante = :CODIGO_REPRESENTANTE)";

// Every NF-e freight modality with what decides the order's list: the company's layout version
// and default, the customer's own modality and charge.
const char* const kSqlModalidadeFrete = R"(
SELECT m.codigo_modalidade_frete, m.descricao, pa.versao_xml_nfe, pa.frete_padrao,
       c.codigo_modalidade_frete AS modalidade_cliente, coalesce(c.cobrar_frete_venda, 0) AS cobrar_frete_cliente
  FROM tulva_fis.modalidade_frete_nfe m
  LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = :CODIGO_EMPRESA
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = :CODIGO_CLIENTE
 ORDER BY m.codigo_modalidade_frete)";

// The stored order's situation by the detail's rules (db/40_tulva_ven/300): the same item value
// as the list's, the situation text in the detail's own order of rules.
const char* const kSqlBuscaSituacao = R"(
WITH ped AS (
  SELECT p.* FROM tulva_ven.pedido p WHERE p.sequencial_pedido = :SEQUENCIAL_PEDIDO AND p.sequencial_pedido > 0),
it AS (
  SELECT i.sequencial_pedido,
         sum(tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida, coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida),
                                         i.quantidade, i.quantidade_peso, i.quantidade_expedido, i.peso_medio, pr.peso_liquido,
                                         i.valor_unitario)) AS valor_total,
         count(*) AS quantia_itens, count(*) FILTER (WHERE i.expedido = 1) AS count_expedido,
         coalesce(sum(i.quantidade_peso), 0) AS quantidade_peso, coalesce(sum(i.quantidade_expedido), 0) AS quantidade_expedido
    FROM ped JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = ped.sequencial_pedido
    JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   GROUP BY i.sequencial_pedido)
SELECT x.*,
       tulva_ven.situacao_pedido_detalhe(x.fechado, x.situacao, x.quantia_itens, x.pedido_mix, x.valor_total, x.pedido_minimo,
                                         x.corte_automatico_pedido, x.situacao_sintegra, x.count_expedido,
                                         x.quantidade_expedido, x.quantidade_peso) AS situacao_ped,
       tulva_ven.condicao_pedido(x.situacao, x.nota_saida, x.v_pedido_plataforma, x.desconto_especial, x.sequencial_romaneio)
         AS condicao_pedido,
       tulva_ven.situacao_pedido_codigo(x.situacao, x.quantia_itens, x.valor_total, x.pedido_minimo) AS situacao_pedido
  FROM (SELECT ped.sequencial_pedido, coalesce(ped.fechado, 0) AS fechado, ped.situacao, ped.situacao_sintegra,
               ped.desconto_especial, ped.sequencial_romaneio,
               coalesce(pa.corte_automatico_pedido, 0) AS corte_automatico_pedido,
               coalesce(ns.quantidade, 0) AS nota_saida,
               CASE WHEN ped.pedido_plataforma = 1 AND di.sequencial_pedido IS NOT NULL THEN 1 ELSE 0 END AS v_pedido_plataforma,
               coalesce(it.valor_total, 0) AS valor_total, coalesce(ecr.pedido_minimo, 0) AS pedido_minimo,
               coalesce(it.quantia_itens, 0) AS quantia_itens, coalesce(it.count_expedido, 0) AS count_expedido,
               coalesce(it.quantidade_peso, 0) AS quantidade_peso, coalesce(it.quantidade_expedido, 0) AS quantidade_expedido,
               CASE WHEN t.variacao_unidade_vendida = 0 THEN 0
                    WHEN t.variacao_unidade_vendida = 1 AND t.tipo_qtde_negociada = 'P' THEN 1
                    WHEN t.variacao_unidade_vendida = 1 THEN 0 END AS pedido_mix
          FROM ped
          LEFT JOIN it ON it.sequencial_pedido = ped.sequencial_pedido
          LEFT JOIN (SELECT n.sequencial_pedido, count(*) AS quantidade FROM tulva_mat.nota_saida n
                      WHERE n.sequencial_pedido IN (SELECT sequencial_pedido FROM ped) GROUP BY n.sequencial_pedido) ns
                 ON ns.sequencial_pedido = ped.sequencial_pedido
          LEFT JOIN (SELECT DISTINCT d.sequencial_pedido FROM tulva_ven.item_distribuicao_pedido d
                      WHERE d.sequencial_pedido IN (SELECT sequencial_pedido FROM ped)) di ON di.sequencial_pedido = ped.sequencial_pedido
          LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = ped.codigo_empresa
          LEFT JOIN tulva_fin.especie_cobranca_repres ecr ON ecr.codigo_representante = ped.codigo_representante
                                                         AND ecr.id_especie_cobranca = ped.id_especie_cobranca
          LEFT JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = ped.sequencial_tabela_preco) x)";

// The conditions the order may take: those of the customer's situation for the order's company
// (or every company), with instalments, valid for the order's price table.
const char* const kSqlPesquisaCondicao = R"(/*PRG# 0263*/
SELECT DISTINCT cp.descricao AS "Descrição", cp.codigo_condicao_pagamento AS "Código"
  FROM tulva_ven.condicao_pagamento cp
  JOIN tulva_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
  JOIN tulva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
 WHERE c.codigo_cliente = CAST(:codigo_cliente AS numeric)
   AND (cs.codigo_empresa IS NULL OR cs.codigo_empresa = CAST(:codigo_empresa AS numeric))
   AND EXISTS (SELECT 1 FROM tulva_ven.parcela_condicao pc WHERE pc.codigo_condicao_pagamento = cp.codigo_condicao_pagamento)
   AND tulva_ven.condicao_valida_tabela(CAST(:numero_tabela AS numeric), cp.sequencial_condicao_pagamento))";

// What the condition's exit reads of a typed code, in one statement: its key and description,
// whether the customer's situation allows it in the company with instalments, whether the code
// has instalments, whether it is valid for the order's price table.
const char* const kSqlCondicaoDigitada = R"(/*PRG# 0263*/
SELECT cp.sequencial_condicao_pagamento, cp.descricao,
       EXISTS (SELECT 1 FROM tulva_fin.condicao_situacao cs
                 JOIN tulva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
                WHERE cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
                  AND c.codigo_cliente = CAST(:codigo_cliente AS numeric)
                  AND (cs.codigo_empresa IS NULL OR cs.codigo_empresa = CAST(:codigo_empresa AS numeric))
                  AND EXISTS (SELECT 1 FROM tulva_ven.parcela_condicao pc
                               WHERE pc.codigo_condicao_pagamento = cp.codigo_condicao_pagamento)) AS autorizada,
       EXISTS (SELECT 1 FROM tulva_ven.parcela_condicao pc
                 JOIN tulva_ven.condicao_pagamento c2 ON c2.codigo_condicao_pagamento = pc.codigo_condicao_pagamento
                WHERE pc.codigo_condicao_pagamento = CAST(:codigo AS numeric)) AS tem_parcelas,
       coalesce(tulva_ven.condicao_valida_tabela(CAST(:numero_tabela AS numeric), cp.sequencial_condicao_pagamento), false)
         AS valida_tabela
  FROM (SELECT 1) u
  LEFT JOIN tulva_ven.condicao_pagamento cp ON cp.codigo_condicao_pagamento = CAST(:codigo AS numeric))";

// The customer's own price tables (Q_VerificaTabelaPrecoCliente), whatever their company.
const char* const kSqlTabelaPrecoCliente = R"(/*PRG# 0263*/
SELECT t.descricao AS "Descrição", t.numero_tabela AS "Número", t.descricao, t.sequencial_tabela_preco, t.numero_tabela,
       t.variacao_unidade_vendida, t.tipo_qtde_negociada
  FROM tulva_ven.tabela_preco t
  JOIN tulva_fin.cliente_tabela_preco ct ON ct.sequencial_tabela_preco = t.sequencial_tabela_preco
 WHERE ct.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)
 ORDER BY t.numero_tabela)";

// What the price table's exit reads of a typed number, in one statement: the situation of the
// latest occurrence of the tables of that number; each table of that number (one row each, in key
// order; one row of Nulls when there is none) with what TabelaPertencePedido weighs: its links to
// the customer and the agent, whether it is of the order's company, whether the customer has
// tables of its own; the description by the settings; the currency index of the table in the
// list's company.
const char* const kSqlTabelaDigitada = R"(/*PRG# 0263*/
SELECT (SELECT o.situacao FROM tulva_ven.ocorrencia_tabela_preco o
          JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = o.sequencial_tabela_preco
         WHERE t.numero_tabela = CAST(:numero AS numeric)
         ORDER BY o.data DESC, o.id_ocorrencia_tabela_preco DESC LIMIT 1) AS situacao,
       d.sequencial_tabela_preco, d.tipo_preco, d.tipo_qtde_negociada, coalesce(d.variacao_unidade_vendida, 0) AS variacao,
       (SELECT t.descricao FROM tulva_ven.tabela_preco t
         WHERE t.numero_tabela = CAST(:numero AS numeric)
           AND ((CAST(:descentralizada AS integer) <> 1 AND NOT CAST(:pais_indice AS boolean))
                OR t.codigo_empresa = CAST(:empresa_lista AS numeric))
         ORDER BY t.sequencial_tabela_preco LIMIT 1) AS descricao,
       ix.descricao AS descricao_indice, ix.codigo_indice, ix.tipo_qtde_negociada AS tipo_qtde_indice, ix.variacao AS variacao_indice,
       coalesce(d.do_cliente, false) AS do_cliente, coalesce(d.do_representante, false) AS do_representante,
       coalesce(d.da_empresa, false) AS da_empresa,
       EXISTS (SELECT 1 FROM tulva_fin.cliente_tabela_preco ct WHERE ct.codigo_cliente = CAST(:cliente AS numeric))
         AS cliente_tem_tabelas
  FROM (SELECT 1) u
  LEFT JOIN LATERAL (
        SELECT t.sequencial_tabela_preco, t.tipo_preco, t.tipo_qtde_negociada, t.variacao_unidade_vendida,
               EXISTS (SELECT 1 FROM tulva_fin.cliente_tabela_preco ct
                        WHERE ct.codigo_cliente = CAST(:cliente AS numeric)
                          AND ct.sequencial_tabela_preco = t.sequencial_tabela_preco) AS do_cliente,
               EXISTS (SELECT 1 FROM tulva_ven.tabela_preco_representante r
                        WHERE r.sequencial_tabela_preco = t.sequencial_tabela_preco
                          AND r.codigo_representante = CAST(:representante AS numeric)) AS do_representante,
               coalesce(t.codigo_empresa = CAST(:empresa AS numeric), false) AS da_empresa
          FROM tulva_ven.tabela_preco t
         WHERE t.numero_tabela = CAST(:numero AS numeric)) d ON true
  LEFT JOIN LATERAL (
        SELECT i.descricao, i.codigo_indice, coalesce(p.tipo_qtde_negociada, 'I') AS tipo_qtde_negociada,
               coalesce(p.variacao_unidade_vendida, 0) AS variacao
          FROM tulva_ven.tabela_preco p JOIN tulva_fin.indice i ON i.codigo_indice = p.codigo_indice
         WHERE p.numero_tabela = CAST(:numero AS numeric) AND p.codigo_empresa = CAST(:empresa_lista AS numeric)
         ORDER BY p.sequencial_tabela_preco LIMIT 1) ix ON true
 ORDER BY d.sequencial_tabela_preco)";

const char* const kSqlCategoria = R"(/*PRG# 0263*/
SELECT c.bloqueio_por_limite, c.necessita_aprovacao, c.sub_operacao, c.gerar_nota_remessa, c.informar_qtde_aux_mov_estoque,
       c.utiliza_cota_estoque, coalesce(c.utiliza_numeracao_nf_reservada, 0) AS utiliza_numeracao_nf_reservada
  FROM tulva_ven.categoria_pedido c
 WHERE c.sequencial_categoria_pedido = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// The price tables a newly chosen customer without sections may bring, in one statement: the
// customer's own not cancelled (dono 0, its default first) and the agent's not cancelled (dono 1),
// each with whether it is of the order's company; TabelaPertencePedido then decides which count.
const char* const kSqlTabelasCliente = R"(/*PRG# 0263*/
SELECT 0 AS dono, t.numero_tabela, t.sequencial_tabela_preco, t.descricao, t.tipo_preco, t.tipo_qtde_negociada,
       t.variacao_unidade_vendida, coalesce(t.codigo_empresa = CAST(:empresa AS numeric), false) AS da_empresa,
       coalesce(ct.padrao, 0) AS padrao
  FROM tulva_fin.cliente_tabela_preco ct
  JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = ct.sequencial_tabela_preco
 WHERE ct.codigo_cliente = CAST(:cliente AS numeric) AND coalesce(t.cancelado, 0) <> 1
UNION ALL
SELECT 1, t.numero_tabela, t.sequencial_tabela_preco, t.descricao, t.tipo_preco, t.tipo_qtde_negociada,
       t.variacao_unidade_vendida, coalesce(t.codigo_empresa = CAST(:empresa AS numeric), false), 0
  FROM tulva_ven.tabela_preco_representante r
  JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = r.sequencial_tabela_preco
 WHERE r.codigo_representante = CAST(:representante AS numeric) AND coalesce(t.cancelado, 0) <> 1
 ORDER BY 1, 9 DESC, 2, 3)";

// The payment conditions a newly chosen customer may bring, in one statement: the lookup's list
// (the customer's situation in the order's company, with instalments, valid for the order's
// table), its count, its first condition and the first marked main.
const char* const kSqlCondicoesCliente = R"(/*PRG# 0263*/
WITH c AS (
  SELECT cp.codigo_condicao_pagamento, cp.sequencial_condicao_pagamento, cp.descricao, max(coalesce(cs.principal, 0)) AS principal
    FROM tulva_ven.condicao_pagamento cp
    JOIN tulva_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
    JOIN tulva_fin.cliente cl ON cl.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
   WHERE cl.codigo_cliente = CAST(:cliente AS numeric)
     AND (cs.codigo_empresa IS NULL OR cs.codigo_empresa = CAST(:empresa AS numeric))
     AND EXISTS (SELECT 1 FROM tulva_ven.parcela_condicao pc WHERE pc.codigo_condicao_pagamento = cp.codigo_condicao_pagamento)
     AND tulva_ven.condicao_valida_tabela(CAST(:numero_tabela AS numeric), cp.sequencial_condicao_pagamento)
   GROUP BY cp.codigo_condicao_pagamento, cp.sequencial_condicao_pagamento, cp.descricao)
SELECT (SELECT count(*) FROM c) AS condicoes, f.codigo_condicao_pagamento, f.sequencial_condicao_pagamento, f.descricao,
       m.codigo_condicao_pagamento AS codigo_principal, m.sequencial_condicao_pagamento AS sequencial_principal,
       m.descricao AS descricao_principal
  FROM (SELECT 1) u
  LEFT JOIN LATERAL (SELECT * FROM c ORDER BY c.codigo_condicao_pagamento LIMIT 1) f ON true
  LEFT JOIN LATERAL (SELECT * FROM c WHERE c.principal = 1 ORDER BY c.codigo_condicao_pagamento LIMIT 1) m ON true)";

// The species a newly chosen customer may bring, in one statement: the customer's species
// permitted for the order's condition (its default first; dono 0) and the agent's (dono 1), each
// with what the order row takes of it.
const char* const kSqlEspeciesCliente = R"(/*PRG# 0263*/
SELECT 0 AS dono, c.id_especie_cobranca, coalesce(c.padrao, 0) AS padrao, e.descricao, e.tipo,
       CAST(e.valida_minimo_parcelas AS varchar) AS valida, e.valor_minimo_parcela
  FROM tulva_fin.especie_cobranca_cliente c
  LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = c.id_especie_cobranca
 WHERE c.codigo_cliente = CAST(:cliente AS numeric)
   AND tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(c.id_especie_cobranca, CAST(:condicao AS numeric)) = 1
UNION ALL
SELECT 1, r.id_especie_cobranca, 0, e.descricao, e.tipo, CAST(e.valida_minimo_parcelas AS varchar), e.valor_minimo_parcela
  FROM tulva_fin.especie_cobranca_repres r
  LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = r.id_especie_cobranca
 WHERE r.codigo_representante = CAST(:representante AS numeric)
 ORDER BY 1, 3 DESC, 2)";

// The charge species typed, in one statement: the species permitted for the condition, and
// whether it is the customer's and the agent's.
const char* const kSqlEspecieDigitada = R"(/*PRG# 0263*/
SELECT e.id_especie_cobranca IS NOT NULL AS encontrada, e.descricao, e.tipo, CAST(e.valida_minimo_parcelas AS varchar) AS valida,
       e.valor_minimo_parcela,
       EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_cliente c
                WHERE c.id_especie_cobranca = CAST(:especie AS numeric) AND c.codigo_cliente = CAST(:cliente AS numeric)) AS do_cliente,
       EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_repres r
                WHERE r.id_especie_cobranca = CAST(:especie AS numeric)
                  AND r.codigo_representante = CAST(:representante AS numeric)) AS do_representante
  FROM (SELECT 1) u
  LEFT JOIN tulva_fin.especie_cobranca e
         ON e.id_especie_cobranca = CAST(:especie AS numeric)
        AND tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(e.id_especie_cobranca, CAST(:condicao AS numeric)) = 1)";

bool preenchido(const QVariant& v) { return !platform::isNull(v) && !v.toString().trimmed().isEmpty(); }

void mostraAba(QTabWidget* abas, QWidget* aba, bool mostra)
{
    const int i = abas->indexOf(aba);
    if (i >= 0) abas->setTabVisible(i, mostra);
}

} // namespace

TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TF_DigitacaoPedido& lista_, QWidget* parent)
    : TF_DetailGrid5(parent), lista(lista_)
{
    setObjectName(u"F_DigitacaoPedidoDetalhe"_s);
    setWindowTitle(u"Detalhe Pedido"_s);
    F_DigitacaoPedidoDetalhe = this;
    criaDatasets();
    criaControles();
    // Creation: the window's flags and discount limits as no order has set them.
    FEdicaoDoRomaneio = false;
    v_gerado_automatico_ordem_transferencia = false;
    promocional_ate = especial_ate = financeiro_ate = 0;
    // The price-release list: created hidden, owned by the window, and driven by it.
    prices::F_LiberacaoPreco = new prices::TF_LiberacaoPreco(this);
}

TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe()
{
    // The price-release list goes first, its global cleared before it is freed.
    if (auto* liberacao = findChild<prices::TF_LiberacaoPreco*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (prices::F_LiberacaoPreco == liberacao) prices::F_LiberacaoPreco = nullptr;
        delete liberacao;
    }
    OnCommit = nullptr;
    Q_Credito_Cliente->afterOpen = nullptr;
}

platform::Connection& TF_DigitacaoPedidoDetalhe::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

platform::Field* TF_DigitacaoPedidoDetalhe::campo(const char* nome) const
{
    return MainTable && MainTable->active() ? MainTable->findField(QLatin1String(nome)) : nullptr;
}

QVariant TF_DigitacaoPedidoDetalhe::valor(const char* nome) const
{
    platform::Field* f = campo(nome);
    return f ? f->value() : QVariant();
}

bool TF_DigitacaoPedidoDetalhe::inserindo() const { return MainTable && MainTable->state() == platform::DatasetState::Insert; }

void TF_DigitacaoPedidoDetalhe::Caixa(QWidget* caixa, bool habilita)
{
    if (!caixa) return;
    caixa->setEnabled(habilita);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, habilita ? QColor(Qt::white) : QColor(240, 240, 240));
    caixa->setPalette(p);
}

void TF_DigitacaoPedidoDetalhe::criaDatasets()
{
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Item_Pedido = ui.query(u"Q_Item_Pedido"_s, QString::fromUtf8(kSqlItemPedido));
    DSQ_Item_Pedido = ui.source(u"DSQ_Item_Pedido"_s, Q_Item_Pedido);
    Q_ItemComissao = ui.query(u"Q_ItemComissao"_s, QString::fromUtf8(kSqlItemComissao));
    DS_ItemComissao = ui.source(u"DS_ItemComissao"_s, Q_ItemComissao);
    UPD_Item_Pedido = new platform::UpdateSql(this);
    UPD_Item_Pedido->setObjectName(u"UPD_Item_Pedido"_s);
    UPD_Item_Pedido->insertSql = QString::fromUtf8(kIncluiItemPedido);
    UPD_Item_Pedido->modifySql = QString::fromUtf8(kAlteraItemPedido);
    UPD_Item_Pedido->deleteSql = QString::fromUtf8(kExcluiItemPedido);
    Q_Item_Pedido->setUpdateObject(UPD_Item_Pedido);
    Q_Item_Pedido->afterScroll = [this](platform::Dataset&) { Q_Item_PedidoAfterScroll(); };
    Q_Item_Pedido->beforeInsert = [this](platform::Dataset&) { Q_Item_PedidoBeforeInsert(); };
    Q_Item_Pedido->afterInsert = [this](platform::Dataset&) { Q_Item_PedidoAfterInsert(); };
    Q_Item_Pedido->beforeDelete = [this](platform::Dataset&) { Q_Item_PedidoBeforeDelete(); };
    Q_Item_Pedido->beforePost = [this](platform::Dataset&) { Q_Item_PedidoBeforePost(); };
    Q_Peso = ui.query(u"Q_Peso"_s, QString::fromUtf8(kSqlPeso));
    Q_boletim_ocorrencia_dev_item = ui.query(u"Q_boletim_ocorrencia_dev_item"_s, QString::fromUtf8(kSqlBoletimOcorrenciaDevItem));
    Q_HistoricoReentrega = ui.query(u"Q_HistoricoReentrega"_s, QString::fromUtf8(kSqlHistoricoReentrega));
    DS_HistoricoReentrega = ui.source(u"DS_HistoricoReentrega"_s, Q_HistoricoReentrega);
    Q_Cliente = ui.query(u"Q_Cliente"_s, QString::fromUtf8(kSqlCliente));
    Q_LocalEntrega = ui.query(u"Q_LocalEntrega"_s, QString::fromUtf8(kSqlLocalEntrega));
    DS_LocalEntrega = ui.source(u"DS_LocalEntrega"_s, Q_LocalEntrega);
    Q_BuscaSituacao = ui.query(u"Q_BuscaSituacao"_s, QString::fromUtf8(kSqlBuscaSituacao));
    Q_ModalidadeFrete = ui.query(u"Q_ModalidadeFrete"_s, QString::fromUtf8(kSqlModalidadeFrete));
    Q_Categoria = ui.query(u"Q_Categoria"_s, QString::fromUtf8(kSqlCategoria));
    Q_Credito_Cliente = ui.query(u"Q_Credito_Cliente"_s, SqlCreditoCliente());
    DsQ_Credito_Cliente = ui.source(u"DsQ_Credito_Cliente"_s, Q_Credito_Cliente);
    Q_Credito_Cliente->afterOpen = [this](platform::Dataset&) { Q_Credito_ClienteAfterOpen(); };
    Q_LogoAnaliseCredito = ui.query(u"Q_LogoAnaliseCredito"_s, QString::fromUtf8(kSqlLogoAnaliseCredito));
    Q_ValidaBotaoSolicitaCredito = ui.query(u"Q_ValidaBotaoSolicitaCredito"_s, QString::fromUtf8(kSqlValidaBotaoSolicitaCredito));
    Q_ModalidadePadrao = new platform::MemDataset(this);
    Q_ModalidadePadrao->setObjectName(u"Q_ModalidadePadrao"_s);
    Q_ModalidadePadrao->addField(u"CODIGO_MODALIDADE_FRETE"_s, platform::FieldType::Integer);
    Q_ModalidadePadrao->addField(u"DESC_MODALIDADE"_s, platform::FieldType::String, 120);
    Q_ModalidadePadrao->addField(u"PADRAO"_s, platform::FieldType::Integer);
    Q_ModalidadePadrao->addField(u"COBRAR_FRETE_VENDA"_s, platform::FieldType::Integer);
    DS_ModalidadePadrao = ui.source(u"DS_ModalidadePadrao"_s, Q_ModalidadePadrao);
}

void TF_DigitacaoPedidoDetalhe::criaControles()
{
    using platform::Arrange, platform::at, platform::grow;
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* pedido = lista.DS_MainTable;
    const auto f = [pedido](const char* nome) { return platform::Bound{pedido, QString::fromLatin1(nome)}; };
    const auto obs = [this](const char* nome) { return platform::Bound{lista.DS_Observacoes, QString::fromLatin1(nome)}; };

    B_FecharPedido = AdicionaBotao(u"B_FecharPedido"_s, u"&Fechar"_s, u"Fecha o pedido"_s, B_Sair);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area alto = corpo.nested(Arrange::Row);
    platform::Area cab = alto.panel(u"Panel_Cabecalho"_s, Arrange::Column, grow());
    Panel_Cabecalho = cab.widget();
    {
        platform::Area titulo = cab.panel(u"pnlTitulo"_s, Arrange::Row);
        pnlTitulo = titulo.widget();
        lblPedido = titulo.label(u"lblPedido"_s, u"Pedido"_s);
        lblPedido->setStyleSheet(u"font-size: 14pt; font-weight: bold;"_s);
        txtSituacaoPedido = titulo.label(u"txtSituacaoPedido"_s, {});
        txtSituacaoPedido->setAutoFillBackground(true);
        txtSituacaoPedido->setMinimumWidth(140);
        txtSituacaoPedido->setAlignment(Qt::AlignCenter);
        {
            QPalette p = txtSituacaoPedido->palette();
            p.setColor(QPalette::Window, QColor(30, 144, 255));
            p.setColor(QPalette::WindowText, Qt::white);
            txtSituacaoPedido->setPalette(p);
        }
        titulo.stretch();
        lblEmpresa = titulo.label(u"lblEmpresa"_s, {});
    }
    // One line of the header: the code typed, its lookup button and the name it stands for.
    const auto linha = [&](platform::Area& a, int l, const QString& nome, const char* codigo, const QString& rotulo,
                           const QString& botao, const char* descricao, QPushButton*& b) {
        platform::DBEdit* e = a.edit(nome, f(codigo), rotulo, at(l, 1));
        e->setMaximumWidth(110);
        b = a.button(botao, u"..."_s, at(l, 2));
        b->setFixedWidth(26);
        platform::DBEdit* d = a.edit(nome + u"_Descricao"_s, f(descricao), {}, at(l, 3));
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::NoFocus);
        d->setMinimumWidth(260);
        a.stretchColumn(3);
        // The captions of every header panel share one width, so the boxes line up.
        if (auto* grade = qobject_cast<QGridLayout*>(a.layout())) grade->setColumnMinimumWidth(0, 140);
        return e;
    };
    {
        platform::Area regiao = cab.panel(u"pnlRegiao"_s, Arrange::Row);
        pnlRegiao = regiao.widget();
        platform::DBEdit* r = regiao.edit(u"DBEdit_Regiao"_s, f("REGIAO_VENDA"), u"Região de Venda"_s);
        r->setReadOnly(true);
        r->setFocusPolicy(Qt::NoFocus);
        regiao.dateEdit(u"DBEdit_DataEmissao"_s, f("DATA_EMISSAO"), u"Emissão"_s)->setEnabled(false);
        regiao.stretch();
    }
    {
        platform::Area equipe = cab.panel(u"pnlEquipeVenda"_s, Arrange::Grid);
        pnlEquipeVenda = equipe.widget();
        dbEquipeVenda = linha(equipe, 0, u"dbEquipeVenda"_s, "CODIGO_EQUIPE_VENDA", u"Equipe de Venda"_s, u"B_EquipeVenda"_s,
                              "DESCRICAO_EQUIPE_VENDA", B_EquipeVenda);
    }
    {
        platform::Area partes = cab.panel(u"Panel_AgenteCliente"_s, Arrange::Grid);
        Panel_AgenteCliente = partes.widget();
        DBEdit1 = linha(partes, 0, u"DBEdit1"_s, "CODIGO_ENTIDADE_REPRESENTANTE", u"Agente"_s, u"B_Agente"_s,
                        "NOME_FANTASIA_REPRESENTANTE", B_Agente);
        DBEdit2 = linha(partes, 1, u"DBEdit2"_s, "CODIGO_ENTIDADE_CLIENTE", u"Cliente"_s, u"B_Cliente"_s, "NOME_CLIENTE", B_Cliente);
    }
    {
        platform::Area secao = cab.panel(u"pnlSecaoComercial"_s, Arrange::Grid);
        pnlSecaoComercial = secao.widget();
        DBEdit_Secao = linha(secao, 0, u"DBEdit_Secao"_s, "ID_SECAO_COMERCIAL", u"Seção Comercial"_s, u"B_Secao"_s,
                             "DESCRICAO_SECAO_COMERCIAL", B_Secao);
    }
    {
        platform::Area condicoes = cab.panel(u"pnlCondicoes"_s, Arrange::Column);
        pnlCondicoes = condicoes.widget();
        platform::Area termos = condicoes.panel(u"pnlTermos"_s, Arrange::Grid);
        pnlTermos = termos.widget();
        DBEdit3 = linha(termos, 0, u"DBEdit3"_s, "SEQUENCIAL_CATEGORIA_PEDIDO", u"Categoria"_s, u"B_Categoria"_s,
                        "DESCRICAO_CATEGORIA", B_Categoria);
        DBEdit5 = linha(termos, 1, u"DBEdit5"_s, "NUMERO_TABELA", u"Tabela Preço"_s, u"B_TabelaPreco"_s, "DESCRICAO_TABELA_PRECO",
                        B_TabelaPreco);
        DBEdit_Condicao = linha(termos, 2, u"DBEdit_Condicao"_s, "CODIGO_CONDICAO_PAGAMENTO", u"Condição Pagamento"_s,
                                u"B_CondicaoPagamento"_s, "DESCRICAO_CONDICAO_PAGAMENTO", B_CondicaoPagamento);
        DBEdit11 = linha(termos, 3, u"DBEdit11"_s, "ID_ESPECIE_COBRANCA", u"Espécie Cobrança"_s, u"B_EspecieCobranca"_s,
                         "DESCRICAO_ESPECIE_COBRANCA", B_EspecieCobranca);
        platform::Area devolucao = condicoes.panel(u"pnlNotaDevolucao"_s, Arrange::Grid);
        pnlNotaDevolucao = devolucao.widget();
        DBNotaDevolucao = linha(devolucao, 0, u"DBNotaDevolucao"_s, "NOTA_DEVOLUCAO", u"Chave Nota Devolução"_s, u"b_nota_dev"_s,
                                "DESC_ENTRADA_DEV", b_nota_dev);
        platform::Area entrega = condicoes.panel(u"pnlDataEntrega"_s, Arrange::Row);
        pnlDataEntrega = entrega.widget();
        CheckBox1 = entrega.check(u"CheckBox1"_s, u"Data Entrega"_s);
        AdrockDBDateTimeEdit1 = entrega.dateEdit(u"AdrockDBDateTimeEdit1"_s, f("DATA_ENTREGA"));
        entrega.stretch();
    }

    platform::Area lado = alto.nested(Arrange::Column);
    {
        platform::Area credito = lado.group(u"gbSituacaoCliente"_s, u"Situação do Cliente "_s, Arrange::Column);
        gbSituacaoCliente = credito.as<QGroupBox>();
        platform::Area situacao = credito.panel(u"pnlSituacao"_s, Arrange::Grid);
        pnlSituacao = situacao.widget();
        painelCredito = MontaPainelCredito(situacao, DsQ_Credito_Cliente);
        lblLimitePedido = painelCredito.lblLimitePedido;
        painelCredito.mostraRede(false);
        platform::Area textos = credito.panel(u"pnlTextosCredito"_s, Arrange::Form);
        dbSituacaoCliente = TextoCredito(textos, u"dbSituacaoCliente"_s, DsQ_Credito_Cliente, "DESCRICAO_SITUACAO", u"Situação Cliente"_s);
        dbVencimentos = TextoCredito(textos, u"dbVencimentos"_s, DsQ_Credito_Cliente, "VENCIMENTOS", u"Vencimentos"_s);
        dbMinimoParcela = TextoCredito(textos, u"dbMinimoParcela"_s, pedido, "DESCR_VALOR_MIN_PARCELA", u"Mínimo Parcela"_s);
        dbObsAtualizacaoLimiteCredito =
            credito.memo(u"dbObsAtualizacaoLimiteCredito"_s, {DsQ_Credito_Cliente, u"OBSERVACAO_ATUALIZACAO"_s});
        dbObsAtualizacaoLimiteCredito->setReadOnly(true);
        dbObsAtualizacaoLimiteCredito->setFocusPolicy(Qt::NoFocus);
        dbObsAtualizacaoLimiteCredito->setFixedHeight(38);
        dbObsAtualizacaoLimiteCredito->setVisible(false);
        // The outside bureau's logo, for a customer whose credit it analyses.
        platform::Area logo = credito.panel(u"pnlLogoAnaliseCredito"_s, Arrange::Column);
        pnlLogoAnaliseCredito = logo.widget();
        imgFoto = logo.label(u"imgFoto"_s, {});
        imgFoto->setAlignment(Qt::AlignCenter);
        imgFoto->setFixedHeight(60);
        pnlLogoAnaliseCredito->setVisible(false);
        platform::Area vencimentos = credito.panel(u"pnlVencimentos"_s, Arrange::Row);
        pnlVencimentos = vencimentos.widget();
        btnAtualizaLimiteCredito = vencimentos.button(u"btnAtualizaLimiteCredito"_s, u"Atualizar"_s, {}, u"Atualizar Situação do Cliente"_s);
        btnAtualizaLimiteCredito->setVisible(false);
        B_SolicitaCredito = vencimentos.button(u"B_SolicitaCredito"_s, u"Solicitar &Crédito"_s);
        B_SolicitaCredito->setVisible(false);
        vencimentos.stretch();
        // A card order's payment: the situation the checkout writes on the order and its history.
        platform::Area cartao = credito.panel(u"pnlSituacaoPagamento"_s, Arrange::Row);
        pnlSituacaoPagamento = cartao.widget();
        dbSituacaoPagamento =
            TextoCredito(cartao, u"dbSituacaoPagamento"_s, pedido, "DESCRICAO_CARTAO_SITUACAO", u"Situação Pagamento"_s);
        btnSituacaoPagamento = cartao.button(u"btnSituacaoPagamento"_s, u"Histórico Pagamento"_s, {},
                                             u"Consultar Histórico das Transações de Pagamento"_s);
        pnlSituacaoPagamento->setVisible(false);
    }
    {
        platform::Area sefaz = lado.group(u"gbConsultaSefaz"_s, u"Situação Cliente Sefaz"_s, Arrange::Column);
        gbConsultaSefaz = sefaz.as<QGroupBox>();
        sefaz.label(u"Label_SituacaoSefaz"_s, u"Situação"_s);
        // Red and bold: the situation the order carries, replaced by its description on opening.
        txtSituacaoConsultaSefaz = sefaz.label(u"txtSituacaoConsultaSefaz"_s, u"CONSULTAR SINTEGRA"_s);
        txtSituacaoConsultaSefaz->setStyleSheet(u"color: red; font-weight: bold;"_s);
        txtSituacaoConsultaSefaz->setWordWrap(true);
        btnHabilitaPedido = sefaz.button(u"btnHabilitaPedido"_s, u"&Habilitar Pedido"_s);
    }
    lado.stretch();

    PageControl1 = corpo.tabs(u"PageControl1"_s, grow());
    {
        platform::Area produtos = corpo.page(PageControl1, u"Tab_Produtos"_s, u"&Produtos"_s, Arrange::Column);
        Tab_Produtos = produtos.widget();
        // Above the grid: the shipping forecast the stock boxes of the item window read, the
        // store distribution and the mix group.
        platform::Area embarque = produtos.panel(u"pnlPrevisaoEmbarque"_s, Arrange::Row);
        dbPrevisaoEmbarque = embarque.dateEdit(u"dbPrevisaoEmbarque"_s, f("DATA_EMBARQUE"), u"Previsão de Embarque"_s);
        chkDistribuicaoRede = embarque.checkBox(u"chkDistribuicaoRede"_s, f("DISTRIBUICAO_REDE"), u"Distribuição Rede"_s);
        chkDistribuicaoRede->valueChecked = 1;
        chkDistribuicaoRede->valueUnchecked = 0;
        platform::Area mix = embarque.group(u"gbQtdeNegociadaMixProduto"_s, u"Quantidade Negociada Por Pedido (Mix de Produtos)"_s,
                                            Arrange::Row);
        gbQtdeNegociadaMixProduto = mix.as<QGroupBox>();
        edtQuantidadePrevista = mix.numEdit(u"edtQuantidadePrevista"_s, f("QUANTIDADE_PREVISTA"), u"Quantidade Prevista"_s);
        // What is still to place: the order's RESTANTE_MIX_PRODUTO, as the items' opening and
        // the planned quantity's exit leave it.
        dbRestanteMixProduto = mix.make<platform::DBText>(u"dbRestanteMixProduto"_s, u"Restante"_s);
        dbRestanteMixProduto->setDataSource(pedido);
        dbRestanteMixProduto->setDataField(u"RESTANTE_MIX_PRODUTO"_s);
        dbRestanteMixProduto->setFrameShape(QFrame::StyledPanel);
        dbRestanteMixProduto->setMinimumWidth(80);
        btnCalcular = mix.button(u"btnCalcular"_s, u"&Calcular"_s);
        gbQtdeNegociadaMixProduto->setVisible(false);
        embarque.stretch();
        // The grid with its item buttons on its right, top to bottom.
        platform::Area grade = produtos.nested(Arrange::Row, grow());
        DBGrid_Itens = grade.grid(u"DBGrid_Itens"_s, DSQ_Item_Pedido, {}, grow());
        DBGrid_Itens->setCellStyle([this](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
            EstiloLinhaItem(linha, estilo);
        });
        platform::Area lateral = grade.nested(Arrange::Column);
        platform::Area botoes = lateral.panel(u"pnlBotoesItens"_s, Arrange::Column);
        pnlBotoesItens = botoes.widget();
        btnIncluiItem = botoes.button(u"btnIncluiItem"_s, u"Inclui"_s);
        btnIncluiItem->setToolTip(u"Inclui Itens Pedido"_s);
        btnAlteraItem = botoes.button(u"btnAlteraItem"_s, u"Altera"_s);
        btnAlteraItem->setToolTip(u"Altera Itens Pedido"_s);
        btnExcluiItem = botoes.button(u"btnExcluiItem"_s, u"Exclui"_s);
        btnExcluiItem->setToolTip(u"Exclui Itens Pedido"_s);
        btnLiberarPrecoVenda = botoes.button(u"btnLiberarPrecoVenda"_s, u"Liberar Preço"_s);
        btnLiberarPrecoVenda->setToolTip(u"Liberar Preço de Venda"_s);
        btnCortarProdutoPedido = botoes.button(u"btnCortarProdutoPedido"_s, u"Cortar Produto"_s);
        btnCortarProdutoPedido->setToolTip(u"Cortar Produto do Pedido"_s);
        btnListaCortesProdutos = botoes.button(u"btnListaCortesProdutos"_s, u"Lista de Cortes"_s);
        btnListaCortesProdutos->setToolTip(u"Lista de Cortes de Produtos"_s);
        platform::Area bo = lateral.group(u"gbAdicionaItensBO"_s, u"Itens do Boletim de Ocorrência"_s, Arrange::Column);
        gbAdicionaItensBO = bo.as<QGroupBox>();
        b_Composicao = bo.button(u"b_Composicao"_s, u"Inclui Produto Composição"_s);
        b_Composicao->setToolTip(u"Inclui Produto Composição"_s);
        b_Composicao->setEnabled(false);
        B_AdicionaItens = bo.button(u"B_AdicionaItens"_s, u"Incluir Produto do Boletim Ocorrência"_s, {},
                                  u"Inclui Produto do Boletim de Ocorrência"_s);
        lateral.stretch();
        pnlMensagemGrid = produtos.label(u"pnlMensagemGrid"_s, u"* Preço unitário venda menor que o preço mínimo permitido"_s);
        pnlMensagemGrid->setStyleSheet(u"color: red;"_s);
        pnlMensagemGrid->setVisible(false);
    }
    {
        platform::Area descontos = corpo.page(PageControl1, u"Tab_Descontos"_s, u"&Descontos"_s, Arrange::Grid);
        Tab_Descontos = descontos.widget();
        Label14 = descontos.label(u"Label14"_s, u"Desconto Promocional"_s, at(0, 0));
        DBEdit_DescontoPromocional = descontos.numEdit(u"DBEdit_DescontoPromocional"_s, f("DESCONTO_PROMOCIONAL"), {}, at(0, 1));
        Label19 = descontos.label(u"Label19"_s, u"%"_s, at(0, 2));
        Label15 = descontos.label(u"Label15"_s, u"Desconto Especial"_s, at(1, 0));
        DBEdit_DescontoEspecial = descontos.numEdit(u"DBEdit_DescontoEspecial"_s, f("DESCONTO_ESPECIAL"), {}, at(1, 1));
        Label21 = descontos.label(u"Label21"_s, u"%"_s, at(1, 2));
        Label16 = descontos.label(u"Label16"_s, u"Desconto Financeiro"_s, at(2, 0));
        DBEdit_DescontoFinanceiro = descontos.numEdit(u"DBEdit_DescontoFinanceiro"_s, f("DESCONTO_DUPLICATA"), {}, at(2, 1));
        Label22 = descontos.label(u"Label22"_s, u"%"_s, at(2, 2));
        Label34 = descontos.label(u"Label34"_s, u"* Desconto referênte ao Suframa"_s, at(3, 0, 1, 3));
        Label34->setStyleSheet(u"color: navy; font-weight: bold;"_s);
        Label34->setVisible(false);
        descontos.stretchColumn(3);
    }
    {
        platform::Area entrega = corpo.page(PageControl1, u"Tab_Entrega"_s, u"&Entrega"_s, Arrange::Column);
        Tab_Entrega = entrega.widget();
        platform::Area linha1 = entrega.nested(Arrange::Row);
        platform::Area ordem = linha1.panel(u"pnlOrdemCarregamento"_s, Arrange::Row);
        pnlOrdemCarregamento = ordem.widget();
        ordem.edit(u"DBEdit_OrdemCarregamento"_s, f("ORDEM_CARREGAMENTO"), u"Ordem Carregamento"_s)->setMaximumWidth(80);
        DBEdit_PedidoCliente = linha1.edit(u"DBEdit_PedidoCliente"_s, f("PEDIDO_CLIENTE"), u"Pedido Cliente"_s);
        // The number the customer's NF-e carries (xPed): 15 characters, whatever the column holds.
        DBEdit_PedidoCliente->maxChars = 15;
        DBEdit_PedidoCliente->reload();
        platform::Area reservado = linha1.panel(u"pnlNumeroReservado"_s, Arrange::Row);
        pnlNumeroReservado = reservado.widget();
        reservado.edit(u"DBEdit_NumeroReservado"_s, f("NUMERO_RESERVADO_NOTA"), u"Nota Reservada"_s)->setMaximumWidth(90);
        reservado.edit(u"DBEdit_SerieReservada"_s, f("SERIE_RESERVADO_NOTA"), u"Série"_s)->setMaximumWidth(50);
        linha1.stretch();
        PageControlEntrega = entrega.tabs(u"PageControlEntrega"_s, grow());
        platform::Area local = entrega.page(PageControlEntrega, u"Tab_Local"_s, u"Local"_s, Arrange::Grid);
        Tab_Local = local.widget();
        rbEnderecoPrincipal = local.radio(u"rbEnderecoPrincipal"_s, u"Endereço Principal"_s, at(0, 0));
        rbOutroEndereco = local.radio(u"rbOutroEndereco"_s, u"Outro"_s, at(0, 1));
        DBLookupComboBox2 = local.make<platform::DBLookupComboBox>(u"DBLookupComboBox2"_s, u"Local"_s, at(1, 1, 1, 3));
        DBLookupComboBox2->setDataSource(pedido);
        DBLookupComboBox2->setDataField(u"SEQUENCIAL_LOCAL_ENTREGA"_s);
        DBLookupComboBox2->keyField = u"SEQUENCIAL_LOCAL_ENTREGA"_s;
        DBLookupComboBox2->listField = u"ENDERECO"_s;
        DBLookupComboBox2->setListSource(DS_LocalEntrega);
        B_Local_Entrega = local.button(u"B_Local_Entrega"_s, u"..."_s, at(1, 4));
        B_Local_Entrega->setMaximumWidth(30);
        lblBairroLocal = local.display(u"lblBairroLocal"_s, u"Bairro"_s, at(2, 1));
        lblCidadeLocal = local.display(u"lblCidadeLocal"_s, u"Cidade"_s, at(2, 3));
        lblCepLocal = local.display(u"lblCepLocal"_s, u"CEP"_s, at(3, 1));
        lblUfLocal = local.display(u"lblUfLocal"_s, u"UF"_s, at(3, 3));
        local.stretchColumn(5);
        platform::Area historico = entrega.page(PageControlEntrega, u"Tab_HistoricoReentrega"_s, u"Histórico Reentrega"_s,
                                                Arrange::Column);
        Tab_HistoricoReentrega = historico.widget();
        dbgHistoricoReentrega = historico.grid(
            u"dbgHistoricoReentrega"_s, DS_HistoricoReentrega,
            {ColunaLeitura("SEQUENCIAL_ROMANEIO_REENTREGA", "Romaneio", 76),
             ColunaLeitura("ID_BOLETIM_OCORRENCIA_DEV", "Boletim Ocorrência", 133), ColunaLeitura("MOTIVO", "Motivo", 195),
             ColunaLeitura("OBSERVACAO", "Observação", 303), ColunaLeitura("USUARIO", "Usuário", 158),
             ColunaLeitura("DATA", "Data", 129)},
            grow());
        dbgHistoricoReentrega->setReadOnly(true);
    }
    {
        platform::Area fretes = corpo.page(PageControl1, u"Tab_Fretes"_s, u"&Fretes"_s, Arrange::Form);
        Tab_Fretes = fretes.widget();
        dblkModalidadeFrete = fretes.make<platform::DBLookupComboBox>(u"dblkModalidadeFrete"_s, u"Modalidade Frete"_s);
        dblkModalidadeFrete->setDataSource(pedido);
        dblkModalidadeFrete->setDataField(u"CODIGO_MODALIDADE_FRETE"_s);
        dblkModalidadeFrete->keyField = u"CODIGO_MODALIDADE_FRETE"_s;
        dblkModalidadeFrete->listField = u"DESC_MODALIDADE"_s;
        dblkModalidadeFrete->setListSource(DS_ModalidadePadrao);
        // A choice reaches the row before its handler reads it.
        dblkModalidadeFrete->onChange = [this](QWidget&) {
            dblkModalidadeFrete->updateRecord();
            dblkModalidadeFreteCloseUp();
        };
        chkCobrarFrete = fretes.checkBox(u"chkCobrarFrete"_s, f("COBRAR_FRETE_VENDA"), u"Cobrar Frete do Cliente"_s);
        chkCobrarFrete->valueChecked = 1;
        chkCobrarFrete->valueUnchecked = 0;
        // Bound before its values were given: shown again with them.
        chkCobrarFrete->reload();
        chkCobrarFrete->onChange = [this](QWidget&) {
            chkCobrarFrete->updateRecord();
            cxDBCheckBox1PropertiesChange();
        };
        lblValorFrete = fretes.label(u"lblValorFrete"_s, u"Valor Frete"_s);
        DBEdit_ValorFrete = fretes.numEdit(u"DBEdit_ValorFrete"_s, f("VALOR_FRETE"));
    }
    {
        platform::Area exportacao = corpo.page(PageControl1, u"Tab_Exp"_s, u"E&xportação"_s, Arrange::Grid);
        Tab_Exp = exportacao.widget();
        DBEdit14 = linha(exportacao, 0, u"DBEdit14"_s, "SEQUENCIAL_PORTO", u"Porto Origem"_s, u"b_porto"_s, "DESCRICAO_PORTO", b_porto);
    }
    {
        platform::Area remessa = corpo.page(PageControl1, u"Tab_Remessa"_s, u"Remessa por Conta e Ordem"_s, Arrange::Grid);
        Tab_Remessa = remessa.widget();
        DBEdit15 = linha(remessa, 0, u"DBEdit15"_s, "CODIGO_CLIENTE_REMESSA", u"Cliente Remessa"_s, u"SpeedButton4"_s,
                         "RAZAO_CLIENTE_REMESSA", SpeedButton4);
        remessa.memo(u"DBMemo_ObsNotaRemessa"_s, obs("OBSERVACAO_NOTA_REMESSA"), u"Texto"_s, at(1, 1, 1, 3));
    }
    {
        platform::Area rede = corpo.page(PageControl1, u"Tab_DistribuicaoRede"_s, u"Distribuição Rede"_s, Arrange::Column);
        Tab_DistribuicaoRede = rede.widget();
        criaAbaDistribuicaoRede(rede);
    }
    {
        platform::Area comissao = corpo.page(PageControl1, u"Tab_Comissao"_s, u"Comissão"_s, Arrange::Column);
        Tab_Comissao = comissao.widget();
        dbgComissao = comissao.grid(u"dbgComissao"_s, DS_ItemComissao, {}, grow());
        dbgComissao->setReadOnly(true);
        const auto col = [](const char* campo, const QString& titulo, int largura) { return ColunaLeitura(campo, titulo, largura); };
        dbgComissao->setColumns({col("DATA_CRIACAO", u"Data Criação"_s, 90), col("DATA_LIBERACAO", u"Data Liberação"_s, 90),
                                 col("NOME", u"Espécie"_s, 140), col("OPERACAO", u"Operação"_s, 60),
                                 col("DOCUMENTO", u"Documento"_s, 100), col("SEQUENCIAL_TITULO_LIBERACAO", u"Título Liberação"_s, 100),
                                 col("VALOR_BASE", u"Valor Base"_s, 90), col("ALIQUOTA_COMISSAO", u"Aliquota (%)"_s, 80),
                                 col("VALOR_COMISSAO", u"Valor Comissão"_s, 100)});
        dbgComissao->setFooter(true);
    }
    {
        platform::Area observacoes = corpo.panel(u"pnlObservacoes"_s, Arrange::Row);
        pnlObservacoes = observacoes.widget();
        // The groups share the panel's width whole, side by side.
        observacoes.layout()->setSpacing(0);
        observacoes.layout()->setContentsMargins(0, 0, 0, 0);
        const auto grupo = [&](const QString& nome, const QString& titulo, const QString& memo, const char* coluna,
                               QGroupBox*& g, platform::DBMemo*& m) {
            platform::Area a = observacoes.group(nome, titulo, Arrange::Column);
            g = a.as<QGroupBox>();
            m = a.memo(memo, obs(coluna));
            m->setMaximumHeight(70);
        };
        grupo(u"gbObsPedido"_s, u" Observações do Pedido"_s, u"DBMemo_ObsPedido"_s, "OBSERVACAO_PEDIDO", gbObsPedido, DBMemo_ObsPedido);
        grupo(u"gbObsCorpo"_s, u" Observações do Corpo da Nota  "_s, u"DBMemo_ObsCorpo"_s, "OBSERVACAO_CORPO_NOTA", gbObsCorpo,
              DBMemo_ObsCorpo);
        grupo(u"gbObsExpedicao"_s, u" Observações Expedição"_s, u"DBMemo_ObsExpedicao"_s, "OBSERVACAO", gbObsExpedicao,
              DBMemo_ObsExpedicao);
        grupo(u"gbObsFaturamento"_s, u" Observações Faturamento"_s, u"DBMemo_ObsFaturamento"_s, "OBSERVACAO_NOTA", gbObsFaturamento,
              DBMemo_ObsFaturamento);
        observacoes.stretch();
    }

    // The items grid's pop-up menu, by position: the base's three, then the cuts, the bulletin
    // and the composition.
    Exclui1->setText(u"Exclui"_s);
    PopupMenu2->addSeparator();
    ListaCortes1 = ui.item(PopupMenu2, u"ListaCortes1"_s, u"Lista de Cortes de Produtos"_s);
    CortarProduto1 = ui.item(PopupMenu2, u"CortarProduto1"_s, u"Cortar Produto"_s);
    PopupMenu2->addSeparator();
    IncluirProdutoBoletim1 = ui.item(PopupMenu2, u"IncluirProdutoBoletim1"_s, u"Incluir Produto do Boletim Ocorrência"_s);
    IncluirProdutoComposicao1 = ui.item(PopupMenu2, u"IncluirProdutoComposicao1"_s, u"Incluir Produto Composição"_s);
    // Items are changed through the item window, never in the grid.
    DBGrid_Itens->setReadOnly(true);
    DBGrid_Itens->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.on(DBGrid_Itens, &QWidget::customContextMenuRequested,
          [this](const QPoint& p) { PopupMenu2->popup(DBGrid_Itens->viewport()->mapToGlobal(p)); });

    ui.on(PageControl1, &QTabWidget::currentChanged, [this] { PageControl1Change(); });
    ui.on(CheckBox1, &QCheckBox::clicked, [this] { CheckBox1Click(); });
    ui.on(btnHabilitaPedido, [this] { btnHabilitaPedidoClick(); });
    ui.on(B_FecharPedido, [this] { B_FecharPedidoClick(); });
    ui.on(btnSituacaoPagamento, [this] { btnSituacaoPagamentoClick(); });
    ui.on(btnCalcular, [this] { btnCalcularClick(); });
    ui.on(btnAtualizaLimiteCredito, [this] { btnAtualizaLimiteCreditoClick(); });
    ui.on(B_SolicitaCredito, [this] { B_SolicitaCreditoClick(); });
    dbEquipeVenda->onExit = [this](QWidget&) { dbEquipeVendaExit(); };
    ui.on(B_EquipeVenda, [this] { b_EquipeVendaClick(); });
    ui.on(b_porto, [this] { b_portoClick(); });
    ui.on(B_CondicaoPagamento, [this] { B_CondicaoPagamentoClick(); });
    ui.on(B_TabelaPreco, [this] { B_TabelaPrecoClick(); });
    ui.on(B_Categoria, [this] { B_CategoriaClick(); });
    ui.on(B_Secao, [this] { b_secaoClick(); });
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    edtQuantidadePrevista->onExit = [this](QWidget&) { edtQuantidadePrevistaExit(); };
    DBEdit2->onExit = [this](QWidget&) { DBEdit4Exit(); };
    DBEdit2->onEnter = [this](QWidget&) { DBEdit4Enter(); };
    ui.on(btnIncluiItem, [this] { B_AdicionaClick(); });
    ui.on(btnAlteraItem, [this] { B_AlteraClick(); });
    ui.on(btnExcluiItem, [this] { B_ExcluiClick(); });
    // The cut of the current item and the customer's cut list: each window created here, shown
    // modally and released; then the items, the weight and the customer's credit figures again,
    // as stored, also after a failure (a cut or a rescue changes what the customer's open orders
    // are worth).
    const auto cortes = [this](bool corte) {
        if (!Q_Item_Pedido->active() || (corte && Q_Item_Pedido->isEmpty())) return;
        if (!(corte ? btnCortarProdutoPedido : btnListaCortesProdutos)->isEnabled()) return;
        if (corte && !VerificaItemEmExpedicao(Q_Item_Pedido->field(u"SEQUENCIAL_ITEM_PEDIDO"_s).value())) return;
        try {
            if (corte) {
                TF_DigitacaoPedidoCorteProduto janela(*this, this);
                platform::Dialogs::exec(janela);
            } else {
                TF_DigitacaoPedidoListaCortesProdutos janela(*this, this);
                platform::Dialogs::exec(janela);
            }
        } catch (...) {
            AbreItens();
            AtualizaSituacaoCredito();
            throw;
        }
        AbreItens();
        AtualizaSituacaoCredito();
    };
    ui.on(btnCortarProdutoPedido, [cortes] { cortes(true); });
    ui.on(CortarProduto1, [cortes] { cortes(true); });
    ui.on(btnListaCortesProdutos, [cortes] { cortes(false); });
    ui.on(ListaCortes1, [cortes] { cortes(false); });
    ui.on(b_Composicao, [this] { b_ComposicaoClick(); });
    ui.on(B_AdicionaItens, [this] { B_AdicionaItensClick(); });
    ui.on(b_nota_dev, [this] { b_nota_devClick(); });
    DBNotaDevolucao->onExit = [this](QWidget&) { DBNotaDevolucaoExit(); };
    // "Liberar Preço de Venda": the current item's release; then the items again, as stored.
    ui.on(btnLiberarPrecoVenda, [this] {
        bool consultou = true;
        try {
            consultou = prices::LiberaPrecoItem(banco(), *MainTable, *Q_Item_Pedido);
        } catch (...) {
            AbreItens();
            throw;
        }
        if (consultou) AbreItens();
    });
    ui.on(DBGrid_Itens, &QAbstractItemView::doubleClicked, [this] { B_AlteraClick(); });
    // The items' menu offers what its entries promise: Insert adds, Ctrl+Del deletes.
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    for (QAction* a : {Adiciona1, Exclui1}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        DBGrid_Itens->addAction(a);
    }
    ui.on(Adiciona1, &QAction::triggered, [this] { btnIncluiItem->click(); });
    ui.on(Modifica1, &QAction::triggered, [this] { btnAlteraItem->click(); });
    ui.on(Exclui1, &QAction::triggered, [this] { btnExcluiItem->click(); });
    ui.on(IncluirProdutoComposicao1, &QAction::triggered, [this] { b_ComposicaoClick(); });
    ui.on(IncluirProdutoBoletim1, &QAction::triggered, [this] { B_AdicionaItensClick(); });
    ui.on(B_Agente, [this] { b_representanteClick(); });
    ui.on(B_Cliente, [this] { B_ClienteClick(); });
    ui.on(rbEnderecoPrincipal, &QRadioButton::clicked, [this] { check_enderecoprincipalClick(); });
    ui.on(rbOutroEndereco, &QRadioButton::clicked, [this] { check_outroClick(); });
    ui.on(B_Local_Entrega, [this] { B_Local_EntregaClick(); });
    DBLookupComboBox2->onExit = [this](QWidget&) { DBLookupComboBox2Exit(); };
    DBLookupComboBox2->onChange = [this](QWidget&) {
        DBLookupComboBox2->updateRecord();
        DBLookupComboBox2Exit();
    };
    DBEdit_Secao->onExit = [this](QWidget&) { DBEdit9Exit(); };
    ui.on(SpeedButton4, [this] { SpeedButton4Click(); });
    DBEdit15->onExit = [this](QWidget&) { DBEdit15Exit(); };
    DBEdit_PedidoCliente->onExit = [this](QWidget&) { DBEdit12Exit(); };
    AdrockDBDateTimeEdit1->onExit = [this](QWidget&) { AdrockDBDateTimeEdit1Exit(); };
    AdrockDBDateTimeEdit1->onEnter = [this](QWidget&) { AdrockDBDateTimeEdit1Enter(); };
    AdrockDBDateTimeEdit1->onChange = [this](QWidget&) {
        AdrockDBDateTimeEdit1->updateRecord();
        AdrockDBDateTimeEdit1PropertiesChange();
    };
    DBEdit3->onExit = [this](QWidget&) { DBEdit3Exit(); };
    ui.on(B_EspecieCobranca, [this] { B_EspeciePagamentoClick(); });
    DBEdit11->onExit = [this](QWidget&) { DBEdit11Exit(); };
    DBEdit5->onExit = [this](QWidget&) { DBEdit5Exit(); };
    DBEdit_Condicao->onExit = [this](QWidget&) { DBEdit6Exit(); };
    // F3 in a code box opens its lookup when the button is enabled.
    for (QWidget* caixa : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, DBEdit3, DBEdit5, DBEdit_Condicao, DBEdit11, DBEdit_Secao,
                                                          DBEdit15, dbEquipeVenda, DBEdit14, DBNotaDevolucao})
        caixa->installEventFilter(this);
    DBEdit14->onExit = [this](QWidget&) { DBEdit14Exit(); };
    FirstTabField = DBEdit1;
    resize(1100, 720);
}

// --- the opening ------------------------------------------------------------------------

const std::vector<TF_DigitacaoPedidoDetalhe::PassoAbertura>& TF_DigitacaoPedidoDetalhe::PassosAbertura()
{
    using T = TF_DigitacaoPedidoDetalhe;
    static const std::vector<PassoAbertura> passos = {
        {"InstalaGravaObservacoes", &T::InstalaGravaObservacoes},   // 1
        {"ColunasTabelaItens", &T::ColunasTabelaItens},             // 2
        {"PreparaCreditoCliente", &T::PreparaCreditoCliente},       // 3
        {"AbreObservacoes", &T::AbreObservacoes},                   // 4
        {"ValidaIndiceDolar", &T::ValidaIndiceDolar},               // 5
        {"IniciaIndicadores", &T::IniciaIndicadores},               // 6
        {"QuantidadeNegociada", &T::QuantidadeNegociada},           // 7
        {"AbaExportacao", &T::AbaExportacao},                       // 8
        {"ConfiguraAbasCategoria", &T::ConfiguraAbasCategoria},     // 9
        {"ConfiguraAtualizacaoItens", &T::ConfiguraAtualizacaoItens}, // 10
        {"BotoesCorteAutomatico", &T::BotoesCorteAutomatico},       // 11
        {"GruposObservacao", &T::GruposObservacao},                 // 12
        {"LeParametrosEmpresa", &T::LeParametrosEmpresa},           // 13
        {"PainelEquipeVenda", &T::PainelEquipeVenda},               // 14
        {"LeConfiguracoes", &T::LeConfiguracoes},                   // 15
        {"PainelOrdemCarregamento", &T::PainelOrdemCarregamento},   // 16
        {"IndicadoresCabecalho", &T::IndicadoresCabecalho},         // 17
        {"CaixaCategoria", &T::CaixaCategoria},                     // 18
        {"PreparaPedidoEmEdicao", &T::PreparaPedidoEmEdicao},       // 19
        {"LocalEntrega", &T::LocalEntrega},                         // 20
        {"AtualizaSituacaoCredito", &T::AtualizaSituacaoCredito},   // 21
        {"AbreItens", &T::AbreItens},                               // 22
        {"EspeciesCliente", &T::EspeciesCliente},                   // 23
        {"DataEntrega", &T::DataEntrega},                           // 24
        {"SituacaoSefaz", &T::SituacaoSefaz},                       // 25
        {"CamposFrete", &T::CamposFrete},                           // 26
        {"BotoesDosItens", &T::BotoesDosItens},                     // 27
        {"AgenteConectado", &T::AgenteConectado},                   // 28
        {"ClienteAgente", &T::ClienteAgente},                       // 29
        {"PainelBonificacao", &T::PainelBonificacao},               // 30
        {"GrupoSefaz", &T::GrupoSefaz},                             // 31
        {"AjustaSituacaoEConfiguracoes", &T::AjustaSituacaoEConfiguracoes}, // 32
        {"PainelNotaDevolucao", &T::PainelNotaDevolucao},           // 33
        {"ModoConsulta", &T::ModoConsulta},                         // 34
        {"OrdemTransferencia", &T::OrdemTransferencia},             // 35
        {"LiberacaoPreco", &T::LiberacaoPreco},                     // 36
        {"DistribuicaoRede", &T::DistribuicaoRede},                 // 37
        {"EstadoEModalidadeFrete", &T::EstadoEModalidadeFrete},     // 38
        {"CabecalhoECredito", &T::CabecalhoECredito},               // 39
        {"EspecieBuscada", &T::EspecieBuscada},                     // 40
        {"PedidoClienteDistribuido", &T::PedidoClienteDistribuido}, // 41
        {"AbaProdutosECartao", &T::AbaProdutosECartao},             // 42
        {"AbasEntrega", &T::AbasEntrega},                           // 43
    };
    return passos;
}

void TF_DigitacaoPedidoDetalhe::FormShow()
{
    if (!MainTable || !MainTable->active()) return;
    for (const PassoAbertura& p : PassosAbertura()) (this->*p.passo)();
}

void TF_DigitacaoPedidoDetalhe::InstalaGravaObservacoes()
{
    OnCommit = [this](int operacao) {
        GravaObservacoesPedido(operacao == 1);
        if (operacao == 0 && ocorrenciaPendente) frame::RegistroOcorrenciaCliente(banco()).registra(*ocorrenciaPendente);
    };
    lblPedido->setText(u"Pedido "_s + platform::textOf(valor("NUMERO_PEDIDO")));
    if (lista.Q_Empresa->active() && lista.Q_Empresa->locate(u"CODIGO_EMPRESA"_s, valor("CODIGO_EMPRESA")))
        lblEmpresa->setText(lista.Q_Empresa->field(u"RAZAO_SOCIAL"_s).asString());
}

void TF_DigitacaoPedidoDetalhe::ColunasTabelaItens()
{
    const bool variasTabelas = frame::LeConfig(banco(), u"MULTI_TABELA_APP_PEDIDO"_s).toInt() == 1;
    const auto col = [](const char* campo, const QString& titulo, int largura, bool visivel = true) {
        platform::GridColumn c = ColunaLeitura(campo, titulo, largura);
        c.visible = visivel;
        return c;
    };
    const auto soma = [](platform::GridColumn c, const QString& formato) {
        c.footerSum = true;
        c.footerFormat = formato;
        return c;
    };
    const bool bonificacao = lista.origem == u"BO";
    const bool unidades = valor("VARIACAO_UNIDADE_VENDIDA").toDouble() > 0;
    platform::GridColumn itens = soma(col("QUANTIDADE_ITEM_FATOR", u"Nº Itens"_s, 60, unidades), u",0"_s);
    itens.hint = u"Base de calculo para variação de preços por unidade vendida"_s;
    // Steps 2, 30 and 36 choose the columns: the item's own table, the shipped quantity of a
    // re-invoicing, the priced quantity and the minimum price of a table with unit variation.
    DBGrid_Itens->setColumns({
        col("CODIGO_PRODUTO", u"Produto"_s, 60), col("NOME", u"Descrição"_s, 240), col("DATA_VALIDADE", u"Validade"_s, 80),
        itens, soma(col("QUANTIDADE_ITEM", u"Quantidade"_s, 80), u",0"_s),
        soma(col("PESO_ITEM", u"Peso"_s, 80), u",0.000"_s), col("TIPO_UNIDADE_MEDIDA", u"Und"_s, 40),
        col("VALOR_UNITARIO", u"Unitário"_s, 80), col("PRECO_MINIMO", u"Preço Mínimo"_s, 80, unidades),
        soma(col("VALOR_TOTAL", u"Total"_s, 90), {}), soma(col("QUANTIDADE_ORIGINAL", u"Qtde Original"_s, 80), u",0.000"_s),
        col("QUANTIDADE_EXPEDIDO", u"Unidade"_s, 80, bonificacao),
        col("NUMERO_TABELA", u"Código"_s, 50, variasTabelas), col("DESCRICAO_TABELA", u"Tabela de Preço"_s, 140, variasTabelas),
    });
    DBGrid_Itens->setFooter(true);
    DBGrid_Itens->setFitColumnsToWidth(!variasTabelas);
}

void TF_DigitacaoPedidoDetalhe::PreparaCreditoCliente()
{
    // The credit figures start from the live statement; the replicated history is refreshed once
    // per customer of this opening.
    Q_Credito_Cliente->close();
    Q_Credito_Cliente->setSql(SqlCreditoCliente());
    vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::AbreObservacoes()
{
    platform::Query& obs = *lista.Q_Observacoes;
    obs.close();
    obs.bind(u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")).open();
    if (!obs.editing()) obs.edit();
}

void TF_DigitacaoPedidoDetalhe::ValidaIndiceDolar()
{
    if (frame::LeConfig(banco(), u"codigo_pais_empresa"_s).toDouble() != 5860) return;
    const QVariant indice = banco().scalar(uR"(
        SELECT p.codigo_indice FROM tulva_ven.tabela_preco p JOIN tulva_fin.indice i ON i.codigo_indice = p.codigo_indice
         WHERE p.numero_tabela = :numero AND p.codigo_empresa = :empresa
         ORDER BY p.sequencial_tabela_preco LIMIT 1)"_s,
                                           {{u"numero"_s, valor("NUMERO_TABELA")}, {u"empresa"_s, lista.Q_Empresa->field(u"CODIGO_EMPRESA"_s).value()}});
    IndiceDolarTabela = indice.toDouble();
}

void TF_DigitacaoPedidoDetalhe::IniciaIndicadores()
{
    vExigeInfPedidoCompraXML = 0;
    vExigeInfQtdeAuxiliar = 0;
    GravandoPedido = false;
    permiteFechar = true;
    exibeMensagem = true;
}

void TF_DigitacaoPedidoDetalhe::QuantidadeNegociada()
{
    const QString tipo = platform::textOf(valor("TIPO_QTDE_NEGOCIADA"));
    const bool variacao = valor("VARIACAO_UNIDADE_VENDIDA").toDouble() == 1;
    lista.vExibirQtdeNegociadaMixProduto = tipo == u"P" && variacao;
    lista.vQtdeNegociadaPorItem = tipo == u"I" && variacao;
}

void TF_DigitacaoPedidoDetalhe::AbaExportacao()
{
    vUf_Cliente = platform::textOf(valor("UF"));
    if (!inserindo()) mostraAba(PageControl1, Tab_Exp, vUf_Cliente == u"EX");
}

void TF_DigitacaoPedidoDetalhe::ConfiguraAbasCategoria()
{
    Q_Categoria->close();
    Q_Categoria->bind(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s, valor("SEQUENCIAL_CATEGORIA_PEDIDO")).open();
    Q_CategoriaAfterOpen();
    const bool emEdicao = MainTable->state() == platform::DatasetState::Edit || inserindo();
    // A column is cleared only when it holds something: a row left as it was is not changed.
    const auto limpa = [&](const char* nome) {
        if (emEdicao && preenchido(valor(nome))) campo(nome)->setValue(QVariant());
    };
    const bool temLinha = !Q_Categoria->isEmpty();
    const bool exportacao = temLinha && (Q_Categoria->field(u"SUB_OPERACAO"_s).asString() == u"EXP" || vUf_Cliente == u"EX");
    mostraAba(PageControl1, Tab_Exp, exportacao);
    if (!exportacao) limpa("SEQUENCIAL_PORTO");
    if (!temLinha) return;
    const bool remessa = Q_Categoria->field(u"GERAR_NOTA_REMESSA"_s).asInteger() == 1;
    mostraAba(PageControl1, Tab_Remessa, remessa);
    if (remessa) return;
    limpa("CODIGO_CLIENTE_REMESSA");
    platform::Query& obs = *lista.Q_Observacoes;
    if (obs.active() && obs.editing()
        && !obs.field(u"OBSERVACAO_NOTA_REMESSA"_s).asString().trimmed().isEmpty())
        obs.field(u"OBSERVACAO_NOTA_REMESSA"_s).setValue(QVariant());
}

void TF_DigitacaoPedidoDetalhe::Q_CategoriaAfterOpen()
{
    const bool temLinha = Q_Categoria->active() && !Q_Categoria->isEmpty();
    vExigeInfQtdeAuxiliar = temLinha && lista.vCalculoFaturamento == u"METODO_M"
                                ? Q_Categoria->field(u"INFORMAR_QTDE_AUX_MOV_ESTOQUE"_s).asInteger()
                                : 0;
    vValidarCotaEstoqueComercial = temLinha && Q_Categoria->field(u"UTILIZA_COTA_ESTOQUE"_s).asInteger() == 1;
}

void TF_DigitacaoPedidoDetalhe::ConfiguraNumeroReservado()
{
    if (frame::LeConfig(banco(), u"codigo_pais_empresa"_s).toDouble() != 5860) return;
    const QVariant reservada = banco().scalar(
        u"SELECT coalesce(c.utiliza_numeracao_nf_reservada, 0) FROM tulva_ven.categoria_pedido c"
        u" WHERE c.sequencial_categoria_pedido = :categoria"_s,
        {{u"categoria"_s, valor("SEQUENCIAL_CATEGORIA_PEDIDO")}});
    pnlNumeroReservado->setVisible(reservada.toInt() == 1);
}

void TF_DigitacaoPedidoDetalhe::ConfiguraAtualizacaoItens()
{
    // The default modify statement is kept; a company that lets items' commission change writes
    // it and restarts QUANTIDADE_ORIGINAL.
    vUpdateItemPedido = QString::fromUtf8(kAlteraItemPedido);
    const bool comissao = lista.Q_Parametros->active()
                          && lista.Q_Parametros->field(u"ALTERA_COMISSAO_ITEM_PEDIDO"_s).asInteger() != 0;
    UPD_Item_Pedido->modifySql = comissao ? QString::fromUtf8(kUpdateItemPedidoComissao) : vUpdateItemPedido;
}

void TF_DigitacaoPedidoDetalhe::BotoesCorteAutomatico()
{
    const bool corte = lista.Q_Parametros->active() && lista.Q_Parametros->field(u"CORTE_AUTOMATICO_PEDIDO"_s).asInteger() != 0;
    for (QPushButton* b : {btnListaCortesProdutos, btnCortarProdutoPedido}) {
        b->setEnabled(corte);
        b->setVisible(corte);
    }
    ListaCortes1->setVisible(corte);
    CortarProduto1->setVisible(corte);
}

void TF_DigitacaoPedidoDetalhe::GruposObservacao()
{
    const int corpo = lista.Q_Parametros->active() ? lista.Q_Parametros->field(u"PED_EXIBIR_OBS_CORPO"_s).asInteger() : 0;
    const int faturamento = lista.Q_Parametros->active() ? lista.Q_Parametros->field(u"PED_EXIBIR_OBS_FATURAMENTO"_s).asInteger() : 0;
    gbObsCorpo->setVisible(corpo == 1);
    gbObsFaturamento->setVisible(faturamento == 1);
    const int largura = LarguraObservacao(pnlObservacoes->width(), corpo, faturamento);
    for (QGroupBox* g : {gbObsPedido, gbObsCorpo, gbObsExpedicao, gbObsFaturamento}) g->setFixedWidth(largura);
}

void TF_DigitacaoPedidoDetalhe::LeParametrosEmpresa()
{
    const QVariant empresa = valor("CODIGO_EMPRESA");
    const auto parametro = [&](const QString& coluna) {
        return frame::BuscaValor(banco(), u"TULVA_VEN.PARAMETROS"_s, coluna, u"CODIGO_EMPRESA"_s, empresa);
    };
    vFiltroCategoriaVenda = parametro(u"FILTRO_CATEGORIA_PEDIDO"_s).toInt();
    vFiltro_digitacao_pedido = platform::textOf(parametro(u"FILTRO_DIGITACAO_PEDIDO"_s));
    vCota_Estoque_Segmentar = platform::textOf(parametro(u"COTA_ESTOQUE_SEGMENTAR"_s));
}

void TF_DigitacaoPedidoDetalhe::PainelEquipeVenda()
{
    pnlEquipeVenda->setVisible(vFiltro_digitacao_pedido == u"E");
    QWidget* ativo = vFiltro_digitacao_pedido == u"E" ? static_cast<QWidget*>(dbEquipeVenda) : DBEdit1;
    ativo->setFocus(Qt::OtherFocusReason);
}

void TF_DigitacaoPedidoDetalhe::LeConfiguracoes()
{
    limite_itens_pedido = frame::LeConfig(banco(), u"limite_itens_pedido"_s).toInt();
    pnlNumeroReservado->setVisible(false);
    const QVariant replicacao = frame::LeConfig(banco(), u"utiliza_replicacao_dados"_s);
    vUtilizaReplicacaoDados = platform::isNull(replicacao) ? QVariant(0) : replicacao;
    vUtilizaLimiteCreditoRpl = lista.Q_Parametros->active() ? lista.Q_Parametros->field(u"UTILIZA_LIMITE_CREDITO_RPL"_s).value() : QVariant();
    vcodClienteAntigo = valor("CODIGO_ENTIDADE_CLIENTE").toDouble();
}

void TF_DigitacaoPedidoDetalhe::PainelOrdemCarregamento() { pnlOrdemCarregamento->setVisible(lista.vGerarRomaneioPedido == 0); }

void TF_DigitacaoPedidoDetalhe::IndicadoresCabecalho()
{
    modifica_item = inseriu = false;
    Agente_OK = Cliente_OK = Categoria_OK = TabelaPreco_OK = CondicaoPagamento_OK = EspeciePagamento_OK = Secao_OK = false;
    NotaDevolucao_Ok = QuantidadePrevista_OK = true;
    DataEntrega_OK = !(lista.Q_Parametros->active() && lista.Q_Parametros->field(u"LAYOUT_EXPORTACAO_DADOS"_s).asInteger() == 3);
}

void TF_DigitacaoPedidoDetalhe::CaixaCategoria()
{
    const bool categoria = platform::textOf(valor("SITUACAO")) != u"F" && !preenchido(valor("SEQUENCIAL_PEDIDO_ORIGEM"));
    Caixa(DBEdit3, categoria);
    B_Categoria->setEnabled(categoria);
    pnlSecaoComercial->setVisible(false);
}

void TF_DigitacaoPedidoDetalhe::PreparaPedidoEmEdicao()
{
    if (inserindo()) {
        mostraAba(PageControl1, Tab_Descontos, false);
        mostraAba(PageControl1, Tab_Remessa, false);
        return;
    }
    if (MainTable->state() != platform::DatasetState::Edit) return;
    Visualiza_Descontos();
    vExigeInfQtdeAuxiliar = valor("INFORMAR_QTDE_AUX_MOV_ESTOQUE").toInt();
    ConfiguraNumeroReservado();
    Q_Cliente->close();
    Q_Cliente->bind(u"CODIGO_ENTIDADE"_s, valor("CODIGO_ENTIDADE_CLIENTE")).bind(u"CODIGO_EMPRESA"_s, valor("CODIGO_EMPRESA")).open();
    lblLimitePedido->setText(Q_Cliente->field(u"TIPO_LIMITE_PEDIDO"_s).asString() == u"D" ? u"Limite p/ Dia"_s : u"Limite p/ Pedido"_s);
    vExigeInfPedidoCompraXML = Q_Cliente->isEmpty() ? 0 : Q_Cliente->field(u"EXIGE_INF_PEDIDO_COMPRA_XML"_s).asInteger();
    ConfiguraSituacaoRede();
}

void TF_DigitacaoPedidoDetalhe::LocalEntrega()
{
    AbreLocalEntrega(0);
    const bool outro = preenchido(valor("SEQUENCIAL_LOCAL_ENTREGA"));
    rbEnderecoPrincipal->setChecked(!outro);
    rbOutroEndereco->setChecked(outro);
    DBLookupComboBox2->setEnabled(outro);
    B_Local_Entrega->setEnabled(outro);
    const bool tem = !Q_LocalEntrega->isEmpty();
    lblBairroLocal->setText(tem ? Q_LocalEntrega->field(u"BAIRRO_LOCAL_ENTREGA"_s).asString() : QString());
    lblCidadeLocal->setText(tem ? Q_LocalEntrega->field(u"CIDADE_LOCAL_ENTREGA"_s).asString() : QString());
    lblCepLocal->setText(tem ? Q_LocalEntrega->field(u"CEP_LOCAL_ENTREGA"_s).asString() : QString());
    lblUfLocal->setText(tem ? Q_LocalEntrega->field(u"UF_LOCAL_ENTREGA"_s).asString() : QString());
}

void TF_DigitacaoPedidoDetalhe::AbreLocalEntrega(const QVariant& local)
{
    Q_LocalEntrega->close();
    Q_LocalEntrega->bind(u"CODIGO_CLIENTE"_s, valor("CODIGO_CLIENTE"))
        .bind(u"SEQUENCIAL_LOCAL_ENTREGA"_s, platform::isNull(local) ? QVariant(0) : local)
        .open();
    DBLookupComboBox2->setListSource(DS_LocalEntrega);
}

void TF_DigitacaoPedidoDetalhe::RotulosLocalEntrega()
{
    const QVariant chave = valor("SEQUENCIAL_LOCAL_ENTREGA");
    const bool tem = preenchido(chave) && Q_LocalEntrega->active()
                     && Q_LocalEntrega->locate(u"SEQUENCIAL_LOCAL_ENTREGA"_s, chave);
    lblBairroLocal->setText(tem ? Q_LocalEntrega->field(u"BAIRRO_LOCAL_ENTREGA"_s).asString() : QString());
    lblCidadeLocal->setText(tem ? Q_LocalEntrega->field(u"CIDADE_LOCAL_ENTREGA"_s).asString() : QString());
    lblCepLocal->setText(tem ? Q_LocalEntrega->field(u"CEP_LOCAL_ENTREGA"_s).asString() : QString());
    lblUfLocal->setText(tem ? Q_LocalEntrega->field(u"UF_LOCAL_ENTREGA"_s).asString() : QString());
}

void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick()
{
    const bool principal = rbEnderecoPrincipal->isChecked();
    rbOutroEndereco->setChecked(!principal);
    DBLookupComboBox2->setEnabled(!principal);
    B_Local_Entrega->setEnabled(!principal);
    if (principal && preenchido(valor("SEQUENCIAL_LOCAL_ENTREGA"))) {
        editaLinha();
        campo("SEQUENCIAL_LOCAL_ENTREGA")->setValue(QVariant());
        DBLookupComboBox2->reload();
    }
    AbreLocalEntrega(0);
    RotulosLocalEntrega();
}

void TF_DigitacaoPedidoDetalhe::check_outroClick()
{
    rbEnderecoPrincipal->setChecked(!rbOutroEndereco->isChecked());
    check_enderecoprincipalClick();
}

void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick()
{
    if (!preenchido(valor("CODIGO_CLIENTE"))) {
        frame::MostraRecusa(this, {u"É necessário informar o Cliente!"_s, {}, DBEdit2->isEnabled() ? u"DBEdit2"_s : u"Panel_AgenteCliente"_s});
    }
    DBLookupComboBox2->setFocus(Qt::OtherFocusReason);
    const QVariant local = Pesquisa(uR"(/*PRG# 0263*/
SELECT l.sequencial_local_entrega AS "Local", l.endereco AS "Endereço", l.numero AS "Número", l.bairro AS "Bairro",
       ci.descricao AS "Cidade"
  FROM tulva_fin.local_entrega l
  LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = l.codigo_cidade
 WHERE l.codigo_cliente = CAST(:cliente AS numeric))"_s,
                                    {{u"cliente"_s, std::trunc(valor("CODIGO_CLIENTE").toDouble())}}, 1, 1, 3);
    if (platform::isNull(local)) return;
    editaLinha();
    campo("SEQUENCIAL_LOCAL_ENTREGA")->setValue(local);
    AbreLocalEntrega(local);
    DBLookupComboBox2->reload();
    DBLookupComboBox2Exit();
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit() { RotulosLocalEntrega(); }

void TF_DigitacaoPedidoDetalhe::AtualizaSituacaoCredito()
{
    platform::Connection& db = banco();
    AjustaPainelSituacao();
    Q_Credito_Cliente->close();
    // The customer is read again by the order's entity code: the figures are those of the
    // customer the order names now, and stay closed when none is found. The header's boxes are
    // left as the customer's exit set them.
    AbreCliente();
    if (Q_Cliente->isEmpty()) return;
    const QVariant cliente = Q_Cliente->field(u"CODIGO_CLIENTE"_s).value();
    const bool replicado = vUtilizaLimiteCreditoRpl.toInt() == 1;
    Q_Credito_Cliente->setSql(replicado ? QString::fromUtf8(kSqlCreditoClienteRPL) : SqlCreditoCliente());
    if (replicado && !vExecutouAtualizacaoLimiteCredCliente && preenchido(valor("CODIGO_ENTIDADE_CLIENTE"))) {
        // Up to three attempts, each in a unit of its own (never the caller's work); a failure is
        // swallowed and paused for; the figures then show the history as it was.
        for (int tentativa = 0; tentativa < 3; ++tentativa) {
            bool atualizou = false;
            try {
                platform::Transaction unidade(db);
                const platform::Result r = db.exec(u"CALL tulva_ven.atualiza_hist_credito_cliente(:cliente, 0, :empresa)"_s,
                                                   {{u"cliente"_s, cliente}, {u"empresa"_s, valor("CODIGO_EMPRESA")}});
                atualizou = r.rowCount() > 0 && r.value(0, 0).toInt() == 1;
                unidade.commit();
            } catch (const platform::Abort&) {
                throw;
            } catch (const std::exception&) {
                if (pausa) pausa(1000);
            }
            if (atualizou) break;
        }
        vExecutouAtualizacaoLimiteCredCliente = true;
    }
    Q_Credito_Cliente->bind(u"codigo_cliente"_s, cliente)
        .bind(u"data_entrega"_s, valor("DATA_ENTREGA"))
        .bind(u"sequencial_condicao_pagamento"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO"))
        .bind(u"codigo_empresa"_s, valor("CODIGO_EMPRESA"))
        .bind(u"sequencial_categoria_pedido"_s, valor("SEQUENCIAL_CATEGORIA_PEDIDO"));
    if (replicado) Q_Credito_Cliente->bind(u"sequencial_pedido"_s, valor("SEQUENCIAL_PEDIDO").toDouble());
    Q_Credito_Cliente->open();
}

void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick()
{
    const QString atencao = u".:: Atenção ::."_s;
    if (platform::Messages::padrao(u"Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?"_s,
                                   QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, atencao)
        != QMessageBox::Yes)
        return;
    if (!preenchido(valor("CODIGO_CLIENTE"))) {
        platform::Messages::padrao(u"É necessário informar o cliente para poder atualizar a Situação !!"_s, QMessageBox::Warning,
                                   QMessageBox::Ok, QString::fromUtf16(kTituloAdvertencia));
        if (DBEdit2->isVisible() && DBEdit2->isEnabled()) DBEdit2->setFocus();
        else Panel_AgenteCliente->setFocus();
        return;
    }
    if (vExecutouAtualizacaoLimiteCredCliente
        && platform::Messages::padrao(u"O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados novamente?"_s,
                                      QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, atencao)
               == QMessageBox::Yes)
        vExecutouAtualizacaoLimiteCredCliente = false;
    AtualizaSituacaoCredito();
}

FigurasCredito TF_DigitacaoPedidoDetalhe::FigurasDoCredito()
{
    if (!Q_Credito_Cliente->active()) AtualizaSituacaoCredito();
    FigurasCredito f;
    if (!Q_Credito_Cliente->active() || Q_Credito_Cliente->isEmpty()) return f;
    const auto numero = [this](const char* c) { return platform::valueOrZero(Q_Credito_Cliente->field(QLatin1String(c)).value()); };
    f.disponivel = numero("VALOR_DISPONIVEL");
    f.limitePedido = numero("VALOR_LIMITE_PEDIDO");
    f.limitePedidoRede = numero("VALOR_LIMITE_PEDIDO_REDE");
    f.bloqueioLimiteCliente = numero("BLOQUEIO_LIMITE_CLIENTE") == 1;
    return f;
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(double valorPendente, bool atualizaItem)
{
    const QString especie = platform::textOf(valor("TIPO_ESPECIE_COBRANCA"));
    if (especie == u"CT") return false;
    // Live figures are read again at every call; replicated ones are used as loaded.
    if (!Q_Credito_Cliente->active() || vUtilizaLimiteCreditoRpl.toInt() != 1) AtualizaSituacaoCredito();
    const FigurasCredito f = FigurasDoCredito();
    if (atualizaItem && Q_Item_Pedido->active()) {
        if (platform::Field* limite = Q_Item_Pedido->findField(u"LIMITE_CREDITO_CLIENTE"_s)) {
            if (!Q_Item_Pedido->editing())
                Q_Item_Pedido->edit();
            limite->setValue(f.disponivel);
        }
    }
    const bool bloqueia = banco()
                              .scalar(u"SELECT coalesce(bloqueio_por_limite, 0) FROM tulva_ven.categoria_pedido WHERE sequencial_categoria_pedido = :c"_s,
                                      {{u"c"_s, valor("SEQUENCIAL_CATEGORIA_PEDIDO")}})
                              .toInt()
                          == 1;
    return orders::UltrapassouLimiteCredito(especie, bloqueia, f, valorPendente);
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente)
{
    const QString especie = platform::textOf(valor("TIPO_ESPECIE_COBRANCA"));
    if (especie == u"CT") return false;
    return orders::UltrapassouLimitePedido(especie, FigurasDoCredito(), platform::valueOrZero(valor("VALOR_TOTAL")), valorPendente);
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente)
{
    const FigurasCredito f = FigurasDoCredito();
    // Q_Pedidos_Dia: the customer's (or, with a network limit, its network's) other orders of the
    // order's emission day, not cancelled, each item rounded to cents.
    const QVariant totalDia = banco().scalar(uR"(/*PRG# 0263*/
SELECT coalesce(sum(round(tulva_ven.valor_item_credito(i.expedido, i.tipo_unidade_medida,
                                                       coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida), i.quantidade,
                                                       i.quantidade_peso, i.quantidade_expedido, pr.peso_liquido, i.valor_unitario), 2)), 0)
  FROM tulva_ven.pedido p
  JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
  LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 WHERE CAST(p.data_emissao AS date) = CAST(:data AS date) AND coalesce(p.situacao, 'A') <> 'C'
   AND p.sequencial_pedido <> :pedido
   AND p.codigo_cliente IN (
         SELECT c.codigo_cliente FROM tulva_fin.cliente c WHERE c.codigo_cliente = :cliente AND coalesce(:limite_rede, 0) <= 0
         UNION ALL
         SELECT r.codigo_cliente FROM tulva_fin.cliente c JOIN tulva_fin.cliente r ON r.cgc_matriz = c.cgc_matriz AND r.cgc <> c.cgc_matriz
          WHERE c.codigo_cliente = :cliente AND coalesce(:limite_rede, 0) > 0
         UNION ALL
         SELECT m.codigo_cliente FROM tulva_fin.cliente c JOIN tulva_fin.cliente m ON m.cgc = c.cgc_matriz
          WHERE c.codigo_cliente = :cliente AND coalesce(:limite_rede, 0) > 0))"_s,
                                             {{u"data"_s, valor("DATA_EMISSAO")},
                                              {u"pedido"_s, valor("SEQUENCIAL_PEDIDO")},
                                              {u"cliente"_s, valor("CODIGO_CLIENTE")},
                                              {u"limite_rede"_s, f.limitePedidoRede}});
    return orders::UltrapassouLimiteDia(f, platform::valueOrZero(totalDia), platform::valueOrZero(valor("VALOR_TOTAL")), valorPendente);
}

void TF_DigitacaoPedidoDetalhe::TravaCreditoCliente(const QVariant& cliente)
{
    platform::Connection& db = banco();
    // Outside a unit the lock would end with its own statement: nothing to order.
    if (!db.inTransaction()) return;
    // The credit holder: the customer's head office when it has one, else the customer. A branch
    // that ignores the head office's credit still spends the network's day limit, so every
    // customer of a network takes the one lock. It lasts until the caller's unit ends, so a second
    // session spending the same credit reads the figures with the first one's order committed.
    db.exec(uR"(
SELECT pg_advisory_xact_lock(86107, CAST(coalesce(
         (SELECT m.codigo_cliente FROM tulva_fin.cliente m
           WHERE c.cgc_matriz IS NOT NULL AND m.cgc = c.cgc_matriz
           ORDER BY m.codigo_cliente LIMIT 1), c.codigo_cliente) AS integer))
  FROM tulva_fin.cliente c WHERE c.codigo_cliente = :cliente)"_s,
            {{u"cliente"_s, cliente}});
}

void TF_DigitacaoPedidoDetalhe::TravaCreditoCliente()
{
    TravaCreditoCliente(valor("CODIGO_CLIENTE"));
}

void TF_DigitacaoPedidoDetalhe::VerificaCreditoCliente(double valor)
{
    CarregaCliente();
    // Locked on the customer the figures are read for, right before they are read.
    if (!Q_Cliente->isEmpty()) TravaCreditoCliente(Q_Cliente->field(u"CODIGO_CLIENTE"_s).value());
    Q_Credito_Cliente->close();
    const auto recusa = [](const char16_t* texto) {
        frame::LevantaRecusa(frame::Recusa{QString::fromUtf16(texto), {}, {}, QMessageBox::Warning, QString::fromUtf16(kTituloAdvertencia)});
    };
    if (UltrapassouLimiteCredito(valor, true)) recusa(kUltrapassouCredito);
    if (Q_Cliente->field(u"TIPO_LIMITE_PEDIDO"_s).asString() != u"D") {
        if (UltrapassouLimitePedido(valor)) recusa(kUltrapassouPedido);
    } else if (UltrapassouLimiteDia(valor)) {
        recusa(kUltrapassouDia);
    }
}

void TF_DigitacaoPedidoDetalhe::ValidaPrecoMaximo(double valorUnitario, double precoLiberado, double precoMaximo)
{
    Q_Categoria->close();
    Q_Categoria->bind(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s, valor("SEQUENCIAL_CATEGORIA_PEDIDO")).open();
    Q_CategoriaAfterOpen();
    necessitaAprovacao = !Q_Categoria->isEmpty() && Q_Categoria->field(u"NECESSITA_APROVACAO"_s).asString() == u"S";
    const bool campanhaFifo = Q_Item_Pedido->active() && !Q_Item_Pedido->isEmpty()
                              && platform::valueOrZero(Q_Item_Pedido->field(u"ID_CAMPANHA_FIFO"_s).value()) != 0;
    const PrecoMaximo p = orders::ValidaPrecoMaximo(valorUnitario, precoLiberado, precoMaximo, campanhaFifo, necessitaAprovacao,
                                                    frame::LeConfig(banco(), u"CALCULO_FATURAMENTO"_s).toString());
    switch (p.desfecho) {
    case PrecoMaximo::Aceito:
        return;
    case PrecoMaximo::AceitoParaAprovacao:
        frame::AvisaRecusa(this, {p.mensagem, {}, {}, QMessageBox::Warning, {}});
        return;
    case PrecoMaximo::Recusado:
        frame::LevantaRecusa({p.mensagem, {}, {}, QMessageBox::Warning, {}});
    }
}

void TF_DigitacaoPedidoDetalhe::Q_ItemComissaoAfterOpen()
{
    for (const char* campo : {"VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_COMISSAO"})
        if (platform::Field* f = Q_ItemComissao->findField(QLatin1String(campo))) f->displayFormat = u"###,###0.00"_s;
    // The footer under "Valor Comissão": the order's net commission (the least of the column's
    // one value over the rows).
    double liquida = 0;
    bool algum = false;
    for (int i = 0; i < Q_ItemComissao->recordCount(); ++i) {
        const double v = platform::valueOrZero(Q_ItemComissao->valueAt(i, Q_ItemComissao->field(u"VALOR_COMISSAO_TOTAL"_s)));
        liquida = algum ? std::min(liquida, v) : v;
        algum = true;
    }
    QList<platform::GridColumn> colunas = dbgComissao->columns();
    for (platform::GridColumn& c : colunas)
        if (c.fieldName == u"VALOR_COMISSAO") c.footerLabel = algum ? platform::formatFloat(u"###,##0.00"_s, liquida) : QString();
    dbgComissao->setColumns(colunas);
}

// The discount query of Visualiza_Descontos: the agent's permissions, the customer's special
// flag and Suframa registration, the agreement's values and bounds and the ICMS group's Suframa
// rate for the order's category and the customer state's region (a state not registered gives
// none).
const char* const kSqlDescontos = R"(/*PRG# 270*/
SELECT coalesce(r.desconto_promocional, 0) AS desconto_promocional, coalesce(r.desconto_concedido, 0) AS desconto_concedido,
       coalesce(r.desconto_especial, 0) AS desconto_especial, coalesce(c.permitir_desconto_especial, 0) AS cliente_permite_especial,
       tulva_ven_pkg_condicao_desconto.desconto_promocional(:empresa, r.codigo_representante, c.codigo_cliente, :especie_cobranca, :condicao_pagamento) AS valor_desconto_promocional,
       tulva_ven_pkg_condicao_desconto.desconto_promocional_ate(:empresa, r.codigo_representante, c.codigo_cliente, :especie_cobranca, :condicao_pagamento) AS desconto_promocional_ate,
       tulva_ven_pkg_condicao_desconto.desconto_especial(:empresa, r.codigo_representante, c.codigo_cliente, :especie_cobranca, :condicao_pagamento) AS valor_desconto_especial,
       tulva_ven_pkg_condicao_desconto.desconto_especial_ate(:empresa, r.codigo_representante, c.codigo_cliente, :especie_cobranca, :condicao_pagamento) AS desconto_especial_ate,
       tulva_ven_pkg_condicao_desconto.desconto_financeiro(:empresa, r.codigo_representante, c.codigo_cliente, :especie_cobranca, :condicao_pagamento) AS desconto_financeiro,
       tulva_ven_pkg_condicao_desconto.desconto_financeiro_ate(:empresa, r.codigo_representante, c.codigo_cliente, :especie_cobranca, :condicao_pagamento) AS desconto_financeiro_ate,
       c.suframa, c.data_validade_suframa,
       (SELECT max(g.desconto_suframa) FROM tulva_ven.item_grupo_icms g
         WHERE g.sequencial_categoria_pedido = :categoria AND g.codigo_regiao_uf = e.codigo_regiao_uf) AS aliquota_suframa
  FROM tulva_fin.representante r
 CROSS JOIN tulva_fin.cliente c
  LEFT JOIN tulva_mat.estado e ON e.uf = c.uf
 WHERE r.codigo_representante = :agente AND c.codigo_cliente = :cliente
 LIMIT 1)";

void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos()
{
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlDescontos),
                                            {{u"agente"_s, valor("CODIGO_REPRESENTANTE")},
                                             {u"cliente"_s, valor("CODIGO_CLIENTE")},
                                             {u"empresa"_s, valor("CODIGO_EMPRESA")},
                                             {u"especie_cobranca"_s, valor("ID_ESPECIE_COBRANCA")},
                                             {u"condicao_pagamento"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                             {u"categoria"_s, valor("SEQUENCIAL_CATEGORIA_PEDIDO")}});
    LeituraDescontos l;
    if (r.rowCount() > 0) {
        const auto n = [&r](const char* c) { return platform::valueOrZero(r.value(0, QString::fromLatin1(c))); };
        l.descontoPromocional = static_cast<int>(n("desconto_promocional"));
        l.descontoConcedido = static_cast<int>(n("desconto_concedido"));
        l.descontoEspecial = static_cast<int>(n("desconto_especial"));
        l.clientePermiteEspecial = static_cast<int>(n("cliente_permite_especial"));
        l.valorDescontoPromocional = n("valor_desconto_promocional");
        l.promocionalAte = n("desconto_promocional_ate");
        l.valorDescontoEspecial = n("valor_desconto_especial");
        l.especialAte = n("desconto_especial_ate");
        l.descontoFinanceiro = n("desconto_financeiro");
        l.financeiroAte = n("desconto_financeiro_ate");
        l.suframa = r.value(0, u"suframa"_s);
        l.validadeSuframa = r.value(0, u"data_validade_suframa"_s).toDate();
        l.aliquotaSuframa = n("aliquota_suframa");
    }
    const bool faturado = lista.MainTable->active() && lista.MainTable->field(u"SITUACAO"_s).asString() == u"F";
    const ArranjoDescontos a = ArranjaDescontos(l, valor("DATA_EMISSAO").toDate(), faturado);
    promocional_ate = a.promocionalAte;
    especial_ate = a.especialAte;
    financeiro_ate = a.financeiroAte;
    mostraAba(PageControl1, Tab_Descontos, a.visivel);
    if (!a.visivel) return;
    // The rule's names of the tab's controls.
    const std::map<QString, QWidget*> controles = {
        {u"Label14"_s, Label14}, {u"DBEdit2"_s, DBEdit_DescontoPromocional}, {u"Label19"_s, Label19},
        {u"Label34"_s, Label34}, {u"Label15"_s, Label15}, {u"DBEdit7"_s, DBEdit_DescontoEspecial},
        {u"Label21"_s, Label21}, {u"Label16"_s, Label16}, {u"DBEdit8"_s, DBEdit_DescontoFinanceiro},
        {u"Label22"_s, Label22}};
    for (const auto& [nome, estado] : a.controles) {
        QWidget* w = controles.at(nome);
        if (estado.visivel) w->setVisible(*estado.visivel);
        if (estado.habilitado) {
            w->setEnabled(*estado.habilitado);
            std::erase(descontosFixos_, w);
            if (!*estado.habilitado) descontosFixos_.push_back(w);
        }
    }
    // A value equal to the order's is no change of the order.
    for (const auto& [campo, novo] : a.valores) {
        const QVariant atual = valor(campo.toLatin1().constData());
        if (!platform::isNull(atual) && atual.toDouble() == novo) continue;
        if (!emEdicao()) MainTable->edit();
        MainTable->field(campo).setValue(novo);
    }
}

void TF_DigitacaoPedidoDetalhe::VinculaPrecoMinimo()
{
    Q_Item_Pedido->bind(u"P_EMPRESA"_s, valor("CODIGO_EMPRESA"))
        .bind(u"P_CLIENTE"_s, valor("CODIGO_CLIENTE"))
        .bind(u"P_CONDICAO"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO"))
        .bind(u"P_DATA"_s, valor("DATA_EMISSAO"))
        .bind(u"P_REGIAO"_s, valor("SEQUENCIAL_REGIAO_VENDA"))
        .bind(u"P_REPRESENTANTE"_s, valor("CODIGO_REPRESENTANTE"))
        .bind(u"P_ESPECIE"_s, valor("ID_ESPECIE_COBRANCA"))
        .bind(u"P_SECAO"_s, valor("ID_SECAO_COMERCIAL"))
        .bind(u"P_PREVISTA"_s, platform::valueOrZero(valor("QUANTIDADE_PREVISTA")))
        .bind(u"P_MIX"_s, lista.vExibirQtdeNegociadaMixProduto ? 1 : 0)
        .bind(u"P_CALCULA"_s, valor("FECHADO").toDouble() > 0 ? 0 : 1);
}

void TF_DigitacaoPedidoDetalhe::CalculaPrecoMinimoItens()
{
    if (valor("FECHADO").toDouble() > 0) return;
    if (valor("VARIACAO_UNIDADE_VENDIDA").toDouble() > 0) pnlMensagemGrid->setVisible(false);
    // The rows read again with the order's keys as they stand (the grid's copy; the item being
    // edited or a pending change is never read over).
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->state() != platform::DatasetState::Browse || Q_Item_Pedido->updatesPending())
        return;
    VinculaPrecoMinimo();
    Q_Item_Pedido->refresh();
}

platform::Params TF_DigitacaoPedidoDetalhe::ParametrosLinhaPreco(const QVariant& tabela, const QVariant& produto, const QVariant& empresa,
                                                                  double linha, double peso, double quantidadePrevista,
                                                                  const QVariant& item, const QVariant& campanha)
{
    return {{u"SEQ_TABELA_PRECO"_s, tabela},
            {u"SEQ_PRODUTO"_s, produto},
            {u"CODIGO_EMPRESA"_s, empresa},
            {u"CODIGO_CLIENTE"_s, valor("CODIGO_CLIENTE")},
            {u"SEQ_CONDICAO_PAGAMENTO"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO")},
            {u"DATA"_s, valor("DATA_EMISSAO")},
            {u"SEQUENCIAL_LINHA"_s, linha},
            {u"SEQUENCIAL_REGIAO_VENDA"_s, valor("SEQUENCIAL_REGIAO_VENDA")},
            {u"CODIGO_REPRESENTANTE"_s, valor("CODIGO_REPRESENTANTE")},
            {u"SEQ_ESPECIE_COBRANCA"_s, valor("ID_ESPECIE_COBRANCA")},
            {u"ID_SECAO_COMERCIAL"_s, valor("ID_SECAO_COMERCIAL")},
            {u"PESO"_s, peso},
            {u"QUANTIDADE_PREVISTA"_s, quantidadePrevista},
            {u"SEQUENCIAL_ITEM_PEDIDO"_s, item},
            {u"ID_CAMPANHA_FIFO"_s, campanha}};
}

std::optional<LinhaPreco> TF_DigitacaoPedidoDetalhe::BuscaPrecoTabela(const platform::Params& parametros)
{
    const platform::Result r = banco().exec(QString::fromUtf16(kSqlLinhaPreco), parametros);
    if (r.rowCount() == 0) return std::nullopt;
    return LeLinhaPreco(r);
}

// "&Calcular": every item's line for the order's table and the items' total, in one statement.
const char* const kSqlCalcularItens = R"(/*PRG# 270*/
SELECT i.sequencial_item_pedido, l.preco_minimo, l.peso_minimo_negociado, l.preco_minimo_tabela
  FROM tulva_ven.item_pedido i
 CROSS JOIN LATERAL tulva_ven_pkg_tabela_preco.ppl_tabela_preco(
        CAST(:SEQ_TABELA_PRECO AS numeric), i.sequencial_produto, CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_CLIENTE AS numeric),
        CAST(:SEQ_CONDICAO_PAGAMENTO AS numeric), CAST(:DATA AS timestamp), CAST(:SEQUENCIAL_LINHA AS numeric),
        CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric), CAST(:CODIGO_REPRESENTANTE AS numeric), CAST(:SEQ_ESPECIE_COBRANCA AS numeric),
        CAST(:ID_SECAO_COMERCIAL AS numeric), 0, CAST(:QUANTIDADE_PREVISTA AS numeric), i.sequencial_item_pedido,
        coalesce(i.id_campanha_fifo, 0)) l
 WHERE i.sequencial_pedido = :pedido AND i.sequencial_item_pedido > 0 AND l.preco_minimo > 0
 ORDER BY i.sequencial_item_pedido)";

// The order's total by its stored items' values, a cancelled item counting 0.
const char* const kSqlValorTotalItens = R"(/*PRG# 270*/
SELECT coalesce(sum(tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida,
                                                coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida), i.quantidade,
                                                i.quantidade_peso, i.quantidade_expedido, i.peso_medio, pr.peso_liquido,
                                                i.valor_unitario)) FILTER (WHERE coalesce(i.rotulo, ' ') <> 'CANCELADO'), 0)
  FROM tulva_ven.item_pedido i JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :pedido)";

void TF_DigitacaoPedidoDetalhe::btnCalcularClick()
{
    if (!btnCalcular->isEnabled()) return;
    if (platform::valueOrZero(valor("RESTANTE_MIX_PRODUTO")) > 0) {
        if (platform::Messages::padrao(u"ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade "
                                       u"prevista e prosseguir?\n(Obs: O Valor Unitário Mínimo será calculado com base na nova "
                                       u"quantidade prevista)."_s,
                                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        if (emEdicao()) {
            modifica_item = true;
            if (alterarPedido())
                Grava();
            else
                MainTable->cancel();
        }
        MainTable->edit();
        const double total = Q_Item_Pedido->active() && !Q_Item_Pedido->isEmpty()
                                 ? Q_Item_Pedido->field(u"TOTAL_QUANTIDADE_ITEM"_s).asFloat() : 0;
        MainTable->field(u"QUANTIDADE_PREVISTA"_s).setValue(ArredondaValor(0, total));
        MainTable->field(u"RESTANTE_MIX_PRODUTO"_s).setValue(0);
    }
    if (emEdicao()) {
        modifica_item = false;
        if (alterarPedido())
            Grava();
        else
            MainTable->cancel();
        MainTable->edit();
    }
    DBGrid_Itens->setFocus();
    Q_Item_Pedido->cancelUpdates();
    const double total = Q_Item_Pedido->active() && !Q_Item_Pedido->isEmpty()
                             ? Q_Item_Pedido->field(u"TOTAL_QUANTIDADE_ITEM"_s).asFloat() : 0;
    // One unit: every item's minimum and the order's total, or nothing on an error.
    double valorTotal = 0;
    {
        platform::Transaction unidade(banco());
        const platform::Params p = ParametrosLinhaPreco(valor("SEQUENCIAL_TABELA_PRECO"), {}, lista.Q_Empresa->field(u"CODIGO_EMPRESA"_s).value(),
                                                        sequencial_linha, 0, total, {}, {});
        platform::Params lidos = p;
        lidos.bind(u"pedido"_s, valor("SEQUENCIAL_PEDIDO"));
        const platform::Result r = banco().exec(QString::fromUtf8(kSqlCalcularItens), lidos);
        for (int i = 0; i < r.rowCount(); ++i)
            banco().execute(u"UPDATE /*PRG# 270*/ tulva_ven.item_pedido SET valor_unitario = :minimo, peso_minimo_negociado = :peso,"
                            u" valor_unitario_tabela = :tabela, valor_unitario_minimo = :minimo"
                            u" WHERE sequencial_item_pedido = :item"_s,
                            {{u"minimo"_s, r.value(i, 1)}, {u"peso"_s, r.value(i, 2)}, {u"tabela"_s, r.value(i, 3)},
                             {u"item"_s, r.value(i, 0)}});
        valorTotal = platform::valueOrZero(banco().scalar(QString::fromUtf8(kSqlValorTotalItens), {{u"pedido"_s, valor("SEQUENCIAL_PEDIDO")}}));
        unidade.commit();
    }
    // The order row's total follows the items as stored (read inside the unit).
    if (!emEdicao()) MainTable->edit();
    MainTable->field(u"VALOR_TOTAL"_s).setValue(valorTotal);
    AbreItens();
}

void TF_DigitacaoPedidoDetalhe::ConfiguraSituacaoRede()
{
    const bool cliente = Q_Cliente->active() && !Q_Cliente->isEmpty();
    const bool rede = cliente && !platform::isNull(Q_Cliente->field(u"CGC_MATRIZ"_s).value())
                      && Q_Cliente->field(u"IGNORAR_LIMITE_CREDITO_MATRIZ"_s).asInteger() != 1;
    painelCredito.mostraRede(rede);
    // The debt's customer text stays as it is.
    for (platform::DBText* e : {painelCredito.dbLimiteCreditoC, painelCredito.dbTolLimiteCreditoC, painelCredito.dbSaldoC,
                                painelCredito.dbLimitePedidoC, painelCredito.dbPedPendenteC})
        e->setVisible(!rede);
    if (rede) {
        chkDistribuicaoRede->setEnabled(platform::valueOrZero(valor("SEQUENCIAL_PEDIDO_ORIGEM")) == 0);
    } else {
        if (platform::Field* d = campo("DISTRIBUICAO_REDE"); d && d->asInteger() == 1 && MainTable->state() != platform::DatasetState::Browse)
            d->setValue(0);
        chkDistribuicaoRede->setEnabled(false);
    }
}

void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen()
{
    platform::Query& c = *Q_Credito_Cliente;
    for (const char* nome : {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL", "VALOR_CREDITO_TOTAL",
                             "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG",
                             "VALOR_DEBITO_PEDIDOS_PENDENTES", "VALOR_DEBITO_PED_EXIBICAO"})
        if (platform::Field* f = c.findField(QLatin1String(nome))) f->displayFormat = QString::fromLatin1(kFormatoFigurasCredito);
    painelCredito.recarrega();
    if (c.isEmpty()) return;
    QPalette p = dbObsAtualizacaoLimiteCredito->palette();
    p.setColor(QPalette::Text, c.field(u"SITUACAO_ATUALIZACAO"_s).asInteger() != 0 ? QColor(Qt::black) : QColor(Qt::red));
    dbObsAtualizacaoLimiteCredito->setPalette(p);
    painelCredito.pintaSaldo(platform::valueOrZero(c.field(u"VALOR_DISPONIVEL"_s).value()) > 0);
    if (c.field(u"FORMA_ANALISE_CREDITO"_s).asInteger() == 2) {
        // Analysed by an outside bureau: its logo, nothing to refresh nor to ask for here.
        pnlLogoAnaliseCredito->setVisible(true);
        dbObsAtualizacaoLimiteCredito->setVisible(false);
        btnAtualizaLimiteCredito->setVisible(false);
        B_SolicitaCredito->setVisible(false);
        Q_LogoAnaliseCredito->close();
        Q_LogoAnaliseCredito->bind(u"CODIGO_CLIENTE"_s, c.field(u"CODIGO_CLIENTE"_s).value()).open();
        QImage logo;
        if (!Q_LogoAnaliseCredito->isEmpty()) logo.loadFromData(Q_LogoAnaliseCredito->field(u"SUPPLIER_LOGOTIPO"_s).asBytes());
        imgFoto->setPixmap(logo.isNull() ? QPixmap()
                                         : QPixmap::fromImage(logo.scaled(220, imgFoto->height(), Qt::KeepAspectRatio,
                                                                          Qt::SmoothTransformation)));
        return;
    }
    pnlLogoAnaliseCredito->setVisible(false);
    Q_LogoAnaliseCredito->close();
    imgFoto->setPixmap(QPixmap());
    if (vUtilizaLimiteCreditoRpl.toInt() == 1) {
        dbObsAtualizacaoLimiteCredito->setVisible(true);
        btnAtualizaLimiteCredito->setVisible(true);
    }
    Q_ValidaBotaoSolicitaCredito->close();
    Q_ValidaBotaoSolicitaCredito->bind(u"CODIGO_EMPRESA"_s, frame::EmpresaAtual(banco()))
        .bind(u"USER"_s, frame::UsuarioBanco(banco()))
        .open();
    const bool linha = !Q_ValidaBotaoSolicitaCredito->isEmpty();
    const BotaoSolicitaCredito b = EstadoBotaoSolicitaCredito(
        linha ? Q_ValidaBotaoSolicitaCredito->field(u"ATIVAR_CONTROLE_ANALI_CREDITO"_s).value() : QVariant(),
        linha ? Q_ValidaBotaoSolicitaCredito->field(u"SOLICITAR_CREDITO"_s).value() : QVariant());
    B_SolicitaCredito->setVisible(b.visivel);
    B_SolicitaCredito->setEnabled(b.habilitado);
    B_SolicitaCredito->setToolTip(b.dica);
}

void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick()
{
    if (!preenchido(valor("CODIGO_ENTIDADE_CLIENTE"))) {
        platform::Messages::padrao(u"É Necessário Selecionar um Cliente Para Solicitar Crédito"_s, QMessageBox::Information,
                                   QMessageBox::Ok);
        if (DBEdit2->isVisible() && DBEdit2->isEnabled()) DBEdit2->setFocus();
        return;
    }
    // The list only holds the request's query; it goes (with its detail) when the request ends,
    // whatever the end.
    TF_Solicita_Alteracao_Limite_Credito solicitacoes;
    solicitacoes.detalhe().DadosCliente(u"PD"_s, valor("CODIGO_CLIENTE").toDouble());
}

void TF_DigitacaoPedidoDetalhe::EstiloLinhaItem(const platform::GridRow& linha, platform::CellStyle& estilo) const
{
    const auto numero = [&linha](const char* campo) { return linha.value(QLatin1String(campo)).toDouble(); };
    const platform::DatasetState estado = Q_Item_Pedido->state();
    const bool lendo = estado != platform::DatasetState::Edit && estado != platform::DatasetState::Insert;
    const bool abaixo = vPERMITE_LIBERAR_PRECO_VENDA && lendo
                        && numero("VALOR_UNITARIO") < numero("PRECO_MINIMO");
    // The legend stays shown once a row stood below its minimum; the minimum prices' refresh hides it.
    if (abaixo && !pnlMensagemGrid->isVisible()) QMetaObject::invokeMethod(pnlMensagemGrid, "show", Qt::QueuedConnection);
    estilo.foreground = CorItemPedido(linha.value(u"ROTULO"_s).toString(), numero("QUANTIDADE"), numero("QUANTIDADE_CORTE"), abaixo);
    if (linha.current()) {
        estilo.foreground = Qt::white;
        estilo.background = QColor(0x0A, 0x24, 0x6A); // $006A240A
    }
}

void TF_DigitacaoPedidoDetalhe::AtualizaRestanteMix()
{
    if (!MainTable->editing()) return;
    const double total = Q_Item_Pedido->active() && !Q_Item_Pedido->isEmpty()
                             ? Q_Item_Pedido->field(u"TOTAL_QUANTIDADE_ITEM"_s).asFloat() : 0;
    if (platform::Field* restante = MainTable->findField(u"RESTANTE_MIX_PRODUTO"_s))
        restante->setValue(RestanteMixProduto(valor("QUANTIDADE_PREVISTA").toDouble(), total));
}

bool TF_DigitacaoPedidoDetalhe::emEdicao() const
{
    return MainTable->editing();
}

void TF_DigitacaoPedidoDetalhe::TravaAgenteCliente()
{
    if (QuantidadeItensPedido() > 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBEdit2}) Caixa(w, false);
        B_Agente->setEnabled(false);
        B_Cliente->setEnabled(false);
        return;
    }
    Caixa(DBEdit1, true);
    B_Agente->setEnabled(!(vFiltro_digitacao_pedido == u"E" && vRepresentanteDigitando)
                        || vTipoRepresentante == u"S" || vTipoRepresentante == u"G");
    Caixa(DBEdit2, true);
    B_Cliente->setEnabled(true);
}

void TF_DigitacaoPedidoDetalhe::OperacaoItem(const std::function<void(TF_DigitacaoPedidoDetalheProduto&)>& corpo)
{
    // One item window at a time: a second click while one is open does nothing; every way out
    // (errors included) clears the flag, frees the window and reads the items again.
    if (itemAberto_) return;
    itemAberto_ = true;
    const auto fim = [this] {
        itemAberto_ = false;
        AbreItens();
    };
    try {
        TF_DigitacaoPedidoDetalheProduto janela(*this);
        janelaItem_ = &janela;
        janela.OnCommit = [this](int operacao) {
            if (operacao == 0) Q_Item_PedidoAfterPost();
        };
        corpo(janela);
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaClick()
{
    if (lista.vExibirQtdeNegociadaMixProduto) {
        const QString prevista = edtQuantidadePrevista->text().trimmed();
        if (prevista.isEmpty() || prevista == u"0") {
            platform::Messages::padrao(u"Por favor Informe a Quantidade Prevista, não pode ser 0"_s, QMessageBox::Information);
            return;
        }
    }
    Visualiza_Descontos();
    OperacaoItem([this](TF_DigitacaoPedidoDetalheProduto& janela) {
        if (!btnIncluiItem->isEnabled()) return;
        // A new order is stored before its first item, so the item's order exists.
        if (emEdicao()) {
            modifica_item = false;
            Grava();
            MainTable->edit();
        }
        if (Q_Item_Pedido->cachedUpdates()) Q_Item_Pedido->cancelUpdates();
        janela.NovoRegistro(*Q_Item_Pedido);
    });
    TravaAgenteCliente();
}

void TF_DigitacaoPedidoDetalhe::B_AlteraClick()
{
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty()) return;
    OperacaoItem([this](TF_DigitacaoPedidoDetalheProduto& janela) {
        if (!btnAlteraItem->isEnabled()) return;
        if (emEdicao()) {
            modifica_item = true;
            if (alterarPedido()) Grava();
            else MainTable->cancel();
            MainTable->edit();
        }
        janela.AlteraRegistro(*Q_Item_Pedido);
    });
}

void TF_DigitacaoPedidoDetalhe::B_ExcluiClick()
{
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty()) return;
    OperacaoItem([this](TF_DigitacaoPedidoDetalheProduto& janela) {
        if (!btnExcluiItem->isEnabled()) return;
        if (emEdicao()) {
            Grava();
            MainTable->edit();
        }
        // The order's total is lowered and stored inside the delete's unit; when the unit is
        // refused or fails, the database has it as it was, and so must the order's row.
        const QVariant total = valor("VALOR_TOTAL");
        bool excluiu = false;
        try {
            excluiu = janela.ExcluiRegistro(*Q_Item_Pedido, true);
        } catch (...) {
            if (platform::Field& campo = MainTable->field(u"VALOR_TOTAL"_s); campo.value() != total) {
                if (!emEdicao()) MainTable->edit();
                campo.setValue(total);
            }
            throw;
        }
        if (excluiu) {
            HabilitaCondicaoPagamento();
            vExecutouAtualizacaoLimiteCredCliente = false;
            AtualizaSituacaoCredito();
        }
    });
    TravaAgenteCliente();
}

void TF_DigitacaoPedidoDetalhe::b_ComposicaoClick()
{
    if (!b_Composicao->isEnabled()) return;
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty() || Q_Item_Pedido->state() == platform::DatasetState::Insert) return;
    if (emEdicao()) {
        Grava();
        if (lista.contextoBoletim)
            lista.contextoBoletim->DefinePedido({valor("SEQUENCIAL_PEDIDO"), valor("CODIGO_EMPRESA"), valor("DATA_EMISSAO").toDate(),
                                                 valor("SEQUENCIAL_REGIAO_VENDA")});
        MainTable->edit();
    }
    // The unit kind first, so that nothing is deleted when there is none to give the components.
    QVariant tipo;
    if (Q_boletim_ocorrencia_dev_item->active() && !Q_boletim_ocorrencia_dev_item->isEmpty())
        tipo = Q_boletim_ocorrencia_dev_item->field(u"TIPO_UNIDADE_MEDIDA"_s).value();
    if (platform::isNull(tipo)) tipo = Q_Item_Pedido->field(u"TIPO_UNIDADE_MEDIDA"_s).value();
    const QVariant produto = Q_Item_Pedido->field(u"SEQUENCIAL_PRODUTO"_s).value();
    platform::Connection& db = banco();
    if (db.exec(QString::fromUtf8(kSqlComposicao), {{u"SEQUENCIAL_PRODUTO"_s, produto}}).rowCount() == 0) {
        platform::Messages::padrao(u"Este produto não possui composição!"_s, QMessageBox::Information);
        return;
    }
    OperacaoItem([&](TF_DigitacaoPedidoDetalheProduto& janela) {
        // One unit: the delete (its value off the order's total, stored with it) and the
        // components; a failure leaves the item, and the order's row gets its total back.
        const QVariant total = valor("VALOR_TOTAL");
        try {
            platform::Transaction unidade(db);
            janela.ExcluiRegistro(*Q_Item_Pedido, false);
            db.execute(QString::fromUtf8(kIncluiItensComposicao), {{u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")},
                                                                   {u"TIPO_UNIDADE_MEDIDA"_s, tipo},
                                                                   {u"SEQUENCIAL_PRODUTO"_s, produto}});
            unidade.commit();
        } catch (...) {
            if (platform::Field& campo = MainTable->field(u"VALOR_TOTAL"_s); campo.value() != total) {
                if (!emEdicao()) MainTable->edit();
                campo.setValue(total);
            }
            throw;
        }
        vExecutouAtualizacaoLimiteCredCliente = false;
        AtualizaSituacaoCredito();
    });
}

bool TF_DigitacaoPedidoDetalhe::VerificaItemEmExpedicao(const QVariant& sequencialItemPedido)
{
    const platform::Result r = banco().exec(uR"(/*PRG# 0263*/
SELECT ip.expedido, p.codigo_produto || ' - ' || p.descricao AS descricao, count(ipl.id_item_pedido_lote) AS tem_item_lote
  FROM tulva_ven.item_pedido ip
  LEFT JOIN tulva_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido
  JOIN tulva_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
 WHERE ip.sequencial_item_pedido = CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric)
 GROUP BY p.codigo_produto || ' - ' || p.descricao, ip.expedido)"_s,
                                            {{u"SEQUENCIAL_ITEM_PEDIDO"_s, sequencialItemPedido}});
    if (r.rowCount() == 0 || r.value(0, 2).toLongLong() <= 0) return true;
    platform::Messages::padrao(u"ATENÇÃO: O produto "_s + platform::textOf(r.value(0, 1))
                                   + u" encontra-se em expedição! Não será possível realizar o corte de produtos."_s,
                               QMessageBox::Information);
    return false;
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick()
{
    if (!lista.contextoBoletim) return;
    ContextoBoletim& contexto = *lista.contextoBoletim;
    platform::Connection& db = banco();
    const bool habilitado = B_AdicionaItens->isEnabled();
    if (habilitado && emEdicao()) {
        Grava();
        try {
            contexto.DefinePedido({valor("SEQUENCIAL_PEDIDO"), valor("CODIGO_EMPRESA"), valor("DATA_EMISSAO").toDate(),
                                   valor("SEQUENCIAL_REGIAO_VENDA")});
            MainTable->edit();
            GeraRomaneioRefaturamento(db, contexto, contexto.BoletimAtual(), valor("SEQUENCIAL_PEDIDO"));
        } catch (const std::exception& e) {
            const QVariant pedido = valor("SEQUENCIAL_PEDIDO");
            DesfazPedidoRefaturamento(db, contexto, pedido);
            platform::Messages::padrao(u"Não foi possível incluir o pedido. \r"_s + QString::fromUtf8(e.what()), QMessageBox::Critical);
            return;
        }
    }
    const QString sintegra = platform::textOf(valor("SITUACAO_SINTEGRA"));
    if (sintegra == u"B") {
        platform::Messages::padrao(u"Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."_s, QMessageBox::Critical);
        return;
    }
    if (sintegra == u"N") {
        const QString pergunta = u"Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\r"
                                 u"Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição."_s;
        if (platform::Messages::padrao(pergunta, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) return;
        if (!emEdicao()) MainTable->edit();
        campo("SITUACAO_SINTEGRA")->setValue(u"F"_s);
    }
    if (habilitado) {
        const QVariant boletim = contexto.BoletimAtual();
        const QVariant pedido = valor("SEQUENCIAL_PEDIDO");
        platform::Query& bo = *Q_boletim_ocorrencia_dev_item;
        bo.close();
        bo.bind(u"ID_BOLETIM_OCORRENCIA_DEV"_s, boletim).bind(u"CLIENTE_REFATURAMENTO"_s, valor("CODIGO_CLIENTE")).open();
        const auto f = [&bo](int linha, const char* nome) { return bo.valueAt(linha, bo.field(QLatin1String(nome))); };
        // A credit refusal rolls back that product's unit and leaves the loop: the products
        // before it stay, the rest wait; the order is still marked shipped and read again
        // before the refusal is shown.
        std::optional<frame::Recusa> recusa;
        try {
            for (int i = 0; i < bo.recordCount(); ++i) {
                const ItemRefaturamento item = IncluiItemRefaturamento(
                    db, boletim, pedido, [&](const char* nome) { return f(i, nome); },
                    [this](double valorItem) { VerificaCreditoCliente(valorItem); });
                if (!item.incluiu) continue;
                if (!emEdicao()) MainTable->edit();
                campo("VALOR_TOTAL")->setValue(valor("VALOR_TOTAL").toDouble() + item.valor);
            }
        } catch (const frame::RecusaLevantada& r) {
            recusa = r.recusa;
        } catch (...) {
            AbreItens();
            throw;
        }
        if (bo.isEmpty() || platform::valueOrZero(f(0, "RASTREABILIDADE_REFATURAMENTO")) == 0)
            db.execute(u"UPDATE /*PRG# 270*/ tulva_ven.pedido SET expedido = 1 WHERE sequencial_pedido = :PEDIDO"_s, {{u"PEDIDO"_s, pedido}});
        if (!bo.isEmpty()) bo.first();
        if (recusa) {
            AbreItens();
            frame::MostraRecusa(this, *recusa);
        }
    }
    AbreItens();
}

void TF_DigitacaoPedidoDetalhe::b_nota_devClick()
{
    DBNotaDevolucao->setFocus(Qt::OtherFocusReason);
    const QVariant nota = Pesquisa(QString::fromUtf8(kSqlPesquisaNotaDevolucao), {{u"CODIGO_EMPRESA"_s, valor("CODIGO_EMPRESA")}}, 1, 4, 3);
    if (platform::isNull(nota)) return;
    editaLinha();
    campo("NOTA_DEVOLUCAO")->setValue(nota);
    DBNotaDevolucao->reload();
    DBNotaDevolucaoExit();
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit()
{
    const QVariant nota = valor("NOTA_DEVOLUCAO");
    if (platform::isNull(nota) || nota.toDouble() == 0 || !emEdicao()) return;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlNotaDevolucao),
                                            {{u"NOTA_DEVOLUCAO"_s, nota}, {u"CODIGO_EMPRESA"_s, valor("CODIGO_EMPRESA")}});
    if (r.rowCount() == 0) {
        NotaDevolucao_Ok = false;
        frame::MostraRecusa(this, {u"Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! "
                                   u"Por favor Verifique!"_s,
                                   {}, DBNotaDevolucao->objectName(), QMessageBox::Critical});
    }
    campo("DESC_ENTRADA_DEV")->setValue(u"Nota: "_s + platform::textOf(r.value(0, 0)) + u" Série: "_s + platform::textOf(r.value(0, 1)));
    campo("NRO_NOTA_DEV")->setValue(r.value(0, 0));
    NotaDevolucao_Ok = true;
    if (!inserindo()) return;
    const FlagsCabecalho flags{.agente = Agente_OK, .cliente = Cliente_OK, .secao = true, .categoria = Categoria_OK,
                               .tabelaPreco = TabelaPreco_OK, .condicaoPagamento = CondicaoPagamento_OK,
                               .especiePagamento = EspeciePagamento_OK, .notaDevolucao = NotaDevolucao_Ok,
                               .dataEntrega = DataEntrega_OK, .quantidadePrevista = QuantidadePrevista_OK};
    if (CabecalhoCompleto(flags, true, false).incluiItem) btnIncluiItem->click();
}

void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit()
{
    if (!lista.vExibirQtdeNegociadaMixProduto) return;
    if (MainTable->state() == platform::DatasetState::Browse) MainTable->edit();
    AtualizaRestanteMix();
    const double prevista = valor("QUANTIDADE_PREVISTA").toDouble();
    QuantidadePrevista_OK = prevista > 0;
    // A new order whose header is complete opens its first item by itself.
    if (MainTable->state() == platform::DatasetState::Insert && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK
        && TabelaPreco_OK && CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && prevista > 0)
        btnIncluiItem->click();
    CalculaPrecoMinimoItens();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll()
{
    if (!Q_Item_Pedido->active()) return;
    EntradaRolaItens e;
    e.calculoFaturamento = frame::LeConfig(banco(), u"calculo_faturamento"_s).toString();
    e.formaFaturamento = frame::LeConfig(banco(), u"forma_faturamento"_s).toString();
    e.origem = lista.origem;
    e.fechado = valor("FECHADO").toInt();
    e.temOrigem = !platform::isNull(valor("SEQUENCIAL_PEDIDO_ORIGEM"));
    e.lacre = !platform::isNull(valor("NUMERO_LACRE"));
    e.modoEmbarque = valor("MODO_EMBARQUE").toDouble();
    e.situacaoPed = valor("SITUACAO_PED").toString();
    e.condicaoPedido = valor("CONDICAO_PEDIDO").toString();
    e.pedidoRefaturado = valor("PEDIDO_REFATURADO").toInt();
    e.temItem = !Q_Item_Pedido->isEmpty();
    e.itemExpedido = e.temItem ? Q_Item_Pedido->field(u"EXPEDIDO"_s).asFloat() : 0;
    e.modoMix = lista.vExibirQtdeNegociadaMixProduto;
    const RolaItens r = EstadoRolaItens(e);
    if (r.painel) frame::HabilitaControles(pnlBotoesItens, *r.painel);
    if (r.inclui) btnIncluiItem->setEnabled(*r.inclui);
    if (r.altera) btnAlteraItem->setEnabled(*r.altera);
    if (r.exclui) btnExcluiItem->setEnabled(*r.exclui);
    if (r.cortes) {
        btnListaCortesProdutos->setEnabled(*r.cortes);
        btnCortarProdutoPedido->setEnabled(*r.cortes);
    }
    if (r.grade) frame::HabilitaControles(DBGrid_Itens, *r.grade);
    if (r.calcular) btnCalcular->setEnabled(*r.calcular);
}

void TF_DigitacaoPedidoDetalhe::AbreItens()
{
    // V_INDICE_DOLAR is the order table's currency index only for a 5860 company.
    const bool pais5860 = frame::LeConfig(banco(), u"codigo_pais_empresa"_s).toDouble() == 5860;
    if (!pais5860) IndiceDolarTabela = 0;
    const bool tresCasas = pais5860 && frame::LeConfig(banco(), u"moeda_estrangeira1"_s).toDouble() == IndiceDolarTabela;
    Q_Item_Pedido->close();
    Q_Item_Pedido->bind(u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")).bind(u"V_INDICE_DOLAR"_s, IndiceDolarTabela);
    VinculaPrecoMinimo();
    Q_Item_Pedido->open();
    const auto formato = [this](const char* campo, const QString& mascara) {
        if (platform::Field* c = Q_Item_Pedido->findField(QLatin1String(campo))) c->displayFormat = mascara;
    };
    formato("DESCONTO", u"#,###,###,##0.00"_s);
    formato("VALOR_UNITARIO", u"###,##0.0000"_s);
    formato("PRECO_CUSTO", u"###,##0.00"_s);
    formato("PESO_MINIMO_EXPEDICAO", u"###,##0.00"_s);
    formato("QUANTIDADE_FATURAMENTO", u"###,###0.000"_s);
    formato("QUANTIDADE_AUXILIAR", u"###,###0.000"_s);
    formato("VALOR_UNITARIO_FATURAMENTO", u"###,##0.0000"_s);
    formato("VALOR_TOTAL_FATURAMENTO", u"###,##0.00"_s);
    formato("VALOR_TOTAL", tresCasas ? u"###,###0.000"_s : u"#,###,###,##0.00"_s);
    formato("VALOR_TOTAL_GERAL_PEDIDO", tresCasas ? u"###,##0.000"_s : u"###,##0.00"_s);
    formato("QUANTIDADE_EXPEDIDO", u"###,###0.000"_s);
    formato("PESO_ITEM", u"###,###0.000"_s);
    formato("QUANTIDADE_ITEM", u"###,##0.#"_s);
    formato("PRECO_MINIMO", u"###,##0.0000"_s);
    QList<platform::GridColumn> colunas = DBGrid_Itens->columns();
    for (platform::GridColumn& c : colunas)
        if (c.fieldName == u"VALOR_TOTAL") c.footerFormat = tresCasas ? u"###,##0.000"_s : u"###,##0.00"_s;
    DBGrid_Itens->setColumns(colunas);
    if (lista.vExibirQtdeNegociadaMixProduto) AtualizaRestanteMix();
    // The grid's minimum prices came with the rows (CalculaPrecoMinimoItens' statement); the
    // legend shows again for a row below its minimum.
    if (valor("FECHADO").toDouble() <= 0 && valor("VARIACAO_UNIDADE_VENDIDA").toDouble() > 0) pnlMensagemGrid->setVisible(false);
    Q_Peso->close();
    Q_Peso->bind(u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")).open();
    if (platform::Field* peso = Q_Peso->findField(u"PESO_BRUTO"_s)) peso->displayFormat = u"#,###,###,##0.000"_s;
    Q_Item_PedidoAfterScroll();
    sair = false;
}

void TF_DigitacaoPedidoDetalhe::EspeciesCliente()
{
    if (MainTable->state() != platform::DatasetState::Edit) return;
    const QVariant existe = banco().scalar(uR"(
        SELECT 1 FROM tulva_fin.especie_cobranca_cliente e
         WHERE e.codigo_cliente = :cliente
           AND tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(e.id_especie_cobranca, :condicao) = 1
         LIMIT 1)"_s,
                                           {{u"cliente"_s, valor("CODIGO_CLIENTE")}, {u"condicao"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO")}});
    especie_pagamento_cliente = platform::isNull(existe) ? 0 : 1;
}

void TF_DigitacaoPedidoDetalhe::DataEntrega()
{
    CheckBox1->setChecked(preenchido(valor("DATA_ENTREGA")));
    HabilitaDataEntrega();
}

void TF_DigitacaoPedidoDetalhe::SituacaoSefaz()
{
    btnHabilitaPedido->setEnabled(platform::textOf(valor("SITUACAO_SINTEGRA")) == u"N");
    txtSituacaoConsultaSefaz->setText(platform::textOf(valor("DESCRICAO_SITUACAO_SINTEGRA")));
}

void TF_DigitacaoPedidoDetalhe::CamposFrete()
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkCobrarFrete, lblValorFrete, DBEdit_ValorFrete}) w->setVisible(false);
    const bool frete = lista.Q_Parametros->active() && lista.Q_Parametros->field(u"UTILIZA_FRETE_PEDIDO"_s).asInteger() == 1
                       && frame::PermissaoFuncionario(banco(), u"visualiza_frete_pedido"_s).toInt() == 1;
    if (frete)
        for (QWidget* w : std::initializer_list<QWidget*>{chkCobrarFrete, lblValorFrete, DBEdit_ValorFrete}) w->setVisible(true);
}

void TF_DigitacaoPedidoDetalhe::BotoesDosItens()
{
    EntradaBotoesItens e;
    e.calculoFaturamento = frame::LeConfig(banco(), u"calculo_faturamento"_s).toString();
    e.formaFaturamento = frame::LeConfig(banco(), u"forma_faturamento"_s).toString();
    e.pedido = estadoPedido();
    e.modoEmbarque = valor("MODO_EMBARQUE").toDouble();
    e.itemExpedido = Q_Item_Pedido->active() && !Q_Item_Pedido->isEmpty() ? Q_Item_Pedido->field(u"EXPEDIDO"_s).asFloat() : 0;
    const std::optional<BotoesItens> botoes = EstadoBotoesItens(e);
    if (!botoes) return;
    if (botoes->inclui) btnIncluiItem->setEnabled(*botoes->inclui);
    if (botoes->altera) btnAlteraItem->setEnabled(*botoes->altera);
    if (botoes->exclui) btnExcluiItem->setEnabled(*botoes->exclui);
}

void TF_DigitacaoPedidoDetalhe::AgenteConectado()
{
    const platform::Result r = banco().exec(uR"(
        SELECT coalesce(e.codigo_entidade, r.id_entidade) AS codigo_entidade, r.codigo_representante, f.tipo_agente,
               r.nome_fantasia AS fantasia, r.venda_padrao
          FROM tulva_rh.funcionario f
          JOIN tulva_fin.representante r ON r.id_entidade = f.id_entidade
          LEFT JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
         WHERE upper(trim(f.username)) = tulva.usuario_banco()
         ORDER BY f.codigo_funcionario, r.codigo_representante
         LIMIT 1)"_s);
    vRepresentanteDigitando = r.rowCount() > 0;
    vCodigoRepresentanteConectado = 0;
    vTipoRepresentante.clear();
    const auto define = [this](const char* nome, const QVariant& v) {
        if (platform::Field* c = campo(nome)) c->setValue(v);
    };
    const QString condicao = platform::textOf(valor("CONDICAO_PEDIDO"));
    const bool livre = condicao != u"FATURADO" && condicao != u"CANCELADO" && valor("PEDIDO_REFATURADO").toInt() != 1;
    if (vRepresentanteDigitando) {
        vCodigoRepresentanteConectado = r.value(0, 0).toDouble();
        vTipoRepresentante = r.value(0, 2).toString();
        if (inserindo()) {
            define("CODIGO_ENTIDADE_REPRESENTANTE", r.value(0, 0));
            define("CODIGO_REPRESENTANTE", r.value(0, 1));
            define("NOME_FANTASIA_REPRESENTANTE", r.value(0, 3));
            define("FORMA_PEDIDO", r.value(0, 4));
            if (platform::isNull(valor("CODIGO_EQUIPE_VENDA")) && vFiltro_digitacao_pedido == u"E") {
                const QString equipe = BuscaEquipeVendaPadrao(r.value(0, 1).toDouble());
                define("CODIGO_EQUIPE_VENDA", equipe.isEmpty() ? QVariant() : QVariant(equipe.toDouble()));
                dbEquipeVendaExit();
            }
        }
        if (vFiltro_digitacao_pedido == u"E" && livre) {
            const bool escolhe = vTipoRepresentante == u"S" || vTipoRepresentante == u"G";
            frame::HabilitaCampo(DBEdit1, escolhe);
            B_Agente->setEnabled(escolhe);
        }
        return;
    }
    if (inserindo())
        for (const char* nome : {"CODIGO_ENTIDADE_REPRESENTANTE", "CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"})
            define(nome, QVariant());
    if (livre) {
        frame::HabilitaCampo(DBEdit1, true);
        B_Agente->setEnabled(true);
    }
}

void TF_DigitacaoPedidoDetalhe::ClienteAgente()
{
    mostraAba(PageControl1, Tab_Fretes, true);
    if (inserindo()) {
        Caixa(DBEdit1, true);
        Caixa(DBEdit2, true);
        B_Cliente->setEnabled(true);
        const bool escolhe = vTipoRepresentante == u"S" || vTipoRepresentante == u"G";
        B_Agente->setEnabled(vFiltro_digitacao_pedido != u"E" || !vRepresentanteDigitando || escolhe);
    } else {
        // The customer and agent of an existing order do not change.
        Caixa(DBEdit1, false);
        Caixa(DBEdit2, false);
        B_Agente->setEnabled(false);
        B_Cliente->setEnabled(false);
    }
    btnAlteraItem->setEnabled(true);
}

void TF_DigitacaoPedidoDetalhe::VerificaCabecalhoCompleto(bool exigeSecao)
{
    const FlagsCabecalho flags{.agente = Agente_OK, .cliente = Cliente_OK, .secao = Secao_OK, .categoria = Categoria_OK,
                               .tabelaPreco = TabelaPreco_OK, .condicaoPagamento = CondicaoPagamento_OK,
                               .especiePagamento = EspeciePagamento_OK, .notaDevolucao = NotaDevolucao_Ok,
                               .dataEntrega = DataEntrega_OK, .quantidadePrevista = QuantidadePrevista_OK};
    const PassoCabecalhoCompleto passo = CabecalhoCompleto(flags, inserindo(), exigeSecao);
    if (passo.incluiItem) {
        btnIncluiItem->click();
        PainelBonificacao();
    } else {
        frame::FocaControle(this, passo.foco);
    }
}

void TF_DigitacaoPedidoDetalhe::PainelBonificacao()
{
    const bool bonificacao = lista.origem == u"BO";
    gbAdicionaItensBO->setVisible(bonificacao);
    IncluirProdutoBoletim1->setVisible(bonificacao);
    IncluirProdutoComposicao1->setVisible(bonificacao);
    const bool editando = MainTable->state() == platform::DatasetState::Edit || inserindo();
    frame::HabilitaControles(gbAdicionaItensBO, bonificacao && editando && platform::textOf(valor("SITUACAO_PED")) != u"Faturado");
}

ContextoValidacao TF_DigitacaoPedidoDetalhe::ContextoGravacao()
{
    ContextoValidacao c;
    c.painelNumeroReservado = pnlNumeroReservado && !pnlNumeroReservado->isHidden();
    c.botaoTabelaPreco = B_TabelaPreco && B_TabelaPreco->isEnabled();
    c.especieDoCliente = especie_pagamento_cliente > 0;
    c.promocionalAte = promocional_ate;
    c.especialAte = especial_ate;
    c.financeiroAte = financeiro_ate;
    c.abaExportacao = PageControl1 && Tab_Exp && PageControl1->isTabVisible(PageControl1->indexOf(Tab_Exp));
    c.itensExportacao = Q_Item_Pedido && Q_Item_Pedido->active() ? Q_Item_Pedido->recordCount() : 0;
    c.painelNotaDevolucao = pnlNotaDevolucao && !pnlNotaDevolucao->isHidden();
    c.modificaItem = modifica_item;
    c.localEntrega = valor("SEQUENCIAL_LOCAL_ENTREGA");
    c.localEntregaEscolhido = preenchido(c.localEntrega);
    c.ativaConsultaSefaz = [this](double categoria) { return ativaConsultaSEFAZ(categoria); };
    // The credit holder is locked before its figures are read, for the rest of the save's unit.
    c.ultrapassouLimiteCredito = [this] {
        TravaCreditoCliente();
        return UltrapassouLimiteCredito(0, false);
    };
    c.ultrapassouLimitePedido = [this] {
        TravaCreditoCliente();
        return UltrapassouLimitePedido(0);
    };
    return c;
}

void TF_DigitacaoPedidoDetalhe::AplicaValidacao(const Validacao& v)
{
    if (v.categoriaRecusada) Categoria_OK = false;
    if (v.situacaoSintegra) {
        txtSituacaoConsultaSefaz->setText(TextoSituacaoSefaz(*v.situacaoSintegra));
        btnHabilitaPedido->setEnabled(*v.situacaoSintegra == u"N");
    }
    if (v.marcaDataEntrega && !CheckBox1->isChecked()) {
        CheckBox1->setChecked(true);
        HabilitaDataEntrega();
    }
}

void TF_DigitacaoPedidoDetalhe::PreparaRecusa(frame::Recusa& recusa)
{
    campoRecusa_ = recusa.campo;
    if (recusa.campo == u"DBEdit1" && DBEdit1 && (!DBEdit1->isVisibleTo(this) || !DBEdit1->isEnabled()))
        recusa.campo = PageControl1->objectName();
}

void TF_DigitacaoPedidoDetalhe::Altera()
{
    frame::TF_DetailGrid5::Altera();
    const QString campo = std::exchange(campoRecusa_, QString());
    if (campo == u"DBEdit11") Caixa(DBEdit11, true);
}

bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoriaPedido)
{
    if (categoriaPedido == 0) return true;
    const QVariant ativa = banco().scalar(u"SELECT coalesce(c.consulta_sit_cliente_sefaz, 1) FROM tulva_ven.categoria_pedido c"
                                          u" WHERE c.sequencial_categoria_pedido = :categoria"_s,
                                          {{u"categoria"_s, categoriaPedido}});
    return !platform::isNull(ativa) && ativa.toInt() == 1;
}

void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick()
{
    const QString situacao = platform::textOf(valor("SITUACAO_SINTEGRA"));
    if (situacao == u"B" || situacao == u"H" || situacao == u"F") {
        platform::Messages::padrao(u"Não é possivel Habilitar o pedido por que o pedido esta com a situação: "_s
                                       + txtSituacaoConsultaSefaz->text(),
                                   QMessageBox::Warning);
        return;
    }
    const QString direito = u"libera_pedido_sem_sintegra"_s;
    if (frame::PermissaoFuncionario(banco(), direito).toInt() != 1) {
        platform::Messages::padrao(u"Usuário sem permissão para Habilitar o Pedido"_s, QMessageBox::Warning);
        platform::abortSilently();
    }
    frame::TF_Login_Confirmacao login(this, &banco());
    platform::Dialogs::exec(login);
    if (login.conectou != 1) return;
    // The login that confirms must hold the right as well: another user's password never
    // enables an order the confirming user could not.
    if (login.PermissaoConfirmada(direito).toInt() != 1) {
        platform::Messages::padrao(u"Usuário sem permissão para Habilitar o Pedido"_s, QMessageBox::Warning);
        platform::abortSilently();
    }
    TF_MotivoSintegra motivo(this);
    platform::Dialogs::exec(motivo);
    const QString textoAnterior = txtSituacaoConsultaSefaz->text();
    const QVariant situacaoAnterior = valor("SITUACAO_SINTEGRA");
    if (motivo.ok) {
        txtSituacaoConsultaSefaz->setText(u"HABILITADO PELO USUÁRIO"_s);
        if (MainTable->state() != platform::DatasetState::Edit && !inserindo()) MainTable->edit();
        campo("SITUACAO_SINTEGRA")->setValue(u"F"_s);
        ocorrenciaPendente.emplace();
        ocorrenciaPendente->codigoCliente = valor("CODIGO_CLIENTE");
        ocorrenciaPendente->historico = motivo.Memo1->toPlainText();
        btnHabilitaPedido->setEnabled(false);
    }
    try {
        Grava();
    } catch (...) {
        // Nothing of the enabling stays when its save fails: the order is 'N' again and no
        // occurrence waits for a later save.
        if (ocorrenciaPendente) {
            ocorrenciaPendente.reset();
            txtSituacaoConsultaSefaz->setText(textoAnterior);
            if (MainTable->state() == platform::DatasetState::Edit || inserindo()) campo("SITUACAO_SINTEGRA")->setValue(situacaoAnterior);
            btnHabilitaPedido->setEnabled(true);
        }
        throw;
    }
    ocorrenciaPendente.reset();
    MainTable->edit();
}

void TF_DigitacaoPedidoDetalhe::GrupoSefaz()
{
    bool visivel = false;
    try {
        visivel = ativaConsultaSEFAZ(valor("SEQUENCIAL_CATEGORIA_PEDIDO").toDouble());
    } catch (const std::exception&) {
        visivel = false;
    }
    gbConsultaSefaz->setVisible(visivel);
}

void TF_DigitacaoPedidoDetalhe::AjustaSituacaoEConfiguracoes()
{
    AjustaPainelSituacao();
    if (Q_Item_Pedido->active()) Q_Item_Pedido->first();
    v_codigo_pais_empresa = frame::LeConfig(banco(), u"codigo_pais_empresa"_s).toDouble();
    v_total_itens_nota = frame::LeConfig(banco(), u"total_itens_nota"_s).toDouble();
}

void TF_DigitacaoPedidoDetalhe::PainelNotaDevolucao()
{
    const bool nota = MainTable->state() == platform::DatasetState::Edit && preenchido(valor("NOTA_DEVOLUCAO"));
    pnlNotaDevolucao->setVisible(nota);
    NotaDevolucao_Ok = !nota;
}

void TF_DigitacaoPedidoDetalhe::ModoConsulta()
{
    if (!TF_DigitacaoPedido::SomenteVisualizacao && lista.origem != u"CO") return;
    B_Sair->setEnabled(true);
    for (QAction* a : {Novo1, Grava1, Adiciona1, Exclui1}) a->setEnabled(false);
}

void TF_DigitacaoPedidoDetalhe::OrdemTransferencia()
{
    VerificaOrdemTransferencia(valor("SEQUENCIAL_PEDIDO").toDouble());
    BloqueiaPedidoTransferencia();
    AtualizaQtdeNegociadaMix();
}

void TF_DigitacaoPedidoDetalhe::LiberacaoPreco()
{
    vPERMITE_LIBERAR_PRECO_VENDA = frame::PermissaoFuncionario(banco(), u"permite_liberar_preco_venda"_s).toInt() == 1;
    btnLiberarPrecoVenda->setEnabled(B_FecharPedido->text() == u"&Fechar" && !preenchido(valor("SEQUENCIAL_PEDIDO_ORIGEM")));
    btnLiberarPrecoVenda->setVisible(vPERMITE_LIBERAR_PRECO_VENDA);
    CalculaPrecoMinimoItens();
}

void TF_DigitacaoPedidoDetalhe::DistribuicaoRede()
{
    const bool distribuido = valor("DISTRIBUICAO_REDE").toInt() == 1;
    chkDistribuicaoRede->setChecked(distribuido);
    mostraAba(PageControl1, Tab_DistribuicaoRede, distribuido);
    Q_ItemDistribuicaoRede->close();
    if (distribuido) abreDistribuicaoRede();
}

void TF_DigitacaoPedidoDetalhe::EstadoEModalidadeFrete()
{
    AtualizaEstadoControles();
    atualizaCorSituacaoPedido();
    SugereModalidadeFrete();
    dblkModalidadeFreteCloseUp();
    chkCobrarFrete->setLayoutDirection(Qt::LeftToRight);
}

void TF_DigitacaoPedidoDetalhe::SugereModalidadeFrete()
{
    Q_ModalidadeFrete->close();
    Q_ModalidadeFrete->bind(u"CODIGO_EMPRESA"_s, valor("CODIGO_EMPRESA")).bind(u"CODIGO_CLIENTE"_s, valor("CODIGO_CLIENTE")).open();
    QList<ModalidadeFrete> todas;
    QString versao;
    QVariant fretePadrao, doCliente;
    int cobraCliente = 0;
    for (Q_ModalidadeFrete->first(); !Q_ModalidadeFrete->eof(); Q_ModalidadeFrete->next()) {
        todas.append({Q_ModalidadeFrete->field(u"CODIGO_MODALIDADE_FRETE"_s).asInteger(),
                      Q_ModalidadeFrete->field(u"DESCRICAO"_s).asString()});
        versao = Q_ModalidadeFrete->field(u"VERSAO_XML_NFE"_s).asString();
        fretePadrao = Q_ModalidadeFrete->field(u"FRETE_PADRAO"_s).value();
        doCliente = Q_ModalidadeFrete->field(u"MODALIDADE_CLIENTE"_s).value();
        cobraCliente = Q_ModalidadeFrete->field(u"COBRAR_FRETE_CLIENTE"_s).asInteger();
    }
    Q_ModalidadeFrete->close();
    const QList<ModalidadeFrete> lista = ModalidadesFrete(todas, versao, doCliente, cobraCliente, fretePadrao);
    Q_ModalidadePadrao->close();
    Q_ModalidadePadrao->open();
    for (const ModalidadeFrete& m : lista) {
        Q_ModalidadePadrao->append();
        Q_ModalidadePadrao->field(u"CODIGO_MODALIDADE_FRETE"_s).setValue(m.codigo);
        Q_ModalidadePadrao->field(u"DESC_MODALIDADE"_s).setValue(m.descricao);
        Q_ModalidadePadrao->field(u"PADRAO"_s).setValue(m.padrao);
        Q_ModalidadePadrao->field(u"COBRAR_FRETE_VENDA"_s).setValue(m.cobrarFreteVenda);
        Q_ModalidadePadrao->post();
    }
    Q_ModalidadePadrao->first();
    dblkModalidadeFrete->setListSource(DS_ModalidadePadrao);
    if (lista.isEmpty() || !inserindo()) return;
    campo("CODIGO_MODALIDADE_FRETE")->setValue(lista.first().codigo);
    dblkModalidadeFrete->reload();
    dblkModalidadeFreteCloseUp();
    // A box the modality locked stays unticked.
    if (chkCobrarFrete->isEnabled()) {
        campo("COBRAR_FRETE_VENDA")->setValue(lista.first().cobrarFreteVenda == 1 ? 1 : 0);
        cxDBCheckBox1PropertiesChange();
    }
}

void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp()
{
    const bool emEdicao = MainTable && (MainTable->state() == platform::DatasetState::Edit || inserindo());
    const CobrancaFrete r = RegraCobrancaFrete(valor("CODIGO_MODALIDADE_FRETE"), valor("FECHADO").toInt(),
                                               valor("COBRAR_FRETE_VENDA").toInt(), valor("VALOR_FRETE").toDouble(), emEdicao);
    if (r.zeraCobranca && emEdicao && valor("COBRAR_FRETE_VENDA").toInt() != 0) campo("COBRAR_FRETE_VENDA")->setValue(0);
    if (r.zeraCobranca) chkCobrarFrete->setChecked(false);
    if (r.caixaHabilitada) chkCobrarFrete->setEnabled(*r.caixaHabilitada);
    cxDBCheckBox1PropertiesChange();
}

void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange()
{
    const bool emEdicao = MainTable && (MainTable->state() == platform::DatasetState::Edit || inserindo());
    const CobrancaFrete r = RegraCobrancaFrete(valor("CODIGO_MODALIDADE_FRETE"), valor("FECHADO").toInt(),
                                               valor("COBRAR_FRETE_VENDA").toInt(), valor("VALOR_FRETE").toDouble(), emEdicao);
    if (r.valorEditavel) {
        DBEdit_ValorFrete->setReadOnly(!*r.valorEditavel);
        QPalette p = DBEdit_ValorFrete->palette();
        p.setColor(QPalette::Base, *r.valorEditavel ? QColor(Qt::white) : palette().color(QPalette::Button));
        DBEdit_ValorFrete->setPalette(p);
    }
    if (r.zeraValor) campo("VALOR_FRETE")->setValue(0);
}

void TF_DigitacaoPedidoDetalhe::CabecalhoECredito()
{
    AjustaPainelCabecalho();
    // The credit-request button is set up here once its window is built.
}

void TF_DigitacaoPedidoDetalhe::EspecieBuscada()
{
    if (lista.Q_Parametros->active() && lista.Q_Parametros->field(u"BUSCA_ESPECIE_COBRANCA_VENDA"_s).asInteger() == 1) {
        Caixa(DBEdit11, false);
        B_EspecieCobranca->setEnabled(false);
    }
}

void TF_DigitacaoPedidoDetalhe::PedidoClienteDistribuido()
{
    // A child order whose note is not yet an authorised NF-e keeps its customer's order number
    // open (written at once when its box is left).
    if (pedidoDistribuidoSemNotaAutorizada()) {
        Caixa(DBEdit_PedidoCliente, true);
        DBEdit_PedidoCliente->setReadOnly(false);
    }
}

void TF_DigitacaoPedidoDetalhe::AbaProdutosECartao()
{
    PageControl1->setCurrentWidget(Tab_Produtos);
    pnlSituacaoPagamento->setVisible(platform::textOf(valor("TIPO_ESPECIE_COBRANCA")) == u"CT");
    AjustaPainelSituacao();
    vValidarCotaEstoqueComercial = valor("UTILIZA_COTA_ESTOQUE").toInt() == 1;
}

void TF_DigitacaoPedidoDetalhe::AbasEntrega()
{
    PageControlEntrega->setCurrentWidget(Tab_Local);
    mostraAba(PageControlEntrega, Tab_HistoricoReentrega, false);
    Q_HistoricoReentrega->close();
    if (valor("REENTREGA").toInt() != 1) return;
    // A re-delivered order shows its history when it has any.
    Q_HistoricoReentrega->bind(u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")).open();
    if (Q_HistoricoReentrega->isEmpty()) return;
    mostraAba(PageControlEntrega, Tab_HistoricoReentrega, true);
    dbgHistoricoReentrega->setEnabled(true);
}

// --- activation, tabs, transfer orders ----------------------------------------------------

void TF_DigitacaoPedidoDetalhe::FormActivate()
{
    TF_DetailGrid5::FormActivate();
    if (!MainTable || !MainTable->active() || inserindo()) return;
    FormActivateEspecie();
}

bool TF_DigitacaoPedidoDetalhe::FormActivateEspecie()
{
    // An empty species box has nothing to check (the order has no species yet).
    const QString texto = DBEdit11->text().trimmed();
    if (texto.isEmpty()) return true;
    const int busca = lista.Q_Parametros->active() ? lista.Q_Parametros->field(u"BUSCA_ESPECIE_COBRANCA_VENDA"_s).asInteger() : 0;
    if (busca != 0) return true;
    const std::optional<double> especie = platform::parseTypedDecimal(texto);
    platform::Connection& db = banco();
    const bool clienteTem = !platform::isNull(db.scalar(u"SELECT 1 FROM tulva_fin.especie_cobranca_cliente WHERE codigo_cliente = :c LIMIT 1"_s,
                                                         {{u"c"_s, valor("CODIGO_CLIENTE")}}));
    bool autorizada = false;
    if (especie) {
        autorizada = clienteTem
                         ? !platform::isNull(db.scalar(uR"(SELECT 1 FROM tulva_fin.especie_cobranca_cliente
                                                             WHERE id_especie_cobranca = :e AND codigo_cliente = :c)"_s,
                                                       {{u"e"_s, *especie}, {u"c"_s, valor("CODIGO_CLIENTE")}}))
                         : !platform::isNull(db.scalar(uR"(SELECT 1 FROM tulva_fin.especie_cobranca_repres
                                                             WHERE id_especie_cobranca = :e AND codigo_representante = :r)"_s,
                                                       {{u"e"_s, *especie}, {u"r"_s, valor("CODIGO_REPRESENTANTE")}}));
    }
    if (autorizada) return true;
    platform::Messages::padrao(u"Essa Espécie Cobrança não é autorizada para este Cliente!"_s, QMessageBox::Critical);
    Caixa(DBEdit11, true);
    B_EspecieCobranca->setEnabled(true);
    DBEdit11->setFocus(Qt::OtherFocusReason);
    return false;
}

void TF_DigitacaoPedidoDetalhe::PageControl1Change()
{
    PageControl1->setFocus();
    const bool semFaturamento = !preenchido(valor("DATA_FATURAMENTO"));
    DBMemo_ObsPedido->setEnabled(semFaturamento);
    DBMemo_ObsCorpo->setEnabled(semFaturamento);
    // The store grid read again on "Distribuição Rede"; the commission entries of the order on
    // "Comissão".
    if (PageControl1->currentWidget() == Tab_DistribuicaoRede) carregaDistribuicaoRede();
    if (PageControl1->currentWidget() == Tab_Comissao) {
        Q_ItemComissao->close();
        Q_ItemComissao->bind(u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")).open();
        Q_ItemComissaoAfterOpen();
    }
}

void TF_DigitacaoPedidoDetalhe::VerificaOrdemTransferencia(double sequencialPedido)
{
    v_gerado_automatico_ordem_transferencia = !platform::isNull(banco().scalar(
        u"SELECT 1 FROM tulva_pcp.ordem_transferencia WHERE transf_sequencial_pedido = :p LIMIT 1"_s, {{u"p"_s, sequencialPedido}}));
}

void TF_DigitacaoPedidoDetalhe::BloqueiaPedidoTransferencia()
{
    if (!v_gerado_automatico_ordem_transferencia) return;
    frame::HabilitaControles(this, false);
    B_Sair->setEnabled(true);
    platform::Messages::padrao(u"Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é "
                               u"permitido visualizar os dados"_s,
                               QMessageBox::Information);
}

void TF_DigitacaoPedidoDetalhe::GravaObservacoesPedido(bool excluindo)
{
    platform::Query& obs = *lista.Q_Observacoes;
    if (!excluindo && obs.active() && obs.editing())
        obs.post();
}

// --- situation and control states -------------------------------------------------------

EstadoPedido TF_DigitacaoPedidoDetalhe::estadoPedido() const
{
    EstadoPedido e;
    e.origem = lista.origem;
    e.fechado = valor("FECHADO").toInt();
    e.condicaoPedido = platform::textOf(valor("CONDICAO_PEDIDO"));
    e.situacaoPed = platform::textOf(valor("SITUACAO_PED"));
    e.pedidoRefaturado = valor("PEDIDO_REFATURADO").toInt();
    e.pedidoFilho = preenchido(valor("SEQUENCIAL_PEDIDO_ORIGEM"));
    e.numeroLacre = platform::textOf(valor("NUMERO_LACRE"));
    e.distribuicaoRede = valor("DISTRIBUICAO_REDE").toInt();
    e.possuiPedidosDistribuidos = e.distribuicaoRede == 1 && !e.pedidoFilho && MainTable && !inserindo()
                                  && orders::possuiPedidosDistribuidos(banco(), valor("SEQUENCIAL_PEDIDO"));
    return e;
}

bool TF_DigitacaoPedidoDetalhe::alterarPedido() const { return orders::alterarPedido(estadoPedido()); }

void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido()
{
    const QString situacao = platform::textOf(valor("SITUACAO_PED"));
    txtSituacaoPedido->setText(situacao);
    if (const auto cor = CorSituacaoPedido(situacao)) {
        QPalette p = txtSituacaoPedido->palette();
        p.setColor(QPalette::Window, *cor);
        p.setColor(QPalette::WindowText, Qt::white);
        txtSituacaoPedido->setPalette(p);
    }
}

void TF_DigitacaoPedidoDetalhe::atualizaSituacao()
{
    Q_BuscaSituacao->close();
    Q_BuscaSituacao->bind(u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")).open();
    if (MainTable && (MainTable->state() == platform::DatasetState::Edit || inserindo()) && !Q_BuscaSituacao->isEmpty()) {
        for (const char* nome : {"SITUACAO_PED", "CONDICAO_PEDIDO"})
            if (platform::Field* c = campo(nome)) c->setValue(Q_BuscaSituacao->field(QLatin1String(nome)).value());
    }
    atualizaCorSituacaoPedido();
    AtualizaEstadoControles();
}

void TF_DigitacaoPedidoDetalhe::AtualizaEstadoControles()
{
    if (!MainTable || !MainTable->active()) return;
    // What the table reads from the database is read first: a failure reaches the error form
    // before any control was touched.
    EntradaControles e;
    e.pedido = estadoPedido();
    e.inserindo = inserindo();
    e.clienteAberto = Q_Cliente->active();
    e.clienteComMatriz = e.clienteAberto && !Q_Cliente->isEmpty() && preenchido(Q_Cliente->field(u"CGC_MATRIZ"_s).value());
    e.itens = Q_Item_Pedido->active() ? Q_Item_Pedido->recordCount() : 0;
    e.especieInformada = preenchido(valor("ID_ESPECIE_COBRANCA"));
    e.buscaEspecieCobrancaVenda =
        lista.Q_Parametros->active() ? lista.Q_Parametros->field(u"BUSCA_ESPECIE_COBRANCA_VENDA"_s).asInteger() : 0;
    e.dataEntregaPreenchida = preenchido(valor("DATA_ENTREGA"));
    const bool escolheAgente = vTipoRepresentante == u"S" || vTipoRepresentante == u"G";
    e.agenteFixo = !e.inserindo || (vFiltro_digitacao_pedido == u"E" && vRepresentanteDigitando && !escolheAgente);
    e.clienteFixo = !e.inserindo;
    e.habilitaPedido = platform::textOf(valor("SITUACAO_SINTEGRA")) == u"N";
    platform::Connection& db = banco();
    const bool aberto = e.pedido.fechado != 1 && e.pedido.condicaoPedido != u"FATURADO" && e.pedido.condicaoPedido != u"CANCELADO"
                        && (e.pedido.pedidoRefaturado != 1 || e.pedido.origem == u"BO");
    if (!aberto)
        e.notaDenegada = !platform::isNull(db.scalar(uR"(
            SELECT 1 FROM tulva_mat.nota_saida n JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
             WHERE n.sequencial_pedido = :p AND nf.situacao = 'D' LIMIT 1)"_s,
                                                     {{u"p"_s, valor("SEQUENCIAL_PEDIDO")}}));
    if (e.especieInformada && e.pedido.fechado == 0) {
        e.especiesPermitidas = db.scalar(uR"(
            SELECT count(DISTINCT e.id_especie_cobranca) FROM tulva_fin.especie_cobranca_cliente e
             WHERE e.codigo_cliente = :cliente
               AND tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(e.id_especie_cobranca, :condicao) = 1)"_s,
                                         {{u"cliente"_s, valor("CODIGO_CLIENTE")}, {u"condicao"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO")}})
                                   .toInt();
        especie_pagamento_cliente = e.especiesPermitidas;
    }
    aplicaEstado(EstadoControles(e));
    // A discount the agreement or Suframa fixed stays closed whatever the table opened.
    for (QWidget* w : descontosFixos_) w->setEnabled(false);
    // The main address keeps the place's combo and lookup closed whatever the table opened.
    if (rbEnderecoPrincipal->isChecked()) {
        DBLookupComboBox2->setEnabled(false);
        B_Local_Entrega->setEnabled(false);
    }
    // An order of a transfer order stays as its lock left it: only "&Sair" works.
    if (v_gerado_automatico_ordem_transferencia) {
        frame::HabilitaControles(this, false);
        B_Sair->setEnabled(true);
    }
}

void TF_DigitacaoPedidoDetalhe::aplicaEstado(const QList<PassoControle>& passos)
{
    for (const PassoControle& p : passos) {
        QWidget* w = p.nome.isEmpty() ? nullptr : findChild<QWidget*>(p.nome);
        switch (p.tipo) {
        case PassoControle::Todos: frame::HabilitaControles(this, p.ligado); break;
        case PassoControle::Habilita:
            if (w) w->setEnabled(p.ligado);
            break;
        case PassoControle::Caixa: Caixa(w, p.ligado); break;
        case PassoControle::Texto:
            if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(p.texto);
            break;
        case PassoControle::Marca:
            if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(p.ligado);
            break;
        case PassoControle::ExibeMensagem: exibeMensagem = p.ligado; break;
        case PassoControle::CondicaoPagamento: HabilitaCondicaoPagamento(); break;
        case PassoControle::ColunasLojas: // the store grid's quantities
            colunasLojasEditaveis_ = p.ligado;
            cxGridDistribuicaoRede->setReadOnly(!p.ligado);
            break;
        case PassoControle::RolaItens:         // Q_Item_PedidoAfterScroll of the items grid
            break;
        }
    }
}

void TF_DigitacaoPedidoDetalhe::AjustaPainelSituacao()
{
    const int vencimentos = B_SolicitaCredito->isVisible() ? 35 : 35 - B_SolicitaCredito->sizeHint().height();
    pnlVencimentos->setFixedHeight(qMax(0, qMax(vencimentos, B_SolicitaCredito->isVisible() ? pnlVencimentos->sizeHint().height() : 0)));
    pnlSituacao->setMinimumHeight(qMin(116, pnlSituacao->sizeHint().height()));
    const int altura = (pnlSituacaoPagamento->isVisibleTo(gbSituacaoCliente) ? pnlSituacaoPagamento->sizeHint().height() : 0)
                       + (pnlVencimentos->isVisibleTo(gbSituacaoCliente) ? pnlVencimentos->height() : 0) + 168;
    gbSituacaoCliente->setMinimumHeight(qMax(altura, gbSituacaoCliente->sizeHint().height()));
}

void TF_DigitacaoPedidoDetalhe::AjustaPainelCabecalho()
{
    // The panels' layouts sum the heights of what shows; at least 170 for the terms beside the
    // SEFAZ group.
    pnlCondicoes->setMinimumHeight(gbConsultaSefaz->isVisibleTo(this) ? qMax(170, pnlCondicoes->sizeHint().height()) : 0);
    if (QLayout* l = Panel_Cabecalho->layout()) l->activate();
    QCoreApplication::processEvents();
}

// --- closing ----------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalhe::B_SairClick()
{
    GravandoPedido = false;
    sair = true;
    TF_DetailGrid5::B_SairClick();
}

bool TF_DigitacaoPedidoDetalhe::FormCloseQuery()
{
    sair = true;
    GravandoPedido = true;
    if (!MainTable || !MainTable->active()) return true;
    if (valor("FECHADO").toInt() == 1) return permiteFechar;
    validaPedidoMinimoEspecie();
    ValidaPedidoCliente();
    bool precos = true;
    if (lista.origem == u"BO") precos = VerificaPrecoZeradoBonificacao();
    return permiteFechar && precos;
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit()
{
    if (platform::isNull(valor("CODIGO_EQUIPE_VENDA")) || !MainTable->modified()) return;
    const platform::Result equipe = banco().exec(uR"(
        SELECT e.id_equipe_venda, e.descricao FROM tulva_ven.equipe_venda e
         WHERE e.codigo_equipe_venda = :codigo
           AND EXISTS (SELECT 1 FROM tulva_ven.equipe_venda_usuario u
                        WHERE u.id_equipe_venda = e.id_equipe_venda AND upper(trim(u.username)) = upper(tulva.usuario_banco()))
         ORDER BY e.id_equipe_venda LIMIT 1)"_s,
                                                 {{u"codigo"_s, valor("CODIGO_EQUIPE_VENDA")}});
    const bool achou = equipe.rowCount() > 0;
    const SaidaDescricao s = EquipeVendaDigitada(achou, achou ? equipe.value(0, 0) : QVariant(), achou ? equipe.value(0, 1) : QVariant());
    campo("ID_EQUIPE_VENDA")->setValue(s.chave);
    campo("DESCRICAO_EQUIPE_VENDA")->setValue(s.descricao);
}

void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick()
{
    dbEquipeVenda->setFocus(Qt::OtherFocusReason);
    const QVariant equipe = Pesquisa(uR"(/*PRG# 0263*/
SELECT DISTINCT e.codigo_equipe_venda AS "Código", e.descricao AS "Descrição"
  FROM tulva_ven.equipe_venda e
  JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda
 WHERE upper(trim(u.username)) = upper(tulva.usuario_banco())
 ORDER BY 2)"_s,
                                     {}, 1, 2, 1);
    if (platform::isNull(equipe)) return;
    editaLinha();
    campo("CODIGO_EQUIPE_VENDA")->setValue(equipe);
    dbEquipeVenda->reload();
    dbEquipeVendaExit();
}

void TF_DigitacaoPedidoDetalhe::b_portoClick()
{
    DBEdit14->setFocus(Qt::OtherFocusReason);
    const QVariant porto = Pesquisa(uR"(/*PRG# 0263*/
SELECT p.sequencial_porto AS "Código", p.descricao AS "Descrição", p.uf AS "UF"
  FROM tulva_ven.porto p
 ORDER BY 2)"_s,
                                    {}, 1, 2, 1);
    if (platform::isNull(porto)) return;
    editaLinha();
    campo("SEQUENCIAL_PORTO")->setValue(porto);
    DBEdit14->reload();
    DBEdit14Exit();
}

bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco()
{
    // A failed read counts as "no tables", as the item prices expect: the statement runs in a
    // unit of its own, so a failure leaves the caller's transaction usable.
    try {
        platform::Transaction leitura(banco());
        const QVariant v = frame::LeConfig(banco(), u"UTILIZA_TABELA_PRECO"_s);
        leitura.commit();
        return !platform::isNull(v) && v.toInt() == 1;
    } catch (const platform::DatabaseError&) {
        return false;
    }
}

void TF_DigitacaoPedidoDetalhe::DBEdit14Exit()
{
    if (DBEdit14->text().trimmed().isEmpty()) return;
    const QVariant descricao = banco().scalar(u"SELECT descricao FROM tulva_ven.porto WHERE sequencial_porto = :porto"_s,
                                              {{u"porto"_s, valor("SEQUENCIAL_PORTO")}});
    campo("DESCRICAO_PORTO")->setValue(PortoDigitado(descricao));
}

QString TF_DigitacaoPedidoDetalhe::BuscaEquipeVendaPadrao(double codigoRepresentante)
{
    const platform::Result equipes = banco().exec(uR"(
        SELECT DISTINCT e.codigo_equipe_venda FROM tulva_ven.equipe_venda e
          JOIN tulva_ven.equipe_venda_membro m ON m.id_equipe_venda = e.id_equipe_venda
          JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda
         WHERE (CAST(:agente AS numeric) = 0 OR m.codigo_representante = CAST(:agente AS numeric))
           AND upper(trim(u.username)) = upper(tulva.usuario_banco())
         LIMIT 2)"_s,
                                                  {{u"agente"_s, codigoRepresentante}});
    return equipes.rowCount() == 1 ? platform::textOf(equipes.value(0, 0)) : QString();
}

void TF_DigitacaoPedidoDetalhe::editaLinha()
{
    if (MainTable->state() != platform::DatasetState::Edit && !inserindo()) MainTable->edit();
}

QVariant TF_DigitacaoPedidoDetalhe::Pesquisa(const QString& sql, const platform::Params& parametros, int resultado, int campoPadrao,
                                             int operadorPadrao)
{
    QVariant escolha;
    if (frame::F_PesquisaGlobal5)
        frame::F_PesquisaGlobal5->Open(sql, parametros, resultado, escolha, {}, frame::pgWordSearch, operadorPadrao, campoPadrao);
    return escolha;
}

bool TF_DigitacaoPedidoDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    // Esc in the customer box goes back to the agent box (to its panel when the box is closed).
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && watched == DBEdit2) {
        if (DBEdit1->isEnabled()) DBEdit1->setFocus(Qt::OtherFocusReason);
        else Panel_AgenteCliente->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        QPushButton* botao = nullptr;
        if (watched == DBEdit_Condicao) botao = B_CondicaoPagamento;
        if (watched == DBEdit5) botao = B_TabelaPreco;
        if (watched == DBEdit3) botao = B_Categoria;
        if (watched == DBEdit1) botao = B_Agente;
        if (watched == DBEdit2) botao = B_Cliente;
        if (watched == DBEdit11) botao = B_EspecieCobranca;
        if (watched == DBEdit_Secao) botao = B_Secao;
        if (watched == dbEquipeVenda) botao = B_EquipeVenda;
        if (watched == DBEdit14) botao = b_porto;
        if (watched == DBNotaDevolucao) botao = b_nota_dev;
        // The remittance customer's F3 opens its lookup whatever the button's state.
        if (watched == DBEdit15) {
            platform::Guarded([this] { SpeedButton4Click(); });
            return true;
        }
        if (botao) {
            if (botao->isEnabled()) botao->click();
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick()
{
    DBEdit_Condicao->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = Pesquisa(QString::fromUtf8(kSqlPesquisaCondicao),
                                     {{u"codigo_cliente"_s, valor("CODIGO_CLIENTE")}, {u"codigo_empresa"_s, valor("CODIGO_EMPRESA")},
                                      {u"numero_tabela"_s, valor("NUMERO_TABELA")}},
                                     2, 1, 3);
    if (platform::isNull(codigo)) return;
    editaLinha();
    campo("CODIGO_CONDICAO_PAGAMENTO")->setValue(codigo);
    DBEdit_Condicao->reload();
    DBEdit6Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit6Exit()
{
    const bool emEdicao = MainTable->state() == platform::DatasetState::Edit || inserindo();
    const QString codigo = DBEdit_Condicao->text().trimmed();
    if (codigo.isEmpty()) {
        if (emEdicao) {
            campo("DESCRICAO_CONDICAO_PAGAMENTO")->setValue(QVariant());
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->setValue(QVariant());
        }
        return;
    }
    if (!MainTable->modified()) return;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlCondicaoDigitada),
                                            {{u"codigo"_s, valor("CODIGO_CONDICAO_PAGAMENTO")},
                                             {u"codigo_cliente"_s, valor("CODIGO_CLIENTE")},
                                             {u"codigo_empresa"_s, valor("CODIGO_EMPRESA")},
                                             {u"numero_tabela"_s, valor("NUMERO_TABELA")}});
    LeituraCondicaoPagamento l;
    l.sequencial = r.value(0, 0);
    l.descricao = platform::textOf(r.value(0, 1));
    l.autorizada = r.value(0, 2).toBool();
    l.temParcelas = r.value(0, 3).toBool();
    l.validaTabela = r.value(0, 4).toBool();
    const SaidaCondicaoPagamento s = CondicaoPagamentoDigitada(codigo, true, l);
    if (!s.verifica) return;
    campo("DESCRICAO_CONDICAO_PAGAMENTO")->setValue(s.descricao);
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->setValue(s.sequencial);
    if (s.recusa) frame::MostraRecusa(this, *s.recusa);
    CondicaoPagamento_OK = true;
    VerificaCabecalhoCompleto(false);
    // The discounts and the credit's due dates follow the condition.
    Visualiza_Descontos();
    AtualizaSituacaoCredito();
}

TF_DigitacaoPedidoDetalhe::SqlTabelaPreco TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& pTipo)
{
    const platform::Params cliente{{u"CODIGO_CLIENTE"_s, valor("CODIGO_CLIENTE")}};
    const QString doCliente = QString::fromUtf8(kSqlTabelaPrecoCliente);
    if (banco().exec(doCliente, cliente).rowCount() > 0) return {doCliente, cliente};
    const bool descentralizada =
        lista.Q_Parametros->active() && lista.Q_Parametros->field(u"TABELA_PRECO_DESCENTRALIZADA"_s).asInteger() == 1;
    QString sql = pTipo == u"L"
                      ? uR"(SELECT t.descricao AS "Descrição", t.numero_tabela AS "Número")"_s
                      : u"SELECT t.descricao, t.numero_tabela, t.sequencial_tabela_preco, t.variacao_unidade_vendida, t.tipo_qtde_negociada"_s;
    sql += uR"(
  FROM tulva_ven.tabela_preco t
  JOIN tulva_ven.tabela_preco_representante r ON r.sequencial_tabela_preco = t.sequencial_tabela_preco
 WHERE r.codigo_representante = CAST(:CODIGO_REPRESENTANTE AS numeric)
   AND coalesce(t.cancelado, 0) <> 1)"_s;
    platform::Params parametros{{u"CODIGO_REPRESENTANTE"_s, valor("CODIGO_REPRESENTANTE")}};
    if (descentralizada) {
        sql += u" AND t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"_s;
        parametros.bind(u"CODIGO_EMPRESA"_s, lista.Q_Empresa->field(u"CODIGO_EMPRESA"_s).value());
    }
    return {sql, parametros};
}

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick()
{
    DBEdit5->setFocus(Qt::OtherFocusReason);
    const SqlTabelaPreco tabelas = alimentaSqlTabelaPreco(u"L"_s);
    const QVariant numero = Pesquisa(tabelas.sql, tabelas.parametros, 2, 1, 3);
    if (platform::isNull(numero)) return;
    editaLinha();
    campo("NUMERO_TABELA")->setValue(numero);
    DBEdit5->reload();
    DBEdit5Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit5Exit()
{
    const bool emEdicao = MainTable->state() == platform::DatasetState::Edit || inserindo();
    if (DBEdit5->text().trimmed().isEmpty()) {
        if (emEdicao) campo("DESCRICAO_TABELA_PRECO")->setValue(QVariant());
        return;
    }
    if (valor("NUMERO_TABELA").toDouble() == 0 || !MainTable->modified()) return;
    const bool descentralizada =
        lista.Q_Parametros->active() && lista.Q_Parametros->field(u"TABELA_PRECO_DESCENTRALIZADA"_s).asInteger() == 1;
    const bool pais = frame::LeConfig(banco(), u"codigo_pais_empresa"_s).toDouble() == 5860;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlTabelaDigitada),
                                            {{u"numero"_s, valor("NUMERO_TABELA")},
                                             {u"descentralizada"_s, descentralizada ? 1 : 0},
                                             {u"pais_indice"_s, pais},
                                             {u"empresa"_s, valor("CODIGO_EMPRESA")},
                                             {u"empresa_lista"_s, lista.Q_Empresa->field(u"CODIGO_EMPRESA"_s).value()},
                                             {u"cliente"_s, valor("CODIGO_CLIENTE")},
                                             {u"representante"_s, valor("CODIGO_REPRESENTANTE")}});
    LeituraTabelaPreco l;
    l.situacao = platform::textOf(r.value(0, 0));
    // The first table of that number the ownership rule accepts is the order's.
    for (int linha = 0; linha < r.rowCount() && !l.pertence; ++linha) {
        if (platform::isNull(r.value(linha, 1))) continue;
        const DonoTabelaPreco dono{.doCliente = r.value(linha, 10).toBool(),
                                   .doRepresentante = r.value(linha, 11).toBool(),
                                   .clienteTemTabelas = r.value(linha, 13).toBool(),
                                   .descentralizada = descentralizada,
                                   .daEmpresa = r.value(linha, 12).toBool()};
        if (!TabelaPertencePedido(dono)) continue;
        l.pertence = true;
        l.sequencial = r.value(linha, 1);
        l.tipoPreco = platform::textOf(r.value(linha, 2));
        l.tipoQtdeNegociada = r.value(linha, 3);
        l.variacaoUnidadeVendida = r.value(linha, 4).toInt();
    }
    l.descricao = platform::textOf(r.value(0, 5));
    l.paisIndice = pais;
    l.temIndice = !platform::isNull(r.value(0, 7));
    l.descricaoIndice = platform::textOf(r.value(0, 6));
    l.codigoIndice = r.value(0, 7).toDouble();
    l.tipoQtdeIndice = platform::textOf(r.value(0, 8));
    l.variacaoIndice = r.value(0, 9).toInt();
    const SaidaTabelaPreco s = TabelaPrecoDigitada(l);
    if (s.recusa) frame::MostraRecusa(this, *s.recusa);
    // The order keeps the table it was given: its key is what the save writes.
    campo("SEQUENCIAL_TABELA_PRECO")->setValue(s.sequencial);
    campo("TIPO_PRECO")->setValue(s.tipoPreco);
    campo("TIPO_QTDE_NEGOCIADA")->setValue(s.tipoQtdeNegociada);
    campo("VARIACAO_UNIDADE_VENDIDA")->setValue(s.variacaoUnidadeVendida);
    campo("DESCRICAO_TABELA_PRECO")->setValue(s.descricao);
    lista.vExibirQtdeNegociadaMixProduto = s.exibirQtdeNegociadaMix;
    lista.vQtdeNegociadaPorItem = s.qtdeNegociadaPorItem;
    if (s.indiceDolar) IndiceDolarTabela = *s.indiceDolar;
    ColunasUnidadesVendidas(s.colunasUnidades);
    TabelaPreco_OK = true;
    AtualizaQtdeNegociadaMix();
    VerificaCabecalhoCompleto(false);
}

void TF_DigitacaoPedidoDetalhe::AtualizaQtdeNegociadaMix()
{
    const bool derivado = preenchido(valor("SEQUENCIAL_PEDIDO_ORIGEM"));
    const bool mostra = !derivado && lista.vExibirQtdeNegociadaMixProduto;
    gbQtdeNegociadaMixProduto->setVisible(mostra);
    const bool fechado = valor("FECHADO").toInt() == 1;
    if (mostra) {
        QuantidadePrevista_OK = valor("QUANTIDADE_PREVISTA").toDouble() > 0;
        btnCalcular->setEnabled(!fechado && Q_Item_Pedido->active() && !Q_Item_Pedido->isEmpty());
        edtQuantidadePrevista->setReadOnly(fechado);
        QPalette p = edtQuantidadePrevista->palette();
        p.setColor(QPalette::Base, fechado ? QColor(240, 240, 240) : QColor(Qt::white));
        edtQuantidadePrevista->setPalette(p);
    } else {
        QuantidadePrevista_OK = true;
    }
    B_FecharPedido->setText(fechado ? u"&Reabrir"_s : u"&Fechar"_s);
}

void TF_DigitacaoPedidoDetalhe::B_CategoriaClick()
{
    DBEdit3->setFocus(Qt::OtherFocusReason);
    const bool ambos = vFiltroCategoriaVenda == 2 || vFiltroCategoriaVenda == 3;
    // The agent's code as an integer (a text that is no number counts as 0).
    bool numero = false;
    const double agente = platform::textOf(valor("CODIGO_REPRESENTANTE")).toDouble(&numero);
    const QString colunas = ambos ? uR"(, x.principal AS "Principal", x.tipo AS "Tipo")"_s : QString();
    const QVariant categoria = Pesquisa(uR"(/*PRG# 0263*/
SELECT x.sequencial_categoria_pedido AS "Código", x.descricao AS "Descrição", x.padrao AS "Padrão")"_s + colunas + uR"(
  FROM tulva_ven.categorias_pedido_candidatas(CAST(:modo AS integer), CAST(:representante AS numeric), CAST(:cliente AS numeric)) x
 WHERE x.permissao_empresa = 0
    OR EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_empresa e
                WHERE e.sequencial_categoria_pedido = x.sequencial_categoria_pedido AND e.codigo_empresa = CAST(:empresa AS numeric))
 ORDER BY x.ordem)"_s,
                                        {{u"modo"_s, vFiltroCategoriaVenda},
                                         {u"representante"_s, numero ? std::trunc(agente) : 0.0},
                                         {u"cliente"_s, std::trunc(valor("CODIGO_CLIENTE").toDouble())},
                                         {u"empresa"_s, valor("CODIGO_EMPRESA")}},
                                        1, 2, 3);
    if (platform::isNull(categoria)) return;
    editaLinha();
    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->setValue(categoria);
    DBEdit3->reload();
    DBEdit3Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit3Exit()
{
    const bool emEdicao = MainTable->state() == platform::DatasetState::Edit || inserindo();
    if (DBEdit3->text().trimmed().isEmpty()) {
        if (emEdicao) campo("DESCRICAO_CATEGORIA")->setValue(QVariant());
        return;
    }
    const QVariant categoria = valor("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (!platform::isNull(categoria) && categoria.toDouble() != 0 && MainTable->modified()) {
        ConfiguraAbasCategoria();
        const QVariant descricao = banco().scalar(
            u"SELECT descricao FROM tulva_ven.categoria_pedido WHERE sequencial_categoria_pedido = :categoria AND ativa = 1"_s,
            {{u"categoria"_s, categoria}});
        const platform::Result r = banco().exec(uR"(/*PRG# 0263*/
SELECT x.faturamento_produto_falta
  FROM tulva_ven.categorias_pedido_candidatas(CAST(:modo AS integer), CAST(:representante AS numeric), CAST(:cliente AS numeric)) x
 WHERE x.sequencial_categoria_pedido = CAST(:pedido AS numeric)
 ORDER BY x.ordem LIMIT 1)"_s,
                                                {{u"modo"_s, vFiltroCategoriaVenda},
                                                 {u"representante"_s, valor("CODIGO_REPRESENTANTE")},
                                                 {u"cliente"_s, valor("CODIGO_CLIENTE")},
                                                 {u"pedido"_s, categoria}});
        LeituraCategoria l;
        l.descricao = platform::textOf(descricao);
        l.candidata = r.rowCount() > 0;
        l.faturamentoProdutoFalta = l.candidata ? r.value(0, 0).toInt() : 0;
        l.temNotaDevolucao = preenchido(valor("NOTA_DEVOLUCAO"));
        const SaidaCategoria s = CategoriaDigitada(l);
        campo("DESCRICAO_CATEGORIA")->setValue(s.descricao);
        Categoria_OK = s.categoriaOk;
        AtualizaSituacaoCredito();
        if (s.limpaNotaDevolucao) campo("NOTA_DEVOLUCAO")->setValue(QVariant());
        pnlNotaDevolucao->setVisible(s.painelNotaDevolucao);
        NotaDevolucao_Ok = s.notaDevolucaoOk;
        if (s.recusa) frame::MostraRecusa(this, *s.recusa);
        Q_Categoria->close();
        Q_Categoria->bind(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s, categoria).open();
        Q_CategoriaAfterOpen();
        gbConsultaSefaz->setVisible(ativaConsultaSEFAZ(categoria.toDouble()));
        VerificaCabecalhoCompleto(false);
    }
    ConfiguraNumeroReservado();
    AjustaPainelCabecalho();
    const bool automatica =
        lista.Q_Parametros->active() && lista.Q_Parametros->field(u"BUSCA_ESPECIE_COBRANCA_VENDA"_s).asInteger() == 1;
    if (!automatica || !MainTable->modified()) return;
    bool numero = false;
    const double caixa = DBEdit3->text().trimmed().toDouble(&numero);
    const double especie = buscaEspecieCobrancaPadrao(valor("CODIGO_EMPRESA").toDouble(), valor("CODIGO_CLIENTE").toDouble(),
                                                      numero ? caixa : 0, valor("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble());
    campo("ID_ESPECIE_COBRANCA")->setValue(especie == 0 ? QVariant() : QVariant(especie));
    campo("DESCRICAO_ESPECIE_COBRANCA")->setValue(
        platform::textOf(frame::BuscaValor(banco(), u"TULVA_FIN.ESPECIE_COBRANCA"_s, u"DESCRICAO"_s, u"ID_ESPECIE_COBRANCA"_s,
                                           valor("ID_ESPECIE_COBRANCA"))));
    DBEdit11->setReadOnly(true);
    B_EspecieCobranca->setEnabled(false);
}

double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente, double codigoCategoria,
                                                             double sequencialCondicaoPagamento)
{
    const platform::Result r = banco().exec(uR"(/*PRG# 0263*/
SELECT e.id_especie_cobranca, coalesce(e.padrao, 0) AS padrao, NULL AS ultimo
  FROM tulva_fin.especie_cobranca_cliente e
 WHERE e.codigo_cliente = :cliente
   AND tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(e.id_especie_cobranca, :condicao) = 1
UNION ALL
SELECT NULL, NULL, (SELECT p.id_especie_cobranca FROM tulva_ven.pedido p
                     WHERE p.codigo_cliente = :cliente AND p.sequencial_categoria_pedido = :categoria AND p.situacao = 'F'
                       AND p.codigo_empresa = :empresa
                     ORDER BY p.data_criacao DESC, p.sequencial_pedido DESC LIMIT 1)
 ORDER BY 3 NULLS FIRST, 2 DESC, 1)"_s,
                                            {{u"cliente"_s, codigoCliente}, {u"condicao"_s, sequencialCondicaoPagamento},
                                             {u"categoria"_s, codigoCategoria}, {u"empresa"_s, codigoEmpresa}});
    QList<EspecieCliente> doCliente;
    QVariant ultimo;
    for (int i = 0; i < r.rowCount(); ++i) {
        if (r.isNull(i, 0)) ultimo = r.value(i, 2);
        else doCliente.append({r.value(i, 0).toDouble(), r.value(i, 1).toInt()});
    }
    const QVariant padraoEmpresa =
        lista.Q_Parametros->active() ? lista.Q_Parametros->field(u"ID_ESPECIE_COBRANCA_PADRAO"_s).value() : QVariant();
    return EspecieCobrancaPadrao(doCliente, ultimo, padraoEmpresa);
}

void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick()
{
    DBEdit11->setFocus(Qt::OtherFocusReason);
    const bool automatica =
        lista.Q_Parametros->active() && lista.Q_Parametros->field(u"BUSCA_ESPECIE_COBRANCA_VENDA"_s).asInteger() == 1;
    if (automatica) return;
    const bool doCliente = especie_pagamento_cliente != 0;
    const QString sql = uR"(/*PRG# 0263*/
SELECT DISTINCT e.descricao AS "Descrição", e.id_especie_cobranca AS "Código",
       CASE e.tipo WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré' WHEN 'AV' THEN 'À Vista'
                   WHEN 'CT' THEN 'Cartão de Crédito' ELSE e.tipo END AS "Tipo"
  FROM tulva_fin.especie_cobranca e
 WHERE tulva_fin_pkg_especie_cobranca.especie_cobranca_permitida(e.id_especie_cobranca, CAST(:condicao AS numeric)) = 1
   AND )"_s + (doCliente ? uR"(EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_cliente c
                WHERE c.id_especie_cobranca = e.id_especie_cobranca AND c.codigo_cliente = CAST(:dono AS numeric)))"_s
                         : uR"(EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_repres r
                WHERE r.id_especie_cobranca = e.id_especie_cobranca AND r.codigo_representante = CAST(:dono AS numeric)))"_s);
    const platform::Params parametros{{u"condicao"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                      {u"dono"_s, doCliente ? valor("CODIGO_CLIENTE") : valor("CODIGO_REPRESENTANTE")}};
    if (banco().exec(sql, parametros).rowCount() == 0)
        frame::MostraRecusa(this, {doCliente ? u"As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!"_s
                                             : u"As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, "
                                               u"verifique!"_s});
    const QVariant especie = Pesquisa(sql, parametros, 2, 1, 3);
    if (platform::isNull(especie)) return;
    editaLinha();
    campo("ID_ESPECIE_COBRANCA")->setValue(especie);
    DBEdit11->reload();
    DBEdit11Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit11Exit()
{
    const bool emEdicao = MainTable->state() == platform::DatasetState::Edit || inserindo();
    if (DBEdit11->text().trimmed().isEmpty()) {
        if (emEdicao)
            for (const char* nome : {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"})
                campo(nome)->setValue(QVariant());
        return;
    }
    const QVariant especie = valor("ID_ESPECIE_COBRANCA");
    if (platform::isNull(especie) || especie.toDouble() == 0 || !MainTable->modified()) return;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlEspecieDigitada),
                                            {{u"especie"_s, especie}, {u"condicao"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                             {u"cliente"_s, valor("CODIGO_CLIENTE")},
                                             {u"representante"_s, valor("CODIGO_REPRESENTANTE")}});
    LeituraEspecie l;
    l.condicaoInformada = valor("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble() > 0;
    l.encontrada = r.value(0, 0).toBool();
    l.descricao = platform::textOf(r.value(0, 1));
    l.tipo = l.condicaoInformada ? platform::textOf(r.value(0, 2)) : platform::textOf(valor("TIPO_ESPECIE_COBRANCA"));
    l.validaMinimoParcelas = platform::textOf(r.value(0, 3));
    l.valorMinimoParcela = r.value(0, 4).toDouble();
    l.buscaAutomatica =
        lista.Q_Parametros->active() && lista.Q_Parametros->field(u"BUSCA_ESPECIE_COBRANCA_VENDA"_s).asInteger() == 1;
    l.especiesDoCliente = especie_pagamento_cliente != 0;
    l.doCliente = r.value(0, 5).toBool();
    l.doRepresentante = r.value(0, 6).toBool();
    const SaidaEspecie s = EspecieDigitada(l);
    if (s.limpa) {
        campo("DESCRICAO_ESPECIE_COBRANCA")->setValue(QVariant());
        campo("DESCR_VALOR_MIN_PARCELA")->setValue(QVariant());
    }
    if (s.escreve) {
        campo("DESCRICAO_ESPECIE_COBRANCA")->setValue(s.descricao);
        campo("TIPO_ESPECIE_COBRANCA")->setValue(s.tipo);
        campo("DESCR_VALOR_MIN_PARCELA")->setValue(s.valorMinimo);
    }
    if (s.recusa) frame::MostraRecusa(this, *s.recusa);
    EspeciePagamento_OK = true;
    pnlSituacaoPagamento->setVisible(s.cartao);
    if (s.cartao && emEdicao && platform::isNull(valor("DESCRICAO_CARTAO_SITUACAO")))
        campo("DESCRICAO_CARTAO_SITUACAO")->setValue(u"Aguardando geração do link."_s);
    AjustaPainelSituacao();
    VerificaCabecalhoCompleto(false);
    if (CheckBox1->isVisible() && CheckBox1->isEnabled()) CheckBox1->setFocus(Qt::OtherFocusReason);
}

void TF_DigitacaoPedidoDetalhe::DBEdit1Exit()
{
    const QVariant entidade = valor("CODIGO_ENTIDADE_REPRESENTANTE");
    const bool visualiza = !(lista.Q_VerificaPermissao->active() && !lista.Q_VerificaPermissao->isEmpty()
                             && lista.Q_VerificaPermissao->field(u"VISUALIZAR_PEDIDOS"_s).asInteger() == 0);
    const double regiao = valor("SEQUENCIAL_REGIAO_VENDA").toDouble();
    const QVariant equipe = valor("CODIGO_EQUIPE_VENDA");
    const platform::Result r = banco().exec(uR"(/*PRG# 0263*/
SELECT e.id_entidade, r.codigo_representante, coalesce(e.fantasia, r.nome_fantasia) AS fantasia, r.venda_padrao,
       coalesce(e.ativa, 0) AS ativa,
       EXISTS (SELECT 1 FROM tulva_fin.regiao_representante rr
                WHERE rr.codigo_representante = r.codigo_representante
                  AND (CAST(:regiao AS numeric) = 0 OR rr.sequencial_regiao_venda = CAST(:regiao AS numeric))
                  AND EXISTS (SELECT 1 FROM tulva_fin.regiao_usuario ru
                               WHERE ru.sequencial_regiao_venda = rr.sequencial_regiao_venda
                                 AND (CAST(:visualiza AS boolean) OR upper(trim(ru.usuario)) = upper(tulva.usuario_banco())))) AS regiao_ok,
       EXISTS (SELECT 1 FROM tulva_ven.equipe_venda_membro m
                 JOIN tulva_ven.equipe_venda ev ON ev.id_equipe_venda = m.id_equipe_venda
                 JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = ev.id_equipe_venda
                WHERE m.codigo_representante = r.codigo_representante
                  AND upper(trim(u.username)) = upper(tulva.usuario_banco())
                  AND (CAST(:equipe AS numeric) IS NULL OR CAST(:equipe AS numeric) = 0
                       OR ev.codigo_equipe_venda = CAST(:equipe AS numeric))) AS equipe_ok
  FROM tulva_ven.entidade e
  LEFT JOIN tulva_fin.representante r ON r.id_entidade = e.id_entidade
 WHERE e.codigo_entidade = CAST(:entidade AS numeric)
 ORDER BY r.codigo_representante LIMIT 1)"_s,
                                            {{u"entidade"_s, entidade}, {u"regiao"_s, regiao}, {u"visualiza"_s, visualiza},
                                             {u"equipe"_s, preenchido(equipe) ? equipe : QVariant()}});
    const bool achou = r.rowCount() > 0;
    LeituraAgente l;
    l.informado = preenchido(entidade) && entidade.toDouble() != 0;
    l.verifica = MainTable->modified() && !sair;
    l.filtro = vFiltro_digitacao_pedido;
    l.temRegiao = regiao != 0;
    l.visualizaPedidos = visualiza;
    l.regiaoOk = achou && r.value(0, 5).toBool();
    l.equipeOk = achou && r.value(0, 6).toBool();
    l.representanteDigitando = vRepresentanteDigitando;
    l.entidadeEncontrada = achou;
    l.entidadeAtiva = achou ? r.value(0, 4).toInt() : 0;
    const SaidaAgente s = AgenteDigitado(l);
    if (s.recusa && !s.inativo) frame::MostraRecusa(this, *s.recusa);
    const bool emEdicao = MainTable->state() == platform::DatasetState::Edit || inserindo();
    // A column is written only when it changes: leaving the box of an unchanged row changes nothing.
    const auto define = [&](const char* nome, const QVariant& v) {
        if (emEdicao && platform::textOf(valor(nome)) != platform::textOf(v)) campo(nome)->setValue(v);
    };
    if (l.informado) {
        define("CODIGO_REPRESENTANTE", achou ? r.value(0, 1) : QVariant());
        define("NOME_FANTASIA_REPRESENTANTE", achou ? r.value(0, 2) : QVariant());
        define("FORMA_PEDIDO", achou ? r.value(0, 3) : QVariant());
        if (vFiltro_digitacao_pedido == u"E" && !preenchido(valor("CODIGO_EQUIPE_VENDA")) && emEdicao) {
            const QString padrao = BuscaEquipeVendaPadrao(valor("CODIGO_REPRESENTANTE").toDouble());
            define("CODIGO_EQUIPE_VENDA", padrao.isEmpty() ? QVariant() : QVariant(padrao.toDouble()));
            dbEquipeVendaExit();
        }
    } else {
        for (const char* nome : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"}) define(nome, QVariant());
    }
    Visualiza_Descontos();
    Agente_OK = s.agenteOk;
    if (s.recusa) frame::MostraRecusa(this, *s.recusa);
}

void TF_DigitacaoPedidoDetalhe::b_representanteClick()
{
    DBEdit1->setFocus(Qt::OtherFocusReason);
    const bool porRegiao = vFiltro_digitacao_pedido == u"R";
    const bool visualiza = !(lista.Q_VerificaPermissao->active() && !lista.Q_VerificaPermissao->isEmpty()
                             && lista.Q_VerificaPermissao->field(u"VISUALIZAR_PEDIDOS"_s).asInteger() == 0);
    const QVariant equipe = valor("CODIGO_EQUIPE_VENDA");
    const QVariant agente = Pesquisa(uR"(/*PRG# 0263*/
SELECT DISTINCT e.codigo_entidade AS "Código", r.nome_fantasia AS "Nome Fantasia", r.razao_social AS "Razão Social"
  FROM tulva_fin.representante r
  JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
 WHERE (NOT CAST(:por_regiao AS boolean)
        AND EXISTS (SELECT 1 FROM tulva_ven.equipe_venda_membro m
                      JOIN tulva_ven.equipe_venda ev ON ev.id_equipe_venda = m.id_equipe_venda
                      JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = ev.id_equipe_venda
                     WHERE m.codigo_representante = r.codigo_representante
                       AND upper(trim(u.username)) = upper(tulva.usuario_banco())
                       AND (CAST(:equipe AS numeric) IS NULL OR CAST(:equipe AS numeric) = 0
                            OR ev.codigo_equipe_venda = CAST(:equipe AS numeric))))
    OR (CAST(:por_regiao AS boolean)
        AND EXISTS (SELECT 1 FROM tulva_fin.regiao_representante rr
                      JOIN tulva_fin.regiao_usuario ru ON ru.sequencial_regiao_venda = rr.sequencial_regiao_venda
                     WHERE rr.codigo_representante = r.codigo_representante
                       AND (CAST(:visualiza AS boolean) OR upper(trim(ru.usuario)) = upper(tulva.usuario_banco()))
                       AND (CAST(:regiao AS numeric) = 0 OR rr.sequencial_regiao_venda = CAST(:regiao AS numeric)))
        AND (CAST(:cliente AS numeric) IS NULL
             OR EXISTS (SELECT 1 FROM tulva_fin.cliente_representante cr
                         WHERE cr.codigo_representante = r.codigo_representante AND cr.codigo_cliente = CAST(:cliente AS numeric)
                           AND cr.data_exclusao IS NULL AND cr.usuario_exclusao IS NULL)))
 ORDER BY 2)"_s,
                                     {{u"por_regiao"_s, porRegiao}, {u"visualiza"_s, visualiza},
                                      {u"equipe"_s, preenchido(equipe) ? equipe : QVariant()},
                                      {u"regiao"_s, valor("SEQUENCIAL_REGIAO_VENDA").toDouble()},
                                      {u"cliente"_s, preenchido(valor("CODIGO_CLIENTE")) ? valor("CODIGO_CLIENTE") : QVariant()}},
                                     1, 2, 3);
    if (platform::isNull(agente)) return;
    editaLinha();
    campo("CODIGO_ENTIDADE_REPRESENTANTE")->setValue(agente);
    DBEdit1->reload();
    DBEdit1Exit();
    if (!porRegiao || preenchido(valor("CODIGO_ENTIDADE_CLIENTE"))) DBEdit4Exit();
}

void TF_DigitacaoPedidoDetalhe::B_ClienteClick()
{
    DBEdit2->setFocus(Qt::OtherFocusReason);
    const bool porRegiao = vFiltro_digitacao_pedido == u"R";
    const QVariant agente = preenchido(valor("CODIGO_REPRESENTANTE")) ? valor("CODIGO_REPRESENTANTE") : QVariant();
    const double regiao = valor("SEQUENCIAL_REGIAO_VENDA").toDouble();
    // 0: every customer linked to some agent; 1: the agent's active links; 2: of the order's
    // region; 3: of the agent's regions.
    int variante = platform::isNull(agente) ? 0 : 1;
    if (porRegiao && variante == 1) variante = regiao != 0 ? 2 : 3;
    if (variante == 3) RegioesRepresentante(agente);
    const QVariant cliente = Pesquisa(uR"(/*PRG# 0263*/
SELECT DISTINCT e.codigo_entidade AS "Código", c.nome_fantasia AS "Fantasia", v.nome AS "Razão Social", c.cpf_cnpj AS "CNPJ"
  FROM tulva_fin.cliente c
  JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade
  JOIN tulva_ven.v_entidade v ON v.id_entidade = c.id_entidade
  JOIN tulva_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente
 WHERE CAST(:variante AS integer) = 0
    OR (cr.codigo_representante = CAST(:agente AS numeric) AND cr.data_exclusao IS NULL AND cr.usuario_exclusao IS NULL
        AND (CAST(:variante AS integer) = 1
             OR (CAST(:variante AS integer) = 2 AND c.sequencial_regiao_venda = CAST(:regiao AS numeric))
             OR (CAST(:variante AS integer) = 3
                 AND c.sequencial_regiao_venda IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 2))))
 ORDER BY 2)"_s,
                                      {{u"variante"_s, variante}, {u"agente"_s, agente}, {u"regiao"_s, regiao}}, 1, 2, 3);
    if (platform::isNull(cliente)) return;
    editaLinha();
    campo("CODIGO_ENTIDADE_CLIENTE")->setValue(cliente);
    DBEdit2->reload();
    // Without the order's agent (or outside mode "R") the customer's region decides the agent;
    // within the agent's region the customer box's own checks run.
    if (variante == 0 || variante == 1) ResolveRegiaoAgenteCliente();
    else DBEdit4Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit4Enter() { vcodClienteAntigo = valor("CODIGO_ENTIDADE_CLIENTE").toDouble(); }

void TF_DigitacaoPedidoDetalhe::AbreCliente()
{
    Q_Cliente->close();
    Q_Cliente->bind(u"CODIGO_ENTIDADE"_s, valor("CODIGO_ENTIDADE_CLIENTE")).bind(u"CODIGO_EMPRESA"_s, valor("CODIGO_EMPRESA")).open();
}

void TF_DigitacaoPedidoDetalhe::CarregaCliente()
{
    AbreCliente();
    Q_ClienteAfterOpen();
    const bool achou = !Q_Cliente->isEmpty();
    campo("CODIGO_CLIENTE")->setValue(achou ? Q_Cliente->field(u"CODIGO_CLIENTE"_s).value() : QVariant());
    campo("NOME_CLIENTE")->setValue(achou ? Q_Cliente->field(u"NOME"_s).value() : QVariant());
    vUf_Cliente = achou ? Q_Cliente->field(u"UF"_s).asString() : QString();
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen()
{
    const bool emEdicao = MainTable->state() == platform::DatasetState::Edit || inserindo();
    const int secoes = Q_Cliente->isEmpty() ? 0 : Q_Cliente->field(u"TEM_SECAO"_s).asInteger();
    if (emEdicao) {
        pnlSecaoComercial->setVisible(secoes > 0);
        if (inserindo()) {
            Caixa(DBEdit5, secoes == 0);
            B_TabelaPreco->setEnabled(secoes == 0);
        }
    }
    vExigeInfPedidoCompraXML = Q_Cliente->isEmpty() ? 0 : Q_Cliente->field(u"EXIGE_INF_PEDIDO_COMPRA_XML"_s).asInteger();
}

void TF_DigitacaoPedidoDetalhe::RegiaoCliente()
{
    const platform::Result r = banco().exec(uR"(/*PRG# 0263*/
SELECT c.sequencial_regiao_venda, rv.descricao
  FROM tulva_fin.cliente c
  LEFT JOIN tulva_ven.regiao_venda rv ON rv.sequencial_regiao_venda = c.sequencial_regiao_venda
 WHERE c.codigo_cliente = CAST(:cliente AS numeric))"_s,
                                            {{u"cliente"_s, valor("CODIGO_CLIENTE")}});
    if (r.rowCount() == 0 || r.isNull(0, 0)) frame::MostraRecusa(this, RecusaClienteSemRegiao());
    campo("SEQUENCIAL_REGIAO_VENDA")->setValue(r.value(0, 0));
    campo("REGIAO_VENDA")->setValue(r.value(0, 1));
}

void TF_DigitacaoPedidoDetalhe::RegioesRepresentante(const QVariant& agente)
{
    platform::Connection& db = banco();
    frame::LimpaClausulaIn(db, 2);
    const platform::Result regioes = db.exec(
        u"SELECT rr.sequencial_regiao_venda FROM tulva_fin.regiao_representante rr WHERE rr.codigo_representante = :agente"_s,
        {{u"agente"_s, agente}});
    QVariantList numeros;
    for (int i = 0; i < regioes.rowCount(); ++i) numeros << regioes.value(i, 0);
    if (numeros.isEmpty()) numeros << 0;
    frame::GravaClausulaInNumeros(db, 2, numeros);
}

void TF_DigitacaoPedidoDetalhe::ResolveRegiaoAgenteCliente()
{
    if (preenchido(valor("CODIGO_ENTIDADE_CLIENTE")) && MainTable->modified() && !sair) CarregaCliente();
    RegiaoCliente();
    const platform::Result r = banco().exec(uR"(/*PRG# 0263*/
SELECT DISTINCT ec.codigo_entidade AS cliente, er.codigo_entidade AS representante
  FROM tulva_fin.cliente c
  JOIN tulva_ven.entidade ec ON ec.id_entidade = c.id_entidade
  JOIN tulva_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente
                                         AND cr.data_exclusao IS NULL AND cr.usuario_exclusao IS NULL
  JOIN tulva_fin.representante r ON r.codigo_representante = cr.codigo_representante
  JOIN tulva_ven.entidade er ON er.id_entidade = r.id_entidade
 WHERE c.codigo_cliente = CAST(:cliente AS numeric)
   AND EXISTS (SELECT 1 FROM tulva_fin.regiao_representante rr
                WHERE rr.codigo_representante = r.codigo_representante
                  AND rr.sequencial_regiao_venda = c.sequencial_regiao_venda
                  AND EXISTS (SELECT 1 FROM tulva_fin.regiao_usuario ru WHERE ru.sequencial_regiao_venda = rr.sequencial_regiao_venda)))"_s,
                                            {{u"cliente"_s, valor("CODIGO_CLIENTE")}});
    const SaidaRegiaoAgente s = RegiaoAgenteCliente(r.rowCount(), !DBEdit1->text().trimmed().isEmpty(), DBEdit2->isEnabled());
    if (s.recusa) frame::MostraRecusa(this, *s.recusa);
    if (s.substituiAgente) {
        campo("CODIGO_ENTIDADE_REPRESENTANTE")->setValue(r.value(0, 1));
        DBEdit1->reload();
        DBEdit1Exit();
        DBEdit4Exit();
    }
}

void TF_DigitacaoPedidoDetalhe::DBEdit4Exit()
{
    const bool emEdicao = MainTable->state() == platform::DatasetState::Edit || inserindo();
    if (DBEdit2->text().trimmed().isEmpty()) {
        // Only what still holds a customer is cleared: leaving an empty box changes nothing else.
        if (emEdicao)
            for (const char* nome : {"CODIGO_CLIENTE", "NOME_CLIENTE"})
                if (!platform::isNull(valor(nome))) campo(nome)->setValue(QVariant());
        vUf_Cliente.clear();
        return;
    }
    const bool porRegiao = vFiltro_digitacao_pedido == u"R";
    if (!preenchido(valor("CODIGO_REPRESENTANTE")) && MainTable->modified()) ResolveRegiaoAgenteCliente();
    vcodClienteNovo = valor("CODIGO_ENTIDADE_CLIENTE").toDouble();
    if (preenchido(valor("CODIGO_REPRESENTANTE")) && MainTable->modified()) {
        const double regiao = valor("SEQUENCIAL_REGIAO_VENDA").toDouble();
        // 0: the agent's active link; 1: with the customer of the order's region; 2: of the
        // agent's regions (key 2 of the selection table).
        int variante = 0;
        if (porRegiao) {
            variante = regiao != 0 && vcodClienteAntigo == vcodClienteNovo ? 1 : 2;
            if (variante == 2) RegioesRepresentante(valor("CODIGO_REPRESENTANTE"));
        }
        const bool ligado = banco().scalar(uR"(/*PRG# 0263*/
SELECT EXISTS (SELECT 1
                 FROM tulva_fin.cliente c
                 JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade
                 JOIN tulva_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente
                WHERE e.codigo_entidade = CAST(:entidade AS numeric)
                  AND cr.codigo_representante = CAST(:agente AS numeric)
                  AND cr.data_exclusao IS NULL AND cr.usuario_exclusao IS NULL
                  AND (CAST(:variante AS integer) = 0
                       OR (CAST(:variante AS integer) = 1 AND c.sequencial_regiao_venda = CAST(:regiao AS numeric))
                       OR (CAST(:variante AS integer) = 2
                           AND c.sequencial_regiao_venda IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 2)))))"_s,
                                           {{u"entidade"_s, valor("CODIGO_ENTIDADE_CLIENTE")},
                                            {u"agente"_s, valor("CODIGO_REPRESENTANTE")},
                                            {u"variante"_s, variante},
                                            {u"regiao"_s, regiao}})
                                 .toBool();
        if (!ligado) {
            if (porRegiao) {
                campo("CODIGO_ENTIDADE_CLIENTE")->setValue(QVariant());
                DBEdit2->reload();
            }
            frame::MostraRecusa(this, RecusaClienteRepresentante(porRegiao));
        }
        if (!sair) {
            campo("ID_ESPECIE_COBRANCA")->setValue(QVariant());
            CarregaCliente();
            mostraAba(PageControl1, Tab_Exp, vUf_Cliente == u"EX");
            if (!Q_Cliente->isEmpty()) {
                ConfiguraSituacaoRede();
                lblLimitePedido->setText(Q_Cliente->field(u"TIPO_LIMITE_PEDIDO"_s).asString() == u"D" ? u"Limite p/ Dia"_s
                                                                                                       : u"Limite p/ Pedido"_s);
                Visualiza_Descontos();
                Cliente_OK = true;
            }
            LocalEntrega();
            if (!(regiao != 0 && vcodClienteAntigo == vcodClienteNovo)) RegiaoCliente();
            const bool semCategoria = valor("SEQUENCIAL_CATEGORIA_PEDIDO").toDouble() == 0;
            if (semCategoria || MainTable->modified()) {
                const platform::Result c = banco().exec(uR"(/*PRG# 0263*/
SELECT x.sequencial_categoria_pedido, x.descricao, x.padrao,
       (SELECT count(DISTINCT y.sequencial_categoria_pedido)
          FROM tulva_ven.categorias_pedido_candidatas(CAST(:modo AS integer), CAST(:representante AS numeric),
                                                      CAST(:cliente AS numeric)) y) AS categorias
  FROM tulva_ven.categorias_pedido_candidatas(CAST(:modo AS integer), CAST(:representante AS numeric), CAST(:cliente AS numeric)) x
 ORDER BY x.ordem LIMIT 1)"_s,
                                                        {{u"modo"_s, vFiltroCategoriaVenda},
                                                         {u"representante"_s, valor("CODIGO_REPRESENTANTE")},
                                                         {u"cliente"_s, valor("CODIGO_CLIENTE")}});
                if (c.rowCount() > 0 && PropoeCategoriaCliente(c.value(0, 3).toInt(), c.value(0, 2).toInt(), inserindo(), semCategoria)) {
                    campo("SEQUENCIAL_CATEGORIA_PEDIDO")->setValue(c.value(0, 0));
                    campo("DESCRICAO_CATEGORIA")->setValue(c.value(0, 1));
                    DBEdit3->reload();
                    DBEdit3Exit();
                }
                Categoria_OK = valor("SEQUENCIAL_CATEGORIA_PEDIDO").toDouble() != 0;
            }
            if (Q_Cliente->field(u"TEM_SECAO"_s).asInteger() == 0) TabelaPrecoDoCliente();
            CondicaoPagamentoDoCliente();
            if (emEdicao) EspecieVinculoDoCliente();
            EspeciesDoCliente();
            if (preenchido(valor("CODIGO_CLIENTE"))) {
                const platform::Result e = banco().exec(uR"(/*PRG# 0263*/
SELECT o.tipo, o.existe, o.cep, cp.cep IS NOT NULL AND cd.codigo_cidade IS NOT NULL AS tem_cidade, cd.codigo_cidade,
       cd.descricao, cd.codigo_municipio_ibge IS NOT NULL AS tem_ibge
  FROM (SELECT 0 AS tipo, en.id_entidade IS NOT NULL AS existe, en.cep
          FROM (SELECT 1) u
          LEFT JOIN tulva_ven.entidade en
                 ON en.codigo_entidade = CAST(:entidade AS numeric)
                AND EXISTS (SELECT 1 FROM tulva_fin.cliente k WHERE k.id_entidade = en.id_entidade)
        UNION ALL
        SELECT 1, c.codigo_cliente IS NOT NULL, c.cep
          FROM (SELECT 1) u
          LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = CAST(:cliente AS numeric)) o
  LEFT JOIN tulva_fin.cep cp ON cp.cep = o.cep
  LEFT JOIN tulva_fin.cidade cd ON cd.codigo_cidade = cp.codigo_cidade
 ORDER BY o.tipo)"_s,
                                                        {{u"entidade"_s, valor("CODIGO_ENTIDADE_CLIENTE")},
                                                         {u"cliente"_s, valor("CODIGO_CLIENTE")}});
                EnderecoCliente lidos[2];
                for (int i = 0; i < e.rowCount() && i < 2; ++i)
                    lidos[i] = {e.value(i, 1).toBool(), platform::textOf(e.value(i, 2)), e.value(i, 3).toBool(),
                                platform::textOf(e.value(i, 4)), platform::textOf(e.value(i, 5)), e.value(i, 6).toBool()};
                if (const auto recusa = VerificaEnderecoCliente(lidos[0], lidos[1])) frame::MostraRecusa(this, *recusa);
            }
            pnlSituacaoPagamento->setVisible(valor("TIPO_ESPECIE_COBRANCA").toString() == u"CT");
            AjustaPainelSituacao();
            VerificaCabecalhoCompleto(true);
        }
        AtualizaQtdeNegociadaMix();
    }
    Visualiza_Descontos();
    if (vcodClienteAntigo != vcodClienteNovo) {
        vExecutouAtualizacaoLimiteCredCliente = false;
        SugereModalidadeFrete();
    }
    AtualizaSituacaoCredito();
    if (Cliente_OK) {
        const QVariant idEntidade = banco().scalar(
            u"SELECT id_entidade FROM tulva_fin.cliente WHERE codigo_cliente = CAST(:cliente AS numeric)"_s,
            {{u"cliente"_s, valor("CODIGO_CLIENTE")}});
        if (frame::EntidadeAtiva(banco(), idEntidade.toDouble()) != 1) frame::MostraRecusa(this, RecusaClienteInativo());
    }
}

void TF_DigitacaoPedidoDetalhe::TabelaPrecoDoCliente()
{
    Secao_OK = true;
    const bool descentralizada =
        lista.Q_Parametros->active() && lista.Q_Parametros->field(u"TABELA_PRECO_DESCENTRALIZADA"_s).asInteger() == 1;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlTabelasCliente),
                                            {{u"cliente"_s, valor("CODIGO_CLIENTE")},
                                             {u"representante"_s, valor("CODIGO_REPRESENTANTE")},
                                             {u"empresa"_s, valor("CODIGO_EMPRESA")}});
    LeituraTabelasCliente l;
    // The customer's rows come first: the agent's count only while none of them is the order's.
    for (int linha = 0; linha < r.rowCount(); ++linha) {
        const bool doCliente = r.value(linha, 0).toInt() == 0;
        const DonoTabelaPreco dono{.doCliente = doCliente,
                                   .doRepresentante = !doCliente,
                                   .clienteTemTabelas = l.tabelasCliente > 0,
                                   .descentralizada = descentralizada,
                                   .daEmpresa = r.value(linha, 7).toBool()};
        if (!TabelaPertencePedido(dono)) continue;
        const TabelaCandidata t{r.value(linha, 1), r.value(linha, 2), r.value(linha, 3),
                                r.value(linha, 4), r.value(linha, 5), r.value(linha, 6)};
        int& conta = doCliente ? l.tabelasCliente : l.tabelasRepresentante;
        if (conta++ == 0) (doCliente ? l.doCliente : l.doRepresentante) = t;
    }
    l.pedidoTemTabela = preenchido(valor("NUMERO_TABELA"));
    const SaidaTabelasCliente s = TabelaPrecoCliente(l);
    if (s.escreve) {
        campo("NUMERO_TABELA")->setValue(s.escreve->numero);
        // The order keeps the table it was given: its key is what the save writes.
        campo("SEQUENCIAL_TABELA_PRECO")->setValue(s.escreve->sequencial);
        campo("DESCRICAO_TABELA_PRECO")->setValue(s.escreve->descricao);
        campo("TIPO_PRECO")->setValue(s.escreve->tipoPreco);
        campo("TIPO_QTDE_NEGOCIADA")->setValue(s.escreve->tipoQtdeNegociada);
        campo("VARIACAO_UNIDADE_VENDIDA")->setValue(s.escreve->variacao);
        DBEdit5->reload();
        QuantidadeNegociada();
        // As the table's own exit: the mix box and QuantidadePrevista_OK follow the table, so a
        // mix order without its planned quantity does not start item entry.
        AtualizaQtdeNegociadaMix();
        ColunasUnidadesVendidas(valor("VARIACAO_UNIDADE_VENDIDA").toDouble() > 0);
    }
    if (s.caixaAberta) {
        Caixa(DBEdit5, *s.caixaAberta);
        B_TabelaPreco->setEnabled(*s.caixaAberta);
    }
    if (s.tabelaOk) TabelaPreco_OK = true;
}

void TF_DigitacaoPedidoDetalhe::CondicaoPagamentoDoCliente()
{
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlCondicoesCliente),
                                            {{u"cliente"_s, valor("CODIGO_CLIENTE")},
                                             {u"empresa"_s, valor("CODIGO_EMPRESA")},
                                             {u"numero_tabela"_s, valor("NUMERO_TABELA")}});
    LeituraCondicoesCliente l;
    l.condicoes = r.value(0, 0).toInt();
    l.primeira = {r.value(0, 1), r.value(0, 2), r.value(0, 3)};
    if (!r.isNull(0, 4)) l.principal = CondicaoCandidata{r.value(0, 4), r.value(0, 5), r.value(0, 6)};
    const SaidaCondicaoCliente s = CondicaoPagamentoCliente(l);
    if (s.escreve) {
        campo("CODIGO_CONDICAO_PAGAMENTO")->setValue(s.escreve->codigo);
        campo("DESCRICAO_CONDICAO_PAGAMENTO")->setValue(s.escreve->descricao);
        campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->setValue(s.escreve->sequencial);
        DBEdit_Condicao->reload();
    }
    Caixa(DBEdit_Condicao, s.caixaAberta);
    B_CondicaoPagamento->setEnabled(s.caixaAberta);
    if (s.condicaoOk) CondicaoPagamento_OK = true;
}

void TF_DigitacaoPedidoDetalhe::EspecieVinculoDoCliente()
{
    const platform::Result r = banco().exec(uR"(/*PRG# 0263*/
SELECT (SELECT count(*) FROM tulva_fin.especie_cobranca_cliente c WHERE c.codigo_cliente = CAST(:cliente AS numeric)),
       (SELECT min(c.id_especie_cobranca) FROM tulva_fin.especie_cobranca_cliente c WHERE c.codigo_cliente = CAST(:cliente AS numeric)),
       (SELECT count(*) FROM tulva_fin.especie_cobranca_repres r WHERE r.codigo_representante = CAST(:representante AS numeric)),
       (SELECT min(r.id_especie_cobranca) FROM tulva_fin.especie_cobranca_repres r
         WHERE r.codigo_representante = CAST(:representante AS numeric)))"_s,
                                            {{u"cliente"_s, valor("CODIGO_CLIENTE")},
                                             {u"representante"_s, valor("CODIGO_REPRESENTANTE")}});
    LeituraEspecieVinculo l;
    l.especiesCliente = r.value(0, 0).toInt();
    l.especieCliente = r.value(0, 1);
    l.buscaAutomatica =
        lista.Q_Parametros->active() && lista.Q_Parametros->field(u"BUSCA_ESPECIE_COBRANCA_VENDA"_s).asInteger() != 0;
    l.especiesRepresentante = r.value(0, 2).toInt();
    l.especieRepresentante = r.value(0, 3);
    const SaidaEspecieVinculo s = EspecieVinculoCliente(l);
    if (s.acao == SaidaEspecieVinculo::Nada) return;
    if (s.acao == SaidaEspecieVinculo::Digita) {
        campo("ID_ESPECIE_COBRANCA")->setValue(s.especie);
        DBEdit11->reload();
        DBEdit11Exit();
    } else {
        bool numero = false;
        const double caixa = DBEdit3->text().trimmed().toDouble(&numero);
        const double especie = buscaEspecieCobrancaPadrao(valor("CODIGO_EMPRESA").toDouble(), valor("CODIGO_CLIENTE").toDouble(),
                                                          numero ? caixa : 0, valor("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble());
        const platform::Result e = banco().exec(
            u"SELECT e.descricao, CAST(e.valida_minimo_parcelas AS varchar), e.valor_minimo_parcela"
            u"  FROM tulva_fin.especie_cobranca e WHERE e.id_especie_cobranca = CAST(:especie AS numeric)"_s,
            {{u"especie"_s, especie}});
        campo("ID_ESPECIE_COBRANCA")->setValue(especie == 0 ? QVariant() : QVariant(especie));
        campo("DESCRICAO_ESPECIE_COBRANCA")->setValue(e.rowCount() ? e.value(0, 0) : QVariant());
        campo("DESCR_VALOR_MIN_PARCELA")
            ->setValue(TextoValorMinimoParcela(e.rowCount() ? platform::textOf(e.value(0, 1)) : QString(),
                                               e.rowCount() ? e.value(0, 2).toDouble() : 0));
        DBEdit11->reload();
    }
    DBEdit11->setReadOnly(true);
    B_EspecieCobranca->setEnabled(false);
}

void TF_DigitacaoPedidoDetalhe::EspeciesDoCliente()
{
    especie_pagamento_cliente_padrao = 0;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlEspeciesCliente),
                                            {{u"cliente"_s, valor("CODIGO_CLIENTE")},
                                             {u"condicao"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                             {u"representante"_s, valor("CODIGO_REPRESENTANTE")}});
    LeituraEspeciesCliente l;
    for (int i = 0; i < r.rowCount(); ++i) {
        const EspecieCandidata e{r.value(i, 1), r.value(i, 2).toInt(), platform::textOf(r.value(i, 3)),
                                 platform::textOf(r.value(i, 4)), platform::textOf(r.value(i, 5)), r.value(i, 6).toDouble()};
        if (r.value(i, 0).toInt() == 0) {
            l.permitidas.append(e);
        } else {
            if (l.especiesRepresentante == 0) l.doRepresentante = e;
            ++l.especiesRepresentante;
        }
    }
    l.buscaAutomatica =
        lista.Q_Parametros->active() && lista.Q_Parametros->field(u"BUSCA_ESPECIE_COBRANCA_VENDA"_s).asInteger() != 0;
    const SaidaEspeciesCliente s = EspeciesPermitidasCliente(l);
    especie_pagamento_cliente = s.especiePagamentoCliente;
    especie_pagamento_cliente_padrao = s.especiePagamentoClientePadrao;
    if (s.escreve) {
        campo("ID_ESPECIE_COBRANCA")->setValue(s.escreve->especie);
        campo("DESCRICAO_ESPECIE_COBRANCA")->setValue(s.escreve->descricao);
        campo("TIPO_ESPECIE_COBRANCA")->setValue(s.escreve->tipo);
        campo("DESCR_VALOR_MIN_PARCELA")
            ->setValue(TextoValorMinimoParcela(s.escreve->validaMinimoParcelas, s.escreve->valorMinimoParcela));
        DBEdit11->reload();
    }
    if (s.caixaAberta) {
        Caixa(DBEdit11, *s.caixaAberta);
        B_EspecieCobranca->setEnabled(*s.caixaAberta);
    }
    if (s.especieOk) EspeciePagamento_OK = true;
}

void TF_DigitacaoPedidoDetalhe::ColunasUnidadesVendidas(bool visiveis)
{
    QList<platform::GridColumn> colunas = DBGrid_Itens->columns();
    for (platform::GridColumn& c : colunas)
        if (c.fieldName == u"QUANTIDADE_ITEM_FATOR" || c.fieldName == u"PRECO_MINIMO") c.visible = visiveis;
    DBGrid_Itens->setColumns(colunas);
}

void TF_DigitacaoPedidoDetalhe::b_secaoClick()
{
    DBEdit_Secao->setFocus(Qt::OtherFocusReason);
    const QVariant secao = Pesquisa(uR"(/*PRG# 0263*/
SELECT DISTINCT s.descricao AS "Descrição", s.id_secao_comercial AS "Código"
  FROM tulva_ven.secao_comercial s
  JOIN tulva_ven.secao_comercial_cliente k ON k.id_secao_comercial = s.id_secao_comercial
 WHERE k.codigo_cliente = CAST(:cliente AS numeric))"_s,
                                    {{u"cliente"_s, std::trunc(valor("CODIGO_CLIENTE").toDouble())}}, 2, 1, 3);
    if (platform::isNull(secao)) return;
    editaLinha();
    campo("ID_SECAO_COMERCIAL")->setValue(secao);
    DBEdit_Secao->reload();
    DBEdit9Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit9Exit()
{
    if (platform::isNull(valor("ID_SECAO_COMERCIAL")) || !MainTable->modified()) return;
    const platform::Result r = banco().exec(uR"(/*PRG# 0263*/
SELECT s.descricao, t.numero_tabela, t.descricao AS descricao_tabela, t.sequencial_tabela_preco
  FROM tulva_ven.secao_comercial s
  JOIN tulva_ven.secao_comercial_cliente k ON k.id_secao_comercial = s.id_secao_comercial
  JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = k.tabela_preco
 WHERE k.codigo_cliente = CAST(:cliente AS numeric) AND s.id_secao_comercial = CAST(:secao AS numeric)
 LIMIT 1)"_s,
                                            {{u"cliente"_s, valor("CODIGO_CLIENTE")}, {u"secao"_s, valor("ID_SECAO_COMERCIAL")}});
    LeituraSecao l;
    l.encontrada = r.rowCount() > 0;
    if (l.encontrada) {
        l.descricao = r.value(0, 0);
        l.numeroTabela = r.value(0, 1);
        l.descricaoTabela = r.value(0, 2);
        l.sequencialTabela = r.value(0, 3);
    }
    const SaidaSecao s = SecaoDigitada(l);
    if (!s.escreve) return;
    campo("DESCRICAO_SECAO_COMERCIAL")->setValue(s.descricao);
    campo("NUMERO_TABELA")->setValue(s.numeroTabela);
    campo("DESCRICAO_TABELA_PRECO")->setValue(s.descricaoTabela);
    // The section's table is the order's: its key is what the save writes.
    campo("SEQUENCIAL_TABELA_PRECO")->setValue(s.sequencialTabela);
    Secao_OK = TabelaPreco_OK = s.secaoOk;
}

void TF_DigitacaoPedidoDetalhe::SpeedButton4Click()
{
    DBEdit15->setFocus(Qt::OtherFocusReason);
    const QVariant cliente = Pesquisa(uR"(/*PRG# 0263*/
SELECT DISTINCT c.codigo_cliente AS "Código", c.nome_fantasia AS "Fantasia", e.nome AS "Razão Social", c.cpf_cnpj AS "CNPJ"
  FROM tulva_fin.cliente c
  JOIN tulva_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente
  LEFT JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE CAST(:representante AS numeric) IS NULL
    OR (cr.codigo_representante = CAST(:representante AS numeric) AND cr.data_exclusao IS NULL AND cr.usuario_exclusao IS NULL)
 ORDER BY 2)"_s,
                                      {{u"representante"_s, preenchido(valor("CODIGO_REPRESENTANTE"))
                                                                ? QVariant(std::trunc(valor("CODIGO_REPRESENTANTE").toDouble()))
                                                                : QVariant()}},
                                      1, 2, 3);
    if (platform::isNull(cliente)) return;
    editaLinha();
    campo("CODIGO_CLIENTE_REMESSA")->setValue(cliente);
    DBEdit15->reload();
    DBEdit15Exit();
}

void TF_DigitacaoPedidoDetalhe::DBEdit15Exit()
{
    if (platform::isNull(valor("CODIGO_CLIENTE_REMESSA"))) return;
    const QVariant razao = banco().scalar(uR"(/*PRG# 0263*/
SELECT e.nome
  FROM tulva_fin.cliente c
  JOIN tulva_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente
  JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE c.codigo_cliente = CAST(:cliente AS numeric) AND cr.codigo_representante = CAST(:representante AS numeric)
   AND cr.data_exclusao IS NULL AND cr.usuario_exclusao IS NULL
 LIMIT 1)"_s,
                                          {{u"cliente"_s, valor("CODIGO_CLIENTE_REMESSA")},
                                           {u"representante"_s, valor("CODIGO_REPRESENTANTE")}});
    const SaidaClienteRemessa s = ClienteRemessaDigitado(razao);
    if (s.aviso) frame::AvisaRecusa(this, *s.aviso);
    campo("RAZAO_CLIENTE_REMESSA")->setValue(s.razao);
    if (s.limpaCliente) campo("CODIGO_CLIENTE_REMESSA")->setValue(QVariant());
}

bool TF_DigitacaoPedidoDetalhe::pedidoDistribuidoSemNotaAutorizada()
{
    if (!preenchido(valor("SEQUENCIAL_PEDIDO_ORIGEM"))) return false;
    const QVariant autorizada = banco().scalar(uR"(/*PRG# 0263*/
SELECT 1 FROM tulva_mat.nota_saida n JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal
 WHERE n.sequencial_pedido = :pedido AND nf.tipo_documento = 1 AND nf.situacao = 'A'
 LIMIT 1)"_s,
                                               {{u"pedido"_s, valor("SEQUENCIAL_PEDIDO")}});
    return platform::isNull(autorizada);
}

void TF_DigitacaoPedidoDetalhe::DBEdit12Exit()
{
    if (!pedidoDistribuidoSemNotaAutorizada() || platform::isNull(valor("PEDIDO_CLIENTE"))) return;
    // Written as typed, apart from the window's pending changes: the number reaches the order
    // at once, in a unit of its own.
    platform::Transaction unidade(banco());
    banco().execute(u"UPDATE tulva_ven.pedido SET pedido_cliente = :pedido_cliente WHERE sequencial_pedido = :sequencial_pedido"_s,
                    {{u"pedido_cliente"_s, valor("PEDIDO_CLIENTE").toString()}, {u"sequencial_pedido"_s, valor("SEQUENCIAL_PEDIDO")}});
    unidade.commit();
}

void TF_DigitacaoPedidoDetalhe::HabilitaDataEntrega()
{
    const bool marcada = CheckBox1->isChecked();
    Caixa(AdrockDBDateTimeEdit1, marcada);
    const bool emEdicao = MainTable->state() == platform::DatasetState::Edit || inserindo();
    if (!marcada && emEdicao && preenchido(valor("DATA_ENTREGA"))) campo("DATA_ENTREGA")->setValue(QVariant());
}

void TF_DigitacaoPedidoDetalhe::CheckBox1Click()
{
    if (!CheckBox1->isChecked() && MainTable->state() == platform::DatasetState::Browse && preenchido(valor("DATA_ENTREGA")))
        editaLinha();
    HabilitaDataEntrega();
    AtualizaSituacaoCredito();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Enter()
{
    if (CheckBox1->isChecked()) return;
    AdrockDBDateTimeEdit1->setEnabled(false);
    if (preenchido(valor("DATA_ENTREGA"))) {
        editaLinha();
        campo("DATA_ENTREGA")->setValue(QVariant());
    }
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1PropertiesChange()
{
    if (!preenchido(valor("SEQUENCIAL_PEDIDO_ORIGEM")) || B_FecharPedido->isEnabled() || !MainTable->modified()) return;
    Grava();
    if (MainTable->state() == platform::DatasetState::Browse) MainTable->edit();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Exit()
{
    AtualizaSituacaoCredito();
    DataEntrega_OK = preenchido(valor("DATA_ENTREGA"));
    const FlagsCabecalho flags{.agente = Agente_OK, .cliente = Cliente_OK, .secao = Secao_OK, .categoria = Categoria_OK,
                               .tabelaPreco = TabelaPreco_OK, .condicaoPagamento = CondicaoPagamento_OK,
                               .especiePagamento = EspeciePagamento_OK, .notaDevolucao = NotaDevolucao_Ok,
                               .dataEntrega = DataEntrega_OK, .quantidadePrevista = QuantidadePrevista_OK};
    // The date's own step: item entry only, without the re-invoicing panel.
    if (CabecalhoCompleto(flags, inserindo(), false).incluiItem) btnIncluiItem->click();
}

void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento()
{
    const bool semItens = QuantidadeItensPedido() == 0;
    Caixa(DBEdit_Condicao, semItens);
    B_CondicaoPagamento->setEnabled(semItens);
}

int TF_DigitacaoPedidoDetalhe::QuantidadeItensPedido() const
{
    // The stored rows, not the grid's: the item-count limit is read against what is committed.
    return banco().scalar(u"SELECT /*PRG# 4189*/ count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = :PEDIDO"_s,
                          {{u"PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")}}).toInt();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert()
{
    if (valor("SITUACAO_SINTEGRA").toString() == u"B")
        frame::MostraRecusa(this, {u"Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"_s, {}, {},
                                   QMessageBox::Critical, {}});
    if (lista.vExibirQtdeNegociadaMixProduto && valor("QUANTIDADE_PREVISTA").toDouble() <= 0)
        frame::MostraRecusa(this, {u"Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por "
                                   u"Pedido (Mix de Produtos) e não foi informado a Quantidade Prevista!"_s, {}, {},
                                   QMessageBox::Critical, {}});
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert()
{
    const auto poe = [this](const char* campo, const QVariant& v) { Q_Item_Pedido->field(QLatin1String(campo)).setValue(v); };
    // The key is drawn at once: an abandoned row has used its value.
    poe("SEQUENCIAL_ITEM_PEDIDO", frame::ProximoSequencial(banco(), u"TULVA_VEN.SQ_ITEM_PEDIDO"_s));
    poe("SEQUENCIAL_PEDIDO", valor("SEQUENCIAL_PEDIDO"));
    poe("TIPO_UNIDADE_MEDIDA", u"U"_s);
    poe("DESCONTO", 0);
    const bool manual = lista.ProcessoSimplificadoExpedicaoManual != 0 || (pnlNotaDevolucao && pnlNotaDevolucao->isVisible());
    poe("MODO_EMBARQUE", manual ? u"B"_s : u"L"_s);
    poe("PRECO_CUSTO", 0);
    poe("DESATIVAR_CONTRATO", 0);
    poe("PERMITE_CARREGAR_PRODUCAO_DIA", frame::LeConfig(banco(), u"calculo_faturamento"_s).toString() == u"METODO_J" ? 1 : 0);
    Q_Credito_Cliente->close();
    Q_Credito_Cliente->open();
}

namespace {

// What the item's steps read, in one statement for the row as it is posted: the order's stored
// items, the item's batches and stored shipped figures, the product by its code with its line's
// release, material and weights, the priced quantity, the price-table row, the billing product
// and unit, the platform grouping and the stored order's situation.
const char* const kSqlLeituraPostagemItem = R"(/*PRG# 270*/
SELECT (SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = :pedido)::integer AS itens_gravados,
       (SELECT count(*) FROM tulva_ven.item_pedido
         WHERE sequencial_pedido = :pedido AND sequencial_item_pedido <> :item)::integer AS outros_itens_gravados,
       EXISTS (SELECT 1 FROM tulva_ven.item_pedido_lote WHERE sequencial_item_pedido = :item) AS lotes_do_item,
       EXISTS (SELECT 1 FROM tulva_ven.produto lp JOIN tulva_ven.linha_representante l ON l.sequencial_linha = lp.sequencial_linha
                WHERE l.codigo_representante = :agente AND lp.codigo_produto = pr.codigo_produto) AS linha_liberada,
       pr.sequencial_produto, coalesce(pr.peso_liquido, 0) AS peso_liquido, m.tipo_material,
       tulva_ven_pkg_item_preco.calcula_fator(CAST(:base AS numeric), ip.fator) AS quantidade_fator,
       ip.sequencial_produto IS NOT NULL AS preco_na_tabela,
       coalesce(g.lotes, 0) > 0 AS gravado_com_lotes, g.expedido, g.quantidade_expedido, g.quantidade_peso,
       coalesce(g.quantidade_expedido, 0) AS expedidas_unidades, coalesce(g.quantidade_peso, 0) AS expedido_peso,
       (SELECT f.sequencial_produto FROM tulva_ven.produto f
         WHERE f.codigo_produto = CAST(:codigo_faturamento AS numeric) LIMIT 1) AS produto_faturamento,
       EXISTS (SELECT 1 FROM tulva_mat.unidade_medida u
                 JOIN tulva_mat.conversao_unidade c ON c.unidade_medida_conversao = u.codigo_unidade_medida
                 JOIN tulva_ven.produto cp ON cp.codigo_material = c.codigo_material
                WHERE c.unidade_medida_conversao = trim(:unidade_faturamento)
                  AND cp.codigo_produto = coalesce(CAST(:codigo_faturamento AS numeric), CAST(:codigo AS numeric)))
         AS unidade_nas_conversoes,
       (SELECT count(*) FROM tulva_ven.distribuicao_pedido d
          JOIN tulva_ven.item_distribuicao_pedido di ON di.id_distribuicao_pedido = d.id_distribuicao_pedido
         WHERE di.sequencial_pedido = :pedido)::integer AS tem_distribuicao,
       (SELECT count(*) FROM tulva_ven.distribuicao_pedido d
          JOIN tulva_ven.item_distribuicao_pedido di ON di.id_distribuicao_pedido = d.id_distribuicao_pedido
          LEFT JOIN tulva_mat.nota_saida n ON n.sequencial_pedido = d.sequencial_pedido
         WHERE di.sequencial_pedido = :pedido AND coalesce(n.situacao, 'X') <> 'C')::integer AS tem_nota,
       EXISTS (SELECT 1 FROM tulva_ven.distribuicao_pedido WHERE sequencial_pedido = :pedido) AS gerado_por_agrupamento,
       (SELECT situacao FROM tulva_ven.pedido WHERE sequencial_pedido = :pedido) AS situacao_gravada,
       coalesce(pr.peso_bruto, 0) AS peso_bruto, coalesce(pr.quantidade_embalagem, 0) AS quantidade_embalagem,
       pr.codigo_unidade_medida,
       tulva_ven.peso_bruto_produto(pr.sequencial_produto, CAST(:quantidade AS numeric), 0,
         CASE WHEN :tipo IN ('P', 'KG') THEN
                CASE WHEN coalesce(pr.peso_bruto, 0) = 0 THEN 0
                     WHEN CAST(:quantidade AS numeric) / pr.peso_bruto - floor(CAST(:quantidade AS numeric) / pr.peso_bruto) = 0.5
                     THEN 2 * round(CAST(:quantidade AS numeric) / pr.peso_bruto / 2)
                     ELSE round(CAST(:quantidade AS numeric) / pr.peso_bruto) END
              ELSE CAST(:quantidade AS numeric) END) AS peso_bruto_produto
  FROM (SELECT 1) um
  LEFT JOIN LATERAL (SELECT * FROM tulva_ven.produto WHERE codigo_produto = CAST(:codigo AS numeric)
                      ORDER BY sequencial_produto LIMIT 1) pr ON true
  LEFT JOIN tulva_mat.material m ON m.codigo_material = pr.codigo_material
  LEFT JOIN LATERAL (SELECT x.sequencial_produto, x.fator FROM tulva_ven.item_preco x
                      WHERE x.sequencial_produto = pr.sequencial_produto AND x.sequencial_tabela_preco = :tabela
                      LIMIT 1) ip ON true
  LEFT JOIN LATERAL (SELECT i.expedido, i.quantidade_expedido, i.quantidade_peso,
                            (SELECT count(*) FROM tulva_ven.item_pedido_lote l
                              WHERE l.sequencial_item_pedido = i.sequencial_item_pedido) AS lotes
                       FROM tulva_ven.item_pedido i WHERE i.sequencial_item_pedido = :item) g ON true)";

// A new item of an order that distributes to a store network takes the stores of another item of
// the order (the lowest one that has any), unless it has rows of its own already.
const char* const kSqlRedeItemPedido = R"(/*PRG# 270*/
INSERT INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente)
SELECT nextval('tulva_ven.sq_pedido_distribuicao_rede'), CAST(:item AS numeric), d.codigo_cliente
  FROM tulva_ven.pedido_distribuicao_rede d
 WHERE d.sequencial_item_pedido = (SELECT min(o.sequencial_item_pedido)
                                     FROM tulva_ven.pedido_distribuicao_rede o
                                     JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = o.sequencial_item_pedido
                                    WHERE i.sequencial_pedido = :pedido AND o.sequencial_item_pedido <> :item)
   AND NOT EXISTS (SELECT 1 FROM tulva_ven.pedido_distribuicao_rede x WHERE x.sequencial_item_pedido = :item)
 ORDER BY d.id_pedido_distribuicao_rede)";

bool unidadeDeQuilos(const QString& tipo) { return tipo == u"P" || tipo == u"KG"; }

// A product code as the statement compares it: Null when the box is empty.
QVariant codigo(const QVariant& valor)
{
    return platform::textOf(valor).trimmed().isEmpty() ? QVariant() : valor;
}

} // namespace

QVariantMap TF_DigitacaoPedidoDetalhe::ValoresItem() const
{
    QVariantMap valores;
    for (const auto& f : Q_Item_Pedido->fields())
        if (f->kind() == platform::FieldKind::Data) valores.insert(f->name().toUpper(), f->value());
    return valores;
}

void TF_DigitacaoPedidoDetalhe::DevolveItemNovo(const QVariantMap& digitado)
{
    platform::Query& q = *Q_Item_Pedido;
    if (q.editing()) q.cancel();
    AbreItens();
    q.append();
    for (auto it = digitado.cbegin(); it != digitado.cend(); ++it)
        if (platform::Field* f = q.findField(it.key())) f->setValue(it.value());
}

void TF_DigitacaoPedidoDetalhe::TravaPedidoDoItem()
{
    // Two sessions posting items of one order take its row in turn, so the second counts the
    // first one's item against the item-count and items-per-note limits.
    banco().exec(u"SELECT /*PRG# 270*/ 1 FROM tulva_ven.pedido WHERE sequencial_pedido = :pedido FOR UPDATE"_s,
                 {{u"pedido"_s, valor("SEQUENCIAL_PEDIDO")}});
}

ContextoPostagemItem TF_DigitacaoPedidoDetalhe::ContextoPostagem(const QVariantMap& item)
{
    ContextoPostagemItem c;
    c.tabelaPedido = valor("SEQUENCIAL_TABELA_PRECO");
    c.quantidadePrevista = platform::valueOrZero(valor("QUANTIDADE_PREVISTA"));
    c.pedidoPlataforma = static_cast<int>(platform::valueOrZero(valor("PEDIDO_PLATAFORMA")));
    c.modoMix = lista.vExibirQtdeNegociadaMixProduto;
    c.expedicaoSimplificada = lista.ProcessoSimplificadoExpedicaoManual != 0;
    c.origem = lista.origem;
    c.limiteItensPedido = limite_itens_pedido;
    c.codigoPaisEmpresa = v_codigo_pais_empresa;
    c.totalItensNota = static_cast<int>(v_total_itens_nota);
    c.exigeInfPedidoCompraXML = vExigeInfPedidoCompraXML;
    c.exigeInfQtdeAuxiliar = vExigeInfQtdeAuxiliar;
    c.utilizaPedidoPlataforma = platform::textOf(frame::LeConfig(banco(), u"utiliza_pedido_plataforma"_s));
    const bool quilos = unidadeDeQuilos(platform::textOf(item.value(u"TIPO_UNIDADE_MEDIDA"_s)));
    if (TF_DigitacaoPedidoDetalheProduto* j = janelaItem_.data()) {
        c.formulario = true;
        c.mediaQuantidade = j->MediaQuantidade;
        c.mediaPeso = j->MediaPeso;
        c.xPeso = j->xPeso;
        // What the average label shows, as the number itself: units for a kilo item.
        c.media = quilos ? j->MediaQuantidade : j->xPeso;
        c.quantidadeAbertura = j->Quantidade;
        c.visualizaCriterioFat = j->vVisualizaCriterioFat;
        c.unidadeMedida = j->vUnidadeMedida;
        // The commission's step checks the user's rights against the proposal the form holds.
        c.permiteVisualizarComissao = j->PermiteVisualizarComissao;
        c.modoAlteracaoComissao = j->ModoAlteracaoComissao;
        c.oldComissao = j->OldComissao;
        QPointer<TF_DigitacaoPedidoDetalheProduto> janela(j);
        c.tabelaPropria = [janela](const QVariant& tabela) -> std::optional<frame::Recusa> {
            if (!janela) return {};
            return janela->RecusaTabelaPrecoItem(platform::valueOrZero(tabela));
        };
    } else {
        // Without the item form a kilo item is priced by the units the row holds.
        c.media = platform::valueOrZero(item.value(u"QUANTIDADE_ITEM"_s));
    }
    // The price rules: what they read beside the line, the line, the table value and the maximum.
    c.precos.itemPedidoAbaixoTabela = lista.Q_Parametros->active() ? lista.Q_Parametros->field(u"ITEM_PEDIDO_ABAIXO_TABELA"_s).asInteger() : 0;
    c.precos.condicaoDescontoAcrescer = platform::valueOrZero(valor("CONDICAO_DESCONTO_ACRESCER"));
    c.precos.utilizaTabelaPreco = ValidaTabelaPreco();
    c.precos.composicaoComissao = platform::textOf(banco().scalar(
        u"SELECT /*PRG# 270*/ t.composicao FROM tulva_fin.representante r"
        u" JOIN tulva_fin.tipo_comissao t ON t.codigo_tipo_comissao = r.codigo_tipo_comissao WHERE r.codigo_representante = :agente"_s,
        {{u"agente"_s, valor("CODIGO_REPRESENTANTE")}}));
    c.precos.valorTabelaConfig = platform::textOf(frame::LeConfig(banco(), u"valor_unitario_tabela_preco"_s)) == u"T";
    const QVariant produto = item.value(u"SEQUENCIAL_PRODUTO"_s), chave = item.value(u"SEQUENCIAL_ITEM_PEDIDO"_s),
                   campanha = item.value(u"ID_CAMPANHA_FIFO"_s);
    const QVariant empresa = lista.Q_Empresa->field(u"CODIGO_EMPRESA"_s).value();
    c.linhaPreco = [this, produto, chave, campanha, empresa](const QVariant& tabela, double q) {
        return BuscaPrecoTabela(ParametrosLinhaPreco(tabela, produto, empresa, sequencial_linha, 0, q, chave, campanha));
    };
    c.valorUnitarioTabela = [this, produto](const QVariant& tabela) {
        return platform::valueOrZero(banco().scalar(
            u"SELECT /*PRG# 270*/ tulva_ven_pkg_tabela_preco.valor_unitario_tabela(CAST(:tabela AS numeric), CAST(:produto AS numeric),"
            u" CAST(:linha AS numeric), CAST(:condicao AS numeric), CAST(:cliente AS numeric), CAST(:regiao AS numeric))"_s,
            {{u"tabela"_s, tabela}, {u"produto"_s, produto}, {u"linha"_s, sequencial_linha},
             {u"condicao"_s, valor("SEQUENCIAL_CONDICAO_PAGAMENTO")}, {u"cliente"_s, valor("CODIGO_CLIENTE")},
             {u"regiao"_s, valor("SEQUENCIAL_REGIAO_VENDA")}}));
    };
    c.precoMaximo = [this](double vu, double liberado, double maximo) -> std::optional<frame::Recusa> {
        try {
            ValidaPrecoMaximo(vu, liberado, maximo);
        } catch (const frame::RecusaLevantada& r) {
            return r.recusa;
        }
        return std::nullopt;
    };
    c.credito = [this](double delta, QVariantMap& linha) -> std::optional<frame::Recusa> {
        std::optional<frame::Recusa> recusa;
        try {
            VerificaCreditoCliente(delta);
        } catch (const frame::RecusaLevantada& r) {
            recusa = r.recusa;
        }
        // The sequence wrote the available credit on the row being posted.
        if (platform::Field* limite = Q_Item_Pedido->findField(u"LIMITE_CREDITO_CLIENTE"_s))
            linha.insert(u"LIMITE_CREDITO_CLIENTE"_s, limite->value());
        return recusa;
    };
    return c;
}

LeituraPostagemItem TF_DigitacaoPedidoDetalhe::LeituraPostagem(const QVariantMap& item, ContextoPostagemItem& c)
{
    const auto v = [&item](const char* campo) { return item.value(QString::fromLatin1(campo)); };
    const QVariant propria = v("SEQUENCIAL_TABELA_PRECO");
    const QString tipo = platform::textOf(v("TIPO_UNIDADE_MEDIDA"));
    const platform::Result r = banco().exec(
        QString::fromUtf8(kSqlLeituraPostagemItem),
        {{u"pedido"_s, valor("SEQUENCIAL_PEDIDO")},
         {u"item"_s, v("SEQUENCIAL_ITEM_PEDIDO")},
         {u"codigo"_s, codigo(v("CODIGO_PRODUTO"))},
         {u"agente"_s, valor("CODIGO_REPRESENTANTE")},
         {u"tabela"_s, platform::isNull(propria) ? c.tabelaPedido : propria},
         {u"base"_s, BaseFatorItem(item, c)},
         {u"codigo_faturamento"_s, codigo(v("CODIGO_PRODUTO_FATURAMENTO"))},
         {u"unidade_faturamento"_s, platform::textOf(v("UNIDADE_MEDIDA_FATURAMENTO"))},
         {u"quantidade"_s, platform::valueOrZero(v("QUANTIDADE"))},
         {u"tipo"_s, tipo}});
    const auto col = [&r](const char* nome) { return r.value(0, QString::fromLatin1(nome)); };
    const auto num = [&col](const char* nome) { return platform::valueOrZero(col(nome)); };
    LeituraPostagemItem l;
    l.itensGravados = col("itens_gravados").toInt();
    l.outrosItensGravados = col("outros_itens_gravados").toInt();
    l.lotesDoItem = col("lotes_do_item").toBool();
    l.linhaLiberada = col("linha_liberada").toBool();
    l.sequencialProduto = col("sequencial_produto");
    l.pesoLiquido = num("peso_liquido");
    l.tipoMaterial = platform::textOf(col("tipo_material"));
    l.quantidadeFator = num("quantidade_fator");
    l.precoNaTabela = col("preco_na_tabela").toBool();
    l.itemGravadoComLotes = col("gravado_com_lotes").toBool();
    l.expedidoGravado = col("expedido");
    l.quantidadeExpedidoGravado = col("quantidade_expedido");
    l.quantidadePesoGravado = col("quantidade_peso");
    l.sequencialProdutoFaturamento = col("produto_faturamento");
    l.unidadeNasConversoes = col("unidade_nas_conversoes").toBool();
    l.temDistribuicao = col("tem_distribuicao").toInt();
    l.temNota = col("tem_nota").toInt();
    l.geradoPorAgrupamento = col("gerado_por_agrupamento").toBool();
    l.situacaoGravada = platform::textOf(col("situacao_gravada"));
    l.pesoBruto = num("peso_bruto");
    l.quantidadeEmbalagem = num("quantidade_embalagem");
    l.codigoUnidadeMedidaProduto = platform::textOf(col("codigo_unidade_medida"));
    l.pesoBrutoProduto = num("peso_bruto_produto");
    // What the shipped-quantity check compares: the stored units of a unit item, else its weight.
    c.expedidaItem = tipo == u"U" || tipo == u"UN" ? num("expedidas_unidades") : num("expedido_peso");
    return l;
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost()
{
    platform::Query& q = *Q_Item_Pedido;
    // A new row given back after a failed save is still new (its insert pending).
    const bool novo = q.state() == platform::DatasetState::Insert
                      || (q.cachedUpdates() && q.updateStatus() == platform::UpdateStatus::Inserted);
    QVariantMap item = ValoresItem(), antigo;
    if (!novo)
        for (const auto& f : q.fields())
            if (f->kind() != platform::FieldKind::Lookup) antigo.insert(f->name().toUpper(), f->oldValue());
    TravaPedidoDoItem();
    ContextoPostagemItem c = ContextoPostagem(item);
    const LeituraPostagemItem l = LeituraPostagem(item, c);
    PostagemItem p{item, antigo, novo, c, l};
    p.produtoAnterior = old_sequencial_produto;
    for (const EtapaPostagemItem& e : PassosPostagemItem()) {
        std::optional<frame::Recusa> r = e.passo(p);
        // The kept product and the credit refresh flag are the detail's own fields: a later
        // refusal does not undo them.
        old_sequencial_produto = p.produtoAnterior;
        if (p.limpaFlagCredito) vExecutouAtualizacaoLimiteCredCliente = false;
        if (!r) continue;
        const QLatin1String passo(e.nome);
        // The expedition-mode guard and the shipped-quantity check are errors for the error form;
        // the guard puts the focus back on the item window first.
        if (passo == QLatin1String("ModoEmbarqueComLotes") && janelaItem_) janelaItem_->FocaEditAposMensagem();
        if (passo == QLatin1String("ModoEmbarqueComLotes") || passo == QLatin1String("Expedicao")) throw platform::Error(r->texto);
        // Raised under the save's unit: it rolls back first, then the item form shows it and
        // focuses the step's control, else the product of a new item or the quantity of a stored one.
        if (r->campo.isEmpty() && janelaItem_) r->campo = novo ? u"Codigo_Produto"_s : u"DBEdit2"_s;
        // The campaign price's refusal clears the quantity and the price the row holds.
        for (const QString& campo : p.limpa)
            if (platform::Field* f = q.findField(campo)) f->clear();
        frame::LevantaRecusa(*r);
    }
    quantidadeAntigaItem_ = novo ? 0.0 : platform::valueOrZero(antigo.value(u"QUANTIDADE"_s));
    // The completed values go back to the row.
    for (auto it = p.item.cbegin(); it != p.item.cend(); ++it) {
        platform::Field* f = q.findField(it.key());
        if (!f) continue;
        const QVariant atual = f->value();
        if (platform::isNull(atual) != platform::isNull(it.value()) || atual != it.value()) f->setValue(it.value());
    }
    // The order's total follows once the item is stored (ItemGravado), so a refused or failed
    // save leaves it as it was.
    deltaItemPostado_ = p.delta;
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost()
{
    // Inside the item's save unit, after its row was written: the store-network row.
    if (static_cast<int>(platform::valueOrZero(valor("DISTRIBUICAO_REDE"))) != 1) return;
    banco().execute(QString::fromUtf8(kSqlRedeItemPedido), {{u"item"_s, Q_Item_Pedido->field(u"SEQUENCIAL_ITEM_PEDIDO"_s).value()},
                                                              {u"pedido"_s, valor("SEQUENCIAL_PEDIDO")}});
}

void TF_DigitacaoPedidoDetalhe::ItemGravado(TF_DigitacaoPedidoDetalheProduto& janela)
{
    // After the item's unit committed: no box waits while the order's row is locked.
    const double delta = std::exchange(deltaItemPostado_, 0.0);
    const double quantidade = platform::valueOrZero(Q_Item_Pedido->field(u"QUANTIDADE"_s).value());
    const QString tipo = platform::textOf(Q_Item_Pedido->field(u"TIPO_UNIDADE_MEDIDA"_s).value());
    const QString modo = platform::textOf(Q_Item_Pedido->field(u"MODO_EMBARQUE"_s).value());
    Q_Peso->close();
    Q_Peso->bind(u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")).open();
    if (delta != 0) {
        if (!emEdicao()) MainTable->edit();
        MainTable->field(u"VALOR_TOTAL"_s).setValue(ArredondaValor(2, platform::valueOrZero(valor("VALOR_TOTAL")) + delta));
    }
    vExecutouAtualizacaoLimiteCredCliente = false;
    HabilitaCondicaoPagamento();
    AtualizaSituacaoCredito();
    const bool corte = lista.Q_Parametros->active() && lista.Q_Parametros->field(u"CORTE_AUTOMATICO_PEDIDO"_s).asInteger() == 1;
    if (!corte || modo != u"L") return;
    // The commercial stock the item form shows (its Q_Estoque_venda), the item's own reservation
    // added back when it is being changed.
    double disponivel = 0;
    if (platform::Query* estoque = janela.Q_Estoque_venda; estoque && estoque->active() && !estoque->isEmpty())
        disponivel = platform::valueOrZero(estoque->field(tipo == u"U" ? u"DISPONIVEL_CAIXA"_s : u"DISPONIVEL_PESO"_s).value());
    if (modifica_item) disponivel += quantidadeAntigaItem_;
    // Nothing is cut here: the notice says what the cut list will show.
    if (quantidade > disponivel)
        platform::Messages::padrao(u"Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!"_s,
                                   QMessageBox::Information);
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete()
{
    // Runs inside the delete's unit: the order's lowered total is stored with the delete, and a
    // refused or failed delete rolls both back (B_ExcluiClick puts the total back on the row).
    const QVariant item = Q_Item_Pedido->field(u"SEQUENCIAL_ITEM_PEDIDO"_s).value();
    old_sequencial_produto = Q_Item_Pedido->field(u"SEQUENCIAL_PRODUTO"_s).asFloat();
    if (!emEdicao()) MainTable->edit();
    MainTable->field(u"VALOR_TOTAL"_s).setValue(valor("VALOR_TOTAL").toDouble() - Q_Item_Pedido->field(u"VALOR_TOTAL"_s).asFloat());
    Grava();
    MainTable->edit();
    // The item's export notes and its store-network row go with it, in the delete's unit.
    banco().execute(u"DELETE /*PRG# 270*/ FROM tulva_ven.item_pedido_exportacao WHERE sequencial_item_pedido = :ITEM"_s,
                    {{u"ITEM"_s, item}});
    banco().execute(u"DELETE /*PRG# 270*/ FROM tulva_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = :ITEM"_s,
                    {{u"ITEM"_s, item}});
}

void TF_DigitacaoPedidoDetalhe::validaPedidoMinimoEspecie()
{
    qtd_item_expedido = 0;
    exibeMensagem = true;
    if (especie_pagamento_cliente != 0) return;
    platform::Connection& db = banco();
    const platform::Result lido = db.exec(QString::fromUtf8(kSqlPedidoMinimo),
                                          {{u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")},
                                           {u"ID_ESPECIE_COBRANCA"_s, valor("ID_ESPECIE_COBRANCA")},
                                           {u"CODIGO_REPRESENTANTE"_s, valor("CODIGO_REPRESENTANTE")}});
    const auto r = [&lido](const QString& coluna) { return lido.value(0, coluna); };
    EntradaPedidoMinimo e;
    e.especiePagamentoCliente = especie_pagamento_cliente;
    e.itensExpedidosSemQuantidade = r(u"qtd_item_expedido"_s).toInt();
    e.temMinimo = r(u"tem_minimo"_s).toBool();
    e.pedidoMinimo = r(u"pedido_minimo"_s);
    e.itens = r(u"itens"_s).toInt();
    e.totalPedido = r(u"valor_total"_s).toDouble();
    e.especie = valor("ID_ESPECIE_COBRANCA");
    e.gravando = GravandoPedido;
    e.fechando = FechandoPedido;
    e.saindo = sair;
    qtd_item_expedido = e.itensExpedidosSemQuantidade;
    const DecisaoPedidoMinimo d = DecidePedidoMinimo(e);
    switch (d.acao) {
    case DecisaoPedidoMinimo::NadaAVerificar: return;
    case DecisaoPedidoMinimo::Recusa:
        GravandoPedido = permiteFechar = FechandoPedido = false;
        frame::MostraRecusa(this, {d.texto, {}, {}, QMessageBox::Critical, {}});
    case DecisaoPedidoMinimo::Pergunta: {
        // Giving the items up is Cancel only: Esc and closing the box go on typing, so that
        // leaving the box never deletes what was typed.
        platform::MessageRequest pergunta{platform::MessageKind::Padrao, d.texto, QMessageBox::Critical,
                                          QMessageBox::Ok | QMessageBox::Cancel};
        pergunta.escapeButton = QMessageBox::Ok;
        if (platform::Messages::show(pergunta) != QMessageBox::Cancel) {
            GravandoPedido = sair = permiteFechar = FechandoPedido = false;
            platform::abortSilently();
        }
        // Q_ExcluirPedido: the order's items in a unit of their own (a savepoint inside a
        // caller's transaction), never committing anything else of the connection.
        platform::Transaction unidade(db);
        db.execute(u"DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = :sequencial_pedido"_s,
                   {{u"sequencial_pedido"_s, valor("SEQUENCIAL_PEDIDO")}});
        unidade.commit();
        if (Q_Item_Pedido->active()) Q_Item_Pedido->refresh();
        permiteFechar = true;
        FechandoPedido = false;
        break;
    }
    case DecisaoPedidoMinimo::Segue:
        if (MainTable && (MainTable->state() == platform::DatasetState::Edit || inserindo()) && !sair) {
            Grava();
            MainTable->edit();
        }
        permiteFechar = true;
        break;
    }
    exibeMensagem = false;
}

void TF_DigitacaoPedidoDetalhe::ValidaPedidoCliente()
{
    const auto recusa = orders::ValidaPedidoCliente(vExigeInfPedidoCompraXML, QuantidadeItensPedido(),
                                                    platform::textOf(valor("PEDIDO_CLIENTE")));
    if (recusa) {
        GravandoPedido = sair = permiteFechar = false;
        frame::MostraRecusa(this, {*recusa, {}, {}, QMessageBox::Critical, {}});
    }
    if (vExigeInfPedidoCompraXML == 1 && QuantidadeItensPedido() > 0) sair = permiteFechar = true;
}

bool TF_DigitacaoPedidoDetalhe::VerificaPrecoZeradoBonificacao()
{
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty()) return true;
    if (Q_Item_Pedido->editing())
        Q_Item_Pedido->cancel();
    for (Q_Item_Pedido->first(); !Q_Item_Pedido->eof(); Q_Item_Pedido->next()) {
        if (Q_Item_Pedido->field(u"VALOR_UNITARIO"_s).asFloat() > 0) continue;
        if (platform::Messages::padrao(u"Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                                       u"Deseja continuar?"_s,
                                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return false;
        // The order goes whole or not at all: its bulletin rows, its items and itself in one
        // unit (a savepoint inside a caller's transaction), never committing the caller's work.
        const QVariant pedido = valor("SEQUENCIAL_PEDIDO");
        platform::Connection& db = banco();
        platform::Transaction unidade(db);
        db.execute(u"DELETE FROM tulva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = :p"_s, {{u"p"_s, pedido}});
        db.execute(u"DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = :p"_s, {{u"p"_s, pedido}});
        db.execute(u"DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = :p"_s, {{u"p"_s, pedido}});
        unidade.commit();
        // Nothing of the deleted order is left to ask about.
        if (MainTable->state() == platform::DatasetState::Edit || inserindo()) MainTable->cancel();
        exibeMensagem = false;
        return true;
    }
    return true;
}

bool TF_DigitacaoPedidoDetalhe::FechaRegistro()
{
    // Leaving closes an order on a romaneio as saving does; a refused close is told and the
    // order stays open and saved, but the window still closes, so a refusal the user cannot
    // mend here never keeps him in it.
    platform::Guarded([this] { ValidaFecharAutomatico(); });
    return true;
}

// --- saving, closing and reopening ------------------------------------------------------------

namespace {

const char* const kFecharPedido = "Fechar o pedido?";

// The order's key as the checkout reads it.
QString ChavePedido(const QVariant& pedido) { return QString::number(pedido.toLongLong()); }

// The order's species as the link's decisions read it (Q_EspecieCobranca).
EspecieLink EspecieDoPedido(platform::Connection& banco, const QVariant& especie)
{
    const platform::Result r = banco.exec(
        u"SELECT tipo, coalesce(tipo_integracao_api, 0) FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = :id"_s,
        {{u"id"_s, especie}});
    if (r.rowCount() == 0) return {};
    return {platform::textOf(r.value(0, 0)).trimmed(), r.value(0, 1).toInt()};
}

// A checkout call: its result other than "OK", or its failure, as the card error.
void ChamaCheckout(const std::function<fiscal_docs::integrations::RespostaCartao()>& chamada)
{
    QString erro;
    try {
        const fiscal_docs::integrations::RespostaCartao r = chamada();
        if (r.resultado == u"OK") return;
        erro = r.resultado;
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    throw platform::Error(ErroCielo(erro));
}

} // namespace

EntradaFechaPedido TF_DigitacaoPedidoDetalhe::EntradaFechamento()
{
    EntradaFechaPedido e;
    const int remessa = PageControl1->indexOf(Tab_Remessa);
    e.abaRemessaVisivel = remessa >= 0 && PageControl1->isTabVisible(remessa);
    e.codigoClienteRemessa = valor("CODIGO_CLIENTE_REMESSA").toDouble();
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty()) AbreItens();
    e.itens = Q_Item_Pedido->active() ? Q_Item_Pedido->recordCount() : 0;
    e.quantidadePorPedido = lista.vExibirQtdeNegociadaMixProduto;
    e.quantidadePrevista = valor("QUANTIDADE_PREVISTA").toDouble();
    e.totalQuantidadeItens = e.itens > 0 ? Q_Item_Pedido->field(u"TOTAL_QUANTIDADE_ITEM"_s).asFloat() : 0;
    return e;
}

void TF_DigitacaoPedidoDetalhe::B_NovoClick()
{
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, B_Agente, DBEdit2, B_Cliente}) w->setEnabled(true);
    GravandoPedido = true;
    validaPedidoMinimoEspecie();
    ValidaPedidoCliente();
    lista.altera = false;
    if (dbEquipeVenda->isVisible()) dbEquipeVenda->setFocus(Qt::OtherFocusReason);
    else DBEdit1->setFocus(Qt::OtherFocusReason);
    AtualizaQtdeNegociadaMix();
    ValidaFecharAutomatico();
    const double romaneio = banco().scalar(u"SELECT sequencial_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = :p"_s,
                                           {{u"p"_s, valor("SEQUENCIAL_PEDIDO")}}).toDouble();
    if (romaneio <= 0 && valor("FECHADO").toInt() == 0 && platform::Messages::confirmacao(QString::fromUtf8(kFecharPedido)))
        FechaComLinkCartao();
    TF_DetailGrid5::B_NovoClick();
    GravandoPedido = false;
    lista.novo = true;
    lista.altera = false;
    vExecutouAtualizacaoLimiteCredCliente = false;
}

void TF_DigitacaoPedidoDetalhe::B_GravaClick()
{
    postaLinhaDistribuicaoRede();
    GravandoPedido = true;
    validaPedidoMinimoEspecie();
    ValidaPedidoCliente();
    ValidaFecharAutomatico();
    if (!isVisible()) return; // a distributed order's close closed the window
    const double romaneio = banco().scalar(u"SELECT sequencial_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = :p"_s,
                                           {{u"p"_s, valor("SEQUENCIAL_PEDIDO")}}).toDouble();
    if (romaneio <= 0 && valor("FECHADO").toInt() == 0 && platform::Messages::confirmacao(QString::fromUtf8(kFecharPedido)))
        FechaComLinkCartao();
    if (!isVisible()) return;
    TF_DetailGrid5::B_GravaClick();
    GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::FechaComLinkCartao()
{
    GeraSuperLinkCartao();
    const bool novo = linkGerado;
    linkGerado = false;
    try {
        FechaPedido();
    } catch (...) {
        // A close that fails after its link was made takes the link away again, so the customer
        // is never sent to pay an order that stayed open; the close's own error is the one told.
        if (novo) platform::Guarded([this] { ExcluiSuperLinkCartao(); });
        throw;
    }
    if (novo && valor("FECHADO").toInt() != 1) ExcluiSuperLinkCartao();
}

void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick()
{
    if (B_FecharPedido->text() == u"&Reabrir") {
        ReabrePedido();
    } else {
        if (valor("DISTRIBUICAO_REDE").toInt() == 1) postaLinhaDistribuicaoRede();
        FechandoPedido = true;
        validaPedidoMinimoEspecie();
        FechaComLinkCartao();
        FechandoPedido = false;
        if (valor("FECHADO").toInt() == 1 && valor("DISTRIBUICAO_REDE").toInt() == 1) {
            Q_BuscaSituacao->close();
            Q_BuscaSituacao->bind(u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")).open();
            const QString situacao = Q_BuscaSituacao->isEmpty() ? QString() : platform::textOf(Q_BuscaSituacao->field(u"SITUACAO_PED"_s).value());
            if (situacao == u"Pendente")
                platform::Messages::atencao(u"Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no "
                                            u"momento da aprovação a distribuição será gerada automativamente!"_s);
            else if (situacao == u"Cancelado")
                platform::Messages::informacao(u"Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."_s);
            close();
        }
        // A bulletin-mode order: its latest bulletin is pending again while goods of manual
        // expedition are on it.
        if (!gbAdicionaItensBO->isHidden()) MarcaRefaturamentoPendente(banco(), valor("SEQUENCIAL_PEDIDO"));
    }
    AtualizaQtdeNegociadaMix();
    Q_Item_PedidoAfterScroll();
    btnLiberarPrecoVenda->setEnabled(B_FecharPedido->text() == u"&Fechar" && !preenchido(valor("SEQUENCIAL_PEDIDO_ORIGEM")));
    atualizaSituacao();
    dblkModalidadeFreteCloseUp();
    if (FEdicaoDoRomaneio) B_Novo->setEnabled(false);
}

void TF_DigitacaoPedidoDetalhe::FechaPedido()
{
    postaLinhaDistribuicaoRede();
    if (emEdicao()) {
        if (!CheckBox1->isChecked()) campo("DATA_ENTREGA")->setValue(QVariant());
        Grava();
        MainTable->edit();
        if (lista.vExibirQtdeNegociadaMixProduto) edtQuantidadePrevistaExit();
        const EntradaFechaPedido entrada = EntradaFechamento();
        if (const auto recusa = RecusaFechaPedido(entrada)) frame::MostraRecusa(this, *recusa);
        const FechamentoPedido f = FechaPedidoNoBanco(banco(), valor("SEQUENCIAL_PEDIDO"));
        if (!f.recusa.isEmpty()) frame::MostraRecusa(this, {f.recusa, {}, {}, QMessageBox::Critical, {}});
        CopiaFechamentoDoBanco();
        if (entrada.quantidadePorPedido)
            campo("QUANTIDADE_PREVISTA")->setValue(QuantidadePrevistaFechada(entrada.totalQuantidadeItens));
        Grava();
        MainTable->edit();
        btnCalcular->setEnabled(false);
        B_FecharPedido->setText(u"&Reabrir"_s);
    }
    CalculaPrecoMinimoItens();
    exibeMensagem = false;
}

void TF_DigitacaoPedidoDetalhe::CopiaFechamentoDoBanco()
{
    // What the close's or the reopen's unit wrote goes into the row, so the saves that follow
    // write it back unchanged (the row's modify statement carries DATA_CANCELAMENTO).
    const platform::Result r = banco().exec(
        u"SELECT fechado, situacao, data_cancelamento FROM tulva_ven.pedido WHERE sequencial_pedido = :p"_s,
        {{u"p"_s, valor("SEQUENCIAL_PEDIDO")}});
    if (r.rowCount() == 0) return;
    for (const char* nome : {"FECHADO", "SITUACAO", "DATA_CANCELAMENTO"})
        if (platform::Field* c = campo(nome)) c->setValue(r.value(0, QString::fromLatin1(nome).toLower()));
}

void TF_DigitacaoPedidoDetalhe::ReabrePedido()
{
    if (emEdicao()) {
        const QVariant pedido = valor("SEQUENCIAL_PEDIDO");
        const platform::Result r = banco().exec(uR"(
            SELECT (SELECT coalesce(f.permite_reabrir_pedido, 0) FROM tulva_rh.funcionario f
                     WHERE upper(trim(f.username)) = upper(tulva.usuario_banco()) ORDER BY f.codigo_funcionario LIMIT 1) AS permite,
                   (SELECT e.tipo FROM tulva_fin.especie_cobranca e WHERE e.id_especie_cobranca = CAST(:especie AS numeric)) AS tipo,
                   p.cartao_situacao, p.numero_pedido,
                   EXISTS (SELECT 1 FROM tulva_pcp.ordem_transferencia t WHERE t.transf_sequencial_pedido = p.sequencial_pedido) AS transferencia,
                   r.placa_veiculo, r.numero_lacre
              FROM tulva_ven.pedido p
              LEFT JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
             WHERE p.sequencial_pedido = :p)"_s,
                                                {{u"p"_s, pedido}, {u"especie"_s, valor("ID_ESPECIE_COBRANCA")}});
        EntradaReabrePedido e;
        if (r.rowCount() > 0) {
            e.permiteReabrir = r.value(0, u"permite"_s).toInt() == 1;
            e.tipoEspecie = platform::textOf(r.value(0, u"tipo"_s)).trimmed();
            e.cartaoSituacao = platform::textOf(r.value(0, u"cartao_situacao"_s));
            e.numeroPedido = platform::textOf(r.value(0, u"numero_pedido"_s));
            e.deTransferencia = r.value(0, u"transferencia"_s).toBool();
            e.placaVeiculo = platform::textOf(r.value(0, u"placa_veiculo"_s));
            e.numeroLacre = platform::textOf(r.value(0, u"numero_lacre"_s));
        }
        e.painelRefaturamento = lista.origem == u"BO";
        if (const auto recusa = RecusaReabrePedido(e)) frame::MostraRecusa(this, *recusa);
        const bool filho = preenchido(valor("SEQUENCIAL_PEDIDO_ORIGEM"));
        ReabrePedidoNoBanco(banco(), pedido);
        CopiaFechamentoDoBanco();
        if (filho) frame::HabilitaControles(pnlDataEntrega, true);
        else frame::HabilitaControles(this, true);
        if (MainTable->state() != platform::DatasetState::Edit && !inserindo()) MainTable->edit();
        btnCalcular->setEnabled(false);
    }
    B_FecharPedido->setText(u"&Fechar"_s);
    exibeMensagem = true;
}

void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico()
{
    if (lista.origem == u"BO" || !MainTable || !MainTable->active()) return;
    const double romaneio = banco().scalar(u"SELECT sequencial_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = :p"_s,
                                           {{u"p"_s, valor("SEQUENCIAL_PEDIDO")}}).toDouble();
    if (B_FecharPedido->text() != u"&Fechar" || romaneio <= 0) return;
    if (!emEdicao()) MainTable->edit();
    B_FecharPedidoClick();
}

void TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao()
{
    linkGerado = false;
    if (emEdicao()) {
        Grava();
        MainTable->edit();
    }
    const QVariant pedido = valor("SEQUENCIAL_PEDIDO");
    const EspecieLink especie = EspecieDoPedido(banco(), valor("ID_ESPECIE_COBRANCA"));
    const QString idLink = platform::textOf(
        banco().scalar(u"SELECT id_link FROM tulva_ven.pedido WHERE sequencial_pedido = :p"_s, {{u"p"_s, pedido}}));
    if (!CriaLinkCartao(especie, idLink)) return;
    // The link goes to the customer at once: it is made only for an order that would close now.
    if (const auto recusa = RecusaFechaPedido(EntradaFechamento())) frame::MostraRecusa(this, *recusa);
    const QString erro = ValidaPedidoNoBanco(banco(), pedido);
    if (!erro.isEmpty()) frame::MostraRecusa(this, {erro, {}, {}, QMessageBox::Critical, {}});
    const auto integracoes = fiscal_docs::integrations::IntegracoesInstaladas();
    ChamaCheckout([&] { return integracoes->CriarLinkPagamento(ChavePedido(pedido)); });
    linkGerado = true;
}

void TF_DigitacaoPedidoDetalhe::ExcluiSuperLinkCartao()
{
    const QVariant pedido = valor("SEQUENCIAL_PEDIDO");
    const EspecieLink especie = EspecieDoPedido(banco(), valor("ID_ESPECIE_COBRANCA"));
    const QString orderNumber = platform::textOf(
        banco().scalar(u"SELECT order_number_link FROM tulva_ven.pedido WHERE sequencial_pedido = :p"_s, {{u"p"_s, pedido}}));
    const DecisaoExclusaoLink d = ExcluiLinkCartao(especie, orderNumber);
    if (!d.recusa.isEmpty()) throw platform::Error(d.recusa);
    if (!d.chama) return;
    const auto integracoes = fiscal_docs::integrations::IntegracoesInstaladas();
    ChamaCheckout([&] { return integracoes->ExcluirLinkPagamento(ChavePedido(pedido)); });
}

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick()
{
    TF_HistoricoTransacaoPagamento historico(this);
    historico.SetSequencialPedido(valor("SEQUENCIAL_PEDIDO").toDouble());
    platform::Dialogs::exec(historico);
}

void TF_DigitacaoPedidoDetalhe::closeEvent(QCloseEvent* event)
{
    bool pode = false;
    if (!platform::Guarded([&] { pode = FormCloseQuery(); }) || !pode) {
        event->ignore();
        return;
    }
    if (exibeMensagem) {
        TF_DetailGrid5::closeEvent(event);
    } else if (!platform::Guarded([&] {
                   if (!FechaRegistro()) event->ignore();
               })) {
        event->ignore();
    } else if (event->isAccepted()) {
        frame::TF_Single_Form::closeEvent(event);
    }
    // The agent and customer boxes come back for the next opening, also when the question of
    // changed data kept the window open.
    if (lista.origem == u"CA") {
        sair = true;
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, B_Agente, DBEdit2, B_Cliente}) w->setEnabled(true);
    } else if (lista.origem == u"BO") {
        sair = true;
    }
}

} // namespace tulva::orders
