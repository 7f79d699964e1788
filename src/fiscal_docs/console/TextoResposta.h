#pragma once

// Small text steps the readers of the emission server's replies share: the console's, the
// emission modes' and the point-of-sale receipt's.

#include <QString>

namespace tulva::fiscal_docs::console {

// "|" and ";" made blanks, trimmed.
inline QString LimpaResposta(QString texto)
{
    texto.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return texto.trimmed();
}

// Deletes from the start through the marker and `alem` characters more; a text without the
// marker stays whole.
inline void ApagaAte(QString& texto, const QString& marcador, int alem = 0)
{
    const qsizetype p = texto.indexOf(marcador);
    if (p < 0) return;
    texto.remove(0, p + marcador.size() + alem);
}

// The text before the marker; empty when the marker is missing.
inline QString AntesDe(const QString& texto, const QString& marcador)
{
    const qsizetype p = texto.indexOf(marcador);
    return p < 0 ? QString() : texto.left(p);
}

} // namespace tulva::fiscal_docs::console
