#pragma once

#include <QDate>
#include <QString>

namespace tulva::boleto {

// Check-digit routines of the boleto. Every one of them takes a text of decimal digits; any other
// character (a letter in an agency, a blank inside a nosso número) is refused with an error that
// quotes the text, so a wrong digit is never printed.

// Weights 2, 1, 2, 1 ... from the rightmost digit; the digits of each product are summed
// (16 counts 1 + 6); 10 minus the sum modulo 10, and 0 when that is 10.
int Modulo10Boleto(QStringView digitos);

// Weights 2, 3 ... base, then again from 2, from the rightmost digit. With `resto` the result is
// the sum modulo 11 (0 to 10); otherwise 11 minus it, and 0 for the remainders 0 and 1.
int Modulo11Boleto(QStringView digitos, int base = 9, bool resto = false);
inline int Modulo11Pesos2a9(QStringView digitos) { return Modulo11Boleto(digitos, 9, false); }

// The variant of bank 422: remainder 0 gives 1, remainder 1 gives 0, otherwise 11 minus it.
int Modulo11Safra(QStringView digitos, int base = 9, bool resto = false);

// Sum of the digits times the weights 0 1 9 7 3 1 9 7 3 ... taken from the left, modulo 10.
int Modulo10Pesos1973(QStringView digitos);

// The two digits of a 23-digit ASBACE key (bank 021).
QString DigitosChaveAsbace(QStringView chave);

// The bank check digit over the nosso número of banks 094, 237, 329 and 457: modulo 11 with
// weights 2 to 7, "0" for remainder 0, "P" for remainder 1.
QString DigitoRegraP(QStringView digitos);

// The due-date factor of the barcode: days since 7 October 1997, four digits. The count reached
// 9999 on 21 February 2025 and restarts at 1000 on the 22nd (and again after every 9000 days),
// which is FEBRABAN's published rule. A null date, or one before 7 October 1997, has no factor
// and is refused.
QString FatorVencimentoBoleto(const QDate& vencimento);

// "1" -> 1 as a one-character text.
inline QString Digito(int d) { return QString(QChar(u'0' + d)); }

} // namespace tulva::boleto
