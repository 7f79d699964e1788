#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QTextEdit;

namespace tulva::frame {

// Adds a text (one or more lines; an empty text an empty line) to a progress box of the calling
// screen: bold in its colour unless the colour is black, regular in black, and gives the box the
// focus when it can take it. A null box takes nothing. The boleto web service's log and the
// emission-server client's progress log write through it.
void RegistraLog(QTextEdit* log, const QString& texto, const QColor& cor);

// The document manager's progress log while its window is shown: the manager sets it when it
// shows and clears it (an empty function) when it hides or goes, and a window it runs unattended
// (the monitoring console) writes its lines there instead of its own box. No global holds the
// manager's window: this is the one hand-over.
using SaidaLogDocumentos = std::function<void(const QString& texto, const QColor& cor)>;
void DefineLogDocumentos(SaidaLogDocumentos saida);
// True when the line went to the manager's log.
bool EnviaLogDocumentos(const QString& texto, const QColor& cor);

} // namespace tulva::frame
