// The one messages service: the system's framed message boxes.
#include "platform/Messages.h"

#include <QApplication>

namespace tulva::platform {

namespace {

Messages::Script& script()
{
    static Messages::Script s;
    return s;
}

QMessageBox::StandardButton framed(MessageKind kind, const QString& text, const QString& caption, QMessageBox::Icon icon,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    return Messages::show({kind, text, icon, buttons, QMessageBox::NoButton, caption});
}

} // namespace

QString MessageTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Advertencia: return QStringLiteral(".:: Advertência ::.");
    case MessageKind::Atencao: return QStringLiteral(".:: Atenção ::.");
    case MessageKind::Erro: return QStringLiteral(".:: Erro ::.");
    case MessageKind::Confirmacao: return QStringLiteral(".:: Confirmação ::.");
    case MessageKind::Aviso: return QStringLiteral(".:: Aviso ::.");
    case MessageKind::Informacao: return QStringLiteral(".:: Informação ::.");
    case MessageKind::Padrao: break;
    }
    return QApplication::applicationDisplayName();
}

QMessageBox::StandardButton Messages::show(const MessageRequest& request)
{
    if (script()) return script()(request);
    QMessageBox box(request.icon, request.title(), request.text, request.buttons, QApplication::activeWindow());
    if (request.defaultButton != QMessageBox::NoButton) box.setDefaultButton(request.defaultButton);
    if (request.escapeButton != QMessageBox::NoButton) box.setEscapeButton(request.escapeButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Messages::advertencia(const QString& text, const QString& caption)
{
    framed(MessageKind::Advertencia, text, caption, QMessageBox::Warning);
}
void Messages::atencao(const QString& text, const QString& caption) { framed(MessageKind::Atencao, text, caption, QMessageBox::Warning); }
void Messages::erro(const QString& text, const QString& caption) { framed(MessageKind::Erro, text, caption, QMessageBox::Critical); }
void Messages::aviso(const QString& text, const QString& caption) { framed(MessageKind::Aviso, text, caption, QMessageBox::Information); }
void Messages::informacao(const QString& text, const QString& caption)
{
    framed(MessageKind::Informacao, text, caption, QMessageBox::Information);
}

bool Messages::confirmacao(const QString& text, const QString& caption)
{
    return framed(MessageKind::Confirmacao, text, caption, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

QMessageBox::StandardButton Messages::padrao(const QString& text, QMessageBox::Icon icon,
                                             QMessageBox::StandardButtons buttons, const QString& caption)
{
    return show({MessageKind::Padrao, text, icon, buttons, QMessageBox::NoButton, caption});
}

void Messages::setScript(Script s) { script() = std::move(s); }

} // namespace tulva::platform
