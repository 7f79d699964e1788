#pragma once

#include "boleto/Money.h"

#include <QDate>
#include <QString>

namespace tulva::boleto {

// Reading a bill code a user typed, pasted or scanned: the 44-position boleto barcode, its
// 47-position digitable line, and the FEBRABAN collection barcode of utility and tax bills with
// its four 12-digit blocks. The length is checked before any digit is read, so a short code is
// never read with its missing positions as 0; a character that is not a digit is a wrong digit.

enum class RecusaCodigo {
    Nenhuma,     // accepted
    Quantidade,  // not the layout's number of characters
    Digito,      // a check digit does not agree, or a character is not a digit
};

// The general digit (position 5) of a boleto barcode over its other 43 digits: modulo 11 with
// weights 2 to 9 from the right, 11 minus the remainder, and 1 for the remainders 0, 1 and 10.
int DigitoGeralBoleto(QStringView semDigito);

// A boleto barcode: exactly 44 digits whose position 5 is the general digit.
RecusaCodigo ConfereCodigoBarras(QStringView codigo);

// A digitable line of exactly 47 digits: the modulo-10 digits at 10, 21 and 32 of the fields
// 1-9, 11-20 and 22-31, and the barcode it stands for passing ConfereCodigoBarras (a slip in
// the factor or value, which no field digit covers, is caught by the general digit).
RecusaCodigo ConfereLinhaDigitavel(QStringView linha);

// The barcode a 47-position line stands for: bank and currency (1-4), the general digit (33),
// factor and value (34-47), the free field (5-9, 11-20, 22-31). Checks nothing.
QString LinhaDigitavelParaCodBarra(QStringView linha);

// A FEBRABAN collection barcode decoded.
struct TCodBarFEBRABAN {
    RecusaCodigo Recusa = RecusaCodigo::Nenhuma;  // anything else: the fields below are empty
    QString codigoBarra;
    // Barcode positions 1-11, 12-22, 23-33 and 34-44, each followed by its check digit.
    QString linhaDigitavelBloco1, linhaDigitavelBloco2, linhaDigitavelBloco3, linhaDigitavelBloco4;
    QDate DataVencimento;  // null when the bill carries none
    Money Valor;           // positions 5-15, in cents

    QString LinhaDigitavel() const
    {
        return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3 + linhaDigitavelBloco4;
    }
};

// The modulus of a collection code by its value identifier (position 3): 10 for "6" and "7",
// 11 for anything else.
int ModuloFEBRABAN(QStringView codigo);

// The check digit of one block's 11 digits, or of the barcode's 43 digits without position 4:
// modulo 10 (weights 2, 1 ...) or modulo 11 (weights 2 to 9, 11 minus the remainder, 0 for the remainders 0 and 1).
int DigitoFEBRABAN(QStringView digitos, int modulo);

// Decodes a collection barcode: exactly 44 digits, the general digit at position 4 by the value
// identifier's modulus; the amount; the due date, the first 8 digits (yyyyMMdd) of the free field
// (from position 24 for segment "6", else from 20), kept only when it is a date and not before
// `emissao` (the payable's issue date; null: no limit).
TCodBarFEBRABAN DecompoeCodBarFEBRABAN(QStringView codigo, const QDate& emissao);

// True when a barcode of exactly 44 characters carries a due date DecompoeCodBarFEBRABAN keeps.
bool CodBarPossuiVencimento(QStringView codigo, const QDate& emissao);

// One typed block of the line: Quantidade unless it has 12 characters, Digito unless they are
// digits and the 12th is the check digit of the first 11 by the modulus of block 1.
RecusaCodigo ConfereBlocoFEBRABAN(QStringView bloco, int modulo);

} // namespace tulva::boleto
