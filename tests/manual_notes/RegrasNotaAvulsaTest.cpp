// The manual-note list's rules without a database.
#include "manual_notes/RegrasNotaAvulsa.h"

#include <gtest/gtest.h>

namespace tulva::manual_notes {
namespace {

// Three parallel arrays give the stored code, the screen's letter and the initial mark for
// positions 0 to 5, so reordering the list means reordering all three.
TEST(RegrasNotaAvulsa, SituacoesNaOrdemDoFiltroComSeusCodigos)
{
    const auto& s = SituacoesLista();
    const char* codigos[] = {"P", "D", "G", "I", "C", "R"};
    // The two alphabets overlap: "D" is the screen letter of the first entry and the stored code
    // of the second, so one must not be looked up as the other.
    const char* tela[] = {"D", "I", "E", "A", "C", "R"};
    const bool marcadas[] = {true, true, true, false, false, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(s[i].codigo, codigos[i]) << i;
        EXPECT_STREQ(s[i].codigoTela, tela[i]) << i;
        EXPECT_EQ(s[i].marcada, marcadas[i]) << i;
    }
}

// The box number is the position in the list above, so "G" gives 2. An unknown "X" and an empty
// situation both fall to 4, the box of "C".
TEST(RegrasNotaAvulsa, CadaSituacaoNaCorDaSuaCaixaEOutrasComoCancelada)
{
    const struct {
        const char* situacao;
        int caixa;
    } casos[] = {{"P", 0}, {"D", 1}, {"G", 2}, {"I", 3}, {"C", 4}, {"R", 5}, {"X", 4}, {"", 4}};
    for (const auto& c : casos) EXPECT_EQ(CaixaDaSituacao(QString::fromLatin1(c.situacao)), c.caixa) << c.situacao;
}

// Issued notes turn on notaManual: "I" with 0 can't be deleted, with 1 it can. The missing right
// takes away deletion and leaves altera as it was, while "C" and "R" close both.
TEST(RegrasNotaAvulsa, RegraDaLinha)
{
    const struct {
        const char* situacao;
        int notaManual;
        bool semDireito;
        bool altera, exclui;
    } casos[] = {
        {"", 0, false, true, true},   // being typed
        {"G", 0, false, true, true},  // closed for emission
        {"I", 0, false, true, false}, // issued: view only, kept
        {"I", 1, false, true, true},  // a paper note may go
        {"I", 1, true, true, false},  // not without the delete right
        {"C", 1, false, false, false},
        {"R", 0, false, false, false},
        {"", 0, true, true, false},
    };
    for (const auto& c : casos) {
        const BotoesNota b = RegraLinhaNota(QString::fromLatin1(c.situacao), c.notaManual, c.semDireito);
        EXPECT_EQ(b.altera, c.altera) << c.situacao << c.notaManual << c.semDireito;
        EXPECT_EQ(b.exclui, c.exclui) << c.situacao << c.notaManual << c.semDireito;
    }
}

} // namespace
} // namespace tulva::manual_notes
