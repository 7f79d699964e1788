// Page reports read from their description as data.
#include "platform/Error.h"
#include "platform/printing/ReportDescription.h"

#include <gtest/gtest.h>

using namespace tulva::platform;

namespace {

// The description is JSON and its sources are found by name through the callback. "EMPRESA.NOME"
// reads a source other than the main data, while the plain "UF" of the group is read from ITENS.
// The rows are already sorted by UF, so MT heads Ana and Bia, and SP heads Caio. The line element
// adds no text, and the page number closes the list.
TEST(ReportDescription, BandsFieldsGroupsAndSystemValuesRenderOverTheNamedSources)
{
    TableRowSource itens({"UF", "NOME"}, {{"MT", "Ana"}, {"MT", "Bia"}, {"SP", "Caio"}});
    TableRowSource empresa({"NOME"}, {{"Frigorífico Modelo"}});
    const auto fontes = [&](const QString& n) -> RowSource* {
        // These pointers lead to the two locals above, which must stay alive until render() has
        // read them.
        return n == u"ITENS" ? &itens : n == u"EMPRESA" ? &empresa : nullptr;
    };
    const auto r = ReportFromDescription(R"({"title": "Lista", "data": "ITENS", "paper": [100, 100],
        "bands": {"title": {"height": 8, "elements": [{"kind": "field", "rect": [0, 0, 80, 6], "field": "EMPRESA.NOME"}]},
                  "detail": {"height": 6, "elements": [{"kind": "field", "rect": [5, 0, 40, 5], "field": "ITENS.NOME"},
                                                       {"kind": "line", "rect": [0, 5, 80, 0]}]},
                  "pageFooter": {"height": 6, "elements": [{"kind": "system", "rect": [0, 0, 40, 5], "value": "pagina"}]}},
        "groups": [{"field": "UF", "header": {"height": 6, "elements": [{"kind": "field", "rect": [0, 0, 20, 5], "field": "UF"}]}}]})",
                                         fontes);
    EXPECT_EQ(r->title, QString("Lista"));
    const RenderedReport pages = r->render(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(pages.pageTexts(0), QStringList({"Frigorífico Modelo", "MT", "Ana", "Bia", "SP", "Caio", "1"}));
}

TEST(ReportDescription, AFaultyDescriptionIsRefusedNamingTheFault)
{
    const auto nenhuma = [](const QString&) -> RowSource* { return nullptr; };
    // Each pair holds a description and a piece of text that its error message must contain. An
    // empty piece is found in any message, so the cut-off JSON only has to raise an Error.
    const std::pair<const char*, const char*> casos[] = {
        {"[1, 2]", "objeto"},
        {"{\"title\": ", ""},
        {R"({"data": "ITENS"})", "ITENS"},
        {R"({"bands": {"rodape": {}}})", "rodape"},
        {R"({"bands": {"detail": {"elements": [{"kind": "script", "rect": [0, 0, 1, 1]}]}}})", "script"},
        {R"({"bands": {"detail": {"elements": [{"kind": "label", "rect": [0, 0]}]}}})", "quatro"},
        {R"({"bands": {"detail": {"elements": [{"kind": "system", "rect": [0, 0, 1, 1], "value": "agora"}]}}})", "agora"},
    };
    for (const auto& [descricao, motivo] : casos) {
        try {
            ReportFromDescription(descricao, nenhuma);
            // Reached only when a description was accepted. The failure is recorded without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << descricao;
        } catch (const Error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(motivo))) << descricao << ": " << e.what();
        }
    }
}

} // namespace
