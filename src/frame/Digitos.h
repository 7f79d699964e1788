#pragma once

#include <QString>

namespace tulva::frame {

// General check digit (1 to 9) of a 44-position boleto barcode: the text is trimmed, cut to 44
// characters and filled with "0" on the right; every character counts as its digit (0 when it
// is no digit); positions 1-4 and 6-44 are weighted 2, 3 ... 9, 2 ... from position 44 leftwards;
// a remainder modulo 11 of 0, 1 or 10 gives 1, any other remainder r gives 11 - r.
int DigitoCodigoBarras(const QString& codigoBarras);
inline int CalculaDigitoCodigoBarras(const QString& codigoBarras) { return DigitoCodigoBarras(codigoBarras); }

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

} // namespace tulva::frame
