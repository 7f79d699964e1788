#pragma once

#include <QColor>
#include <QString>

class QTextEdit;

namespace tulva::frame {

// Adds a text (one or more lines; an empty text an empty line) to a progress box of the calling
// screen: bold in its colour unless the colour is black, regular in black, and gives the box the
// focus when it can take it. A null box takes nothing. The boleto web service's log and the
// emission-server client's progress log write through it.
void RegistraLog(QTextEdit* log, const QString& texto, const QColor& cor);

} // namespace tulva::frame
