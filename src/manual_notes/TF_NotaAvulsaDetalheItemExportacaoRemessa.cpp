// "Detalhes Serviços Exportação": an export-lot item's shipment reference.
#include "manual_notes/TF_NotaAvulsaDetalheItemExportacaoRemessa.h"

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

// Edits one shipment reference of an export-lot item directly on the current row of the item
// window's Q_ItemExportacaoSaida, so the data lives in that query and not in the form. The
// shipment's key can be typed, or picked in a search opened by the button or F3, and both ways end
// in edtChaveNotaSaidaExit. That exit clears the shipment's fields for a null key and otherwise
// reads them from the database. It compares the key with the one FormShow recorded, so FormShow
// has to run for the row first.
QPointer<TF_NotaAvulsaDetalheItemExportacaoRemessa> F_NotaAvulsaDetalheItemExportacaoRemessa;

// The edits are bound to the item window's data source and the handlers use item_ without a test,
// so item must not be null and must outlive this window.
TF_NotaAvulsaDetalheItemExportacaoRemessa::TF_NotaAvulsaDetalheItemExportacaoRemessa(TF_Nota_Avulsa_Detalhe_Item* item)
    : TF_DetailGrid5(item), item_(item)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_NotaAvulsaDetalheItemExportacaoRemessa"_s);
    setWindowTitle(u"Detalhes Serviços Exportação"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* fonte = item->DS_ItemExportacaoSaida;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    platform::Area a = ui.area(Corpo, Arrange::GridCaptionsAbove);
    edtNumeroRE = a.edit(u"edtNumeroRE"_s, campo("NUMERO_RE"), u"Número R.E."_s, at(1, 0));
    QLabel* legenda = a.label({}, u"Chave Nota de Saída"_s, at(0, 1));
    platform::Area par = a.nested(Arrange::Row, at(1, 1));
    edtChaveNotaSaida = par.edit(u"edtChaveNotaSaida"_s, campo("SEQUENCIAL_NOTA_SAIDA"));
    legenda->setBuddy(edtChaveNotaSaida);
    b_notaSaida = par.button(u"b_notaSaida"_s, u"..."_s);
    b_notaSaida->setFixedWidth(26);
    // Without focus on the button, a click on it does not take the focus from the key's edit and
    // so does not set off that edit's exit by itself.
    b_notaSaida->setFocusPolicy(Qt::NoFocus);
    a.edit(u"edtNotaSaida"_s, campo("NOTA_SAIDA"), u"Nota de Saída"_s, at(1, 2))->setEnabled(false);
    a.edit(u"edtSerie"_s, campo("SERIE"), u"Série"_s, at(1, 3))->setEnabled(false);
    a.edit(u"edtDataEmissao"_s, campo("DATA_EMISSAO"), u"Data Emissão"_s, at(3, 0))->setEnabled(false);
    a.edit(u"edtCliente"_s, campo("CLIENTE"), u"Cliente"_s, at(3, 1))->setEnabled(false);
    edtQuantidadeExportada = a.edit(u"edtQuantidadeExportada"_s, campo("QUANTIDADE_EXPORTADA"), u"Quantidade Exportada"_s, at(3, 2));
    a.stretchColumn(1);
    ui.on(b_notaSaida, [this] { b_notaSaidaClick(); });
    edtChaveNotaSaida->onExit = [this](QWidget&) { edtChaveNotaSaidaExit(); };
    // The filter sees F3 before the edit does; eventFilter turns it into a click on the button.
    edtChaveNotaSaida->installEventFilter(this);
    FirstTabField = edtNumeroRE;
    resize(620, 180);
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::FormShow()
{
    vOldSequencialNotaSaida = item_->Q_ItemExportacaoSaida->field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat();
}

bool TF_NotaAvulsaDetalheItemExportacaoRemessa::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtChaveNotaSaida && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Only a bare F3 counts: Shift+F3 goes on to the base class. The key is consumed even when
        // the button is disabled.
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            if (b_notaSaida->isEnabled()) b_notaSaida->click();
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::b_notaSaidaClick()
{
    platform::Query& q = *item_->Q_ItemExportacaoSaida;
    if (edtChaveNotaSaida->isEnabled()) edtChaveNotaSaida->setFocus(Qt::OtherFocusReason);
    QVariant escolhido;
    frame::TF_PesquisaGlobal5 d(this);
    d.Open(QString::fromUtf8(kSqlPesquisaRemessa),
           platform::Params{{u"naturezas"_s, NaturezasComoArray(NaturezasRemessaLote(frame::Data_Base()))},
            {u"material"_s, item_->MaterialDoItem()}},
           1, escolhido, QString(), frame::pgSingle);
    // Leaving the search without a choice keeps the row as it was and does not put it in edit.
    if (escolhido.isNull() || !escolhido.isValid()) return;
    if (q.state() == platform::DatasetState::Browse) q.edit();
    q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).setValue(escolhido);
    // Setting the field does not leave the edit, so the exit's work is called directly to fill the
    // shipment's data.
    edtChaveNotaSaidaExit();
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::edtChaveNotaSaidaExit()
{
    platform::Query& q = *item_->Q_ItemExportacaoSaida;
    const QVariant chave = q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();
    const auto preenche = [&q](const QVariant& nota, const QVariant& emissao, const QVariant& serie, const QVariant& cliente) {
        // Only a browsing dataset is switched to edit; a row being inserted or edited keeps its
        // state.
        if (q.state() == platform::DatasetState::Browse) q.edit();
        q.field(u"NOTA_SAIDA"_s).setValue(nota);
        q.field(u"DATA_EMISSAO"_s).setValue(emissao);
        q.field(u"SERIE"_s).setValue(serie);
        q.field(u"CLIENTE"_s).setValue(cliente);
    };
    if (chave.isNull()) {
        preenche({}, {}, {}, {});
        return;
    }
    // With 512 recorded by FormShow, leaving the edit at 512 stops here, while 600 goes on to the
    // query.
    if (q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat() == vOldSequencialNotaSaida) return;
    platform::Connection& banco = frame::Data_Base();
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlSaidaRemessa),
                                          {{u"naturezas"_s, NaturezasComoArray(NaturezasRemessaLote(banco))},
                                           {u"material"_s, item_->MaterialDoItem()},
                                           {u"nota_saida"_s, chave}});
    if (r.rowCount() == 0) frame::MostraRecusa(this, {MensagemSaldoEsgotado(), {}, edtChaveNotaSaida->objectName(), QMessageBox::Warning, {}});
    // Columns are taken by position: note, issue date, series, customer, then the lot quantity.
    // The select list of kSqlSaidaRemessa must keep that order.
    preenche(r.value(0, 0), r.value(0, 1), r.value(0, 2), r.value(0, 3));
    q.field(u"QUANTIDADE_LOTE"_s).setValue(r.value(0, 4));
}

} // namespace tulva::manual_notes
