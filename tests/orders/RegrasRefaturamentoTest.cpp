// The re-invoicing's rules as tables: the romaneio's plates, the shipped units as stored and how a
// re-invoiced item ships.
#include "orders/RegrasRefaturamento.h"

#include <gtest/gtest.h>

using namespace tulva::orders;

TEST(RegrasRefaturamento, PlacaDeSeteCaracteresGanhaOEspaco)
{
    // The length is counted after trimming, so " ABC1234 " has seven characters and gets its space
    // after the third. The result has eight and comes back unchanged when passed in again.
    const struct {
        QVariant placa, esperada;
    } casos[] = {
        {QStringLiteral("ABC1234"), QStringLiteral("ABC 1234")},
        {QStringLiteral(" ABC1234 "), QStringLiteral("ABC 1234")}, // trimmed first
        {QStringLiteral("ABC-1234"), QStringLiteral("ABC-1234")},  // eight characters: as typed
        {QStringLiteral("ABC 1234"), QStringLiteral("ABC 1234")},
        {QStringLiteral("AB1234"), QStringLiteral("AB1234")},
        {QStringLiteral(""), QStringLiteral("")},
        {QVariant(), QVariant()},
    };
    for (const auto& c : casos) {
        const QVariant obtida = PlacaRomaneio(c.placa);
        // Null and empty text both convert to "", so the text comparison alone could not tell them
        // apart. This check makes sure a missing plate stays null.
        EXPECT_EQ(obtida.isNull(), c.esperada.isNull()) << c.placa.toString().toStdString();
        EXPECT_EQ(obtida.toString(), c.esperada.toString()) << c.placa.toString().toStdString();
    }
}

TEST(RegrasRefaturamento, QuantidadeExpedidoArredondaMetadesParaLongeDoZero)
{
    // The halves tell the rounding modes apart: rounding to even would turn 2.5 into 2 and 0.5
    // into 0, and adding a half and rounding down would turn -2.5 into -2.
    const struct {
        double q, esperada;
    } casos[] = {{2.5, 3}, {2.4, 2}, {3.5, 4}, {2.6, 3}, {2, 2}, {0.5, 1}, {0, 0}, {-2.5, -3}};
    for (const auto& c : casos) EXPECT_EQ(QuantidadeExpedidoGravada(c.q), c.esperada) << c.q;
}

TEST(RegrasRefaturamento, RastreabilidadeSeparaDeNovoSalvoOEmbarqueManual)
{
    // Mode "L" starts with nothing shipped and the lock set, while "B" takes over the quantity and
    // weight passed in. Without traceability the result is "B" even when the source item was "L".
    const struct {
        bool rastreabilidade;
        QVariant modoOrigem;
        QString modo;
        int trava;
        double expedido, peso;
    } casos[] = {
        {true, QStringLiteral("L"), QStringLiteral("L"), 1, 0, 0},
        {true, QVariant(), QStringLiteral("L"), 1, 0, 0}, // no source item: picked again
        {true, QStringLiteral("B"), QStringLiteral("B"), 0, 4, 10.4},
        {false, QStringLiteral("L"), QStringLiteral("B"), 0, 4, 10.4},
        {false, QVariant(), QStringLiteral("B"), 0, 4, 10.4},
    };
    for (const auto& c : casos) {
        // The same 4 and 10.4 go in for each row, so the zeros expected for "L" come from the rule
        // and not from the input.
        const ExpedicaoRefaturamento e = RegraRastreabilidade(c.rastreabilidade, c.modoOrigem, 4, 10.4);
        const std::string caso = std::to_string(c.rastreabilidade) + " " + c.modoOrigem.toString().toStdString();
        EXPECT_EQ(e.modoEmbarque, c.modo) << caso;
        EXPECT_EQ(e.travaQtdeItemRefaturado, c.trava) << caso;
        EXPECT_EQ(e.quantidadeExpedido, c.expedido) << caso;
        EXPECT_EQ(e.quantidadePeso, c.peso) << caso;
    }
}
