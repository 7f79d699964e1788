/*
 * Runs the list of note layouts and the detail window that edits one of them. The list opens the
 * detail with the current row's id, or 0 for a new one, then reads its table again and returns to
 * the record by the id the window ends with. In the detail, saving, importing and exporting all
 * pass through grava(), which turns id 0 into a real id before a template is touched. SQL on
 * single records is left to the CadastroLayout functions.
 */
#include "fiscal_docs/layouts/TF_LayoutNotaFiscal.h"

#include "fiscal_docs/layouts/CadastroLayout.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::fiscal_docs::layouts {

namespace {
const QString kFiltro = QStringLiteral("Layouts (*.json);;Todos os arquivos (*)");
}

// The connection is kept by reference, so it must outlive the window. The id changes once at most,
// from 0 to the inserted one.
TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(platform::Connection& banco, qint64 id, const QString& descricao,
                                                       QWidget* parent)
    : TF_Single_Form5(parent), banco_(banco), id_(id)
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_LayoutNotaFiscalDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Layout Nota Fiscal"));
    platform::FormBuilder ui(this);
    B_Grava = AdicionaBotao(QStringLiteral("B_Grava"), QStringLiteral("&Gravar"), QStringLiteral("Grava o layout"), B_Sair);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    DBEditCodigo = corpo.display(QStringLiteral("DBEditCodigo"), QStringLiteral("Código"));
    DBEditCodigo->setText(id ? QString::number(id) : QString());
    DBEditDescricao = corpo.lineEdit(QStringLiteral("DBEditDescricao"), QStringLiteral("Descrição"));
    // The limit is set before the text, and QLineEdit applies it to setText as well, so a longer
    // stored description is shown, and later saved, cut to 40 characters.
    DBEditDescricao->setMaxLength(40);
    DBEditDescricao->setText(descricao);
    platform::Area arquivos = corpo.nested(Arrange::Row);
    BtnAbrirArquivo = arquivos.button(QStringLiteral("BtnAbrirArquivo"), QStringLiteral("A&brir Arquivo"));
    BtnExportarArquivo = arquivos.button(QStringLiteral("BtnExportarArquivo"), QStringLiteral("E&xportar Arquivo"));
    arquivos.stretch();
    corpo.stretch();
    ui.on(B_Grava, [this] { B_GravaClick(); });
    ui.on(BtnAbrirArquivo, [this] { BtnAbrirArquivoClick(); });
    ui.on(BtnExportarArquivo, [this] { BtnExportarArquivoClick(); });
    resize(460, 170);
}

bool TF_LayoutNotaFiscalDetalhe::grava()
{
    const QString descricao = DBEditDescricao->text();
    // Trimming serves the test only: "   " is refused, while " A " is passed on with its spaces.
    if (descricao.trimmed().isEmpty()) {
        platform::Messages::erro(MensagemDescricaoVazia());
        DBEditDescricao->setFocus();
        return false;
    }
    if (id_ == 0) {
        // Keeping the new id makes the next save a change; without it, importing a file and then
        // pressing Gravar would insert two rows.
        id_ = InsereLayout(banco_, descricao);
        DBEditCodigo->setText(QString::number(id_));
    } else {
        AlteraLayout(banco_, id_, descricao);
    }
    return true;
}

void TF_LayoutNotaFiscalDetalhe::B_GravaClick()
{
    // A refused description leaves the window open with the focus on the field.
    if (grava()) accept();
}

// The record is saved first, so the template always belongs to a stored row.
void TF_LayoutNotaFiscalDetalhe::BtnAbrirArquivoClick()
{
    if (!grava()) return;
    const QString arquivo = platform::Dialogs::openFileName(this, QStringLiteral("Abrir Layout"), {}, kFiltro);
    // Cancelling here skips the import only; the description saved above stays saved.
    if (arquivo.isEmpty()) return;
    try {
        ImportaModeloLayout(banco_, id_, arquivo);
    } catch (const platform::Error& e) {
        // A refused file is reported and the window stays open, so another can be chosen.
        platform::Messages::erro(e.message());
    }
}

void TF_LayoutNotaFiscalDetalhe::BtnExportarArquivoClick()
{
    if (!grava()) return;
    const QString arquivo = platform::Dialogs::saveFileName(this, QStringLiteral("Exportar Layout"),
                                                            DBEditDescricao->text().trimmed() + QStringLiteral(".json"),
                                                            kFiltro, QStringLiteral("json"));
    if (arquivo.isEmpty()) return;
    try {
        ExportaModeloLayout(banco_, id_, arquivo);
    } catch (const platform::Error& e) {
        platform::Messages::erro(e.message());
    }
}

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_LayoutNotaFiscal"));
    setWindowTitle(QStringLiteral("Layout Nota Fiscal"));
    EscondeBotao(B_Localiza);
    EscondeBotao(B_Print);
    MainTable->setSql(QStringLiteral(
        "SELECT id_layout_nota_fiscal, descricao FROM tulva_fis.layout_nota_fiscal ORDER BY id_layout_nota_fiscal"));
    Grid->setReadOnly(true);
    Grid->setColumns({{QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), QStringLiteral("Código"), 80},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
    Grid->setFitColumnsToWidth(true);
    // Clicking the button, not calling the handler, makes a double click do nothing while B_Altera
    // is disabled.
    platform::FormBuilder(this).on(Grid, &QAbstractItemView::doubleClicked, [this] { B_Altera->click(); });
    resize(520, 380);
}

platform::Connection& TF_LayoutNotaFiscal::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

void TF_LayoutNotaFiscal::FormShow()
{
    TF_EntryGrid5::FormShow();
    MainTable->close();
    MainTable->open();
}

void TF_LayoutNotaFiscal::abreDetalhe(qint64 id, const QString& descricao)
{
    TF_LayoutNotaFiscalDetalhe detalhe(banco(), id, descricao, this);
    platform::Dialogs::exec(detalhe);
    // Read again whatever the dialog returned, because the file buttons save the row even when the
    // window is then closed without Gravar.
    MainTable->close();
    MainTable->open();
    // The id is still 0 when a new layout was never saved, and then there is no row to find.
    if (detalhe.id()) MainTable->locate(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), detalhe.id());
}

void TF_LayoutNotaFiscal::B_NovoClick() { abreDetalhe(0, {}); }

void TF_LayoutNotaFiscal::B_AlteraClick()
{
    if (MainTable->isEmpty()) return;
    abreDetalhe(MainTable->field(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).value().toLongLong(),
                MainTable->field(QStringLiteral("DESCRICAO")).asString());
}

void TF_LayoutNotaFiscal::B_ExcluiClick()
{
    if (MainTable->isEmpty()) return;
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja excluir registro?"))) return;
    // The id is taken from the current row, so the delete must come before the table is closed.
    ExcluiLayout(banco(), MainTable->field(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).value().toLongLong());
    MainTable->close();
    MainTable->open();
}

} // namespace tulva::fiscal_docs::layouts
