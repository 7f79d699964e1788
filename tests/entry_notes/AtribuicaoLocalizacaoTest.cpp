// The assets dealt to their locations' cost objects, and when the close asks about the locations.
#include "entry_notes/items/AtribuicaoLocalizacao.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;

namespace {

TEST(AtribuicaoLocalizacao, LocationsTakeTheNextAssetsUpToTheirQuantity)
{
    const std::vector<qlonglong> quatro = {11, 12, 13, 14};
    const struct {
        const char* caso;
        std::vector<LocalizacaoBem> localizacoes;
        std::vector<qlonglong> bens;
        std::vector<ObjetoCustoBem> esperado;
    } casos[] = {
        {"2, 1, 1 over four assets", {{100, 2}, {200, 1}, {300, 1}}, quatro,
         {{11, 100}, {12, 100}, {13, 200}, {14, 300}}},
        // A location of 0 takes no asset: the next location gets them.
        {"a location of 0", {{100, 2}, {200, 0}, {300, 2}}, quatro, {{11, 100}, {12, 100}, {13, 300}, {14, 300}}},
        {"a location of 0 first", {{100, 0}, {200, 4}}, quatro, {{11, 200}, {12, 200}, {13, 200}, {14, 200}}},
        {"fewer assets than locations", {{100, 1}, {200, 1}, {300, 1}}, {11, 12}, {{11, 100}, {12, 200}}},
        {"fewer assets than the first location asks", {{100, 3}, {200, 1}}, {11, 12}, {{11, 100}, {12, 100}}},
        // Assets beyond the locations' sum keep their cost object.
        {"more assets than the locations take", {{100, 1}, {200, 1}}, quatro, {{11, 100}, {12, 200}}},
        {"no locations", {}, quatro, {}},
        {"no assets", {{100, 2}}, {}, {}},
        {"a negative quantity", {{100, -1}, {200, 1}}, quatro, {{11, 200}}},
    };
    for (const auto& c : casos) EXPECT_EQ(AtribuiObjetoCustoBens(c.localizacoes, c.bens), c.esperado) << c.caso;
}

TEST(AtribuicaoLocalizacao, CloseAsksOnlyWhenTheSumDiffersFromAPurchaseQuantity)
{
    EXPECT_FALSE(LocalizacoesDivergem(4, 4.0));
    EXPECT_TRUE(LocalizacoesDivergem(5, 4.0));
    EXPECT_TRUE(LocalizacoesDivergem(3, 4.0));
    EXPECT_FALSE(LocalizacoesDivergem(5, std::nullopt));
}

} // namespace
