// "Cancelamento de Nota Fiscal de Saída Avulsa": the manual note's cancel dialog.
#include "manual_notes/TF_Nota_Avulsa_Cancela.h"

#include "manual_notes/CancelamentoNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa.h"

#include "frame/Biblioteca.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Collects a cancellation reason and, after a Yes/No question, hands it to CancelaNotaAvulsa with
// the key of the list's current note and the company chosen in its filter panel. The list window
// supplies both, so it must outlive the dialog.
QPointer<TF_Nota_Avulsa_Cancela> F_Nota_Avulsa_Cancela;

TF_Nota_Avulsa_Cancela::TF_Nota_Avulsa_Cancela(TF_Nota_Avulsa* lista) : TFilter(lista), lista_(lista)
{
    setObjectName(u"F_Nota_Avulsa_Cancela"_s);
    setWindowTitle(u"Cancelamento de Nota Fiscal de Saída Avulsa"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area a = ui.area(Corpo, platform::Arrange::Column);
    Edit1 = a.lineEdit(u"Edit1"_s, u"Motivo do Cancelamento"_s);
    // Typing stops at 40 characters; an empty reason is not stopped in this class and reaches
    // CancelaNotaAvulsa as it is.
    Edit1->setMaxLength(40);
    Edit1->setMinimumWidth(360);
}

void TF_Nota_Avulsa_Cancela::B_OKClick()
{
    // The dialog closes when the handler ends, whatever it did.
    accept();
    // Any answer but Yes leaves the note untouched, though the dialog has already been accepted.
    if (platform::Messages::padrao(u"Confirma o cancelamento da Nota de Saida!"_s, QMessageBox::Information,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const platform::Query& q = *lista_->Q_Nota_Saida;
    try {
        // Only a raised refusal is caught and shown here; other exceptions leave the handler.
        CancelaNotaAvulsa(frame::Data_Base(), q.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value(), lista_->EmpresaEscolhida(), Edit1->text());
    } catch (const frame::RecusaLevantada& r) {
        frame::MostraRecusa(this, r.recusa);
    }
}

} // namespace tulva::manual_notes
