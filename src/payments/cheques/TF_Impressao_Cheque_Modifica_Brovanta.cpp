// "Modificar Cheque": the payee of a row of the cheque window's list.
#include "payments/cheques/TF_Impressao_Cheque_Modifica_Brovanta.h"

#include "payments/cheques/TF_Impressao_Cheque_Brovanta.h"
#include "platform/DBControls.h"
#include "platform/FormBuilder.h"

namespace tulva::payments::cheques {

TF_Impressao_Cheque_Modifica_Brovanta::TF_Impressao_Cheque_Modifica_Brovanta(TF_Impressao_Cheque_Brovanta& janela, QWidget* parent)
    : TF_Detail_Grid(parent)
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_Impressao_Cheque_Modifica_Brovanta"));
    setWindowTitle(QStringLiteral("Modificar Cheque"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Form);
    platform::DataSource* ds = janela.DS_Work_Cheque;
    DBEdit1 = corpo.edit(QStringLiteral("DBEdit1"), {ds, QStringLiteral("DOCUMENTO")}, QStringLiteral("Nº"));
    DBEdit3 = corpo.edit(QStringLiteral("DBEdit3"), {ds, QStringLiteral("VALOR")}, QStringLiteral("Valor"));
    DBEdit2 = corpo.edit(QStringLiteral("DBEdit2"), {ds, QStringLiteral("NOMINAL")}, QStringLiteral("Nominal"));
    DBEdit1->setEnabled(false);
    DBEdit3->setEnabled(false);
    DBEdit2->setMaxLength(40);
    DBEdit2->setMinimumWidth(340);
    FirstTabField = DBEdit2;
}

} // namespace tulva::payments::cheques
