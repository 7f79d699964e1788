// The copy-number dialog of the cheque copy listing.
#include "payments/cheques/TF_Impressao_Cheque_Brovanta_Numero.h"

#include "platform/FormBuilder.h"

#include <QIntValidator>
#include <QLineEdit>

namespace tulva::payments::cheques {

TF_Impressao_Cheque_Brovanta_Numero::TF_Impressao_Cheque_Brovanta_Numero(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Impressao_Cheque_Brovanta_Numero"));
    setWindowTitle(QStringLiteral("Informe o número da cópia cheque..."));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Form);
    AdrockSpinEdit1 = corpo.lineEdit(QStringLiteral("AdrockSpinEdit1"), QStringLiteral("Cópia"));
    AdrockSpinEdit1->setValidator(new QIntValidator(0, 999999999, AdrockSpinEdit1));
    AdrockSpinEdit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AdrockSpinEdit1->setText(QStringLiteral("0"));
}

int TF_Impressao_Cheque_Brovanta_Numero::Numero() const { return AdrockSpinEdit1->text().trimmed().toInt(); }

} // namespace tulva::payments::cheques
