#pragma once

#include <QString>

namespace tulva::payments {

// The control number of a Unibanco payment record (positions 263-280): (favorecido + valor) ×
// tipoOperacao, the favoured party's 18 digits, the title's value in cents (13 digits) and the
// operation (the clearing code's first digit), written with at least 18 digits; a result of more
// keeps the 18 before its last digit. Exact integer arithmetic: every operand is digits only (the
// writer's checks refuse any other), and the largest product, under 9.1 × 10^18, fits 64 bits.
QString NumeroControleUnibanco(const QString& favorecido, const QString& valor, const QString& tipoOperacao);

} // namespace tulva::payments
