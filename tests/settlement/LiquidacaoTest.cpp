// The settlement rule as one table of cases, without a database: every kind of receipt, partial,
// abated, through the bank and not, receipts removed, and the hold of a refused discount or addition.
#include "settlement/Liquidacao.h"

#include <gtest/gtest.h>

using namespace tulva;
using platform::Currency;
using settlement::Liquidacao;
using settlement::Recebimento;
using settlement::TipoRecebimento;
using settlement::TituloLiquidacao;

namespace {

Currency reais(double v) { return Currency::fromDouble(v); }
QDateTime dia(int d) { return QDate(2026, 12, d).startOfDay(); }
// A row that gives no type or user gets type 1 and "ANA", the source of "tipo 1 ANA" in the
// expected texts.
Recebimento recebe(TipoRecebimento tipo, double valor, int d, int tipoBaixa = 1, const char* usuario = "ANA")
{
    return {tipo, reais(valor), dia(d), tipoBaixa, QString::fromLatin1(usuario)};
}

// "open 60" or "baixado 100 dia 5 tipo 2 ANA".
std::string descreve(const Liquidacao& l)
{
    if (!l.baixado) return "open " + l.valorRecebido.toString().toStdString();
    // An empty user leaves the text ending in a blank, as the conversion row's "baixado 100 dia 8
    // tipo 9 " expects.
    return QStringLiteral("baixado %1 dia %2 tipo %3 %4")
        .arg(l.valorRecebido.toString())
        .arg(l.dataBaixa.date().day())
        .arg(l.codigoTipoBaixa.toString(), l.usuarioBaixa)
        .toStdString();
}

// Receipts add up in list order, and the one that brings the sum to the value less the abatement
// gives the day, type and user. Later ones still count in the total: 120 on day 5 and 10 on day 8
// against 100 give 130, written off on day 5. The title's own abatement lowers the target (100 -
// 10 = 90), while one through the bank is added like a receipt (90 + 10 = 100).
TEST(Liquidacao, ATitleIsWrittenOffByTheReceiptThatReachesItsValueLessItsAbatement)
{
    using T = TipoRecebimento;
    struct Caso {
        const char* nome;
        // An absent value is not zero: without one, 100 received leaves the title open, while a
        // value of 0 is reached by a receipt of 0.
        std::optional<double> valor, abatimento;
        QList<Recebimento> recebimentos;
        const char* esperado;
    };
    // A conversion carries no amount of its own: after 30 of 100 it counts for the 70 left and
    // writes the title off on day 8. After a full payment on day 5 it adds nothing, and the
    // write-off stays with that payment.
    const Caso casos[] = {
        {"NoReceiptStaysOpen", 100, {}, {}, "open 0"},
        {"BankMovement", 100, {}, {recebe(T::Titulo, 100, 5)}, "baixado 100 dia 5 tipo 1 ANA"},
        {"DirectOrThroughTheBordero", 100, {}, {recebe(T::Fatura, 100, 6, 7, "BIA")}, "baixado 100 dia 6 tipo 7 BIA"},
        {"ByCheque", 100, {}, {recebe(T::Cheque, 100, 7, 3)}, "baixado 100 dia 7 tipo 3 ANA"},
        {"Partial", 100, {}, {recebe(T::Titulo, 60, 5)}, "open 60"},
        {"PartialsAddUpOnTheLastDay", 100, {}, {recebe(T::Titulo, 60, 5), recebe(T::Cheque, 40, 9, 3, "BIA")},
         "baixado 100 dia 9 tipo 3 BIA"},
        {"KindsTogether", 100, {}, {recebe(T::Fatura, 30, 2), recebe(T::Cheque, 30, 3), recebe(T::Titulo, 40, 4, 5)},
         "baixado 100 dia 4 tipo 5 ANA"},
        {"TheTitlesAbatementLowersWhatItNeeds", 100, 10, {recebe(T::Titulo, 90, 5)}, "baixado 90 dia 5 tipo 1 ANA"},
        {"AbatedThroughTheBank", 100, {}, {recebe(T::Titulo, 90, 5), recebe(T::Abatimento, 10, 5)},
         "baixado 100 dia 5 tipo 1 ANA"},
        {"AbatedButShort", 100, {}, {recebe(T::Titulo, 80, 5), recebe(T::Abatimento, 10, 5)}, "open 90"},
        {"MoreThanItsValueOnTheFirstReceipt", 100, {}, {recebe(T::Titulo, 120, 5), recebe(T::Fatura, 10, 8, 2)},
         "baixado 130 dia 5 tipo 1 ANA"},
        {"ConversionCoversWhatWasOpen", 100, {}, {recebe(T::Titulo, 30, 5), {T::Conversao, {}, dia(8), 9, {}}},
         "baixado 100 dia 8 tipo 9 "},
        {"ConversionOfATitleAlreadyPaid", 100, {}, {recebe(T::Titulo, 100, 5), {T::Conversao, {}, dia(8), 9, {}}},
         "baixado 100 dia 5 tipo 1 ANA"},
        {"NoValueIsNeverWrittenOff", {}, {}, {recebe(T::Titulo, 100, 5)}, "open 100"},
        {"ZeroValueWithAReceipt", 0, {}, {recebe(T::Titulo, 0, 5)}, "baixado 0 dia 5 tipo 1 ANA"},
        // A removed receipt is absent from the list the rule is given.
        {"RemovedReceiptReopens", 100, {}, {recebe(T::Titulo, 60, 5)}, "open 60"},
        {"RemovedReceiptKeepsTheWriteOffTheOthersGive", 100, {}, {recebe(T::Titulo, 100, 9, 4, "BIA")},
         "baixado 100 dia 9 tipo 4 BIA"},
        {"AllRemoved", 100, {}, {}, "open 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TituloLiquidacao t;
        if (c.valor) t.valor = reais(*c.valor);
        if (c.abatimento) t.abatimento = reais(*c.abatimento);
        t.recebimentos = c.recebimentos;
        const Liquidacao l = settlement::DecideLiquidacao(t);
        EXPECT_EQ(descreve(l), c.esperado);
        // descreve prints none of these fields for an open title, so a leftover day, type or user
        // would get past the text comparison.
        if (!l.baixado) {
            EXPECT_FALSE(l.dataBaixa.isValid());
            EXPECT_TRUE(l.codigoTipoBaixa.isNull());
            EXPECT_TRUE(l.usuarioBaixa.isEmpty());
        }
    }
}

// A discount setting of "N", upper or lower case, holds a movement that pays 90 of 100 but not one
// that pays 100. For an addition of 10, "N" holds it only before the due date, "T" even when
// overdue, and "A" lets it through.
TEST(Liquidacao, AMovementIsHeldWhenTheCompanyRefusesItsDiscountOrItsAddition)
{
    struct Caso {
        const char* nome;
        const char* tipoDesconto;
        const char* tipoAcrescimo;
        // False outweighs both settings: the last row refuses discount and addition, with 90 paid
        // of 100 and 10 added, yet isn't held.
        bool movimento;
        double titulo, pago, acrescimo;
        bool vencido;
        bool retido;
    };
    const Caso casos[] = {
        {"DiscountRefused", "N", "A", true, 100, 90, 0, false, true},
        {"DiscountRefusedAnyCase", "n", "A", true, 100, 90, 0, false, true},
        {"DiscountGranted", "D", "A", true, 100, 90, 0, false, false},
        {"PaidInFullWithDiscountsRefused", "N", "A", true, 100, 100, 0, false, false},
        {"AdditionBeforeTheDueDate", "D", "N", true, 100, 110, 10, false, true},
        {"AdditionWhenOverdue", "D", "N", true, 100, 110, 10, true, false},
        {"AdditionNever", "D", "t", true, 100, 110, 10, true, true},
        {"AdditionAccepted", "D", "A", true, 100, 110, 10, false, false},
        {"NoBankMovementIsNeverHeld", "N", "T", false, 100, 90, 10, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const settlement::MovimentoRetorno m{c.movimento, reais(c.titulo), reais(c.pago), reais(c.acrescimo), c.vencido};
        // Discount setting first, addition second: both are QString, so swapping them would still
        // compile.
        EXPECT_EQ(settlement::RetemMovimento(m, QString::fromLatin1(c.tipoDesconto), QString::fromLatin1(c.tipoAcrescimo)), c.retido);
    }
}

} // namespace
