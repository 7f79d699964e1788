// The cuts' rules as tables: the cut window's refusals in their order, the item's quantity after
// a cut, the boxes and kilos the lists show, a cut's value and what a rescue takes.
#include "orders/RegrasCortePedido.h"

#include <gtest/gtest.h>

using namespace tulva::orders;

namespace {

// The limit is original less corte: with 10 ordered and 6 already cut, 4 passes and 5 is refused.
// Quantity is checked first, then the justification, then the limit, so a row with two faults
// expects the earlier message.
TEST(RegrasCortePedido, CutIsCheckedAgainstWhatWasFirstOrderedLessWhatWasCut)
{
    // campo is the name of the input the refusal points to, and is nullptr along with recusa. In
    // the gram rows 21.42 - 12.665 gives 8.755, but doubles may land a hair off, so the comparison
    // has to absorb that error and still refuse 8.756.
    struct Caso {
        const char* nome;
        double x;
        const char* justificativa;
        double original, corte;
        const char* recusa; // nullptr: accepted
        const char* campo;
    } const casos[] = {
        {"zero", 0, "falta", 10, 0, "A quantidade à cortar deve ser maior que zero!", "nedtQtdeCortar"},
        {"negative", -1, "falta", 10, 0, "A quantidade à cortar deve ser maior que zero!", "nedtQtdeCortar"},
        {"zero before the justification", 0, "", 10, 0, "A quantidade à cortar deve ser maior que zero!", "nedtQtdeCortar"},
        {"no justification", 2, "", 10, 0, "A Justificativa deve ser preenchida!", "mmJustificativa"},
        {"blank justification", 2, "   ", 10, 0, "A Justificativa deve ser preenchida!", "mmJustificativa"},
        {"exactly what is left", 4, "falta", 10, 6, nullptr, nullptr},
        {"one unit more", 5, "falta", 10, 6,
         "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!", "nedtQtdeCortar"},
        {"kilos to the last gram", 8.755, "falta", 21.42, 12.665, nullptr, nullptr},
        {"a gram more", 8.756, "falta", 21.42, 12.665,
         "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!", "nedtQtdeCortar"},
        {"nothing first ordered", 1, "falta", 0, 0,
         "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!", "nedtQtdeCortar"},
    };
    for (const Caso& c : casos) {
        const auto r = RecusaCorte(c.x, QString::fromUtf8(c.justificativa), c.original, c.corte);
        if (!c.recusa) {
            // The streamed message is evaluated only when the expectation fails, so r is not
            // dereferenced while empty.
            EXPECT_FALSE(r) << c.nome << ": " << r->texto.toStdString();
            continue;
        }
        // ASSERT leaves the test here if there is no refusal, since the next two lines dereference
        // r.
        ASSERT_TRUE(r) << c.nome;
        EXPECT_EQ(r->texto.toStdString(), c.recusa) << c.nome;
        EXPECT_EQ(r->campo.toStdString(), c.campo) << c.nome;
    }
}

// The result is the quantity less the cut, held at 0: 3 - 5 would give -2.
TEST(RegrasCortePedido, QuantityAfterACutNeverFallsBelowZero)
{
    EXPECT_DOUBLE_EQ(QuantidadeAposCorte(10, 4), 6);
    EXPECT_DOUBLE_EQ(QuantidadeAposCorte(10, 10), 0);
    // The quantity was lowered below what was first ordered: the cut takes it to 0.
    EXPECT_DOUBLE_EQ(QuantidadeAposCorte(3, 5), 0);
}

TEST(RegrasCortePedido, BoxesOfAWeightCutAreRoundedUpAndUnitsWeighedByTheAverage)
{
    // For P the weight is the quantity itself and the boxes are quantity / average + 0.499,
    // rounded to the nearest whole. 20.41 / 10.2 is about 2.001, which becomes 2.49998 and gives
    // 2; 20.52 / 10.2 is about 2.012, which becomes 2.511 and gives 3. The single box used when
    // there is no average needs a quantity above zero. For U the count stays as it is and the
    // weight is count times average: 3 * 1.2345 = 3.7035, kept as 3.704.
    struct Caso {
        const char* tipo;
        double quantidade, pesoMedio, qtde, peso;
    } const casos[] = {
        {"P", 21.42, 10.2, 3, 21.42}, // 2.1 boxes
        {"P", 20.4, 10.2, 2, 20.4},   // exactly two boxes
        {"P", 20.41, 10.2, 2, 20.41},  // + 0.499: under a thousandth of a box over is not a box
        {"P", 20.52, 10.2, 3, 20.52},
        {"P", 5, 10.2, 1, 5},         // under one box
        {"P", 5, 0, 1, 5},            // no average: one box
        {"P", 0, 0, 0, 0},
        {"U", 6, 2.5, 6, 15},
        {"U", 3, 1.2345, 3, 3.704},   // to 3 places, halves up
        {"U", 4, 0, 4, 0},
    };
    for (const Caso& c : casos) {
        const FigurasCorte f = Figuras(QString::fromLatin1(c.tipo), c.quantidade, c.pesoMedio);
        EXPECT_DOUBLE_EQ(f.qtde, c.qtde) << c.tipo << " " << c.quantidade << " at " << c.pesoMedio;
        EXPECT_DOUBLE_EQ(f.peso, c.peso) << c.tipo << " " << c.quantidade << " at " << c.pesoMedio;
    }
}

// The braces hold boxes, then kilos, as Figuras returns them. KG multiplies the kilos by the
// price, 21.42 * 15 = 321.30, and CX the boxes, 3 * 15 = 45. The last case shows the rounding to
// cents: 0.333 * 1.005 = 0.334665 becomes 0.33.
TEST(RegrasCortePedido, ValueOfACutIsKilosForAKiloProductElseBoxes)
{
    EXPECT_DOUBLE_EQ(ValorCorte({3, 21.42}, QStringLiteral("KG"), 15), 321.3);
    EXPECT_DOUBLE_EQ(ValorCorte({3, 21.42}, QStringLiteral("CX"), 15), 45);
    EXPECT_DOUBLE_EQ(ValorCorte({1, 0.333}, QStringLiteral("KG"), 1.005), 0.33);
}

// The result is the smaller of corte less resgatada and the stock in the item's unit, kilos for P
// and boxes for U. The other unit does not cap the amount, yet a zero there still blocks the
// rescue: P with 1 box takes all 21.42 kilos, with 0 boxes nothing.
TEST(RegrasCortePedido, RescueTakesTheRemainderLimitedByTheStockInTheItemsUnit)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        double corte, resgatada, caixas, kilos, resgate;
    } const casos[] = {
        {"weight, stock enough", "P", 21.42, 0, 100, 500, 21.42},
        {"weight, limited by kilos", "P", 21.42, 0, 100, 10, 10},
        {"weight, boxes do not limit kilos", "P", 21.42, 0, 1, 500, 21.42},
        {"weight, second rescue of the remainder", "P", 21.42, 10, 100, 500, 11.42},
        {"units, limited by boxes", "U", 12, 0, 5, 500, 5},
        {"units, kilos do not limit units", "U", 12, 0, 50, 1, 12},
        {"units, second rescue of the remainder", "U", 12, 5, 50, 500, 7},
        {"all rescued before", "U", 12, 12, 50, 500, 0},
        {"no boxes", "P", 21.42, 0, 0, 500, 0},
        {"no kilos", "U", 12, 0, 50, 0, 0},
        {"negative stock", "U", 12, 0, -3, 10, 0},
    };
    // EXPECT_DOUBLE_EQ tolerates a few units in the last place, which differences such as 21.42 -
    // 10 against 11.42 may need.
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(QuantidadeResgate(QString::fromLatin1(c.tipo), c.corte, c.resgatada, c.caixas, c.kilos), c.resgate) << c.nome;
}

} // namespace
