#pragma once

#include "platform/Ansi.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tulva::test {

// Reads a comma-separated text by RFC 4180, apart from the writer under test: records end with
// CR LF, a field between double quotes may hold commas, doubled quotes and line breaks.
inline QList<QStringList> LeCsv(const QByteArray& bytes)
{
    const QString texto = platform::fromAnsi(bytes);
    QList<QStringList> registros;
    QStringList registro;
    QString campo;
    bool aspas = false, abriu = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (aspas) {
            if (c == u'"' && i + 1 < texto.size() && texto[i + 1] == u'"') campo += u'"', ++i;
            else if (c == u'"') aspas = false;
            else campo += c;
        } else if (c == u'"' && campo.isEmpty() && !abriu) {
            aspas = abriu = true;
        } else if (c == u',') {
            registro << campo;
            campo.clear();
            abriu = false;
        } else if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') {
            registro << campo;
            registros << registro;
            registro.clear();
            campo.clear();
            abriu = false;
            ++i;
        } else {
            campo += c;
        }
    }
    if (!campo.isEmpty() || !registro.isEmpty()) registros << (registro << campo);
    return registros;
}

} // namespace tulva::test
