#pragma once

#include <QChar>
#include <QString>

namespace tulva::platform {

// Accented and special letters by their plain letter of the same case, quotes, apostrophes and a
// few signs by a blank, one character for one: the result always has the length of the text
// (the bank-file writers rely on it), and an empty text gives an empty text.
QString RemoveAcentos(const QString& texto);
// The character RemoveAcentos puts in the place of c (c itself when it keeps it).
QChar SemAcento(QChar c);

} // namespace tulva::platform
