// The text routines of the payment-file writers.
#include "payments/payment_files/TextosPagamento.h"

namespace tulva::payments {

QString Formata8Digitos(const QString& texto)
{
    QString digitos = SoNumeros(texto);
    // Stops one digit short of the end, so "000" keeps a "0" and is padded to "00000000". For an
    // empty text the bound is -1 (signed) and nothing is read.
    qsizetype zeros = 0;
    while (zeros < digitos.size() - 1 && digitos[zeros] == u'0') ++zeros;
    digitos.remove(0, zeros);
    return digitos.isEmpty() ? QStringLiteral("00000000") : RetZero(digitos, 8);
}

QString SoLetrasNumeros(const QString& texto)
{
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) s.append(c);
    return s;
}

qint64 Centavos(platform::Currency valor)
{
    const std::int64_t u = valor.units();   // ten-thousandths
    // Both results truncate toward zero and the remainder keeps the sign: -12350 units give -123
    // and -50, hence -124.
    const std::int64_t centavos = u / 100, resto = u % 100;
    if (resto >= 50) return centavos + 1;
    if (resto <= -50) return centavos - 1;
    return centavos;
}

QString TextoCentavos(platform::Currency valor) { return QString::number(Centavos(valor)); }

QString NumeroTituloCurto(const QString& numero)
{
    // The cut comes before the deletions, so the result can be shorter than 10: "12345-67/890"
    // gives "12345678".
    QString n = numero.left(10);
    if (const qsizetype h = n.indexOf(u'-'); h >= 0) n.remove(h, 1);
    if (const qsizetype b = n.indexOf(u'/'); b >= 0) n.remove(b, 1);
    return n;
}

} // namespace tulva::payments
