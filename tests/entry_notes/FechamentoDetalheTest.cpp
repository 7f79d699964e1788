// The detail window's closing questions as a table: the invoices' sum against the note's total
// (a cent apart either way, and sums that only differ in binary), and the open divergences.
#include "entry_notes/detail/FechamentoDetalhe.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;

namespace {

// Each table row fills an EntradaFechamento, leaving its other fields at their defaults, and
// compares the answer of a question function with the expected one. The message texts are checked
// apart from the rows, by functions that take no input.
TEST(FechamentoDetalhe, InvoicesAreAskedAboutWhenTheirSumMissesTheNoteTotalByACent)
{
    const struct {
        const char* caso;
        // With the same 100.00 against 100.01, the visible tab must ask and the hidden one must
        // not.
        bool aba;
        double invoices, nota;
        bool pergunta;
    } casos[] = {
        {"equal", true, 100.00, 100.00, false},
        {"a cent short", true, 100.00, 100.01, true},
        {"a cent over", true, 100.01, 100.00, true},
        {"binary sum", true, 0.1 + 0.2, 0.3, false},
        {"sum of parts", true, 33.33 + 33.33 + 33.34, 100.00, false},
        {"no invoices", true, 0, 250.00, true},
        {"tab hidden", false, 100.00, 100.01, false},
    };
    for (const auto& c : casos) {
        EntradaFechamento e;
        e.abaInvoicesVisivel = c.aba;
        e.valorTotalInvoice = c.invoices;
        e.valorTotalNota = c.nota;
        // As doubles, 0.1 + 0.2 is slightly above 0.3, so an exact comparison would ask in the
        // "binary sum" row. A tolerance wide enough to swallow a whole cent would silence the
        // 100.00 against 100.01 row.
        EXPECT_EQ(PerguntaInvoices(e), c.pergunta) << c.caso;
    }
    EXPECT_EQ(TextoPerguntaInvoices(),
              QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"));
}

TEST(FechamentoDetalhe, OpenDivergencesAreAskedAboutUnlessPayablesAreBeingApproved)
{
    const struct {
        const char* situacao;
        bool aprovacao;
        bool pergunta;
    } casos[] = {{"D", false, true}, {"D", true, false}, {"A", false, false}, {"V", false, false}, {"F", false, false}};
    for (const auto& c : casos) {
        EntradaFechamento e;
        e.situacao = QString::fromLatin1(c.situacao);
        e.aprovacaoTituloPagar = c.aprovacao;
        // Both inputs go into the failure message because "D" appears in two rows.
        EXPECT_EQ(PerguntaDivergencias(e), c.pergunta) << c.situacao << c.aprovacao;
    }
    EXPECT_EQ(TextoPerguntaDivergencias(),
              QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"));
}

} // namespace
