/*
 * Writes a CNAB 400 file from a dataset: header, the records of each row, trailer. GravaCnab400
 * drives the order and hands each row to the caller's registros as a LinhaRegistro, whose coluna
 * looks values up by name, fixed values first. The numeric helpers read through that same lookup
 * and throw RemessaRecusada, naming the column and any row, when a value does not fit.
 */
#include "collection_files/EscritorCnab400.h"

#include "platform/Dataset.h"

#include <cmath>

namespace tulva::cob {

// endereco is the address of a pointer to the record, not of the record itself, hence the double
// dereference.
const GeracaoRemessa& GeracaoDoEscritor(void* endereco) { return **static_cast<GeracaoRemessa* const*>(endereco); }

void TestaLayout(const GeracaoRemessa& geracao, const QString& banco, std::initializer_list<int> admitidos)
{
    // Tested before the list, so index 0 gets its own message even if admitidos holds it.
    if (geracao.indiceLayout == 0)
        RecusaLayout(QStringLiteral("Layout \"CNAB240\" não disponível para o Banco %1.").arg(banco));
    if (std::find(admitidos.begin(), admitidos.end(), geracao.indiceLayout) == admitidos.end())
        RecusaLayout(QStringLiteral("Layout não disponível para o Banco %1.").arg(banco));
}

namespace {

LinhaRegistro Linha(const platform::Dataset& dados, int numero, int linhaDados, const ValoresFixos& fixos)
{
    LinhaRegistro linha = LinhaRegistro::DoDataset(dados, numero, linhaDados);
    if (!fixos.isEmpty()) {
        auto daConsulta = std::move(linha.coluna);
        // fixos is captured by reference and must outlive the line; daConsulta is held by value,
        // since linha.coluna is being replaced.
        linha.coluna = [daConsulta, &fixos](const QString& nome) {
            const auto fixo = fixos.constFind(nome);
            return fixo != fixos.cend() ? *fixo : daConsulta(nome);
        };
    }
    return linha;
}

QString DescricaoColuna(const LinhaRegistro& linha, const QString& coluna)
{
    return linha.linhaDados > 0 ? QStringLiteral("%1, linha %2 da remessa").arg(coluna).arg(linha.linhaDados) : coluna;
}

} // namespace

LayoutRegistro TrailerCnab400(ContagemTrailer contagem)
{
    return LayoutRegistro(QStringLiteral("9"), {
        {1, 1, Forma::Igual, Fixo(QStringLiteral("9"))},
        {2, 394, Forma::Brancos, Vazio()},
        {395, 400, Forma::Zeros,
         contagem == ContagemTrailer::Sequencia ? Sequencia() : Col(QStringLiteral("TOTAL_LINHAS")),
         QStringLiteral("TOTAL_LINHAS")},
    });
}

void GravaCnab400(const QString& caminho, platform::Dataset& dados, const LayoutRegistro& header,
                  const RegistrosDaLinha& registros, const LayoutRegistro& trailer,
                  std::initializer_list<int> larguras, const ValoresFixos& fixos)
{
    ArquivoRemessaTexto arquivo(caminho, larguras);
    dados.first();
    // Row number 0 marks header and trailer, so their errors name just the column.
    arquivo.grava(header, Linha(dados, 1, 0, fixos));
    for (int n = 1; !dados.eof(); dados.next(), ++n) registros(arquivo, Linha(dados, 0, n, fixos));
    // The loop ended past the last row; the trailer reads its columns, such as TOTAL_LINHAS, from
    // the first.
    dados.first();
    arquivo.grava(trailer, Linha(dados, 0, 0, fixos));
    arquivo.conclui();
}

QString Preenche(const LinhaRegistro& linha, const QString& coluna, Forma forma, int largura, const Trato& trato)
{
    const QString valor = linha.coluna ? linha.coluna(coluna) : QString();
    return PreencheCampo(AplicaTrato(valor, trato), forma, largura, DescricaoColuna(linha, coluna));
}

double Numero(const LinhaRegistro& linha, const QString& coluna)
{
    QString texto = (linha.coluna ? linha.coluna(coluna) : QString()).trimmed();
    if (texto.isEmpty()) return 0;
    // "12,5" reads as 12.5, but "1.234,56" turns into "1.234.56" and is refused.
    texto.replace(u',', u'.');
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok || !std::isfinite(valor))
        throw RemessaRecusada(QStringLiteral("O valor \"%1\" do campo %2 não é um número.")
                                  .arg(texto, DescricaoColuna(linha, coluna)));
    return valor;
}

namespace {

// Fifteen digits: every whole double up to it is the number its text says, and a sum of two
// stays far inside long long. Converting a larger double to long long is undefined behaviour.
constexpr double kMaiorInteiro = 999'999'999'999'999.0;

long long InteiroNoLimite(double valor, const LinhaRegistro& linha, const QString& coluna)
{
    // Written as a negated <= so that NaN, for which <= is false, is refused too.
    if (!(std::fabs(valor) <= kMaiorInteiro))
        throw RemessaRecusada(QStringLiteral("O valor \"%1\" do campo %2 não cabe em nenhum campo numérico do arquivo.")
                                  .arg(linha.coluna(coluna).trimmed(), DescricaoColuna(linha, coluna)));
    return static_cast<long long>(valor);
}

} // namespace

long long Inteiro(const LinhaRegistro& linha, const QString& coluna)
{
    const double valor = Numero(linha, coluna);
    if (valor != std::trunc(valor))
        throw RemessaRecusada(QStringLiteral("O valor \"%1\" do campo %2 não é um número inteiro.")
                                  .arg(linha.coluna(coluna).trimmed(), DescricaoColuna(linha, coluna)));
    return InteiroNoLimite(valor, linha, coluna);
}

long long Arredondado(double valor, const LinhaRegistro& linha, const QString& coluna)
{
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return InteiroNoLimite(std::round(valor), linha, coluna);
}

void SeparaTexto(QChar separador, const QString& texto, QStringList& lista)
{
    lista.clear();
    if (!texto.contains(separador)) {
        // Empty text gives one empty item, not an empty list.
        lista << texto;
        return;
    }
    QString resto = texto;
    // Each piece includes its separator, and only "*" is stripped: "A*B**C" with "*" gives "A",
    // "B" and "C", while "A;B" with ";" gives "A;" and "B".
    for (qsizetype p = resto.indexOf(separador); p >= 0; p = resto.indexOf(separador)) {
        // Trimmed before the "*" goes, so "A *" keeps its blank when "*" is the separator.
        QString pedaco = resto.left(p + 1).trimmed();
        pedaco.remove(u'*');
        if (!pedaco.isEmpty()) lista << pedaco;
        resto.remove(0, p + 1);
    }
    if (!resto.isEmpty()) lista << resto;
}

// Not trimmed: a column of blanks counts as filled.
bool ColunaVazia(const LinhaRegistro& linha, const QString& coluna) { return linha.coluna(coluna).isEmpty(); }

Valor Aceite()
{
    // Compared exactly, so an empty column or "s" gives "N".
    return Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("ACEITE_COBRANCA")) == u"S"; }, Fixo("A"), Fixo("N"));
}

} // namespace tulva::cob
