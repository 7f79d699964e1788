// The Documents run's choices: the duplicata text, the layout name, the print check and the
// undo check's refusals by tab.
#include "fiscal_docs/outputs/RegrasDocumentos.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::outputs;

// The line of business decides first. For FRIG and SOAP, a marchant of 1 or a distribution of C
// gives the Marchant text, and only when neither holds does the commission type count.
TEST(RegrasDocumentos, DuplicataTextByLineOfBusinessMarchantAndCommission)
{
    struct Caso {
        const char* ramo;
        int marchant;
        const char* distribuir;
        int comissao3;
        TextoDuplicata texto;
    };
    // The IND row carries values that would each matter under FRIG, to prove they are ignored
    // there. With FRIG, 0 and "N", commission 0 gives MetodoC while 2 gives SemTitulo. The
    // lower-case "frig" and "c" row shows that case does not matter in either text.
    const Caso casos[] = {
        {"IND", 3, "C", 1, TextoDuplicata::ImpressaoDuplicata}, // other lines ignore the rest
        {"", 0, "", 0, TextoDuplicata::ImpressaoDuplicata},
        {"FRIG", 1, "N", 0, TextoDuplicata::Marchant},
        {"SOAP", 0, "C", 1, TextoDuplicata::Marchant},           // marchant wins over type 3
        {"frig", 0, "c", 0, TextoDuplicata::Marchant},
        {"FRIG", 0, "N", 0, TextoDuplicata::MetodoC},
        {"SOAP", 0, "", 1, TextoDuplicata::SemTitulo},
        {"FRIG", 0, "N", 2, TextoDuplicata::SemTitulo},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EscolheTextoDuplicata(c.ramo, c.marchant, c.distribuir, c.comissao3), c.texto)
            << c.ramo << ' ' << c.marchant << ' ' << c.distribuir << ' ' << c.comissao3;
}

TEST(RegrasDocumentos, LayoutNamesAcceptedInAnyCaseAndOthersRefused)
{
    struct Caso {
        const char* nome;
        LayoutDuplicata layout;
    };
    // Names are trimmed and compared whole, in any case. VALDRUSA is accepted only with EDOC in
    // the name, while SORVANE is accepted in both forms, so the routines cannot be recognised by
    // their ending. PADRAO2 shows that a matching start is not enough either.
    const Caso casos[] = {
        {"", LayoutDuplicata::Nenhum},
        {"   ", LayoutDuplicata::Nenhum},
        {"PADRAO", LayoutDuplicata::Padrao},
        {"padrao", LayoutDuplicata::Padrao},
        {" Padrao ", LayoutDuplicata::Padrao},
        {"EX_EDOC_IMPRESSAO_DUPLICATA_SORVANE", LayoutDuplicata::Rotina},
        {"ex_edoc_impressao_duplicata_valdrusa", LayoutDuplicata::Rotina},
        {"EX_IMPRESSAO_DUPLICATA_SORVANE", LayoutDuplicata::Rotina},
        {"EX_IMPRESSAO_DUPLICATA_VALDRUSA", LayoutDuplicata::Recusado},
        {"PADRAO2", LayoutDuplicata::Recusado},
    };
    for (const Caso& c : casos) EXPECT_EQ(ClassificaLayoutDuplicata(c.nome), c.layout) << c.nome;
    EXPECT_EQ(MensagemLayoutRecusado("Outro"),
              QStringLiteral("Layout de Duplicata (Outro) não homologado para o eDoc! Verifique os parametros de "
                             "configuração do sistema."));
}

TEST(RegrasDocumentos, OnlyAuthorisedOrContingencyNotesPrint)
{
    // An empty selection has its own refusal. The value_or turns a missing refusal into a failed
    // comparison instead of a read of an empty optional.
    EXPECT_EQ(RecusaSelecaoAutorizada({}).value_or(""), QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    // Status and emission type are judged together: D passes with 5 and P with 4, though neither
    // passes with 1 in the next case.
    EXPECT_FALSE(RecusaSelecaoAutorizada({{"A", 1, "10"}, {"D", 5, "11"}, {"P", 4, "12"}}));
    // One bad note refuses the whole selection, and the message lists only the bad ones, in
    // selection order with bare commas. Note 12 has type 5 but status G, so the type alone does
    // not let a note print.
    const auto recusa = RecusaSelecaoAutorizada({{"A", 1, "10"}, {"D", 1, "11"}, {"G", 5, "12"}, {"P", 1, "13"}, {"C", 1, "14"}});
    EXPECT_EQ(recusa.value_or(""),
              QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 11,12,13,14 pois somente é "
                             "permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                             "Contingência! "));
}

TEST(RegrasDocumentos, RedeliveryQuestionOnlyWhenSomeAreLeftOut)
{
    // The question depends on the second count falling short of the first. Equal counts, zero
    // included, ask nothing.
    EXPECT_TRUE(PerguntaReentregas(2, 1));
    EXPECT_TRUE(PerguntaReentregas(1, 0));
    EXPECT_FALSE(PerguntaReentregas(2, 2));
    EXPECT_FALSE(PerguntaReentregas(0, 0));
}
