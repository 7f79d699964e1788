// "Detalhes Instrução": the complement, date and remark of an instruction being added.
#include "receivables/devolucoes/TF_Instrucao_Titulo_Detalhe.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/DatabaseError.h"
#include "platform/Dataset.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "receivables/RegrasInstrucao.h"

#include <QPushButton>

namespace tulva::receivables::devolucoes {

namespace {

// Edits the current row of the instruction data source it is given, and lets OK through only when
// the complement suits the instruction's type. Showing the dialog stamps that row with the
// server's date; OK then reads the type, checks the typed text, copies complement and remark into
// the row and accepts. codigoInstrucao and titulosSelecionados have to be filled before OK,
// because the check and the storing depend on them. Every query here runs on the one library
// connection.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

void erro(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Critical); }

} // namespace

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(QWidget* parent, platform::DataSource* instrucao)
    : TFilter(parent), instrucao_(instrucao)
{
    setObjectName(QStringLiteral("F_Instrucao_Titulo_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Instrução"));
    platform::FormBuilder ui(this);
    platform::Area a = ui.area(Corpo, platform::Arrange::Form);
    DBEdit_Data = a.dateEdit(QStringLiteral("DBEdit_Data"), {instrucao, QStringLiteral("DATA")}, QStringLiteral("Data"));
    DBEdit_Complemento = a.edit(QStringLiteral("DBEdit_Complemento"), {instrucao, QStringLiteral("COMPLEMENTO")},
                                QStringLiteral("Complemento"));
    DBMemo_Observacao = a.memo(QStringLiteral("DBMemo_Observacao"), {instrucao, QStringLiteral("OBSERVACAO")},
                               QStringLiteral("Observação"), platform::grow());
    B_OK->setText(QStringLiteral("OK"));
    B_Cancela->setText(QStringLiteral("Cancela"));
    ui.on(ui.item(nullptr, QStringLiteral("OKInsert"), {}, QKeySequence(Qt::Key_Insert)), [this] { B_OKClick(); });
    resize(460, 260);
}

void TF_Instrucao_Titulo_Detalhe::FormShow()
{
    if (DBEdit_Complemento->isEnabled() && !DBEdit_Complemento->isReadOnly()) DBEdit_Complemento->setFocus();
    platform::Dataset* d = instrucao_->dataset();
    // The date comes from the database server, not from this machine's clock, and replaces
    // whatever the row held each time the dialog is shown. With its control disabled just after,
    // the user sees the date but can't change it.
    if (d && d->active()) d->field(QStringLiteral("DATA")).setValue(frame::DataServidor(banco()).date());
    DBEdit_Data->setEnabled(false);
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick()
{
    platform::Dataset& d = *instrucao_->dataset();
    const QString texto = DBEdit_Complemento->text().trimmed();
    const TipoInstrucao tipo = LeTipoInstrucao(banco(), codigoInstrucao, false);
    if (tipo.tipoComplemento == u"D") {
        bool valida = false;
        try {
            // PostgreSQL refuses every further statement of a transaction once one has failed. The
            // savepoint limits a failed conversion, such as that of "abc", to this check: rolling
            // back to it keeps the surrounding work usable, and valida stays false.
            banco().execute(QStringLiteral("SAVEPOINT data_complemento"));
            valida = !banco().exec(QStringLiteral("SELECT to_date(:texto, 'DD/MM/YYYY')"), {{QStringLiteral("texto"), texto}})
                          .value(0, 0)
                          .isNull();
            banco().execute(QStringLiteral("RELEASE SAVEPOINT data_complemento"));
        } catch (const platform::DatabaseError&) {
            banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT data_complemento"));
        }
        if (!valida) {
            erro(QStringLiteral("Data inválida. Por favor, verifique!"));
            DBEdit_Complemento->setFocus();
            return;
        }
    } else if (tipo.tipoComplemento == u"N") {
        const auto n = platform::parseDecimal(texto);
        // Zero and positive numbers go on to be stored; -5 stops here with the dialog still open
        // and the row's complement not yet written.
        if (n && *n < 0) {
            erro(QStringLiteral("Não são permitidos valores negativos!"));
            return;
        }
    }
    // The bound controls store their text when they are left, and OK may be pressed (Insert)
    // without leaving them: the several titles' values are read from the row as the dialog
    // closes, so what was typed goes in now.
    const auto texto_ = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    // With two or more titles the complement is stored even from a disabled control; with one
    // title, only from an enabled one. A read-only control is never copied. Empty text goes in as
    // Null, not as an empty string.
    if (!DBEdit_Complemento->isReadOnly() && (titulosSelecionados >= 2 || DBEdit_Complemento->isEnabled()))
        d.field(QStringLiteral("COMPLEMENTO")).setValue(texto_(DBEdit_Complemento->text()));
    d.field(QStringLiteral("OBSERVACAO")).setValue(texto_(DBMemo_Observacao->toPlainText()));
    accept();
}

} // namespace tulva::receivables::devolucoes
