// "Detalhes Serviços Exportação": an export item's entry-note reference.
#include "manual_notes/TF_Nota_Avulsa_Detalhe_item_exportacao.h"

#include "manual_notes/ExportacaoItemNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Item.h"

#include "frame/Biblioteca.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Edits the export row of a note item through the item window's DS_ItemExportacao and completes it
// from an entry note. The note's key is typed or picked from a search, and both ways end in
// edtChaveNotaEntradaExit. That method queries the note for the item's material and copies its
// number, date, series and supplier into the row. A row in Browse is put into edit mode just
// before a write.
QPointer<TF_Nota_Avulsa_Detalhe_item_exportacao> F_Nota_Avulsa_Detalhe_item_exportacao;

// The item window supplies the data source, the query and the material, and is kept as a plain
// pointer that the handlers use on each call.
TF_Nota_Avulsa_Detalhe_item_exportacao::TF_Nota_Avulsa_Detalhe_item_exportacao(TF_Nota_Avulsa_Detalhe_Item* item)
    : TF_DetailGrid5(item), item_(item)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Avulsa_Detalhe_item_exportacao"_s);
    setWindowTitle(u"Detalhes Serviços Exportação"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* fonte = item->DS_ItemExportacao;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    platform::Area a = ui.area(Corpo, Arrange::GridCaptionsAbove);
    edtNumeroRE = a.edit(u"edtNumeroRE"_s, campo("NUMERO_RE"), u"Número R.E."_s, at(1, 0));
    // The key shares its grid cell with the search button in a nested row, so its caption is
    // placed by hand in the row above and tied to the edit through setBuddy.
    QLabel* legenda = a.label({}, u"Chave Nota de Entrada"_s, at(0, 1));
    platform::Area par = a.nested(Arrange::Row, at(1, 1));
    edtChaveNotaEntrada = par.edit(u"edtChaveNotaEntrada"_s, campo("SEQUENCIAL_NOTA_ENTRADA"));
    legenda->setBuddy(edtChaveNotaEntrada);
    b_notaEntrada = par.button(u"b_notaEntrada"_s, u"..."_s);
    b_notaEntrada->setFixedWidth(26);
    // Without focus the button is skipped by Tab, and a mouse click on it does not take the focus
    // away from the key.
    b_notaEntrada->setFocusPolicy(Qt::NoFocus);
    // This and the next three controls are closed to typing because their columns are filled from
    // the note found by its key.
    a.edit(u"edtNotaEntrada"_s, campo("NOTA_ENTRADA"), u"Nota de Entrada"_s, at(1, 2))->setEnabled(false);
    a.edit(u"edtSerie"_s, campo("SERIE"), u"Série"_s, at(1, 3))->setEnabled(false);
    a.edit(u"edtDataEntrada"_s, campo("DATA_ENTRADA"), u"Data de Entrada"_s, at(3, 0))->setEnabled(false);
    a.edit(u"edtFornecedor"_s, campo("FORNECEDOR"), u"Fornecedor"_s, at(3, 1))->setEnabled(false);
    edtQuantidadeExportada = a.edit(u"edtQuantidadeExportada"_s, campo("QUANTIDADE_EXPORTADA"), u"Quantidade Exportada"_s, at(3, 2));
    a.stretchColumn(1);
    ui.on(b_notaEntrada, [this] { b_notaEntradaClick(); });
    edtChaveNotaEntrada->onExit = [this](QWidget&) { edtChaveNotaEntradaExit(); };
    edtChaveNotaEntrada->installEventFilter(this);
    FirstTabField = edtNumeroRE;
    resize(620, 180);
}

bool TF_Nota_Avulsa_Detalhe_item_exportacao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtChaveNotaEntrada && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            // F3 is consumed even when the button is disabled, so the base class does not see it
            // from this control.
            if (b_notaEntrada->isEnabled()) b_notaEntrada->click();
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::b_notaEntradaClick()
{
    platform::Query& q = *item_->Q_ItemExportacao;
    if (edtChaveNotaEntrada->isEnabled()) edtChaveNotaEntrada->setFocus(Qt::OtherFocusReason);
    QVariant escolhido;
    frame::TF_PesquisaGlobal5 d(this);
    // The search is limited by the item's material and by the item's own sequence number, taken
    // from the current export row.
    d.Open(QString::fromUtf8(kSqlPesquisaNotaEntrada),
           platform::Params{{u"material"_s, item_->MaterialDoItem()}, {u"item"_s, q.field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).value()}}, 1, escolhido, QString(),
           frame::pgSingle);
    // Leaving the search without a choice ends here, before the row is put into edit mode, so a
    // cancelled search does not change its state.
    if (escolhido.isNull() || !escolhido.isValid()) return;
    // Only Browse needs the switch; a row already in Edit or Insert keeps its state and its
    // pending values.
    if (q.state() == platform::DatasetState::Browse) q.edit();
    q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(escolhido);
    // Setting the field from code is not a control exit, so the note's data is fetched by calling
    // the exit directly, after the key is stored.
    edtChaveNotaEntradaExit();
}

void TF_Nota_Avulsa_Detalhe_item_exportacao::edtChaveNotaEntradaExit()
{
    platform::Query& q = *item_->Q_ItemExportacao;
    const QVariant chave = q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
    // An empty key ends here: no query, no message, and the note columns stay as they are.
    if (chave.isNull()) return;
    const platform::Result r = frame::Data_Base().exec(
        QString::fromUtf8(kSqlSaidaNotaEntrada), {{u"nota_entrada"_s, chave}, {u"material"_s, item_->MaterialDoItem()}});
    // No row for this key and material is reported as an exhausted balance, with the key control
    // named as the one concerned.
    if (r.rowCount() == 0) frame::MostraRecusa(this, {MensagemSaldoEsgotado(), {}, edtChaveNotaEntrada->objectName(), QMessageBox::Warning, {}});
    if (q.state() == platform::DatasetState::Browse) q.edit();
    // Values are taken by position, so these indexes follow the column order of
    // kSqlSaidaNotaEntrada: number, date, series, supplier. That differs from the order on the
    // form, where series comes before date.
    q.field(u"NOTA_ENTRADA"_s).setValue(r.value(0, 0));
    q.field(u"DATA_ENTRADA"_s).setValue(r.value(0, 1));
    q.field(u"SERIE"_s).setValue(r.value(0, 2));
    q.field(u"FORNECEDOR"_s).setValue(r.value(0, 3));
}

} // namespace tulva::manual_notes
