// The print-parameter window base: preview and print buttons a descendant fills in.
#include "frame/TF_Print_Form.h"

#include "platform/Uncaught.h"

#include <QApplication>
#include <QPushButton>

namespace tulva::frame {

// Runs handler on each click unless one sharing the same flag is still running. The flag is held
// by reference and must live as long as the connection, which ends with form; the handler is
// copied into it.
void ConectaComGuarda(QDialog* form, QPushButton* botao, bool& emCurso, std::function<void(QObject*)> handler)
{
    QObject::connect(botao, &QPushButton::clicked, form, [form, botao, &emCurso, handler] {
        // A button pressed by its shortcut key need not take the focus. Clearing it makes the
        // field being edited finish its focus-out work before the handler reads it.
        if (QWidget* ativo = form->focusWidget()) ativo->clearFocus();
        // A click that arrives while a handler runs its own event loop, such as a dialog, is
        // dropped, not queued.
        if (emCurso) return;
        emCurso = true;
        // The destructor frees the flag however the block is left, so an exception cannot leave
        // the buttons dead.
        struct Libera {
            bool& flag;
            ~Libera() { flag = false; }
        } libera{emCurso};
        platform::Guarded([&] { handler(botao); });
    });
}

TF_Print_Form::TF_Print_Form(QWidget* parent) : TF_Global_Form(parent)
{
    B_Visualiza = AdicionaBotao(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                QStringLiteral("Exibe o relatório no vídeo"));
    B_Imprime = AdicionaBotao(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprime o relatório"));
    B_Configura = AdicionaBotao(QStringLiteral("B_Configura"), QStringLiteral("Configura"));
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    // Preview and print share BotaoClicado, so neither can start while the other runs.
    ConectaComGuarda(this, B_Visualiza, BotaoClicado, [this](QObject* s) { B_VisualizaClick(s); });
    ConectaComGuarda(this, B_Imprime, BotaoClicado, [this](QObject* s) { B_ImprimeClick(s); });
    platform::Connect(B_Configura, &QPushButton::clicked, this, [this] { B_ConfiguraClick(); });
    connect(B_Sair, &QPushButton::clicked, this, &QWidget::close);
}

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    B_Visualiza = AdicionaBotao(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"));
    B_Imprime = AdicionaBotao(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
    B_Exportar = AdicionaBotao(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"));
    B_Envia = AdicionaBotao(QStringLiteral("B_Envia"), QStringLiteral("&Envia"));
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    // Both buttons exist but stay hidden, and no handler is connected to them here.
    EscondeBotao(B_Exportar);
    EscondeBotao(B_Envia);
    ConectaComGuarda(this, B_Visualiza, BotaoClicado, [this](QObject* s) { B_VisualizaClick(s); });
    ConectaComGuarda(this, B_Imprime, BotaoClicado, [this](QObject* s) { B_ImprimeClick(s); });
    // Closing does not go through the shared flag.
    connect(B_Sair, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace tulva::frame
