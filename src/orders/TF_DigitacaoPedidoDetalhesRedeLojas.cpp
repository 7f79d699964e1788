// "Redes Lojas": the stores of the order's distribution chosen among the customer's network.
#include "orders/TF_DigitacaoPedidoDetalhesRedeLojas.h"

#include "orders/ColunaLeitura.h"
#include "orders/DistribuicaoRede.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QPalette>
#include <QPushButton>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// The CTE o finds the network's key: the order customer's cgc_matriz, or its own cgc when that is
// blank. The CTE l gives one row per store already in the distribution, with its lowest column.
// SELECIONADO and OLD_SELECAO start equal, so a later difference between them is the user's
// change. The window count skips stores without a row in l and repeats on every row: 3 chosen
// among 10 listed gives 3 on all ten. The latest history row decides the situation, and a store
// without history counts as 'D'. Chosen stores come first, in column order.
const char* const kSqlRedesLojas = R"(/*PRG# 270*/
WITH o AS (SELECT coalesce(nullif(trim(c.cgc_matriz), ''), c.cgc) AS matriz
             FROM tulva_ven.pedido p JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
            WHERE p.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric)),
     l AS (SELECT d.codigo_cliente, min(d.coluna) AS coluna
             FROM tulva_ven.pedido_distribuicao_rede d
             JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = d.sequencial_item_pedido
            WHERE i.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric)
            GROUP BY d.codigo_cliente)
SELECT CASE WHEN l.codigo_cliente IS NULL THEN 0 ELSE 1 END AS selecionado,
       CASE WHEN l.codigo_cliente IS NULL THEN 0 ELSE 1 END AS old_selecao,
       count(l.codigo_cliente) OVER () AS qtde_adicionada, l.coluna, m.codigo_cliente, m.cgc, m.nome_fantazia, m.razao_social,
       coalesce(h.tipo, 'D') AS situacao_cliente,
       CASE WHEN h.tipo = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END AS descricao_sit_cliente
  FROM o
  JOIN tulva_fin.cliente m ON m.cgc_matriz = o.matriz
  LEFT JOIN l ON l.codigo_cliente = m.codigo_cliente
  LEFT JOIN LATERAL (SELECT b.tipo FROM tulva_fin.historico_bloqueio_cliente b WHERE b.codigo_cliente = m.codigo_cliente
                      ORDER BY b.data DESC, b.id_historico_bloqueio DESC LIMIT 1) h ON true
 ORDER BY coalesce(l.coluna, 9999), m.razao_social, m.codigo_cliente)";

} // namespace

