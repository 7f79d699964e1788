// The check-digit routines of the boleto (modulo 10, modulo 11 and the banks' variants).
#include "boleto/Modulos.h"

#include "platform/Error.h"
#include "platform/Modulus.h"

namespace tulva::boleto {

namespace {

[[noreturn]] void naoNumerico(QStringView digitos)
{
    throw platform::Error(
        QStringLiteral("\"%1\" não é um número: o dígito verificador só se calcula sobre algarismos")
            .arg(digitos.toString()));
}

// The digit at index i as a number. A character outside "0" to "9" raises the error, which quotes
// the whole text and not just that character.
inline int valor(QStringView digitos, qsizetype i)
{
    const char16_t c = digitos[i].unicode();
    if (c < u'0' || c > u'9') naoNumerico(digitos);
    return c - u'0';
}

// The platform sum comes back empty when it refuses a character, and that becomes this component's
// error here. Callers therefore get a usable sum or no return at all.
int soma10(QStringView digitos)
{
    const auto soma = platform::modulo10Sum(digitos, platform::NonDigit::Refuse);
    if (!soma) naoNumerico(digitos);
    return *soma;
}

int soma11(QStringView digitos, int base)
{
    const auto soma = platform::modulo11Sum(digitos, base, platform::NonDigit::Refuse);
    if (!soma) naoNumerico(digitos);
    return *soma;
}

const QDate kDataBaseFator(1997, 10, 7);

} // namespace

int Modulo10Boleto(QStringView digitos) { return platform::modulo10Digit(soma10(digitos)); }

int Modulo11Boleto(QStringView digitos, int base, bool resto)
{
    const int soma = soma11(digitos, base);
    return resto ? soma % 11 : platform::modulo11Digit(soma);
}

// Differs from Modulo11Boleto only at remainders 0 and 1: there both give 0, here 0 gives 1 and 1
// gives 0. A sum of 37 leaves 4 and gives 7 in both.
int Modulo11Safra(QStringView digitos, int base, bool resto)
{
    const int r = soma11(digitos, base) % 11;
    if (resto) return r;
    if (r == 0) return 1;
    if (r == 1) return 0;
    return 11 - r;
}

int Modulo10Pesos1973(QStringView digitos)
{
    // The weights of the bank's 21-digit key are 0 1 9 7 3 1 9 7 3 ... 1 9 7 3.
    static const int ciclo[] = {1, 9, 7, 3};
    int soma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        const int d = valor(digitos, i);
        // The first digit has weight 0 but still goes through valor, so a letter there is refused
        // too. Index 1 starts the cycle at 1, index 4 takes 3 and index 5 starts again at 1.
        soma += i == 0 ? 0 : d * ciclo[(i - 1) % 4];
    }
    return soma % 10;
}

QString DigitosChaveAsbace(QStringView chave)
{
    const int soma = soma10(chave);
    int d1 = soma % 10 == 0 ? 0 : 10 - soma % 10;
    QString k = chave.toString();
    for (;;) {
        const int r = Modulo11Boleto(QString(k + Digito(d1)), 7, true);
        // Remainder 1 would need 10 as the second digit, so the first digit is raised and the sum
        // taken again. The first digit stands rightmost with weight 2: one more turns the
        // remainder into 3, and going from 9 back to 0 turns it into 5, so a second pass always
        // ends the loop.
        if (r == 1) {
            d1 = (d1 + 1) % 10;
            continue;
        }
        return Digito(d1) + Digito(r == 0 ? 0 : 11 - r);
    }
}

QString DigitoRegraP(QStringView digitos)
{
    const int r = Modulo11Boleto(digitos, 7, true);
    if (r == 0) return QStringLiteral("0");
    // 11 minus 1 would be 10, two characters in a one-character place, hence the letter.
    // Remainders 2 to 10 give "9" down to "1".
    if (r == 1) return QStringLiteral("P");
    return Digito(11 - r);
}

QString FatorVencimentoBoleto(const QDate& vencimento)
{
    if (!vencimento.isValid())
        throw platform::Error(QStringLiteral("O título não tem data de vencimento: o código de barras não pode ser gerado"));
    const qint64 dias = kDataBaseFator.daysTo(vencimento);
    if (dias < 0)
        throw platform::Error(
            QStringLiteral("O vencimento %1 é anterior a 07/10/1997 e não tem fator de vencimento")
                .arg(vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
    // Day 9999 keeps 9999 and day 10000 gives 1000. Day 18999 gives 1000 + 8999 = 9999, and day
    // 19000 is back at 1000, so the factor never outgrows four digits.
    const qint64 fator = dias <= 9999 ? dias : 1000 + (dias - 10000) % 9000;
    // Padded with zeros on the left: the base date itself gives "0000", and a due date 45 days
    // later "0045".
    return QStringLiteral("%1").arg(fator, 4, 10, QChar(u'0'));
}

} // namespace tulva::boleto
