// The note totals' rules as tables: an item's cost distribution against its value to the cent (an
// item of total 0 among them), the payables' refusal naming the divergent materials, and the
// reopening's refusal by the closed assessments.
#include "entry_notes/detail/TotaisNotaEntrada.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;
using namespace Qt::StringLiterals;

namespace {

TEST(TotaisNotaEntrada, TheDistributionIsComparedToTheCent)
{
    const struct {
        const char* caso;
        RateioItemNota item;
        double esperado;
        bool divergente;
    } casos[] = {
        {"the total alone", {100.00, 0, 0, 0, 0, 100.00, 100.00}, 100.00, false},
        {"a cent short", {100.00, 0, 0, 0, 0, 100.00, 99.99}, 100.00, true},
        {"half a cent off rounds to the same cent", {100.00, 0, 0, 0, 0, 100.00, 100.004}, 100.00, false},
        // The discount share counts while the header has a discount and a products total.
        {"discounted", {100.00, 3.33, 0, 0, 10.00, 300.00, 96.67}, 96.67, false},
        {"discount share without header discount", {100.00, 3.33, 0, 0, 0, 300.00, 100.00}, 100.00, false},
        {"header discount without products total", {100.00, 3.33, 0, 0, 10.00, 0, 100.00}, 100.00, false},
        {"freight and expenses", {100.00, 0, 12.50, 2.25, 0, 100.00, 114.75}, 114.75, false},
        {"freight left out of the distribution", {100.00, 0, 12.50, 2.25, 0, 100.00, 102.25}, 114.75, true},
        // An item of total 0 expects 0: nothing distributed agrees, something distributed does not.
        {"zero item, nothing distributed", {0, 0, 0, 0, 0, 100.00, 0}, 0, false},
        {"zero item, a distribution", {0, 0, 0, 0, 0, 100.00, 5.00}, 0, true},
        // Binary sums that miss the cent by a hair compare equal.
        {"0.1 + 0.2", {0.1, 0, 0.2, 0, 0, 100.00, 0.3}, 0.3, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_NEAR(ValorEsperadoRateioNota(c.item), c.esperado, 1e-9);
        EXPECT_EQ(ItemComDivergenciaRateio(c.item), c.divergente);
    }
}

TEST(TotaisNotaEntrada, ThePayablesRefusalNamesTheDivergentMaterials)
{
    EXPECT_TRUE(MensagemDivergenciaRateio({}).isEmpty());
    EXPECT_EQ(MensagemDivergenciaRateio({u"12701"_s, u"12703"_s}),
              u"Existem os itens (12701,12703) com divergência de rateio de custo. Necessário ajustar antes de adicionar "
              u"os títulos a pagar!"_s);
}

TEST(TotaisNotaEntrada, TheReopeningIsRefusedByEachClosedAssessment)
{
    const struct {
        long long icms, pis;
        QString mensagem;
    } casos[] = {
        {0, 0, {}},
        {2, 1,
         u"Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por "
         u"favor, reabra as apurações para prosseguir com a reabertura da Nota!"_s},
        {1, 0,
         u"Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a "
         u"apuração para prosseguir com a reabertura da Nota!"_s},
        {0, 3,
         u"Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a "
         u"apuração para prosseguir com a reabertura da Nota!"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.icms << "/" << c.pis);
        EXPECT_EQ(MensagemApuracaoFechada(c.icms, c.pis), c.mensagem);
    }
}

} // namespace
