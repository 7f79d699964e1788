// The coloured line of a progress box.
#include "frame/RegistraLog.h"

#include <QTextEdit>

namespace tulva::frame {

void RegistraLog(QTextEdit* log, const QString& texto, const QColor& cor)
{
    if (!log) return;
    // Moving the cursor drops a selection the user may have made; the colour and weight set next
    // would otherwise be applied to the selected text.
    log->moveCursor(QTextCursor::End);
    log->setTextColor(cor);
    log->setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    log->append(texto);
    if (log->isVisible() && log->isEnabled() && log->focusPolicy() != Qt::NoFocus) log->setFocus();
}

namespace {
// Holds the one output function of the process, empty until DefineLogDocumentos sets it.
SaidaLogDocumentos& LogDocumentos()
{
    static SaidaLogDocumentos saida;
    return saida;
}
} // namespace

void DefineLogDocumentos(SaidaLogDocumentos saida) { LogDocumentos() = std::move(saida); }

bool EnviaLogDocumentos(const QString& texto, const QColor& cor)
{
    // An empty function can't be called, and false tells the caller to write the line elsewhere.
    if (!LogDocumentos()) return false;
    LogDocumentos()(texto, cor);
    return true;
}

} // namespace tulva::frame
