#pragma once

#include "bank_files/Colunas.h"
#include "frame/Texto.h"
#include "platform/Currency.h"

#include <QString>

namespace tulva::payments {

// The small text routines of the payment-file writers.

// Zeros in front of a text, blanks after it, up to a width; never cut (the kit's).
using bank_files::RetSpace;
using bank_files::RetZero;
// The characters "0" to "9" of the text, in order.
using frame::SoNumeros;

// The digits of the text read as a number and written with at least 8 digits (a postal code
// written with a hyphen gives its eight digits); "00000000" when the text holds no digit; a
// number of more digits keeps them all.
QString Formata8Digitos(const QString& texto);
// Only the characters "0" to "9", "A" to "Z" and "a" to "z" of the text, in order: accented
// letters, blanks and signs are dropped.
QString SoLetrasNumeros(const QString& texto);

// The short title number of the payment files: the first 10 characters of NUMERO_TITULO, its
// first "-" and then its first "/" deleted.
QString NumeroTituloCurto(const QString& numero);

// An amount in whole cents, rounded half away from zero ("0.00" of the amount with the decimal
// separator deleted): 1234,5 is 123450. Exact, from the amount's own digits: never through a
// locale's formatting or a binary fraction.
qint64 Centavos(platform::Currency valor);
QString TextoCentavos(platform::Currency valor);

} // namespace tulva::payments
