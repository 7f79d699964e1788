// The first form number of a note print.
#include "invoicing/TF_Formulario_Inicial.h"

#include "platform/FormBuilder.h"

#include <QLineEdit>
#include <QPushButton>

namespace tulva::invoicing {

using namespace Qt::StringLiterals;

// Offers one free-text entry and ends with accept or reject, without checking the text. The
// browser's PedeFormularioInicial puts its proposal in Edit1 before running it, treats a cancel as
// no confirmation, and converts the accepted text itself.
TF_Formulario_Inicial::TF_Formulario_Inicial(QWidget* parent) : QDialog(parent)
{
    using platform::Arrange;
    setObjectName(u"F_Formulario_Inicial"_s);
    setWindowTitle(u"Formulário Inicial"_s);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(this, Arrange::Column);
    Edit1 = corpo.lineEdit("Edit1", "Número do primeiro formulário");
    platform::Area botoes = corpo.panel("Panel1", Arrange::Row);
    botoes.stretch();
    B_OK = botoes.button("B_OK", "&OK");
    B_Cancela = botoes.button("B_Cancela", "&Cancela");
    ui.on(B_OK, [this] { accept(); });
    ui.on(B_Cancela, [this] { reject(); });
}

} // namespace tulva::invoicing
