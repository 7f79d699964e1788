#pragma once

// FEBRABAN collection (utility and tax bill) barcodes built from the published layout, for the
// payables' tests: the check digits worked from the rule itself, not from the code under test.

#include <QString>
#include <QtGlobal>

namespace tulva::test {

// The layout's check digits, worked here from the published rule: modulo 10 with weights 2, 1
// from the right (a product's digits added), 10 minus the remainder, 0 for 10; modulo 11 with
// weights 2 to 9 from the right, 11 minus the remainder, 0 for the remainders 0 and 1.
inline int dac(const QString& digitos, int modulo)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int d = digitos[i].digitValue();
        if (modulo == 10) {
            const int p = d * peso;
            soma += p / 10 + p % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += d * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    const int r = soma % modulo;
    if (modulo == 10) return r == 0 ? 0 : 10 - r;
    return r < 2 ? 0 : 11 - r;
}

// A bill barcode: "8", segment, value identifier, the general digit, 11 digits of value, the
// company's identification (4 digits, or the CNPJ's first 8 for segment 6) and the free field.
inline QString codigoArrecadacao(char segmento, char identificador, qint64 centavos, const QString& livre)
{
    const QString empresa = segmento == '6' ? QStringLiteral("12345678") : QStringLiteral("0270");
    const QString sem = QStringLiteral("8") + QChar::fromLatin1(segmento) + QChar::fromLatin1(identificador)
                        + QStringLiteral("%1").arg(centavos, 11, 10, QChar(u'0')) + empresa + livre;
    Q_ASSERT(sem.size() == 43);
    const int modulo = identificador == '6' || identificador == '7' ? 10 : 11;
    return sem.left(3) + QString::number(dac(sem, modulo)) + sem.mid(3);
}

} // namespace tulva::test
