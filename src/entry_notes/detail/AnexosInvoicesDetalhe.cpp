// The detail window's attachments and invoices tabs: the attachments through the "Detalhes Anexos"
// slot (the row and its bytes in the window's one unit, the opening through base/'s AbreAnexo),
// the invoices typed in their grid, each posted or deleted row written at once in its own unit.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "entry_notes/base/AnexosNotaEntrada.h"
#include "entry_notes/base/JanelaAnexo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "frame/Biblioteca.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "frame/UnidadeCache.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Uncaught.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

namespace {

// Every export invoice with its sales order, for the "Número Invoice" lookup (result column 1).
const char* const kSqlPesquisaInvoice = R"(
    SELECT /*PRG #1754*/ i.id_invoice AS "Código", i.numero_invoice AS "Número Invoice", i.id_ordem_venda AS "Ordem de Venda",
           o.descricao AS "Descrição"
      FROM tulva_ven.invoice i
      LEFT JOIN tulva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda)";

// Another row of the note linking the same invoice.
const char* const kSqlInvoiceRepetida = R"(
    SELECT /*PRG #1754*/ count(*) FROM tulva_mat.nota_entrada_invoice
     WHERE sequencial_nota_entrada = :nota AND id_invoice = :invoice AND id_nota_entrada_invoice <> :id)";

} // namespace

void RegistraJanelaAnexos()
{
    SubJanelas().anexos = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new subforms::TF_Nota_Entrada_Detalhe_Anexos_Novo(nullptr, detalhe.DS_NotaEntradaAnexos);
    };
}

void TF_Nota_Entrada_Detalhe_Novo::LigaAnexosInvoices()
{
    Q_NotaEntradaAnexos->afterScroll = [this](platform::Dataset&) { Q_NotaEntradaAnexosAfterScroll(); };
    Q_NotaEntradaAnexos->afterInsert = [this](platform::Dataset&) { Q_NotaEntradaAnexosAfterInsert(); };
    Q_NotaEntradaAnexos->beforePost = [this](platform::Dataset&) { Q_NotaEntradaAnexosBeforePost(); };
    QObject::connect(view_Anexos, &QAbstractItemView::doubleClicked, this,
                     [this] { platform::Guarded([this] { view_AnexosDblClick(); }); });
    // The "Arquivo" cell is the file's link: a click on its text, or on the button the grid draws
    // at its right end. The button's release is heard as the cell's click too, right after the
    // button ran: that click is let go, so the file opens once.
    auto peloBotao = std::make_shared<bool>(false);
    QObject::connect(view_Anexos, &QAbstractItemView::clicked, this, [this, peloBotao](const QModelIndex& i) {
        if (*peloBotao) return;
        const QList<platform::GridColumn> colunas = view_Anexos->columns();
        if (i.column() >= 0 && i.column() < colunas.size() && colunas[i.column()].fieldName == u"NOME_ARQUIVO"_s)
            platform::Guarded([this] { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(); });
    });
    QList<platform::GridColumn> colunasAnexos = view_Anexos->columns();
    for (platform::GridColumn& c : colunasAnexos) {
        c.readOnly = true;
        if (c.fieldName == u"NOME_ARQUIVO"_s) {
            c.fontColor = QColor(Qt::blue);
            c.hint = u"Abre o arquivo"_s;
            c.buttonHint = u"Abre o arquivo"_s;
            c.onButton = [this, peloBotao] {
                *peloBotao = true;
                QTimer::singleShot(0, this, [peloBotao] { *peloBotao = false; });
                cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
            };
        }
    }
    view_Anexos->setColumns(colunasAnexos);
    view_Anexos->setEditTriggers(QAbstractItemView::NoEditTriggers);

    Q_NotaEntradaInvoice->afterInsert = [this](platform::Dataset&) { Q_NotaEntradaInvoiceAfterInsert(); };
    Q_NotaEntradaInvoice->beforePost = [this](platform::Dataset&) { Q_NotaEntradaInvoiceBeforePost(); };
    Q_NotaEntradaInvoice->afterPost = [this](platform::Dataset&) { Q_NotaEntradaInvoiceAfterPost(); };
    Q_NotaEntradaInvoice->afterDelete = [this](platform::Dataset&) { Q_NotaEntradaInvoiceAfterDelete(); };
    Q_NotaEntradaInvoice->afterOpen = [this](platform::Dataset&) {
        if (platform::Field* v = Q_NotaEntradaInvoice->findField(u"VALOR"_s)) v->displayFormat = u"###,###,##0.00"_s;
    };
    QList<platform::GridColumn> colunasInvoice = view_Invoice->columns();
    for (platform::GridColumn& c : colunasInvoice) {
        if (c.fieldName == u"NUMERO_INVOICE"_s) {
            c.readOnly = true;
            c.onButton = [this] { platform::Guarded([this] { cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(); }); };
            c.buttonHint = u"Pesquisa Invoice (F3)"_s;
        } else if (c.fieldName == u"VALOR"_s) {
            c.footerSum = true;
            c.footerFormat = u"0.00"_s;
        }
    }
    view_Invoice->setColumns(colunasInvoice);
    // "Valor Despesa" is typed in the grid; the invoice's own columns stay read-only.
    view_Invoice->setReadOnly(false);
    view_Invoice->setFooter(true);
    auto* f3 = new QAction(view_Invoice);
    f3->setObjectName(u"PesquisaInvoiceF3"_s);
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    f3->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    view_Invoice->addAction(f3);
    QObject::connect(f3, &QAction::triggered, this,
                     [this] { platform::Guarded([this] { cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(); }); });
}

