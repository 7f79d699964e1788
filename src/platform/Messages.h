#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace tulva::platform {

// The kinds of message box of the system. Each framed kind has its title (".:: Erro ::." ...);
// Padrao is the standard message dialog, which carries no title of its own. A box may be given a
// caption of its own (".:: Confirmar Processamento do Retorno ::.", "Atenção"), shown in place of
// its kind's title; the kind still gives the icon and the buttons.
enum class MessageKind { Advertencia, Atencao, Erro, Confirmacao, Aviso, Informacao, Padrao };

QString MessageTitle(MessageKind kind);

struct MessageRequest {
    MessageKind kind = MessageKind::Padrao;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString caption{}; // empty: the kind's title
    // What Esc and the window's close button answer; NoButton: Qt's own choice (Cancel, No, or
    // the only button).
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;

    QString title() const { return caption.isEmpty() ? MessageTitle(kind) : caption; }
};

// The one service that shows message boxes. Windows and routines never build a QMessageBox
// themselves, so tests can put a script in its place and run every window headless.
class Messages {
public:
    // Shows the box modally and returns the button pressed.
    static QMessageBox::StandardButton show(const MessageRequest& request);

    // The usual boxes: the kind's icon, OK (Yes/No for questions), and the framed title unless a
    // caption is given.
    static void advertencia(const QString& text, const QString& caption = {});
    static void atencao(const QString& text, const QString& caption = {});
    static void erro(const QString& text, const QString& caption = {});
    static void aviso(const QString& text, const QString& caption = {});
    static void informacao(const QString& text, const QString& caption = {});
    static bool confirmacao(const QString& text, const QString& caption = {}); // true when the answer is Yes
    // The standard dialog with an icon and buttons of the caller's choice, untitled unless a
    // caption is given.
    static QMessageBox::StandardButton padrao(const QString& text, QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                              const QString& caption = {});

    // Tests: every request goes to the script, which returns the answer; an empty script brings
    // the real boxes back.
    using Script = std::function<QMessageBox::StandardButton(const MessageRequest&)>;
    static void setScript(Script script);
};

} // namespace tulva::platform
