// The expense contract's covered and remaining amounts, the instalment's due date against the
// entry, a return bulletin's value by weight and by units, and the new financial return's start,
// as tables without a database.
#include "entry_notes/base/DevolucaoFinanceira.h"
#include "entry_notes/detail/ContratoBoletimDetalhe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {
namespace {

// The flags after a title's amount decide its side: either one set, as settled or as another
// note's cover, moves the whole amount to the covered sum. In the third case 1000.00 + 1000.00 are
// covered, and 1000.00 + 500.10 = 1500.10 remain.
TEST(ContratoBoletimDetalhe, TheContractsCoveredAndRemainingAmountsToTheCent)
{
    const struct {
        const char* caso;
        std::vector<TituloContrato> titulos;
        double coberto, pendente;
    } casos[] = {
        {"no titles", {}, 0, 0},
        {"all open, the note's own among them", {{1000.00}, {1000.00}}, 0, 2000.00},
        {"settled and another note's cover", {{1000.00}, {1000.00, true}, {1000.00, false, true}, {500.10}}, 2000.00, 1500.10},
        {"only other notes' instalments", {{750.00, false, true}}, 750.00, 0},
        {"cents summed exactly", {{0.10}, {0.20}, {0.30, true}}, 0.30, 0.30},
    };
    for (const auto& c : casos) {
        // Names the row in a failure message. The expectations below do not stop the test, so one
        // wrong row does not hide the others.
        SCOPED_TRACE(c.caso);
        const ValoresContrato v = ValoresDoContrato(c.titulos);
        // Compares within a few units in the last place, which absorbs the binary error of sums
        // such as 0.10 + 0.20, while a difference of one cent still fails.
        EXPECT_DOUBLE_EQ(v.coberto, c.coberto);
        EXPECT_DOUBLE_EQ(v.pendente, c.pendente);
    }
}

TEST(ContratoBoletimDetalhe, TheInstalmentFallsDueOnOrAfterTheEntry)
{
    // The limit is inclusive: against 10 December a due date of the 10th passes and one of the 9th
    // is refused.
    const QDate entrada(2026, 12, 10);
    EXPECT_FALSE(VencimentoParcelaRecusado(entrada, entrada)) << "the same day";
    EXPECT_FALSE(VencimentoParcelaRecusado(entrada.addDays(30), entrada));
    EXPECT_TRUE(VencimentoParcelaRecusado(entrada.addDays(-1), entrada)) << "one day earlier";
    EXPECT_TRUE(VencimentoParcelaRecusado(QDate(), entrada)) << "an empty due date is the zero date";
    EXPECT_FALSE(VencimentoParcelaRecusado(QDate(), QDate())) << "no entry date refuses nothing";
}

TEST(ContratoBoletimDetalhe, ABulletinsValueByWeightOrUnitsRoundedPerProductAndPrice)
{
    // Order and client stay fixed at 16201, so the rows below differ only in outgoing note,
    // product, price, weight, quantity and unit. The note is a QVariant so that a row can have
    // none.
    const auto item = [](const QVariant& nota, double produto, double preco, double peso, double quantidade, const QString& unidade) {
        ItemBoletim i;
        i.notaSaida = nota;
        i.pedido = 16201;
        i.cliente = 16201;
        i.produto = produto;
        i.valorUnitario = preco;
        i.peso = peso;
        i.quantidade = quantidade;
        i.unidade = unidade;
        return i;
    };
    const struct {
        const char* caso;
        std::vector<ItemBoletim> itens;
        double valor;
    } casos[] = {
        {"none", {}, 0},
        // 12,75 kg at 12,3456 is 157,4064 (157,41), and 3 units at 7,50 are 22,50, not 9 kg.
        {"kilos, no unit as kilos, units by quantity",
         {item(16201, 16201, 12.3456, 10.5, 1, u"KG"_s), item(16201, 16201, 12.3456, 2.25, 1, {}), item(16201, 16202, 7.50, 9, 3, u"UN"_s)},
         179.91},
        // Two lines of half a cent: one cent for the product and price, not two rounded halves.
        {"the rounding after the sum", {item(1, 1, 0.005, 1, 1, u"KG"_s), item(1, 1, 0.005, 1, 1, u"kg"_s)}, 0.01},
        {"units priced by quantity, never weight", {item(1, 1, 20.00, 2, 1, u"UN"_s)}, 20.00},
        {"the first outgoing note's sum only",
         {item(16201, 1, 10.00, 5, 1, u"KG"_s), item(16202, 1, 10.00, 7, 1, u"KG"_s), item(16201, 2, 1.00, 1, 1, u"KG"_s)},
         51.00},
        {"no outgoing note is one group", {item(QVariant(), 1, 10.00, 1, 1, u"KG"_s), item(QVariant(), 2, 5.00, 1, 1, u"KG"_s)}, 15.00},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // For two outgoing notes the expected value is 10.00 x 5 + 1.00 x 1 = 51.00: the 70.00 of
        // note 16202 is left out although its line stands between the two counted ones. For the
        // half cents, rounding each line first would give 0.02.
        EXPECT_DOUBLE_EQ(ValorBoletim(c.itens), c.valor);
    }
}

TEST(ContratoBoletimDetalhe, TheNewFinancialReturnFromItsStartDay)
{
    const QDate entrada(2026, 12, 10);
    EXPECT_FALSE(entry_notes::NovaDevolucaoFinanceiraAtiva(QVariant(), entrada)) << "no setting";
    // The start is a date and time but the entry only a date, so a start at 15:00 must still cover
    // an entry of that same day.
    EXPECT_TRUE(entry_notes::NovaDevolucaoFinanceiraAtiva(QDateTime(entrada, QTime(15, 0)), entrada)) << "its day, whatever the hour";
    EXPECT_TRUE(entry_notes::NovaDevolucaoFinanceiraAtiva(QDateTime(entrada.addDays(-1), QTime()), entrada));
    // The start falls one day after the entry, so the entry still follows the earlier rule.
    EXPECT_FALSE(entry_notes::NovaDevolucaoFinanceiraAtiva(QDateTime(entrada.addDays(1), QTime()), entrada));
    EXPECT_FALSE(entry_notes::NovaDevolucaoFinanceiraAtiva(QDateTime(entrada, QTime()), QDate())) << "no entry date";
}

} // namespace
} // namespace tulva::entry_notes::detail
