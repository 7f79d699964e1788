// The receipts' rules without a database: the layout of the setting, the range of the payment
// date, layout C's reference text, and the dates and amounts as the receipts write them.
#include "frame/Texto.h"
#include "payables/titles/RegrasReciboPagar.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::payables::titles;

namespace {

TEST(LeiauteDoRecibo, TheFiveNamesElseLayoutA)
{
    const struct {
        QVariant valor;
        LeiauteRecibo leiaute;
    } casos[] = {{QStringLiteral("LAYOUT_B"), LeiauteRecibo::B}, {QStringLiteral("LAYOUT_C"), LeiauteRecibo::C},
                 {QStringLiteral("LAYOUT_D"), LeiauteRecibo::D}, {QStringLiteral("LAYOUT_E"), LeiauteRecibo::E},
                 {QStringLiteral("LAYOUT_F"), LeiauteRecibo::F}, {QStringLiteral("LAYOUT_A"), LeiauteRecibo::A},
                 {QStringLiteral("layout_b"), LeiauteRecibo::A}, {QStringLiteral("LAYOUT_B "), LeiauteRecibo::A},
                 {QStringLiteral(""), LeiauteRecibo::A},         {QVariant(), LeiauteRecibo::A},
                 {QVariant(7), LeiauteRecibo::A}};
    for (const auto& c : casos) EXPECT_EQ(LeiauteDoRecibo(c.valor), c.leiaute) << c.valor.toString().toStdString();
    EXPECT_TRUE(PedeDataPagamento(LeiauteRecibo::C));
    EXPECT_TRUE(PedeDataPagamento(LeiauteRecibo::D));
    for (LeiauteRecibo l : {LeiauteRecibo::A, LeiauteRecibo::B, LeiauteRecibo::E, LeiauteRecibo::F}) EXPECT_FALSE(PedeDataPagamento(l));
}

TEST(DataDoRecibo, From1970ToTenYearsAheadElseNull)
{
    const QDate hoje(2026, 12, 29);
    const struct {
        QDate escolhida;
        bool vale;
    } casos[] = {{QDate(1969, 12, 31), false}, {QDate(1970, 1, 1), true},     {hoje, true},
                 {hoje.addDays(3650), true},   {hoje.addDays(3651), false}, {QDate(), false}};
    for (const auto& c : casos) {
        const QVariant d = DataDoRecibo(c.escolhida, hoje);
        EXPECT_EQ(d.typeId(), QMetaType::QDate) << c.escolhida.toString().toStdString();
        EXPECT_EQ(d.isNull(), !c.vale) << c.escolhida.toString().toStdString();
        if (c.vale) {
            EXPECT_EQ(d.toDate(), c.escolhida);
        }
    }
}

TEST(TextoReferencia, PartialTotalFinalOrNone)
{
    const QDate baixa(2026, 12, 10), antes(2026, 11, 30);
    const struct {
        int qtd;
        QDate pagamento;
        const char* texto;
    } casos[] = {{1, baixa, "referente ao pagamento total do(s):"},  {1, antes, "referente ao pagamento parcial do(s):"},
                 {2, baixa, "referente ao pagamento final do(s):"},  {2, antes, "referente ao pagamento parcial do(s):"},
                 {5, baixa, "referente ao pagamento final do(s):"},  {0, baixa, ""},
                 {0, antes, ""},                                     {1, QDate(), "referente ao pagamento parcial do(s):"}};
    for (const auto& c : casos)
        EXPECT_EQ(TextoReferencia(c.qtd, c.pagamento, baixa), QString::fromUtf8(c.texto)) << c.qtd << c.pagamento.toString().toStdString();
    // A title still open (no settlement date) paid in part.
    EXPECT_EQ(TextoReferencia(1, baixa, QDate()), QStringLiteral("referente ao pagamento parcial do(s):"));
}

TEST(TextosDoRecibo, AmountsInFiguresAndWordsAndDatesInWords)
{
    const struct {
        double valor;
        const char *figura, *extenso;
    } casos[] = {{0.01, "0,01", "(um centavo)"},
                 {1.00, "1,00", "(um real)"},
                 {1234.56, "1.234,56", "(mil duzentos e trinta e quatro reais e cinquenta e seis centavos)"},
                 {1000000.00, "1.000.000,00", "(um milhão de reais)"}};
    for (const auto& c : casos) {
        EXPECT_EQ(ValorRecibo(c.valor), QString::fromUtf8(c.figura));
        EXPECT_EQ(ExtensoRecibo(c.valor), QString::fromUtf8(c.extenso));
    }
    EXPECT_EQ(ValorRecibo(-12.5), QStringLiteral("-12,50"));
    EXPECT_EQ(frame::DataPorExtenso(QDate(2026, 3, 5)), QStringLiteral("05 de março de 2026"));
    EXPECT_EQ(frame::DataPorExtenso(QDate(2026, 12, 29)), QStringLiteral("29 de dezembro de 2026"));
    EXPECT_EQ(frame::DataPorExtenso(QDate(2026, 3, 5), true), QStringLiteral("05 de MARÇO de 2026"));
    EXPECT_EQ(frame::DataPorExtenso(QDate()), QString());
    EXPECT_EQ(frame::LocalDataPorExtenso(QStringLiteral("Chapecó"), QDate(2026, 6, 1)), QStringLiteral("CHAPECÓ, 01 de junho de 2026"));
}

} // namespace
