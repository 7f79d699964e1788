// Check digits, the barcode's general digit and amounts in words.
#include "frame/Digitos.h"

#include "frame/Texto.h"
#include "platform/Error.h"
#include "platform/Modulus.h"

#include <cmath>

namespace tulva::frame {

namespace {

// Modulo-11 digit of the CPF and CNPJ: weights from the right starting at 2 up to limite.
int digitoModulo11(const QString& numeros, int limite)
{
    // The sum is dereferenced untested because AsZero refuses no character; with Refuse, as in
    // digitoConta, it would have to be checked first.
    return platform::modulo11Digit(*platform::modulo11Sum(numeros, limite, platform::NonDigit::AsZero));
}

// The second digit is computed over the body with the first one appended. For 111444777 with limit
// 11 the sum is 162, remainder 8, digit 3; with the 3 added it is 204, remainder 6, digit 5,
// giving "35".
QString digitos(const QString& texto, int base, int limite)
{
    const QString numeros = SoNumeros(texto);
    // Too few digits give an empty text. Extra ones are cut off, which lets valido pass the
    // complete number, check digits included.
    if (numeros.size() < base) return {};
    QString corpo = numeros.left(base);
    const int primeiro = digitoModulo11(corpo, limite);
    corpo.append(QChar(u'0' + primeiro));
    const int segundo = digitoModulo11(corpo, limite);
    return QString(QChar(u'0' + primeiro)) + QChar(u'0' + segundo);
}

bool valido(const QString& texto, int tamanho, int limite)
{
    const QString numeros = SoNumeros(texto);
    if (numeros.size() != tamanho) return false;
    // Equal digits can satisfy the arithmetic: eleven ones give 54, remainder 10, digit 1, then
    // 65, remainder 10, digit 1. They are refused separately, and the size test above guarantees a
    // first character.
    if (numeros.count(numeros[0]) == tamanho) return false;
    return numeros.right(2) == digitos(numeros, tamanho - 2, limite);
}

const char* const kUnidades[] = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
                                 "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis",
                                 "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta",
                                "oitenta", "noventa"};
const char* const kCentenas[] = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
                                 "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999 in words.
QString ate999(int n)
{
    // The hundreds table holds "cento", right for 101 and up but not for 100 alone. Zero would
    // give an empty text, so callers leave it out.
    if (n == 100) return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100) partes.append(QString::fromUtf8(kCentenas[n / 100]));
    const int resto = n % 100;
    if (resto >= 20) {
        partes.append(QString::fromUtf8(kDezenas[resto / 10]));
        if (resto % 10) partes.append(QString::fromUtf8(kUnidades[resto % 10]));
    } else if (resto > 0) {
        partes.append(QString::fromUtf8(kUnidades[resto]));
    }
    return partes.join(QStringLiteral(" e "));
}

// A whole number in words, with the scale words of the Brazilian usage.
QString inteiroPorExtenso(qint64 n)
{
    struct Escala { const char* singular; const char* plural; };
    // Five scales cover numbers below 10^15; both public callers refuse larger ones, which keeps
    // the index inside the table.
    static const Escala escalas[] = {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"},
                                     {"trilhão", "trilhões"}};
    QList<int> grupos; // lowest first
    // 1002005 splits into 5, 2, 1. Zero yields no group and so an empty text, which is why the
    // callers word it themselves.
    for (qint64 resto = n; resto > 0; resto /= 1000) grupos.append(int(resto % 1000));
    QStringList partes;
    int ultimoNaoNulo = -1;
    // Finds the lowest group that is spoken, not simply group 0: 1200000 has groups 0, 200, 1, so
    // "duzentos mil" is the last one and takes the "e", giving "um milhão e duzentos mil".
    for (int i = 0; i < grupos.size(); ++i)
        if (grupos[i]) { ultimoNaoNulo = i; break; }
    for (int i = int(grupos.size()) - 1; i >= 0; --i) {
        const int g = grupos[i];
        if (!g) continue;
        QString texto;
        if (i == 1 && g == 1) texto = QStringLiteral("mil");
        else if (i == 0) texto = ate999(g);
        else texto = ate999(g) + u' ' + QString::fromUtf8(g == 1 ? escalas[i].singular : escalas[i].plural);
        // The last group joins with "e" when it is below a hundred or a round hundred
        // ("mil e cem", "dois mil e cinco"), otherwise with a blank ("mil duzentos e dez").
        if (!partes.isEmpty() && i == ultimoNaoNulo && (g < 100 || g % 100 == 0))
            partes.append(QStringLiteral("e"));
        partes.append(texto);
    }
    return partes.join(u' ');
}

} // namespace

