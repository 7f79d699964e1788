// What a writer reads from a row's columns: a filled field, a number, a whole number, a rounded one.
#include "bank_files/Colunas.h"

#include "platform/Numbers.h"

#include <cmath>

namespace tulva::bank_files {

QString RetZero(const QString& texto, int largura)
{
    return QString(qMax<qsizetype>(0, largura - texto.size()), u'0') + texto;
}

QString RetSpace(const QString& texto, int largura)
{
    return texto + QString(qMax<qsizetype>(0, largura - texto.size()), u' ');
}

namespace {

// The column, and for a detail the row and its title, as the record builder names a field.
QString DescricaoColuna(const LinhaRegistro& linha, const QString& coluna)
{
    if (linha.linhaDados <= 0) return coluna;
    QString texto = QStringLiteral("%1, linha %2 da remessa").arg(coluna).arg(linha.linhaDados);
    if (!linha.titulo.isEmpty()) texto += QStringLiteral(" (título %1)").arg(linha.titulo);
    return texto;
}

} // namespace

QString Preenche(const LinhaRegistro& linha, const QString& coluna, Forma forma, int largura, const Trato& trato)
{
    const QString valor = linha.coluna ? linha.coluna(coluna) : QString();
    return PreencheCampo(AplicaTrato(valor, trato), forma, largura, DescricaoColuna(linha, coluna));
}

QString PreencheValor(const LinhaRegistro& linha, const QString& coluna, const QString& valor, Forma forma, int largura)
{
    return PreencheCampo(valor, forma, largura, DescricaoColuna(linha, coluna));
}

double Numero(const LinhaRegistro& linha, const QString& coluna)
{
    const QString texto = (linha.coluna ? linha.coluna(coluna) : QString()).trimmed();
    if (texto.isEmpty()) return 0;
    const auto valor = platform::parseNumber(texto, platform::DecimalComma::Point);
    if (!valor || !std::isfinite(*valor))
        throw ArquivoRecusado(QStringLiteral("O valor \"%1\" do campo %2 não é um número.")
                                  .arg(QString(texto).replace(u',', u'.'), DescricaoColuna(linha, coluna)));
    return *valor;
}

namespace {

// Fifteen digits: every whole double up to it is the number its text says, and a sum of two
// stays far inside long long. Converting a larger double to long long is undefined behaviour.
constexpr double kMaiorInteiro = 999'999'999'999'999.0;

long long InteiroNoLimite(double valor, const LinhaRegistro& linha, const QString& coluna)
{
    if (!(std::fabs(valor) <= kMaiorInteiro))
        throw ArquivoRecusado(QStringLiteral("O valor \"%1\" do campo %2 não cabe em nenhum campo numérico do arquivo.")
                                  .arg(linha.coluna(coluna).trimmed(), DescricaoColuna(linha, coluna)));
    return static_cast<long long>(valor);
}

} // namespace

long long Inteiro(const LinhaRegistro& linha, const QString& coluna)
{
    const double valor = Numero(linha, coluna);
    if (valor != std::trunc(valor))
        throw ArquivoRecusado(QStringLiteral("O valor \"%1\" do campo %2 não é um número inteiro.")
                                  .arg(linha.coluna(coluna).trimmed(), DescricaoColuna(linha, coluna)));
    return InteiroNoLimite(valor, linha, coluna);
}

long long Arredondado(double valor, const LinhaRegistro& linha, const QString& coluna)
{
    return InteiroNoLimite(std::round(valor), linha, coluna);
}

bool ColunaVazia(const LinhaRegistro& linha, const QString& coluna) { return linha.coluna(coluna).isEmpty(); }

} // namespace tulva::bank_files
