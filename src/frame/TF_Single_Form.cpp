#include "frame/TF_Single_Form.h"

#include "platform/Uncaught.h"

#include <QAction>
#include <QPushButton>

namespace tulva::frame {

namespace {

// The Esc item of the pop-up menu presses the exit button.
QAction* atalhoSair(QWidget* form, QPushButton* sair)
{
    auto* item = new QAction(QStringLiteral("Sair"), form);
    item->setObjectName(QStringLiteral("Sair1"));
    item->setShortcut(Qt::Key_Escape);
    form->addAction(item);
    QObject::connect(item, &QAction::triggered, sair, &QPushButton::click);
    return item;
}

} // namespace

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent)
{
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    Sair1 = atalhoSair(this, B_Sair);
    platform::Connect(B_Sair, &QPushButton::clicked, this, [this] { B_SairClick(); });
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    Sair1 = atalhoSair(this, B_Sair);
    platform::Connect(B_Sair, &QPushButton::clicked, this, [this] { B_SairClick(); });
}

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    // The exit button stays last on the bar.
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"), {}, B_Sair);
    b_detalhe = AdicionaBotao(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"), {}, B_Sair);
    b_imprime = AdicionaBotao(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"), {}, B_Sair);
    b_grafico = AdicionaBotao(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"), {}, B_Sair);
    EscondeBotao(b_grafico);
}

} // namespace tulva::frame
