// The certificates with an observation area (the duvesca plants and sertiva): the cycle's pure
// parts (the observation's pieces, the pages' plan) as tables.
#include "layouts/certificates/CicloAreaObservacao.h"

#include <gtest/gtest.h>

namespace tulva::test {
namespace {

using layouts::certificates::LinhaArea;
using layouts::certificates::PaginaArea;
using layouts::certificates::PedacosObservacao;
using layouts::certificates::PlanoArea;

// The observation's pieces: k lines of W, each trimmed with its line breaks as blanks, at most 8.
TEST(CicloAreaObservacao, PedacosDaObservacao)
{
    const struct {
        const char* nome;
        QString memo;
        int largura;
        QStringList pedacos;
    } casos[] = {
        {"vazio", {}, 120, {}},
        {"so brancos", QStringLiteral("  \n  "), 120, {}},
        {"um caractere", QStringLiteral("X"), 120, {QStringLiteral("X")}},
        {"aparado", QStringLiteral("  CARGA  "), 120, {QStringLiteral("CARGA")}},
        {"120", QString(120, u'A'), 120, {QString(120, u'A')}},
        {"130", QString(120, u'A') + QString(10, u'B'), 120, {QString(120, u'A'), QString(10, u'B')}},
        {"quebra de linha como brancos", QStringLiteral("LINHA UM\r\nLINHA DOIS"), 120, {QStringLiteral("LINHA UM  LINHA DOIS")}},
        {"pedaco aparado na divisa", QString(119, u'A') + QStringLiteral(" B"), 120, {QString(119, u'A'), QStringLiteral("B")}},
        {"960", QString(960, u'C'), 120, QStringList(QList<QString>(8, QString(120, u'C')))},
        {"961 cortado em 8", QString(961, u'C'), 120, QStringList(QList<QString>(8, QString(120, u'C')))},
        {"largura 131", QString(262, u'D'), 131, {QString(131, u'D'), QString(131, u'D')}},
        {"largura 131 acima de 8", QString(1049, u'D'), 131, QStringList(QList<QString>(8, QString(131, u'D')))},
    };
    for (const auto& c : casos) EXPECT_EQ(PedacosObservacao(c.memo, c.largura), c.pedacos) << c.nome;
}

// A page of the plan as one character a line: P a product, x a strike-out line, a digit the
// observation piece, '.' a blank line; then how the page ends (| a break among the rows, ~ a
// break among the observation lines, $ the last page).
QString Desenho(const PaginaArea& p, int R)
{
    QString s(R, u'.');
    for (const LinhaArea& l : p.linhas)
        s[l.deslocamento] = l.tipo == LinhaArea::Produto ? u'P' : l.tipo == LinhaArea::Risco ? u'x' : QChar(u'0' + l.indice);
    return s + (p.fim == PaginaArea::QuebraLinhas ? u'|' : p.fim == PaginaArea::QuebraObservacao ? u'~' : u'$');
}
QString P(int n) { return QString(n, u'P'); }
QString X(int n) { return QString(n, u'x'); }

// The pages for m rows, R lines a page and k observation lines: the main duvesca certificate's
// (R 18) and sertiva's (R 16, 14) cases, the rows in order on every plan.
TEST(CicloAreaObservacao, PaginasPorCasos)
{
    const struct {
        int m, R, k;
        QStringList paginas;
    } casos[] = {
        {3, 18, 0, {P(3) + X(15) + u'$'}},
        {16, 18, 0, {P(16) + X(2) + u'$'}},
        {17, 18, 0, {P(17) + X(1) + u'$'}},
        {18, 18, 0, {P(18) + u'$'}},
        {19, 18, 0, {P(18) + u'|', P(1) + X(17) + u'$'}},
        {33, 18, 0, {P(18) + u'|', P(15) + X(3) + u'$'}},
        {34, 18, 0, {P(18) + u'|', P(16) + X(2) + u'$'}},
        {36, 18, 0, {P(18) + u'|', P(18) + u'$'}},
        {3, 18, 2, {P(3) + X(13) + QStringLiteral("01$")}},
        {16, 18, 2, {P(16) + QStringLiteral("01$")}},
        {17, 18, 2, {P(16) + QStringLiteral("01|"), P(1) + X(15) + QStringLiteral("01$")}},
        {18, 18, 2, {P(16) + QStringLiteral("01|"), P(2) + X(14) + QStringLiteral("01$")}},
        {19, 18, 2, {P(16) + QStringLiteral("01|"), P(3) + X(13) + QStringLiteral("01$")}},
        // The last page's rows reach below O: the observation right under them, its rest on a
        // page of its own (zero sums).
        {33, 18, 2, {P(16) + QStringLiteral("01|"), P(17) + QStringLiteral("0~"), X(16) + QStringLiteral("1.$")}},
        {34, 18, 2, {P(16) + QStringLiteral("01|"), P(18) + u'~', X(16) + QStringLiteral("01$")}},
        {3, 18, 1, {P(3) + X(14) + QStringLiteral("0$")}},
        {17, 18, 1, {P(17) + QStringLiteral("0$")}},
        {18, 18, 1, {P(17) + QStringLiteral("0|"), P(1) + X(16) + QStringLiteral("0$")}},
        {1, 18, 8, {P(1) + X(9) + QStringLiteral("01234567$")}},
        {10, 18, 8, {P(10) + QStringLiteral("01234567$")}},
        {12, 18, 8, {P(10) + QStringLiteral("01234567|"), P(2) + X(8) + QStringLiteral("01234567$")}},
        // A last page whose rows pass the first observation lines: as many as fit, the rest after.
        {24, 18, 8, {P(10) + QStringLiteral("01234567|"), P(14) + QStringLiteral("0123~"), X(10) + QStringLiteral("4567....$")}},
        // sertiva: edible 16 lines, other products 14.
        {3, 16, 0, {P(3) + X(13) + u'$'}},
        {14, 16, 2, {P(14) + QStringLiteral("01$")}},
        {15, 16, 2, {P(14) + QStringLiteral("01|"), P(1) + X(13) + QStringLiteral("01$")}},
        {16, 16, 2, {P(14) + QStringLiteral("01|"), P(2) + X(12) + QStringLiteral("01$")}},
        {17, 16, 0, {P(16) + u'|', P(1) + X(15) + u'$'}},
        {3, 14, 2, {P(3) + X(9) + QStringLiteral("01$")}},
        {15, 14, 0, {P(14) + u'|', P(1) + X(13) + u'$'}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "m " << c.m << " R " << c.R << " k " << c.k);
        const std::vector<PaginaArea> plano = PlanoArea(c.m, c.R, c.k);
        QStringList desenhos;
        int proximo = 0;
        for (const PaginaArea& p : plano) {
            desenhos << Desenho(p, c.R);
            for (const LinhaArea& l : p.linhas)
                if (l.tipo == LinhaArea::Produto) EXPECT_EQ(l.indice, proximo++) << "rows in order";
        }
        EXPECT_EQ(desenhos, c.paginas);
        EXPECT_EQ(proximo, c.m) << "every row once";
    }
}

} // namespace
} // namespace tulva::test
