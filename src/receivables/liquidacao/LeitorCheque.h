#pragma once

// The cheque's magnetic line, as the cheque reader (frame/LeitorSerial.h, packets between STX "<"
// and ":" ETX) sends it or a reader types it into the barcode field.

#include <QString>

namespace tulva::receivables::liquidacao {

// A cheque's line read: bank, agency, cheque number, the last six digits of the account, and
// the whole cleaned line (the cheque's CODIGO_BARRA).
struct LeituraCheque {
    QString banco, agencia, cheque, conta, codigoBarra;
};

// The line cleaned of "!", ":", "<", ">", "?", "Ç" and "ç", then read by its 1-based positions:
// bank 1-3, agency 4-7, cheque 12-17, account 24-29. Only the length of 30 is ever checked, by
// the barcode field: the line's CMC-7 check digits are not verified.
LeituraCheque LeLinhaCheque(const QString& linha);

} // namespace tulva::receivables::liquidacao
