// The console's small rules as tables: printer choice, contingency reasons, select-all marks and
// the refusals of a process without control.
#include "fiscal_docs/console/RegrasConsole.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::console;

// The same printer name goes in with each row, so an empty result can come only from the tick or
// the index. Index 0 stands for the server's default and -1 for no choice; both give an empty name
// even with the box ticked.
TEST(RegrasConsole, PrinterChoiceNamesAPrinterOnlyWhenTickedAndNotTheServersDefault)
{
    struct Caso {
        bool marcado;
        int indice;
        const char* esperado;
    };
    const Caso casos[] = {
        {false, 2, ""},                // box cleared: the server's default printer
        {true, 0, ""},                 // ticked on the first item: the server's default printer
        {true, 2, "Expedição HP"},     // ticked on another: that printer
        {true, -1, ""},                // nothing chosen
    };
    // The failure message prints the tick and the index because all rows share this one assertion.
    for (const Caso& c : casos)
        EXPECT_EQ(ImpressoraSelecionadaEdoc(c.marcado, c.indice, QStringLiteral("Expedição HP")), QString::fromUtf8(c.esperado))
            << c.marcado << " " << c.indice;
}

TEST(RegrasConsole, ContingencyReasonsAreTheTrimmedNonEmptyPieces)
{
    // The text is cut at each semicolon, then trimmed, and blank pieces are dropped. Here the cut
    // gives four pieces, and the lone space and the nothing after the last semicolon vanish.
    EXPECT_EQ(MotivosContingencia(QStringLiteral(" Falha na Sefaz ; ;Sem internet;")),
              (QStringList{QStringLiteral("Falha na Sefaz"), QStringLiteral("Sem internet")}));
    // A plain split of an empty text would give one empty piece, so this pins that the list has no
    // entries.
    EXPECT_TRUE(MotivosContingencia({}).isEmpty());
    EXPECT_EQ(MotivosContingencia(QStringLiteral("Único")), QStringList{QStringLiteral("Único")});
}

TEST(RegrasConsole, SelectAllMarksEveryRowOrOnlyTheFirstFifty)
{
    // 51 rows is one past the limit, the smallest count at which the two modes differ.
    const QVector<int> todas = MarcasSelecionarTodos(51, false);
    EXPECT_EQ(todas.count(1), 51);
    const QVector<int> primeiras = MarcasSelecionarTodos(51, true);
    EXPECT_EQ(primeiras.count(1), 50);
    // The count of fifty does not tell which rows are marked. Index 50, the 51st row, must be 0
    // and index 49, the fiftieth, must be 1.
    EXPECT_EQ(primeiras.last(), 0);
    EXPECT_EQ(primeiras[49], 1);
    // With fewer rows than the limit, the result has one mark per row and is not padded to fifty.
    EXPECT_EQ(MarcasSelecionarTodos(3, true), (QVector<int>{1, 1, 1}));
    EXPECT_TRUE(MarcasSelecionarTodos(0, false).isEmpty());
}

TEST(RegrasConsole, EachUncontrolledProcessHasItsWarning)
{
    EXPECT_EQ(MensagemSemControle(ProcessoControlado::Envio),
              QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."));
    EXPECT_EQ(MensagemSemControle(ProcessoControlado::Cancelamento),
              QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."));
    // This sentence does not end in "do Documento Fiscal" like the other two, so it cannot be
    // built by only swapping the process name.
    EXPECT_EQ(MensagemSemControle(ProcessoControlado::Resolver),
              QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."));
}