int DigitoCodigoBarras(const QString& codigoBarras)
{
    // Cut or filled with zeros on the right to 44 characters, so that index 4 is the digit's place
    // and 43 positions are weighted.
    const QString codigo = TiraBrancos(codigoBarras).left(44).leftJustified(44, u'0');
    // Position 5 is the digit itself and takes no weight.
    return platform::modulo11DigitNeverZero(
        *platform::modulo11Sum(QString(codigo.left(4) + codigo.mid(5)), 9, platform::NonDigit::AsZero));
}

namespace {

int digitoDe(const QString& texto, qsizetype i)
{
    const QChar c = texto[i];
    // Compared with the ASCII range because QChar::isDigit also accepts digits of other scripts,
    // for which the subtraction below would not give 0 to 9.
    if (c < u'0' || c > u'9')
        throw platform::Error(QStringLiteral("\"%1\" não é um número válido").arg(texto));
    return c.unicode() - u'0';
}

int modulo10Campo(const QString& linha, qsizetype de, qsizetype ate) // positions from 1, inclusive
{
    // Turns positions counted from 1 into an offset and a length: 11 to 20 becomes offset 10,
    // length 10.
    const QStringView campo = QStringView(linha).mid(de - 1, ate - de + 1);
    const auto soma = platform::modulo10Sum(campo, platform::NonDigit::Refuse);
    if (!soma) throw platform::Error(QStringLiteral("\"%1\" não é um número válido").arg(linha));
    return platform::modulo10Digit(*soma);
}

QString digitoConta(const QString& conta, const QString& restoUm)
{
    const QString numero = TiraBrancos(conta);
    if (numero.size() > 7) throw platform::Error(QStringLiteral("Conta com mais de 7 dígitos: \"%1\"").arg(conta));
    // Weights 2, 7, 6, 5, 4, 3, 2 from the left over seven positions are 2 to 7 from the right.
    const auto soma = platform::modulo11Sum(numero, 7, platform::NonDigit::Refuse);
    if (!soma) throw platform::Error(QStringLiteral("\"%1\" não é um número válido").arg(numero));
    // For 1234567 the sum is 14 + 18 + 20 + 20 + 18 + 14 + 2 = 106, remainder 7, digit 4.
    const int resto = *soma % 11;
    if (resto == 0) return QStringLiteral("0");
    // Remainder 1 would give 10, which is not a single digit, so the caller supplies the
    // substitute: "0" or "P".
    if (resto == 1) return restoUm;
    return QString::number(11 - resto);
}

} // namespace

bool ValidaCodigoBarras(const QString& codigoBarras)
{
    if (codigoBarras.size() < 5)
        throw platform::Error(QStringLiteral("Código de barras incompleto: \"%1\"").arg(codigoBarras));
    // Checked character by character because DigitoCodigoBarras counts a non-digit as zero and
    // would not complain.
    for (qsizetype i = 0; i < codigoBarras.size(); ++i) digitoDe(codigoBarras, i);
    return digitoDe(codigoBarras, 4) == DigitoCodigoBarras(codigoBarras);
}

