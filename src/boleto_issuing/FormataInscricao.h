#pragma once

#include <QString>

namespace tulva::boleto_issuing {

// The guarantor's CPF or CNPJ as the boleto prints it: the digits of the text with leading zeros
// up to 14 (an 11-digit CPF gets three; a longer number keeps its digits, leading zeros beyond
// the 14 dropped); "000000000000000" (15 zeros) when the text has no digit. The payer's number
// is padded to 15 instead (frame::Formata15Digitos).
QString FormataInscricao14(const QString& texto);

} // namespace tulva::boleto_issuing
