// "Observação": the read-only viewer of an occurrence's observation.
#include "payables/detail/TF_Titulo_Pagar_Ocorrencia.h"

#include "platform/FormBuilder.h"

#include <QLayout>
#include <QPlainTextEdit>

namespace tulva::payables::detail {

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    setWindowTitle(QStringLiteral("Observação"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    mObservacao = new QPlainTextEdit(corpo.widget());
    mObservacao->setObjectName(QStringLiteral("mObservacao"));
    mObservacao->setReadOnly(true);
    mObservacao->clear();
    corpo.layout()->addWidget(mObservacao);
    resize(480, 260);
}

} // namespace tulva::payables::detail
