// The taxes tab's summary rules as tables: the CFOP against the note's pair of states (in-state,
// out-of-state, export/import, a freight note, the country 5860, a CFOP not found or no number),
// the lookup's kind, "Processar", and a typed tax line's editing and value.
#include "entry_notes/detail/ResumoTributacaoDetalhe.h"
#include "entry_notes/subforms/RegrasTributacaoSubJanela.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;
using namespace tulva::entry_notes::subforms;
using namespace Qt::StringLiterals;

namespace {

TEST(ResumoTributacaoDetalhe, TheCfopSuitsTheNotesPairOfStates)
{
    const NaturezaCfop de{u"DE"_s, u"COMPRA DENTRO"_s}, fe{u"FE"_s, u"COMPRA FORA"_s}, ei{u"EI"_s, u"IMPORTAÇÃO"_s};
    const ContextoCfop dentro{false, 55, u"MS"_s, u"MS"_s}, fora{false, 55, u"MS"_s, u"SP"_s}, exterior{false, 55, u"MS"_s, u"EX"_s};
    const ContextoCfop frete{true, 55, u"MS"_s, u"SP"_s}, iva{false, 5860, u"MS"_s, u"MS"_s};
    const QString dentroMsg = u"Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"_s;
    const QString foraMsg = u"Não pode utilizar esta CFOP, pois não é Fora do Estado!"_s;
    const QString exteriorMsg = u"Não pode utilizar esta CFOP, pois não é Exportação/Importação !"_s;
    const struct {
        const char* caso;
        std::optional<NaturezaCfop> natureza;
        ContextoCfop contexto;
        RecusaCfop recusa;
        QString mensagem;
    } casos[] = {
        {"DE in-state", de, dentro, RecusaCfop::Nenhuma, {}},
        {"FE in-state", fe, dentro, RecusaCfop::DentroEstado, dentroMsg},
        {"EI in-state", ei, dentro, RecusaCfop::DentroEstado, dentroMsg},
        {"FE out-of-state", fe, fora, RecusaCfop::Nenhuma, {}},
        {"DE out-of-state", de, fora, RecusaCfop::ForaEstado, foraMsg},
        {"EI out-of-state", ei, fora, RecusaCfop::ForaEstado, foraMsg},
        {"EI abroad", ei, exterior, RecusaCfop::Nenhuma, {}},
        {"DE abroad", de, exterior, RecusaCfop::ExportacaoImportacao, exteriorMsg},
        {"FE abroad", fe, exterior, RecusaCfop::ExportacaoImportacao, exteriorMsg},
        {"a freight note takes any", de, frete, RecusaCfop::Nenhuma, {}},
        {"5860 takes any", fe, iva, RecusaCfop::Nenhuma, {}},
        {"not found", std::nullopt, dentro, RecusaCfop::Inexistente, u"CFOP inexistente !"_s},
        {"not found on a freight note", std::nullopt, frete, RecusaCfop::Inexistente, u"CFOP inexistente !"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const DecisaoCfop d = RegraCfop(c.natureza, c.contexto);
        EXPECT_EQ(d.recusa, c.recusa);
        EXPECT_EQ(d.mensagem, c.mensagem);
    }
    EXPECT_EQ(TipoNaturezaDaNota(dentro), u"DE"_s);
    EXPECT_EQ(TipoNaturezaDaNota(fora), u"FE"_s);
    EXPECT_EQ(TipoNaturezaDaNota(exterior), u"EI"_s);
    EXPECT_EQ(TipoNaturezaDaNota(frete), QString());
}

// A text that is no number names no CFOP (it used to reach the user as a conversion error).
TEST(ResumoTributacaoDetalhe, TheBoxsTextAsACfop)
{
    EXPECT_EQ(CodigoCfop(u"1101"_s), 1101.0);
    EXPECT_EQ(CodigoCfop(u" 2102 "_s), 2102.0);
    EXPECT_EQ(CodigoCfop(u"1101.0"_s), 1101.0);
    EXPECT_FALSE(CodigoCfop(u"11O1"_s));
    EXPECT_FALSE(CodigoCfop(u""_s));
    EXPECT_FALSE(ProcessarHabilitado(u""_s));
    EXPECT_FALSE(ProcessarHabilitado(u"0"_s));
    EXPECT_TRUE(ProcessarHabilitado(u"1101"_s));
}

TEST(ResumoTributacaoDetalhe, ATypedLineIsEditedOnlyNewOrTypedOutsideFreightNotes)
{
    const struct {
        bool inserindo, frete;
        const char* origem;
        bool editavel;
    } casos[] = {
        {true, false, "", true},    {true, true, "", false},    {false, false, "M", true},
        {false, false, "A", false}, {false, true, "M", false},  {false, false, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.inserindo << c.frete << c.origem);
        EXPECT_EQ(LinhaTributacaoEditavel(c.inserindo, c.frete, QString::fromLatin1(c.origem)), c.editavel);
    }
    EXPECT_DOUBLE_EQ(ValorLinhaTributacao(12, 250), 30);
    EXPECT_DOUBLE_EQ(ValorLinhaTributacao(0, 250), 0);
    EXPECT_DOUBLE_EQ(ValorLinhaTributacao(4.5, 100), 4.5);
}

} // namespace
