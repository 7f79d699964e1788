#pragma once

// Texts shown as texts when a check fails, for every test program.

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
inline void PrintTo(const QStringList& textos, std::ostream* os)
{
    for (const QString& t : textos) *os << "\n  \"" << t.toStdString() << '"';
}
