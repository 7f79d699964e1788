// The payment history's totals panel over the settings and the payment currencies, and the
// print's summary lines over what the screen shows, as tables without a database.
#include "payables/detail/RegrasHistoricoPagar.h"

#include <gtest/gtest.h>

using namespace tulva::payables::detail;

namespace {

TEST(RegrasHistoricoPagar, PanelLinesCaptionsAndPlacesFollowTheSettingsAndThePaymentCurrencies)
{
    const QString R = QStringLiteral("R$"), US = QStringLiteral("US$"), EU = QStringLiteral("€");
    const struct Caso {
        const char* nome;
        QString estrangeira1;
        int conta;
        bool p1;
        QString c1;
        bool p2;
        QString c2;
        bool tituloEstrangeiro;
        QString cifraTitulo;
        // expected
        bool linha1, linha2;
        const char* legenda1;
        const char* legenda2;
        const char* legendaEstrangeira;
        int topo1, topo2, topoEmAberto;
        QString liquidado1 = {}, liquidado2 = {};
    } casos[] = {
        {"no foreign currency at all", {}, 0, false, {}, false, {}, false, R, false, false, "", "", "R$", 0, 0, 58},
        {"settings' foreign currency, counted by it", US, 0, false, {}, false, {}, false, R, true, false,
         "Liquidado (US$) ", "", "R$", 58, 0, 76},
        {"a foreign title without foreign payments", US, 0, false, {}, false, {}, true, US, true, false,
         "Liquidado (US$) ", "", "US$", 58, 0, 76},
        {"counted by payment currency, none paid", US, 1, false, {}, false, {}, true, US, false, false, "", "",
         "US$", 0, 0, 58},
        {"counted by payment currency, one", US, 1, true, EU, false, {}, true, US, true, false, "Liquidado (€) ", "",
         "US$ (€) ", 58, 0, 76},
        {"counted by payment currency, two", US, 1, true, US, true, EU, true, US, true, true, "Liquidado (US$) ",
         "Liquidado (€) ", "US$ (US$) ", 58, 76, 94},
        {"counted by settings, but paid in a foreign currency", US, 0, true, EU, false, {}, false, R, true, false,
         "Liquidado (€) ", "", "R$ (€) ", 58, 0, 76},
        {"no settings' foreign currency, two paid", {}, 0, true, US, true, EU, false, R, true, true,
         "Liquidado (US$) ", "Liquidado (€) ", "R$ (US$) ", 58, 76, 94},
        // Paid in euros first, then dollars, the sums by the settings' dollar and euro: each line
        // names the currency of its sum.
        {"counted by settings, paid in both", US, 0, true, EU, true, US, false, R, true, true, "Liquidado (US$) ",
         "Liquidado (€) ", "R$ (€) ", 58, 76, 94, US, EU},
    };
    for (const Caso& c : casos) {
        EntradaPainelPagamento e;
        e.cifraNacional = R;
        e.cifraEstrangeira1 = c.estrangeira1;
        e.contaMoedaInternacional = c.conta;
        e.pagamento1 = c.p1;
        e.cifraPagamento1 = c.c1;
        e.pagamento2 = c.p2;
        e.cifraPagamento2 = c.c2;
        e.cifraLiquidado1 = c.liquidado1;
        e.cifraLiquidado2 = c.liquidado2;
        e.tituloEstrangeiro = c.tituloEstrangeiro;
        e.cifraTitulo = c.cifraTitulo;
        const PainelPagamento p = LayoutPainelPagamento(e);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(p.legendaNacional, QStringLiteral("Moeda Nacional (R$) "));
        EXPECT_EQ(p.legendaEstrangeira, QString::fromUtf8(c.legendaEstrangeira));
        EXPECT_EQ(p.linha1, c.linha1);
        EXPECT_EQ(p.linha2, c.linha2);
        EXPECT_EQ(p.legendaLinha1, QString::fromUtf8(c.legenda1));
        EXPECT_EQ(p.legendaLinha2, QString::fromUtf8(c.legenda2));
        EXPECT_EQ(p.topoLinha1, c.topo1);
        EXPECT_EQ(p.topoLinha2, c.topo2);
        EXPECT_EQ(p.topoEmAberto, c.topoEmAberto);
        // The panel ends one line under "Em Aberto": shorter without foreign lines.
        EXPECT_EQ(p.altura, c.topoEmAberto + 22);
        EXPECT_EQ(p.colunasEstrangeiras, c.tituloEstrangeiro);
        // The columns never overlap and the panel holds them all.
        EXPECT_GE(p.largura, p.xNacional + p.larguraNacional);
        if (p.colunasEstrangeiras) {
            EXPECT_GE(p.xCotacao, p.xNacional + p.larguraNacional);
            EXPECT_GE(p.xEstrangeira, p.xCotacao + p.larguraCotacao);
            EXPECT_GE(p.largura, p.xEstrangeira + p.larguraEstrangeira);
        } else {
            EXPECT_EQ(p.larguraEstrangeira, 0);
        }
    }
}

TEST(RegrasHistoricoPagar, PrintedSummaryLinesMoveUpIntoTheHiddenLinesPlace)
{
    const struct Caso {
        const char* nome;
        bool nacionalVisivel, estrangeiraVisivel;
        bool nacional, estrangeira;
        const char* legendaNacional;
        const char* legendaEstrangeira;
        int posNacional, posEstrangeira, posEmAberto, linhas;
    } casos[] = {
        {"both lines on screen", true, true, true, true, "Liquidado", "Liquidado", 2, 3, 4, 5},
        {"national only", true, false, true, false, "Liquidado (tela)", "Liquidado", 2, 3, 3, 4},
        {"foreign only", false, true, false, true, "Liquidado", "Liquidado (US$) ", 2, 2, 3, 4},
        {"neither: the foreign rule first", false, false, true, false, "Liquidado (tela)", "Liquidado", 2, 3, 3, 4},
    };
    for (const Caso& c : casos) {
        EntradaLinhasImpressao e;
        e.nacionalVisivel = c.nacionalVisivel;
        e.estrangeira1Visivel = c.estrangeiraVisivel;
        e.legendaNacional = QStringLiteral("Liquidado (tela)");
        e.legendaEstrangeira1 = QStringLiteral("Liquidado (US$) ");
        const LinhasImpressao l = LinhasDaImpressao(e);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(l.nacional, c.nacional);
        EXPECT_EQ(l.estrangeira, c.estrangeira);
        EXPECT_EQ(l.legendaNacional, QString::fromUtf8(c.legendaNacional));
        EXPECT_EQ(l.legendaEstrangeira, QString::fromUtf8(c.legendaEstrangeira));
        EXPECT_EQ(l.posicaoNacional, c.posNacional);
        EXPECT_EQ(l.posicaoEstrangeira, c.posEstrangeira);
        EXPECT_EQ(l.posicaoEmAberto, c.posEmAberto);
        EXPECT_EQ(l.linhas, c.linhas);
    }
}

} // namespace
