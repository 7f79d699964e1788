#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

#include <exception>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tulva::frame {

// What the error form shows for one exception: the user's message (a database error translated
// through TULVA.PKG_ERRO) and the technical one (the error as it was raised, with its SQLSTATE).
struct TextoErro {
    QString mensagem;
    QString tecnica;
};

// The texts of an exception. The translation runs on the library's connection only when it is
// already open (an error is never the moment to connect) and falls back to the error's own text
// when it cannot run (a lost connection, a transaction the error aborted).
TextoErro TextoDoErro(const std::exception& erro);

// The application's error form (caption "Mensagem"): the message, the technical text under it,
// and buttons to copy either to the clipboard.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* L_Mensagem = nullptr;
    QPlainTextEdit* M_Detalhes = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_CopiaMensagem = nullptr;
    QPushButton* B_CopiaDetalhes = nullptr;

    // Shows the texts modally (through platform::Dialogs).
    void Mostra(const TextoErro& texto);
    const TextoErro& Texto() const { return texto_; }

private:
    TextoErro texto_;
};

// The application's exception handler: shows the exception in the library's error form (a form
// of its own when that one is missing or already showing another error). The silent abort
// (platform::Abort) shows nothing. Never throws.
// Installed at library start as the platform's handler of uncaught exceptions
// (platform::setUncaughtHandler): every handler runs under platform::Guarded, which ends here.
void MostraErro(std::exception_ptr erro) noexcept;

} // namespace tulva::frame
