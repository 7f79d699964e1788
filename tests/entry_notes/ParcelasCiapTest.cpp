// The CIAP instalments as tables: the instalment value at three places, the instalment's month by
// its number, the credit's count and the check of count and sum in its order.
#include "entry_notes/items/ParcelasCiap.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;
using tulva::platform::Currency;

namespace {
Currency C(const char* s) { return *Currency::parse(QLatin1StringView(s)); }
} // namespace

TEST(ParcelasCiap, InstalmentValueAtThreePlaces)
{
    const struct {
        const char* credito;
        int parcelas;
        const char* valor;
    } casos[] = {
        {"1200", 48, "25"},     {"1000.50", 10, "100.05"}, {"1000", 3, "333.333"},
        {"1000", 6, "166.667"}, {"0.0005", 1, "0.001"},    {"100", 0, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.credito);
        EXPECT_EQ(ValorParcelaCiap(C(c.credito), c.parcelas), C(c.valor));
    }
}

TEST(ParcelasCiap, MonthByInstalmentNumber)
{
    const QDate entrada(2026, 1, 31);
    const struct {
        int numero;
        QDate mes;
    } casos[] = {{1, {2026, 1, 31}}, {2, {2026, 2, 28}}, {12, {2026, 12, 31}}, {13, {2027, 1, 31}}, {48, {2029, 12, 31}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        const QDate d = MesParcelaCiap(entrada, c.numero);
        EXPECT_EQ(d.year(), c.mes.year());
        EXPECT_EQ(d.month(), c.mes.month());
    }
}

TEST(ParcelasCiap, CountAfterTheCredit)
{
    EXPECT_EQ(ParcelasAposCredito(C("1200"), std::nullopt), 48);
    EXPECT_EQ(ParcelasAposCredito(C("1200"), 0), 48);
    EXPECT_EQ(ParcelasAposCredito(C("1200"), 10), 10);
    EXPECT_EQ(ParcelasAposCredito(C("0"), 10), std::nullopt);
}

TEST(ParcelasCiap, CheckInOrder)
{
    const auto base = [] {
        ConferenciaCiap c;
        c.controlePatrimonial = true;
        c.operacao = QStringLiteral("A");
        c.gerarCiap = true;
        c.linhas = 48;
        c.numeroParcelas = 48;
        c.soma = c.somaRedonda = C("1000");
        c.credito = c.creditoRedondo = C("1000");
        return c;
    };
    const struct {
        const char* caso;
        void (*prepara)(ConferenciaCiap&);
        const char* inicio; // nullptr: passes
    } casos[] = {
        {"agreeing", [](ConferenciaCiap&) {}, nullptr},
        {"no rows", [](ConferenciaCiap& c) { c.linhas = 0; }, "As parcelas do CIAP não foram geradas. \r"},
        {"47 rows against 48", [](ConferenciaCiap& c) { c.linhas = 47; }, "A quantidade de parcelas"},
        {"a sum of 999.9999", [](ConferenciaCiap& c) { c.soma = c.somaRedonda = C("999.9999"); },
         "A Soma das parcelas do CIAP (R$ 1.000,00) não confere com o valor do Crédito (R$ 1.000,00). \r"},
        {"operation R", [](ConferenciaCiap& c) { c.operacao = QStringLiteral("R"); c.linhas = 0; }, nullptr},
        {"no asset control", [](ConferenciaCiap& c) { c.controlePatrimonial = false; c.linhas = 0; }, nullptr},
        {"no CIAP", [](ConferenciaCiap& c) { c.gerarCiap = false; c.linhas = 0; }, nullptr},
        {"not yet validated", [](ConferenciaCiap& c) { c.validaBase = false; c.linhas = 0; }, nullptr},
        {"operation T of 10", [](ConferenciaCiap& c) { c.operacao = QStringLiteral("T"); c.linhas = 10; c.numeroParcelas = 10; }, nullptr},
        {"operation T without count", [](ConferenciaCiap& c) { c.operacao = QStringLiteral("T"); c.numeroParcelas.reset(); },
         "A quantidade de parcelas"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ConferenciaCiap e = base();
        c.prepara(e);
        const auto r = ConfereParcelasCiap(e);
        if (!c.inicio) {
            EXPECT_FALSE(r.has_value()) << r->toStdString();
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->startsWith(QString::fromUtf8(c.inicio))) << r->toStdString();
    }
}
