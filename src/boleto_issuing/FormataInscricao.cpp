// The guarantor's registration number as the boleto prints it.
#include "boleto_issuing/FormataInscricao.h"

namespace tulva::boleto_issuing {

QString FormataInscricao14(const QString& texto)
{
    QString digitos;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') digitos += c;
    if (digitos.isEmpty()) return QStringLiteral("000000000000000");
    // Read as a number: the leading zeros go, then the mask writes at least 14 digits. Kept as
    // text, so that no digit of a long number is lost to rounding.
    qsizetype zeros = 0;
    while (zeros < digitos.size() - 1 && digitos[zeros] == u'0') ++zeros;
    return digitos.mid(zeros).rightJustified(14, u'0');
}

} // namespace tulva::boleto_issuing
