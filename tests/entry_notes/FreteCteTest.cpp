// A referenced entry note's item's share of a CT-e's freight, as a table: the share of the note's
// total applied to the freight, at cents with halves to even, and a note without total.
#include "entry_notes/xml_import/FreteCte.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::xml_import;

TEST(FreteCte, AnItemsShareOfTheFreightAtCentsHalvesToEven)
{
    const struct {
        double item, nota, frete, parte;
    } casos[] = {
        {60.00, 100.00, 12.35, 7.41}, {40.00, 100.00, 12.35, 4.94}, // 60 % and 40 %
        {27000.00, 45000.00, 2800.00, 1680.00},                     // 60 % of a CT-e's whole freight
        {50.00, 100.00, 0.25, 0.12},                                // 0.125: the even cent below
        {50.00, 100.00, 0.75, 0.38},                                // 0.375: the even cent above
        {1.00, 3.00, 10.00, 3.33},                                  // a third
        {10.00, 0.00, 12.35, 0.00},                                 // a note without total gives nothing
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(parteFrete(c.item, c.nota, c.frete), c.parte) << c.item << " of " << c.nota << " over " << c.frete;
    }
}
