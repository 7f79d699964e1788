// The invoicing console's print dialog.
#include "invoicing/TF_Faturamento_Impressao.h"

#include "platform/FormBuilder.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::invoicing {

using namespace Qt::StringLiterals;

// Lays out the print choices in a form panel above a row with the two buttons, which only end the
// dialog with accept or reject. Nothing typed is checked or converted here, so whoever runs the
// dialog reads the widgets afterwards and has to deal with empty or non-numeric text.
TF_Faturamento_Impressao::TF_Faturamento_Impressao(QWidget* parent) : QDialog(parent)
{
    using platform::Arrange;
    setObjectName(u"F_Faturamento_Impressao"_s);
    setWindowTitle(u"Impressão"_s);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(this, Arrange::Column);
    platform::Area campos = corpo.panel("Panel1", Arrange::Form);
    edRomaneioInicial = campos.lineEdit("edRomaneioInicial", "Romaneio inicial");
    edRomaneioFinal = campos.lineEdit("edRomaneioFinal", "Romaneio final");
    edPrimeiroBoleto = campos.lineEdit("edPrimeiroBoleto", "Primeiro boleto");
    edUltimoBoleto = campos.lineEdit("edUltimoBoleto", "Último boleto");
    edBanco = campos.lineEdit("edBanco", "Banco (0: todos)");
    edDataBase = campos.date("edDataBase", "Data base");
    cbMetodo = campos.combo("cbMetodo", "Método");
    // The item data, not the translated label, is the method code a caller should read; "M"
    // selects the matrix print in ImprimeBoletos.
    cbMetodo->addItem(u"Matricial"_s, u"M"_s);
    cbMetodo->addItem(u"Laser"_s, u"L"_s);
    edBanco->setText(u"0"_s);
    edDataBase->setDate(QDate::currentDate());
    platform::Area botoes = corpo.panel("Panel2", Arrange::Row);
    botoes.stretch();
    B_OK = botoes.button("B_OK", "&OK");
    B_Cancela = botoes.button("B_Cancela", "&Cancela");
    ui.on(B_OK, [this] { accept(); });
    ui.on(B_Cancela, [this] { reject(); });
}

} // namespace tulva::invoicing
