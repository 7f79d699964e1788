// The check of a written payment file: a table of files, one per rule of a bank and layout, with
// the messages each must give (none for a sound file).
#include "payments/payment_files/ValidaArquivoRemessa.h"
#include "PagamentosSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace tulva;
using namespace tulva::payments;

namespace {

// A record of the width, blanks but for the texts placed at their 1-based positions.
QString R(int largura, std::initializer_list<std::pair<int, const char*>> textos)
{
    QString r(largura, u' ');
    for (const auto& [posicao, texto] : textos) r.replace(posicao - 1, qstrlen(texto), QString::fromLatin1(texto));
    return r;
}

// A batch file of bank b (CNAB 240): header, batch header, n details, batch trailer, trailer.
std::vector<QString> Lotes240(const char* b, int detalhes)
{
    std::vector<QString> l{R(240, {{1, b}, {8, "0"}}), R(240, {{1, b}, {8, "1"}})};
    for (int i = 0; i < detalhes; ++i) l.push_back(R(240, {{1, b}, {8, "3"}}));
    l.push_back(R(240, {{1, b}, {8, "5"}}));
    l.push_back(R(240, {{1, b}, {8, "9"}}));
    return l;
}

// PAGFOR: header, n details, trailer whose 495-500 count the lines.
std::vector<QString> Pagfor(int detalhes)
{
    std::vector<QString> l{R(500, {{1, "0"}, {495, "000001"}})};
    for (int i = 0; i < detalhes; ++i) l.push_back(R(500, {{1, "1"}}));
    l.push_back(R(500, {{1, "9"}, {495, QByteArray::number(detalhes + 2).rightJustified(6, '0').constData()}}));
    return l;
}

const QString kTamanho3 = QStringLiteral("Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!");
const QString kTamanho1 = QStringLiteral("Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!");
const QString kTotal = QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
const QString kTitulos = QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!");
const QString kTrailler =
    QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");

struct Caso {
    const char* nome;
    int banco;
    const char* leiaute;
    std::vector<QString> linhas;
    ContadoresRemessaPagamento contadores;
    double titulos;
    QStringList mensagens;
};

TEST(ValidaArquivoRemessa, EachRuleOfTheBanksLayoutsGivesItsMessage)
{
    std::vector<Caso> casos;
    casos.push_back({"sound PAGFOR", 237, "CNAB 500", Pagfor(3), {10, 10, 0, 0}, 3, {}});
    {
        auto l = Pagfor(3);
        l[2].chop(1);
        // The later checks still run: the count and the titles agree, so only the width fails.
        casos.push_back({"PAGFOR line 3 short", 237, "CNAB 500", l, {10, 10, 0, 0}, 3, {kTamanho3}});
    }
    {
        auto l = Pagfor(3);
        l.back().replace(0, 1, u'1');
        casos.push_back({"PAGFOR without trailer", 237, "CNAB 500", l, {10, 10, 0, 0}, 3, {kTrailler}});
        l = Pagfor(3);
        l.back().replace(494, 6, QStringLiteral("000004"));
        casos.push_back({"PAGFOR line count", 237, "CNAB 500", l, {10, 10, 0, 0}, 3,
                         {QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!")}});
        casos.push_back({"PAGFOR titles and total", 237, "CNAB 500", Pagfor(3), {10, 10.01, 0, 0}, 2, {kTitulos, kTotal}});
    }
    {
        auto l = Lotes240("341", 6);
        l.back().replace(7, 1, u'5');
        casos.push_back({"341 trailer of line 10", 341, "CNAB 240", l, {0, 0, 4, 10}, 6,
                         {QStringLiteral("Problemas com o registro Trailler(linha 10)! Tente gerá-lo novamente!")}});
    }
    casos.push_back({"sound bank 1", 1, "CNAB 240", Lotes240("001", 2), {0, 0, 4, 6}, 2, {}});
    casos.push_back({"bank 1 titles", 1, "CNAB 240", Lotes240("001", 2), {0, 0, 4, 6}, 3,
                     {QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!")}});
    {
        // A header fault ends the checks: the titles and the total are not compared.
        auto l = Lotes240("001", 2);
        l[0].replace(7, 1, u'1');
        casos.push_back({"bank 1 file header", 1, "CNAB 240", l, {1, 2, 4, 6}, 9,
                         {QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!")}});
        l = Lotes240("399", 2);
        l[1].replace(0, 3, QStringLiteral("001"));
        casos.push_back({"399 batch header", 399, "CNAB 240", l, {0, 0, 4, 6}, 2,
                         {QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!")}});
        // A position that holds no number fails its check, as a wrong number does.
        l = Lotes240("001", 2);
        l[0].replace(7, 1, u'X');
        casos.push_back({"bank 1 header not a number", 1, "CNAB 240", l, {0, 0, 4, 6}, 2,
                         {QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!")}});
    }
    {
        // 409: its own header message; the count at 315-320.
        std::vector<QString> l{R(320, {{1, "1"}, {315, "000001"}}), R(320, {{1, "9"}, {315, "000002"}})};
        casos.push_back({"409 header", 409, "CNAB 320", l, {}, 0,
                         {QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!")}});
        l = {R(320, {{1, "0"}, {315, "000001"}}), R(320, {{1, "1"}}), R(320, {{1, "9"}, {315, "000002"}})};
        casos.push_back({"409 line count and titles", 409, "CNAB 320", l, {0, 0, 2, 1}, 2,
                         {QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!"), kTitulos}});
    }
    {
        // 745: only PAY and TRL lines are measured; the file is its PAY records and the TRL that
        // counts them, one line more than the count (a TRL counting 1 after one line of any
        // kind passes, one counting a line fewer does not).
        casos.push_back({"745 short file", 745, "CNAB 600", {QStringLiteral("HDR qualquer"), R(100, {{1, "TRL000000000000001"}})}, {}, 0, {}});
        casos.push_back({"745 PAY width", 745, "CNAB 600", {R(599, {{1, "PAY"}}), R(100, {{1, "TRL000000000000001"}})}, {}, 0,
                         {kTamanho1}});
        const std::vector<QString> pay{R(600, {{1, "PAY"}}), R(600, {{1, "PAY"}}), R(100, {{1, "TRL000000000000002"}})};
        casos.push_back({"745 two payments", 745, "CNAB 600", pay, {12.5, 12.5, 1, 2}, 3, {}});
        auto l = pay;
        l.back() = R(100, {{1, "TRL000000000000001"}});
        casos.push_back({"745 count of a line fewer", 745, "CNAB 600", l, {}, 0, {QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!")}});
        l.back() = R(100, {{1, "PAY000000000000002"}});
        casos.push_back({"745 without TRL", 745, "CNAB 600", l, {}, 0,
                         {kTamanho3, QStringLiteral("Problemas com o registro Trailler(linha 3)! Tente gerá-lo novamente!")}});
    }
    {
        // 356 and 341: FEBRABAN's batch rules, the trailer's message naming its line.
        casos.push_back({"sound 356", 356, "CNAB 240", Lotes240("356", 2), {7.25, 7.25, 4, 6}, 2, {}});
        auto l = Lotes240("356", 2);
        l.back().replace(7, 1, u'5');
        casos.push_back({"356 trailer", 356, "CNAB 240", l, {0, 0, 4, 6}, 2,
                         {QStringLiteral("Problemas com o registro Trailler(linha 6)! Tente gerá-lo novamente!")}});
        casos.push_back({"sound 341", 341, "CNAB 240", Lotes240("341", 3), {0, 0, 4, 7}, 3, {}});
        casos.push_back({"341 titles", 341, "CNAB 240", Lotes240("341", 3), {0, 0, 4, 7}, 2, {kTitulos}});
        // 399: the trailer's message of the PAGFOR, not naming a line.
        l = Lotes240("399", 1);
        l.back().replace(7, 1, u'3');
        casos.push_back({"399 trailer", 399, "CNAB 240", l, {0, 0, 4, 5}, 1, {kTrailler}});
        casos.push_back({"sound 399", 399, "CNAB 240", Lotes240("399", 1), {0, 0, 4, 5}, 1, {}});
        // 33: the width and the total only; no record type is looked at.
        casos.push_back({"33 any record", 33, "CNAB 240", {R(240, {{1, "X"}}), R(240, {})}, {3, 3, 0, 0}, 9, {}});
        casos.push_back({"33 width", 33, "CNAB 240", {R(240, {}), R(240, {}), R(241, {})}, {3, 3, 0, 0}, 0, {kTamanho3}});
        // 409: header, details, trailer counting the lines; the records and the control records
        // add up to the titles.
        casos.push_back({"sound 409", 409, "CNAB 320",
                         {R(320, {{1, "0"}, {315, "000001"}}), R(320, {{1, "2"}}), R(320, {{1, "1"}}), R(320, {{1, "9"}, {315, "000004"}})},
                         {55.5, 55.5, 2, 2}, 4, {}});
    }
    // A bank of no rule with a layout outside the five: every line with a character fails; only
    // the total is compared besides.
    casos.push_back({"unknown bank and layout", 999, "XYZ", {QString(), QStringLiteral("A")}, {1, 2, 0, 0}, 0,
                     {QStringLiteral("Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!"), kTotal}});
    // Banks 33 and 756: the width and the total only.
    casos.push_back({"756 width and total", 756, "CNAB 240", {R(240, {}), R(240, {})}, {5, 5, 0, 0}, 7, {}});
    // Totals less than half a cent apart write the same text.
    casos.push_back({"totals half a cent apart", 33, "CNAB 240", {R(240, {})}, {10.001, 10.004, 0, 0}, 0, {}});

    QTemporaryDir pasta;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = pasta.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".REM"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : c.linhas) f.write(l.toLatin1() + "\r\n");
        f.close();
        EXPECT_EQ(FalhasArquivoRemessa(caminho, c.banco, QString::fromLatin1(c.leiaute), c.contadores, c.titulos), c.mensagens);
    }
}

} // namespace