// Keeps a reference to the detail form, which must outlive this one. The list is only prepared
// here; FormShow opens it, once the order's number can be bound.
TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(TF_DigitacaoPedidoDetalhe& d, QWidget* parent)
    : TF_Single_Form5(parent), detalhe(d)
{
    setObjectName(u"F_DigitacaoPedidoDetalhesRedeLojas"_s);
    setWindowTitle(u"Redes Lojas"_s);
    B_Adicionar = AdicionaBotao(u"B_Adicionar"_s, u"&Confirmar"_s, u"Adicionar Lojas Selecionadas"_s, B_Sair);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_RedesLojas = ui.query(u"Q_RedesLojas"_s, QString::fromUtf8(kSqlRedesLojas));
    Q_RedesLojas->setCachedUpdates(true); // nothing is written back through the list
    // The running count and the refusal of a store both depend on this handler, so a tick counts
    // only once its row is posted.
    Q_RedesLojas->beforePost = [this](platform::Dataset&) { Q_RedesLojasBeforePost(); };
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    platform::GridColumn sel{u"SELECIONADO"_s, u" "_s, 28};
    sel.check = true;
    sel.postAtOnce = true;
    const auto ro = [](const char* campo, const char* titulo, int largura) { return ColunaLeitura(campo, titulo, largura); };
    cxGridRedesLojas = corpo.grid(u"cxGridRedesLojas"_s, ui.source(u"DS_RedesLojas"_s, Q_RedesLojas),
                                  {sel, ro("CODIGO_CLIENTE", "Código", 70), ro("CGC", "CNPJ", 130), ro("NOME_FANTAZIA", "Fantasia", 160),
                                   ro("RAZAO_SOCIAL", "Razão Social", 240), ro("DESCRICAO_SIT_CLIENTE", "Situação", 100)},
                                  platform::grow(), platform::GridMode::Editable);
    // Blocked stores in red; the selected row white on dark blue.
    const QColor fundoSelecao(10, 36, 106);
    // The current row is tested last, so its white replaces the red of a blocked store, which
    // would be hard to read on the dark blue.
    cxGridRedesLojas->setCellStyle([fundoSelecao](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        if (linha.value(u"SITUACAO_CLIENTE"_s).toString() == u"B") estilo.foreground = QColor(Qt::red);
        if (linha.current()) {
            estilo.foreground = QColor(Qt::white);
            estilo.background = fundoSelecao;
        }
    });
    // The grid's own highlight takes the same two colours as the style above; change them together
    // or the selected row shows two looks.
    QPalette paleta = cxGridRedesLojas->palette();
    paleta.setColor(QPalette::Highlight, fundoSelecao);
    paleta.setColor(QPalette::HighlightedText, QColor(Qt::white));
    cxGridRedesLojas->setPalette(paleta);
    ui.on(B_Adicionar, [this] { B_AdicionarClick(); });
    resize(780, 420);
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow()
{
    TF_Single_Form5::FormShow();
    Q_RedesLojas->close();
    // btnDestinosClick saves an order in edit before showing this form, so the query finds its
    // items stored.
    Q_RedesLojas->bind(u"SEQUENCIAL_PEDIDO"_s, detalhe.MainTable->field(u"SEQUENCIAL_PEDIDO"_s).value()).open();
    // Every row carries the same count, so the first one is enough; an empty list has no row to
    // read and counts 0.
    qtdeAdicionada = Q_RedesLojas->isEmpty() ? 0 : Q_RedesLojas->field(u"QTDE_ADICIONADA"_s).asInteger();
}

// Keeps qtdeAdicionada in step with the ticks, one posted row at a time.
void TF_DigitacaoPedidoDetalhesRedeLojas::Q_RedesLojasBeforePost()
{
    platform::Field& sel = Q_RedesLojas->field(u"SELECIONADO"_s);
    // Null, or any value other than 1, counts as not ticked.
    const int antes = platform::valueOrZero(sel.oldValue()) == 1 ? 1 : 0;
    const int agora = platform::valueOrZero(sel.value()) == 1 ? 1 : 0;
    if (agora == antes) return;
    if (agora == 0) {
        --qtdeAdicionada;
        return;
    }
    // The count passed does not yet include this store: with 3 chosen, the fourth tick is judged
    // with 3.
    if (const auto recusa = RecusaMarcaLoja(Q_RedesLojas->field(u"SITUACAO_CLIENTE"_s).asString(), qtdeAdicionada)) {
        platform::Messages::padrao(*recusa, QMessageBox::Critical);
        // The post is not aborted: the row goes through unticked and the count stays as it was.
        sel.setValue(0);
        return;
    }
    ++qtdeAdicionada;
}

// Sends only the differences from what was loaded: 0 to 1 is added, 1 to 0 is removed, and a store
// ticked and unticked again appears in neither list.
void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick()
{
    QList<qint64> adicionar, remover;
    platform::Query& q = *Q_RedesLojas;
    const platform::Field& sel = q.field(u"SELECIONADO"_s);
    const platform::Field& old = q.field(u"OLD_SELECAO"_s);
    const platform::Field& loja = q.field(u"CODIGO_CLIENTE"_s);
    for (int i = 0; i < q.recordCount(); ++i) {
        const bool agora = platform::valueOrZero(q.valueAt(i, sel)) == 1, antes = platform::valueOrZero(q.valueAt(i, old)) == 1;
        if (agora && !antes) adicionar << q.valueAt(i, loja).toLongLong();
        if (!agora && antes) remover << q.valueAt(i, loja).toLongLong();
    }
    // A refusal leaves the window open with its ticks, so the user can adjust the choice and
    // confirm again.
    if (const auto recusa = GravaLojasSelecionadas(frame::DataModule_Library->Data_Base.connection(),
                                                   detalhe.MainTable->field(u"SEQUENCIAL_PEDIDO"_s).value(), adicionar, remover,
                                                   qtdeAdicionada)) {
        platform::Messages::padrao(*recusa, QMessageBox::Critical);
        return;
    }
    // The distribution grid is not refreshed from here: btnDestinosClick reloads it when this
    // window returns, confirmed or not.
    close();
}

} // namespace tulva::orders
