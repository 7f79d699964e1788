// The frame's single window base (and its generation-5 form).
#include "frame/TF_Single_Form.h"

#include "platform/FormBuilder.h"

#include <QAction>
#include <QPushButton>

namespace tulva::frame {

// Esc (the menu item Sair1) presses the exit button.
TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent)
{
    platform::FormBuilder ui(this);
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    Sair1 = ui.item(nullptr, "Sair1", "Sair", Qt::Key_Escape, B_Sair);
    ui.on(B_Sair, [this] { B_SairClick(); });
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    platform::FormBuilder ui(this);
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    Sair1 = ui.item(nullptr, "Sair1", "Sair", Qt::Key_Escape, B_Sair);
    ui.on(B_Sair, [this] { B_SairClick(); });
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