// ---- Attachments

void TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick()
{
    auto* janela = qobject_cast<JanelaAnexo*>(F_Nota_Entrada_Detalhe_Anexos_Novo.data());
    if (!janela || !B_AdicionaAnexos->isEnabled()) return;
    if (nota().editing()) {
        Grava();
        nota().edit();
    }
    if (!Q_NotaEntradaAnexos->active())
        Q_NotaEntradaAnexos->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    janela->NovoRegistro(*Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick()
{
    auto* janela = qobject_cast<JanelaAnexo*>(F_Nota_Entrada_Detalhe_Anexos_Novo.data());
    if (!janela || !B_ModificaAnexos->isEnabled() || !Q_NotaEntradaAnexos->active() || Q_NotaEntradaAnexos->isEmpty()) return;
    // A title's attachment belongs to the title: never changed here, whatever the buttons show.
    if (Q_NotaEntradaAnexos->field(u"TIPO"_s).asString() != u"N"_s) return;
    if (nota().editing()) {
        Grava();
        nota().edit();
    }
    janela->AlteraRegistro(*Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::view_AnexosDblClick() { B_ModificaAnexosClick(); }

void TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick()
{
    auto* janela = qobject_cast<JanelaAnexo*>(F_Nota_Entrada_Detalhe_Anexos_Novo.data());
    if (!janela || !B_ExcluiAnexos->isEnabled() || !Q_NotaEntradaAnexos->active() || Q_NotaEntradaAnexos->isEmpty()) return;
    if (Q_NotaEntradaAnexos->field(u"TIPO"_s).asString() != u"N"_s) return;
    if (nota().editing()) {
        Grava();
        nota().edit();
    }
    janela->ExcluiRegistro(*Q_NotaEntradaAnexos, true);
}

void TF_Nota_Entrada_Detalhe_Novo::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick()
{
    if (!Q_NotaEntradaAnexos->active() || Q_NotaEntradaAnexos->isEmpty()) return;
    AbreAnexo(Q_NotaEntradaAnexos->database()->connection(), Q_NotaEntradaAnexos->field(u"TIPO"_s).asString(),
              Q_NotaEntradaAnexos->field(u"ID_ANEXO"_s).value());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll()
{
    // A closed, cancelled or denied note keeps the buttons as its opening left them.
    const QString s = situacao();
    if (s == u"F"_s || s == u"C"_s || s == u"R"_s) return;
    const bool daNota = !Q_NotaEntradaAnexos->isEmpty() && Q_NotaEntradaAnexos->field(u"TIPO"_s).asString() == u"N"_s;
    B_ModificaAnexos->setEnabled(daNota);
    B_ExcluiAnexos->setEnabled(daNota);
    TravaComandosSemSubJanela();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterInsert()
{
    platform::Query& a = *Q_NotaEntradaAnexos;
    const QVariant id = frame::ProximoSequencial(a.database()->connection(), u"TULVA_MAT.SQ_NOTA_ENTRADA_ANEXOS"_s);
    a.field(u"ID_NOTA_ENTRADA_ANEXOS"_s).setValue(id);
    a.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
    a.field(u"TIPO"_s).setValue(u"N"_s);
    a.field(u"ORIGEM"_s).setValue(u"Nota Entrada"_s);
    a.field(u"ID_ANEXO"_s).setValue(id);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosBeforePost()
{
    auto* janela = qobject_cast<JanelaAnexo*>(F_Nota_Entrada_Detalhe_Anexos_Novo.data());
    const platform::Query& a = *Q_NotaEntradaAnexos;
    if (const auto r = ChecaGravacaoAnexo(a.field(u"NOME_ARQUIVO"_s).value(), a.field(u"DESCRICAO"_s).value()))
        frame::MostraRecusa(janela ? static_cast<QWidget*>(janela) : this, *r);
    // The chosen file read whole before anything is written: a file that cannot be read refuses
    // the save.
    if (janela) janela->LerArquivo();
}

// ---- Invoices

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click()
{
    if (!SpeedButton4->isEnabled()) return;
    GravaNotaEmEdicao();
    if (!Q_NotaEntradaInvoice->active())
        Q_NotaEntradaInvoice->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    view_Invoice->setFocus(Qt::OtherFocusReason);
    Q_NotaEntradaInvoice->append();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click()
{
    if (!SpeedButton6->isEnabled() || !Q_NotaEntradaInvoice->active() || Q_NotaEntradaInvoice->isEmpty()) return;
    GravaNotaEmEdicao();
    if (platform::Messages::padrao(u"Deseja excluir registro?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Q_NotaEntradaInvoice->remove();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick()
{
    platform::Query& q = *Q_NotaEntradaInvoice;
    if (!q.active() || !SpeedButton4->isEnabled()) return;
    QVariant escolhida;
    frame::F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlPesquisaInvoice), 1, escolhida, QString(), frame::pgSingle, 3, 2);
    if (platform::isNull(escolhida)) return;
    if (!q.editing()) {
        if (q.isEmpty())
            q.append();
        else
            q.edit();
    }
    q.field(u"ID_INVOICE"_s).setValue(escolhida);
    Q_Invoice->close();
    Q_Invoice->bind(u"id_invoice"_s, escolhida).open();
    const bool achou = !Q_Invoice->isEmpty();
    q.field(u"NUMERO_INVOICE"_s).setValue(achou ? Q_Invoice->field(u"NUMERO_INVOICE"_s).value() : QVariant());
    q.field(u"ORDEM_VENDA"_s).setValue(achou ? Q_Invoice->field(u"ID_ORDEM_VENDA"_s).value() : QVariant());
    q.field(u"DESCRICAO_ORDEM_VENDA"_s).setValue(achou ? Q_Invoice->field(u"DESCRICAO"_s).value() : QVariant());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterInsert()
{
    platform::Query& q = *Q_NotaEntradaInvoice;
    q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
    q.field(u"ID_NOTA_ENTRADA_INVOICE"_s)
        .setValue(frame::ProximoSequencial(q.database()->connection(), u"tulva_mat.sq_nota_entrada_invoice"_s));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost()
{
    // Only while the tab shows: notes of categories without invoices never reach it.
    if (!PageControl1->isTabVisible(PageControl1->indexOf(TabInvoice))) return;
    platform::Query& q = *Q_NotaEntradaInvoice;
    if (platform::isNull(q.field(u"ID_INVOICE"_s).value())) return;
    const QVariant repetidas = q.database()->connection().scalar(
        QString::fromUtf8(kSqlInvoiceRepetida), {{u"nota"_s, q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value()},
                                                  {u"invoice"_s, q.field(u"ID_INVOICE"_s).value()},
                                                  {u"id"_s, q.field(u"ID_NOTA_ENTRADA_INVOICE"_s).value()}});
    if (repetidas.toInt() == 0) return;
    platform::Messages::aviso(u"Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !"_s);
    // The row leaves the grid: a new one is dropped, a stored one goes back to what it holds.
    q.cancel();
    platform::abortSilently();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterPost()
{
    frame::AplicaEmUnidade(Q_NotaEntradaInvoice->database()->connection(), *Q_NotaEntradaInvoice, [] {});
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterDelete()
{
    frame::AplicaEmUnidade(Q_NotaEntradaInvoice->database()->connection(), *Q_NotaEntradaInvoice, [] {});
}

} // namespace tulva::entry_notes::detail
