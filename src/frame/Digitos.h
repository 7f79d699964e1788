#pragma once

#include <QString>

namespace tulva::frame {

// General check digit (1 to 9) of a 44-position boleto barcode: the text is trimmed, cut to 44
// characters and filled with "0" on the right; every character counts as its digit (0 when it
// is no digit); positions 1-4 and 6-44 are weighted 2, 3 ... 9, 2 ... from position 44 leftwards;
// a remainder modulo 11 of 0, 1 or 10 gives 1, any other remainder r gives 11 - r.
int DigitoCodigoBarras(const QString& codigoBarras);
inline int CalculaDigitoCodigoBarras(const QString& codigoBarras) { return DigitoCodigoBarras(codigoBarras); }

// The sums behind these digits are platform/Modulus.h, shared with the boleto core.

// Checks of typed bill codes. Characters are read as digits: one that is not a digit, or a text
// too short for the positions checked, is refused with platform::Error.
// True when position 5 of a boleto barcode (up to 44 positions; missing ones at the end count as
// 0) holds its general check digit.
bool ValidaCodigoBarras(const QString& codigoBarras);
// True when the check digits at positions 10, 21 and 32 of a 47-position digitable line are the
// modulo-10 digits of the fields at 1-9, 11-20 and 22-31 (positions 33-47 are not checked).
bool DigitoLinhaDigitavel(const QString& linha);
// The modulo-10 or modulo-11 check digit of the digits of a text (other characters skipped),
// weighted from the right: 2, 1, 2, 1 ... with each product's digits added, or 2 to 9 repeating.
// A sum below 1 gives 0; otherwise r = sum mod the modulus, 0 for r = 0, 10 - r (modulo 10),
// 0 for r = 1 and 11 - r otherwise (modulo 11). Another modulus is refused.
int DigitoModulo(const QString& texto, int modulo);
// The check digit of an agency or account number of at most 7 digits: padded with leading zeros
// to 7, weighted 2, 7, 6, 5, 4, 3, 2 from the left; "0" for a remainder of 0 or 1, else 11 - r.
QString DigitoContaCorrente(const QString& conta);
// Bradesco's agency and account digit: the same sum, but a remainder of 1 gives "P", as the bank
// publishes its rule (modulo 11, weights 2 to 7 from the right; remainder 0 gives "0").
QString DigitoContaBradesco(const QString& conta);

// The two check digits of a CPF (its first 9 digits) and of a CNPJ (its first 12 digits), as
// text; empty when the text does not hold that many digits.
QString DigitosCPF(const QString& cpf);
QString DigitosCNPJ(const QString& cnpj);
// True when the text holds exactly 11 (CPF) or 14 (CNPJ) digits, ignoring punctuation, whose
// check digits are right. A number of one repeated digit is refused, as the tax office does.
bool CPFValido(const QString& cpf);
bool CNPJValido(const QString& cnpj);

// An amount of money in Portuguese words: "mil duzentos e trinta e quatro reais e cinco
// centavos". Rounded to cents; negative amounts begin with "menos"; amounts of a quadrillion
// reais or more are refused with platform::Error.
QString ValorPorExtenso(double valor);
// A whole number in the same words, without currency words ("dois mil e vinte e quatro"): the
// day and the year of a date written out. Refused (platform::Error) below 0 or from a quadrillion;
// 0 is "zero".
QString NumeroPorExtenso(qint64 numero);

} // namespace tulva::frame
