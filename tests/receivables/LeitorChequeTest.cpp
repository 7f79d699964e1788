// The cheque's magnetic line read by its positions.
#include "receivables/liquidacao/LeitorCheque.h"

#include <gtest/gtest.h>

using namespace tulva::receivables::liquidacao;

namespace {

TEST(LeitorCheque, ReadsTheLinesFieldsByPosition)
{
    struct Caso {
        const char* linha;
        LeituraCheque esperado;
    };
    const Caso casos[] = {
        {"34100012<0180003825>800000105021", {"341", "0001", "000382", "010502", "341000120180003825800000105021"}},
        // A typed line keeps its other characters; the markers and "?" are dropped.
        {"?23712345<1234567890>123456789012:", {"237", "1234", "456789", "678901", "237123451234567890123456789012"}},
        {"341", {"341", "", "", "", "341"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const LeituraCheque l = LeLinhaCheque(QString::fromLatin1(c.linha));
        EXPECT_EQ(l.banco, c.esperado.banco);
        EXPECT_EQ(l.agencia, c.esperado.agencia);
        EXPECT_EQ(l.cheque, c.esperado.cheque);
        EXPECT_EQ(l.conta, c.esperado.conta);
        EXPECT_EQ(l.codigoBarra, c.esperado.codigoBarra);
    }
}

} // namespace
