#pragma once

#include <QByteArray>
#include <QString>

namespace tulva::platform {

// The system's 8-bit "ANSI" code page, Windows-1252: the connection text of the host and the
// bank files are written in it.
QString fromAnsi(QByteArrayView bytes);
// Characters the code page lacks become '?', one byte each, so a fixed-width record keeps its width.
QByteArray toAnsi(QStringView text);

} // namespace tulva::platform
