// Check digits, the barcode's general digit and amounts in words.
#include "frame/Digitos.h"

#include "frame/Texto.h"
#include "platform/Error.h"

#include <cmath>

namespace tulva::frame {

namespace {

// Modulo-11 digit of the CPF and CNPJ: weights from the right starting at 2 up to limite.
int digitoModulo11(const QString& numeros, int limite)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numeros.size() - 1; i >= 0; --i) {
        soma += (numeros[i].unicode() - u'0') * peso;
        peso = peso == limite ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

QString digitos(const QString& texto, int base, int limite)
{
    const QString numeros = SoNumeros(texto);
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
    static const Escala escalas[] = {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"},
                                     {"trilhão", "trilhões"}};
    QList<int> grupos; // lowest first
    for (qint64 resto = n; resto > 0; resto /= 1000) grupos.append(int(resto % 1000));
    QStringList partes;
    int ultimoNaoNulo = -1;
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
    const QString codigo = TiraBrancos(codigoBarras).left(44).leftJustified(44, u'0');
    int soma = 0;
    int peso = 2;
    for (int posicao = 44; posicao >= 1; --posicao) {
        if (posicao == 5) continue;
        const QChar c = codigo[posicao - 1];
        const int digito = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
        soma += digito * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return (resto == 0 || resto == 1 || resto == 10) ? 1 : 11 - resto;
}

namespace {

int digitoDe(const QString& texto, qsizetype i)
{
    const QChar c = texto[i];
    if (c < u'0' || c > u'9')
        throw platform::Error(QStringLiteral("\"%1\" não é um número válido").arg(texto));
    return c.unicode() - u'0';
}

int modulo10Campo(const QString& linha, qsizetype de, qsizetype ate) // positions from 1, inclusive
{
    int soma = 0;
    int peso = 2;
    for (qsizetype p = ate; p >= de; --p) {
        const int produto = digitoDe(linha, p - 1) * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

} // namespace

bool ValidaCodigoBarras(const QString& codigoBarras)
{
    if (codigoBarras.size() < 5)
        throw platform::Error(QStringLiteral("Código de barras incompleto: \"%1\"").arg(codigoBarras));
    for (qsizetype i = 0; i < codigoBarras.size(); ++i) digitoDe(codigoBarras, i);
    return digitoDe(codigoBarras, 4) == DigitoCodigoBarras(codigoBarras);
}

bool DigitoLinhaDigitavel(const QString& linha)
{
    if (linha.size() < 32)
        throw platform::Error(QStringLiteral("Linha digitável incompleta: \"%1\"").arg(linha));
    return digitoDe(linha, 9) == modulo10Campo(linha, 1, 9) && digitoDe(linha, 20) == modulo10Campo(linha, 11, 20)
           && digitoDe(linha, 31) == modulo10Campo(linha, 22, 31);
}

int DigitoModulo(const QString& texto, int modulo)
{
    if (modulo != 10 && modulo != 11) throw platform::Error(QStringLiteral("Módulo %1 inválido").arg(modulo));
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        const QChar c = texto[i];
        if (c < u'0' || c > u'9') continue;
        const int produto = (c.unicode() - u'0') * peso;
        if (modulo == 10) {
            soma += produto / 10 + produto % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += produto;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    if (soma < 1) return 0;
    const int resto = soma % modulo;
    if (resto == 0) return 0;
    if (modulo == 10) return 10 - resto;
    return resto == 1 ? 0 : 11 - resto;
}

QString DigitoContaCorrente(const QString& conta)
{
    const QString numero = TiraBrancos(conta);
    if (numero.size() > 7) throw platform::Error(QStringLiteral("Conta com mais de 7 dígitos: \"%1\"").arg(conta));
    const QString sete = numero.rightJustified(7, u'0');
    static const int pesos[] = {2, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 7; ++i) soma += digitoDe(sete, i) * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? QStringLiteral("0") : QString::number(11 - resto);
}

QString DigitosCPF(const QString& cpf) { return digitos(cpf, 9, 11); }
QString DigitosCNPJ(const QString& cnpj) { return digitos(cnpj, 12, 9); }
bool CPFValido(const QString& cpf) { return valido(cpf, 11, 11); }
bool CNPJValido(const QString& cnpj) { return valido(cnpj, 14, 9); }

QString ValorPorExtenso(double valor)
{
    if (!std::isfinite(valor)) throw platform::Error(QStringLiteral("Valor inválido para extenso"));
    const double centavosTotal = std::round(std::fabs(valor) * 100.0);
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