bool DigitoLinhaDigitavel(const QString& linha)
{
    if (linha.size() < 32)
        throw platform::Error(QStringLiteral("Linha digitável incompleta: \"%1\"").arg(linha));
    // digitoDe counts from 0 and modulo10Campo from 1, so index 9 is the position right after 1 to
    // 9. Evaluation stops at the first mismatch, so a non-digit in a later field throws only when
    // the earlier fields agree.
    return digitoDe(linha, 9) == modulo10Campo(linha, 1, 9) && digitoDe(linha, 20) == modulo10Campo(linha, 11, 20)
           && digitoDe(linha, 31) == modulo10Campo(linha, 22, 31);
}

int DigitoModulo(const QString& texto, int modulo)
{
    // Without this test any other modulus would be treated as 11 below.
    if (modulo != 10 && modulo != 11) throw platform::Error(QStringLiteral("Módulo %1 inválido").arg(modulo));
    // Skip passes over separators, so a formatted text can be given as it is.
    const int soma = modulo == 10 ? *platform::modulo10Sum(texto, platform::NonDigit::Skip)
                                  : *platform::modulo11Sum(texto, 9, platform::NonDigit::Skip);
    return modulo == 10 ? platform::modulo10Digit(soma) : platform::modulo11Digit(soma);
}

QString DigitoContaCorrente(const QString& conta) { return digitoConta(conta, QStringLiteral("0")); }
QString DigitoContaBradesco(const QString& conta) { return digitoConta(conta, QStringLiteral("P")); }

QString DigitosCPF(const QString& cpf) { return digitos(cpf, 9, 11); }
QString DigitosCNPJ(const QString& cnpj) { return digitos(cnpj, 12, 9); }
// The length includes the two check digits, so valido computes over 11 - 2 = 9, the same base and
// weight limit that DigitosCPF uses.
bool CPFValido(const QString& cpf) { return valido(cpf, 11, 11); }
bool CNPJValido(const QString& cnpj) { return valido(cnpj, 14, 9); }

QString ValorPorExtenso(double valor)
{
    if (!std::isfinite(valor)) throw platform::Error(QStringLiteral("Valor inválido para extenso"));
    // Rounded to whole cents before the split: 0.29 * 100 falls just under 29 in a double, and
    // truncating would say 28.
    const double centavosTotal = std::round(std::fabs(valor) * 100.0);
    // 1e17 cents are 10^15 reais, the first amount beyond the scale words; the test also precedes
    // the conversion to qint64.
    if (centavosTotal >= 1e17) throw platform::Error(QStringLiteral("Valor grande demais para extenso"));
    const qint64 total = qint64(centavosTotal);
    const qint64 reais = total / 100;
    const int centavos = int(total % 100);
    QStringList partes;
    if (reais > 0) {
        QString texto = inteiroPorExtenso(reais);
        // "um milhão de reais", "dois bilhões de reais": a round scale word takes "de".
        const bool redondo = reais >= 1000000 && reais % 1000000 == 0;
        texto += redondo ? QStringLiteral(" de reais") : (reais == 1 ? QStringLiteral(" real") : QStringLiteral(" reais"));
        partes.append(texto);
    }
    if (centavos > 0)
        partes.append(ate999(centavos) + (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos")));
    // Returned before the sign is looked at, so -0.001, which rounds to no cents, is "zero reais"
    // without "menos".
    if (partes.isEmpty()) return QStringLiteral("zero reais");
    QString texto = partes.join(QStringLiteral(" e "));
    if (valor < 0) texto.prepend(QStringLiteral("menos "));
    return texto;
}

QString NumeroPorExtenso(qint64 numero)
{
    if (numero < 0 || numero >= 1000000000000000LL) throw platform::Error(QStringLiteral("Número inválido para extenso"));
    return numero == 0 ? QStringLiteral("zero") : inteiroPorExtenso(numero);
}

} // namespace tulva::frame
