// The check of a written payment file, by bank and layout.
#include "payments/payment_files/ValidaArquivoRemessa.h"

#include "payments/payment_files/RemessaPagamento.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QFile>

#include <optional>

namespace tulva::payments {

namespace {

// The lines of the file without their line ends, as 8-bit text.
QStringList Linhas(const QString& caminho)
{
    QFile f(caminho);
    // A failure to read raises instead of joining the list of faults, so it cannot pass for a
    // fault of the layout, and ErroArquivoRemessa stays as it was.
    if (!f.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("Não foi possível ler o arquivo de remessa %1: %2").arg(caminho, f.errorString()));
    QStringList linhas;
    while (!f.atEnd()) {
        QByteArray l = f.readLine();
        // The file is opened without text translation, so the line end arrives raw. The line feed
        // has to go first: only then is a carriage return the last byte. Either one left in place
        // would count toward the line's width.
        if (l.endsWith('\n')) l.chop(1);
        if (l.endsWith('\r')) l.chop(1);
        linhas << platform::fromAnsi(l);
    }
    // A read that broke off part way would otherwise look like a file with fewer lines.
    if (f.error() != QFileDevice::NoError)
        throw platform::Error(QStringLiteral("Não foi possível ler o arquivo de remessa %1: %2").arg(caminho, f.errorString()));
    return linhas;
}

// Positions inicio-fim (1-based) of a line read as a whole number; none when they hold no number
// (or the line is shorter).
std::optional<qint64> Numero(const QString& linha, int inicio, int fim)
{
    const QString t = linha.mid(inicio - 1, fim - inicio + 1);
    // mid() returns what there is when the line ends early. Without this test a cut field would
    // pass as a smaller number: positions 495-500 of a line of 498 characters would be read from
    // four of them.
    if (t.size() != fim - inicio + 1) return std::nullopt;
    return platform::parseInteger(t);
}

// Compares values, not texts, so "000001" equals 1; a field without a number equals nothing, not
// even 0.
bool Igual(const QString& linha, int inicio, int fim, qint64 valor)
{
    const auto n = Numero(linha, inicio, fim);
    return n && *n == valor;
}

// The layouts whose records come in batches: a batch header after the file header.
bool EmLotes(int banco, const QString& leiaute)
{
    // Banks 33 and 756 have records of 240 too but are not in this list, so they get no check of
    // headers, trailer or titles, only of width and total. Bank 237 counts as a batch layout under
    // "CNAB 240" alone.
    return banco == 1 || (banco == 237 && leiaute == u"CNAB 240") || banco == 341 || banco == 356 || banco == 399;
}

// Must stay above kTrailler, which is built from it: constants of one source file are initialised
// in the order they are written.
const QString kTentar = QStringLiteral(" Tente gerá-lo novamente!");
const QString kTrailler = QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler!") + kTentar;
const QString kFaltandoLinhas = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");

// The number of lines read is also the 1-based number of the last line, the one the message names.
QString TraillerDaLinha(qsizetype linhas)
{
    return QStringLiteral("Problemas com o registro Trailler(linha %1)!").arg(linhas) + kTentar;
}

} // namespace

// Faults accumulate and only a header fault returns early, so a wrong width can be reported
// together with a wrong count. The totals are compared as texts of two decimals because they are
// sums in binary fractions: 0.30000000000000004 and 0.3 both give "0.30".
QStringList FalhasArquivoRemessa(const QString& caminho, int banco, const QString& leiaute,
                                 const ContadoresRemessaPagamento& contadores, double qtdTitulosGerados)
{
    QStringList falhas;
    const QStringList linhas = Linhas(caminho);

    // 1. The width of every line, up to the first that has another.
    int largura = 0;
    bool porPrefixo = false; // 745's: each line's width by its first three characters
    // The order of the branches decides. Most banks fix the width whatever the layout says: 341
    // under "CNAB 400" is still measured at 240. Bank 237 under another layout falls through to
    // the layout's own width, and 745 reaches its prefix rule only when the layout is not "CNAB
    // 240".
    if (banco == 1) largura = 240;
    else if (banco == 237 && leiaute == u"CNAB 500") largura = 500;
    else if (banco == 237 && leiaute == u"CNAB 240") largura = 240;
    else if (banco == 341 || banco == 356 || banco == 399) largura = 240;
    else if (banco == 409) largura = 320;
    else if (banco == 33 || banco == 756) largura = 240;
    else if (leiaute == u"CNAB 240") largura = 240;
    else if (banco == 745) porPrefixo = true;
    else if (leiaute == u"CNAB 320" || leiaute == u"CNAB 400" || leiaute == u"CNAB 500" || leiaute == u"CNAB 600")
        largura = leiaute.mid(5).toInt();
    for (qsizetype n = 0; n < linhas.size(); ++n) {
        const QString& l = linhas[n];
        int esperada = largura;
        if (porPrefixo) {
            if (l.startsWith(QStringLiteral("PAY"))) esperada = 600;
            else if (l.startsWith(QStringLiteral("TRL"))) esperada = 100;
            else continue;
        }
        if (l.size() != esperada) {
            falhas << QStringLiteral("Arquivo com erro na linha %1 (Tamanho inválido).").arg(n + 1) + QStringLiteral("\r")
                          + QStringLiteral("Tente gerá-lo novamente!");
            // Leaves only this loop; the headers are still checked after a wrong width.
            break;
        }
    }

    // 2. The headers.
    const QString primeira = linhas.value(0), segunda = linhas.value(1);
    const bool emLotes = EmLotes(banco, leiaute);
    if (emLotes) {
        const int codigo = banco;
        if (!(Igual(primeira, 1, 3, codigo) && Igual(primeira, 8, 8, 0))) {
            falhas << QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
            return falhas;
        }
        if (!(Igual(segunda, 1, 3, codigo) && Igual(segunda, 8, 8, 1))) {
            falhas << QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!");
            return falhas;
        }
    } else if (banco == 237 && leiaute == u"CNAB 500") {
        if (!(Igual(primeira, 1, 1, 0) && Igual(primeira, 495, 500, 1))) {
            falhas << QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!");
            return falhas;
        }
    } else if (banco == 409) {
        if (!(Igual(primeira, 1, 1, 0) && Igual(primeira, 315, 320, 1))) {
            falhas << QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!");
            return falhas;
        }
    }

    // 3. The trailer: the last line after the headers (none: no record at all), and the count.
    const qsizetype depois = emLotes ? 2 : 1;
    // With nothing after the headers the last line would be a header itself. A batch file of two
    // lines therefore gives an empty text here, which fails every trailer test below.
    const QString ultima = linhas.size() > depois ? linhas.last() : QString();
    const qsizetype quantas = linhas.size();
    if (banco == 1 || banco == 399) {
        if (!Igual(ultima, 8, 8, 9)) falhas << kTrailler;
    } else if (banco == 237 && leiaute == u"CNAB 500") {
        // The count is read only once the line is known to be a trailer, so one bad last line
        // gives one message, not two.
        if (!Igual(ultima, 1, 1, 9)) falhas << kTrailler;
        else if (!Igual(ultima, 495, 500, quantas)) falhas << kFaltandoLinhas;
    } else if (emLotes) {
        if (!Igual(ultima, 8, 8, 9)) falhas << TraillerDaLinha(quantas);
    } else if (banco == 409) {
        if (!Igual(ultima, 1, 1, 9)) falhas << TraillerDaLinha(quantas);
        else if (!Igual(ultima, 315, 320, quantas)) falhas << kFaltandoLinhas;
    } else if (banco == 745) {
        // Two "PAY" records and their "TRL" make three lines: the trailer says 2, and 2 + 1 equals
        // 3.
        if (!ultima.startsWith(QStringLiteral("TRL"))) falhas << TraillerDaLinha(quantas);
        // The bank's file is its "PAY" records and the "TRL" that counts them: one line more than
        // the count (never two, which no file of the layout has).
        else if (const auto n = Numero(ultima, 4, 18); !n || *n + 1 != quantas) falhas << kFaltandoLinhas;
    }

    // 4. The titles written.
    const QString titulos = QStringLiteral("não confere com a quantidade gerada!");
    // Which counts are compared depends on the layout. Under 237 "CNAB 500" the lines themselves
    // count, less header and trailer: 10 lines must mean 8 titles. Bank 1 follows the batch rule
    // and has its own branch only for the wording of its message.
    const double arquivo = contadores.QtdRegistrosArquivo, controle = contadores.QtdRegistrosControle;
    if (banco == 1) {
        if (arquivo - controle != qtdTitulosGerados)
            falhas << QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\r") + titulos;
    } else if ((banco == 237 && leiaute == u"CNAB 500") ? double(quantas - 2) != qtdTitulosGerados
               : emLotes                                ? arquivo - controle != qtdTitulosGerados
               : banco == 409                           ? arquivo + controle != qtdTitulosGerados
                                                        : false) {
        falhas << QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,\r") + titulos;
    }

    // 5. The total.
    if (QString::number(contadores.ValorTotalGerado, 'f', 2) != QString::number(contadores.ValorTotalPagamento, 'f', 2))
        falhas << QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    return falhas;
}

void ValidaArquivoRemessa(ExecucaoRemessaPagamento& e)
{
    // A code of 0 matches none of the bank branches, so the layout alone then sets the width and
    // only width and total are checked.
    const int banco = static_cast<int>(platform::valueOrZero(e.Q_Pagamento.value(QStringLiteral("CODIGO_BANCO"))));
    // Trimmed because the layout is compared exactly: "CNAB 240" with a blank after it would match
    // no branch.
    const QStringList falhas = FalhasArquivoRemessa(e.ArquivoRemessa, banco, e.pagamento(QStringLiteral("LEIAUTE_PAGFOR")).trimmed(),
                                                    e.contadores, e.QtdTitulosGerados);
    for (const QString& f : falhas) {
        platform::Messages::padrao(f, QMessageBox::Information);
        e.ErroArquivoRemessa = true;
    }
}

} // namespace tulva::payments
