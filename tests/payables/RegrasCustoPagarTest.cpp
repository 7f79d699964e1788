// The cost split's rules without a database: the permission of each action, the total check at
// the cent and the remainder warning.
#include "payables/detail/RegrasCustoPagar.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace tulva::payables::detail;
using namespace Qt::StringLiterals;

namespace {

// Crosses nine rows of facts with the three actions, 27 calls in all. A permiteDistribuicao of 0
// gives the first refusal even when alterarDistribuicao is 1. With it at 1, the second refusal
// needs four facts together: aprovacaoPagamento 1, situacaoAprovacao A or V, an origem other than
// P, and alterarDistribuicao 0. The other rows each undo one of these and expect no refusal.
TEST(PermissaoDistribuicao, OneRightForTheThreeActionsAndTheApprovedTitlesRight)
{
    const QString semDireito = u"Usuário não possui permissão para %1 a Distribuição Financeira !"_s;
    const QString aprovados = u"Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !"_s;
    const struct {
        const char* nome;
        FatosPermissao f;
        const QString* refusal; // the text's pattern, or none
    } casos[] = {
        {"no right", {.permiteDistribuicao = 0, .alterarDistribuicao = 1, .aprovacaoPagamento = 0, .situacaoAprovacao = u"N"_s, .origem = u"D"_s}, &semDireito},
        {"no right on a forecast either", {.permiteDistribuicao = 0, .alterarDistribuicao = 1, .aprovacaoPagamento = 1, .situacaoAprovacao = u"A"_s, .origem = u"P"_s}, &semDireito},
        {"right, no workflow", {.permiteDistribuicao = 1, .alterarDistribuicao = 0, .aprovacaoPagamento = 0, .situacaoAprovacao = u"A"_s, .origem = u"D"_s}, nullptr},
        {"right, pending title", {.permiteDistribuicao = 1, .alterarDistribuicao = 0, .aprovacaoPagamento = 1, .situacaoAprovacao = u"N"_s, .origem = u"D"_s}, nullptr},
        {"approved without the change right", {.permiteDistribuicao = 1, .alterarDistribuicao = 0, .aprovacaoPagamento = 1, .situacaoAprovacao = u"A"_s, .origem = u"D"_s}, &aprovados},
        {"endorsed without the change right", {.permiteDistribuicao = 1, .alterarDistribuicao = 0, .aprovacaoPagamento = 1, .situacaoAprovacao = u"V"_s, .origem = u"M"_s}, &aprovados},
        {"approved forecast", {.permiteDistribuicao = 1, .alterarDistribuicao = 0, .aprovacaoPagamento = 1, .situacaoAprovacao = u"A"_s, .origem = u"P"_s}, nullptr},
        {"approved with the change right", {.permiteDistribuicao = 1, .alterarDistribuicao = 1, .aprovacaoPagamento = 1, .situacaoAprovacao = u"A"_s, .origem = u"D"_s}, nullptr},
        {"approved, no change-right value", {.permiteDistribuicao = 1, .alterarDistribuicao = QVariant(), .aprovacaoPagamento = 1, .situacaoAprovacao = u"A"_s, .origem = u"D"_s}, nullptr},
    };
    // The verb fills %1 in the refusal text, so the three actions share the same two patterns.
    const struct {
        AcaoCusto acao;
        const char* palavra;
    } acoes[] = {{AcaoCusto::Adicionar, "adicionar"}, {AcaoCusto::Alterar, "alterar"}, {AcaoCusto::Excluir, "excluir"}};
    for (const auto& c : casos)
        for (const auto& a : acoes) {
            SCOPED_TRACE(std::string(c.nome) + " / " + a.palavra);
            const auto r = PermissaoDistribuicao(a.acao, c.f);
            // Fatal, because the lines below dereference c.refusal: once this passes, a filled r
            // guarantees that the pointer isn't null.
            ASSERT_EQ(r.has_value(), c.refusal != nullptr);
            if (r) {
                EXPECT_EQ(r->texto, c.refusal->arg(QString::fromLatin1(a.palavra)));
                EXPECT_EQ(r->tipo, QMessageBox::Information);
            }
        }
}

// An empty result means the amounts agree after rounding to cents: 66.674 counts as 66.67, and the
// binary noise in 33.333 + 33.337 does not matter.
TEST(ConfereRateio, TheTwoAmountsAtTheCent)
{
    EXPECT_FALSE(ConfereRateio(66.67, 33.333 + 33.337));
    EXPECT_FALSE(ConfereRateio(66.67, 66.674));
    EXPECT_FALSE(ConfereRateio(1500, 1500));
    // 50.00 + 16.66 is 66.66, and one missing cent is enough to refuse. The text names the split's
    // total first and the title's value second, the reverse of the argument order.
    const auto falta = ConfereRateio(66.67, 50.00 + 16.66);
    ASSERT_TRUE(falta);
    EXPECT_EQ(falta->texto, u"O total do rateio custo ( 66,66 ) não confere com o \r\nvalor do título ( 66,67 ) !"_s);
    EXPECT_EQ(falta->tipo, QMessageBox::Critical);
    // A split of zero is compared like any other total, not skipped. The large value also covers
    // the point between thousands and the padding to two decimals.
    const auto semLinhas = ConfereRateio(1234567.8, 0);
    ASSERT_TRUE(semLinhas);
    EXPECT_EQ(semLinhas->texto, u"O total do rateio custo ( 0,00 ) não confere com o \r\nvalor do título ( 1.234.567,80 ) !"_s);
}

TEST(AvisoRestante, TheRestOrTheWholeValueAsTheShortestText)
{
    // QLocale::setDefault acts on the whole process, so the current default is kept here and put
    // back on the last line. The checks between are EXPECT, not ASSERT: a fatal one would return
    // early and leave later tests with a changed locale.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const auto aviso = [](const char* n) { return u"Atenção! Faltam "_s + QString::fromUtf8(n) + u" a serem distribuídos na apuração dos custos!!!"_s; };
    EXPECT_EQ(AvisoRestante(std::nullopt, 1500), aviso("1500"));   // no row left: the title's value
    EXPECT_EQ(AvisoRestante(0.5, 1500), aviso("0,5"));
    EXPECT_EQ(AvisoRestante(1234.25, 5000), aviso("1234,25")); // no thousands separator
    // Zero is a real remainder with nothing left to assign, so it stays silent; only nullopt falls
    // back to the title's value.
    EXPECT_FALSE(AvisoRestante(0.0, 1500));
    EXPECT_FALSE(AvisoRestante(-10.0, 1500)); // more distributed than the value: nothing said
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(AvisoRestante(0.5, 1500), aviso("0.5")); // the locale's separator
    QLocale::setDefault(antes);
}

} // namespace
