// The related-documents tab's rules as tables, without a database: the kind box's rule, the freight
// footer counting each related entry note once, the value still unapportioned to the cent and the
// unresolved import row's modify refusal.
#include "entry_notes/detail/RegrasDocumentosRelacionados.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {
namespace {

TEST(RegrasDocumentosRelacionados, TheKindRuleOffersTheSplitForEntryNotesAndTheFreightForOutgoingNotesOfAFreightNote)
{
    const struct {
        const char* codigo;
        int ehFrete, fechamento;
        bool rateio, zera, frete;
    } casos[] = {
        {"NE", 1, 1, true, false, false}, {"NE", 0, 0, true, false, false},
        {"NS", 1, 1, false, true, true},  {"NS", 0, 1, false, true, false}, {"NS", 1, 0, false, true, false},
        {"RG", 1, 1, false, true, false}, {"NP", 1, 1, false, true, false}, {"CT", 1, 1, false, true, false},
        {"", 1, 1, false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.ehFrete) + std::to_string(c.fechamento));
        const TipoDocumentos t = RegraTipoDocumentos(QString::fromLatin1(c.codigo), c.ehFrete, c.fechamento);
        EXPECT_EQ(t.rateioManual, c.rateio);
        EXPECT_EQ(t.zeraRateio, c.zera);
        EXPECT_EQ(t.colunaFrete, c.frete);
    }
}

TEST(RegrasDocumentosRelacionados, TheFooterCountsEachRelatedEntryNotesFreightOnce)
{
    const struct {
        const char* caso;
        QList<FreteDocumento> linhas;
        double frete;
    } casos[] = {
        {"none", {}, 0},
        {"one note", {{u"E"_s, 8003, 20.0}}, 20.0},
        // The same note related twice (an entry row and an unresolved import row of it): once.
        {"a note twice", {{u"E"_s, 8003, 20.0}, {u"I"_s, 8003, 20.0}}, 20.0},
        {"two notes", {{u"E"_s, 8003, 20.0}, {u"E"_s, 8004, 0.10}, {u"E"_s, 8003, 20.0}}, 20.10},
        // Outgoing notes and receipts each add their own, even when equal.
        {"outgoing notes", {{u"S"_s, {}, 33.0}, {u"S"_s, {}, 33.0}, {u"E"_s, 8003, 0.2}}, 66.2},
        {"nulls", {{u"R"_s, {}, {}}, {u"I"_s, {}, 5.0}, {u"I"_s, {}, 5.0}}, 10.0},
        {"cents", {{u"S"_s, {}, 0.1}, {u"S"_s, {}, 0.2}}, 0.3},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(FreteRodapeDocumentos(c.linhas), c.frete) << c.caso;
}

TEST(RegrasDocumentosRelacionados, ThePendingValueIsTheStoredTotalLessTheStoredSharesNeverBelowZero)
{
    const struct {
        QVariant total, rateado;
        double pendente;
    } casos[] = {
        {300.0, 0.0, 300.0},     {300.0, {}, 300.0},      {300.0, 100.0, 200.0}, {300.0, 300.0, 0.0},
        {300.0, 300.01, 0.0},    {300.0, 299.99, 0.01},   {0.3, 0.1, 0.2},        {{}, 0.0, 0.0},
        {{}, 50.0, 0.0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(ValorPendenteRateio(c.total, c.rateado), c.pendente) << c.total.toString().toStdString() << "-"
                                                                               << c.rateado.toString().toStdString();
}

TEST(RegrasDocumentosRelacionados, AnUnresolvedImportRowIsNotChangedWhileTheNoteIsEdited)
{
    EXPECT_FALSE(DocumentoModificavel(u"Inconsistência"_s, true));
    EXPECT_TRUE(DocumentoModificavel(u"Inconsistência"_s, false));
    for (const char* rotulo : {"Entrada", "Saída", "Recebimento", "Nota Fiscal Produtor", "CT-e", "nfe não encontrada"})
        EXPECT_TRUE(DocumentoModificavel(QString::fromUtf8(rotulo), true)) << rotulo;
    EXPECT_EQ(TextoDocumentoNaoModificavel(),
              u"Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a "
              u"importação!Por favor, exclua e lance-o novamente!"_s);
}

} // namespace
} // namespace tulva::entry_notes::detail
