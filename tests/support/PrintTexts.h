#pragma once

// Texts shown as texts when a check fails, for every test program.

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
// A carriage return is shown as \r, so that lines of a bank file read as they are written.
inline void PrintTo(const QStringList& textos, std::ostream* os)
{
    for (const QString& t : textos) *os << "\n  \"" << QString(t).replace(u'\r', QStringLiteral("\\r")).toStdString() << '"';
}
