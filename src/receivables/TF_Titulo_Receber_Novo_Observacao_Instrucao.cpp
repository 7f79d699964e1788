// "Observação Instrução": the viewer of an instruction's observation.
#include "receivables/TF_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "platform/DBControls.h"
#include "platform/FormBuilder.h"

#include <QPushButton>

namespace tulva::receivables {

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(QWidget* parent,
                                                                                         platform::DataSource* instrucao)
    : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Observacao_Instrucao"));
    setWindowTitle(QStringLiteral("Observação Instrução"));
    platform::FormBuilder ui(this);
    platform::Area a = ui.area(Corpo, platform::Arrange::Column);
    DBMemo1 = a.memo(QStringLiteral("DBMemo1"), {instrucao, QStringLiteral("OBSERVACAO")}, {}, platform::grow());
    B_OK->setText(QStringLiteral("&Sair"));
    EscondeBotao(B_Cancela);
    resize(520, 300);
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow()
{
    DBMemo1->setVerticalScrollBarPolicy(DBMemo1->toPlainText().size() > 500 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace tulva::receivables
